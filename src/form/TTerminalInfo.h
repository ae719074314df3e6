#pragma once

#include <QString>

// What the server knows of the terminal it lays a form out and writes the
// script for. A server-mode form without one writes at scale 1.
struct TTerminalInfo
{
    // The server instance, echoed in the header of every message.
    QString InstanceName;
    // The terminal's screen in pixels: positions, sizes and font heights are
    // scaled from the form's design size to it.
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // Vertical resolution the terminal reported; 0 counts as 96.
    int Dpi = 96;
    // The kind of client program: "Android" terminals get smaller fonts,
    // "ZRWebClient" fetches pictures by reference instead of in the script.
    QString ClientKind;
    // The language the terminal's operator reads: server forms are
    // translated into it (empty: the server's default language).
    QString Jazyk{};

    static inline const QString kAndroid = QStringLiteral("Android");
    static inline const QString kWebClient = QStringLiteral("ZRWebClient");
};
