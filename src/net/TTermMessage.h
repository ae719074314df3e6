#pragma once

#include "net/TStrIniFile.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// Types of terminal messages. The number is the digit of the end marker, the
// name the value of TypDat in the header.
enum TTypTermMsg : int
{
    mtPing = 0,        // both ways; the end marker alone
    mtStartClient = 1, // client to server: the terminal announces itself
    mtInitClient = 2,  // server to client: the server's settings
    mtExitClient = 3,  // both ways: the conversation ends
    mtDefForm = 4,     // server to client: a form script
    mtDataForm = 5,    // client to server: term data
    mtNic = 6,         // no operation; also any unknown type
    mtFile = 7,        // server to client: a file to store, open or print
    mtRefreshForm = 8, // server to client: a partial refresh of the shown form
};

inline constexpr int kTermMsgTypeCount = 9;

// The header section that leads every message but a ping.
inline const QString kSekceHlavicka = QStringLiteral("Hlavicka");

// "Ping", "StartClient", ... "RefreshForm".
QString TermMsgTypeName(TTypTermMsg typ);
// Trimmed, compared without regard to case; anything else is mtNic.
TTypTermMsg TermMsgTypeFromName(QStringView name);

// CR LF "[END0" type "]" CR LF: always 11 characters.
QString TermMsgEndMarker(TTypTermMsg typ);
inline constexpr qsizetype kEndMarkerSize = 11;

// The client's form packet number of its next DataForm: one more, and after
// 2000000000 back to 1 (0 is never used, a server may read it as "none").
int NextFormPacketID(int packetID);

// What the header of a message carries. The client echoes the InstanceName
// and IDTerm of the last message it received and sends a PacketID only with
// mtDataForm; the server sends one with mtDefForm and mtRefreshForm.
struct TTermHeader
{
    QString InstanceName;
    int IDTerm = 0;
    std::optional<int> PacketID;

    // The header the client writes for a message of this type.
    static TTermHeader Client(TTypTermMsg typ, const QString& instanceName, int idTerm, int sendFormPacketID);
};

// The text of a terminal message before it is encoded for a frame: the
// header document and the body, scrambled, then the end marker. A ping is the
// end marker after the body alone (normally empty), unscrambled.
QString BuildTermMessage(TTypTermMsg typ, const QString& body, const TTermHeader& header, QRandomGenerator& random);
QString BuildTermMessage(TTypTermMsg typ, const QString& body, const TTermHeader& header);

// A terminal message taken apart.
struct TTermMessage
{
    static constexpr int kNoPacketID = -999;

    // The end marker alone, or nothing but blanks and control characters
    // before it: nothing more is to be done with the message.
    bool Ping = false;
    TTypTermMsg Typ = mtNic; // mtPing for a ping
    QString InstanceName;
    int IDTerm = 0;
    int PacketID = kNoPacketID;
    // The whole document, header section included; null for a ping.
    std::unique_ptr<TStrIniFile> Ini;
};

// Takes the decoded text of a frame apart: the last 11 characters (the end
// marker, not inspected) are cut, the rest unscrambled and parsed.
TTermMessage ParseTermMessage(QString text);
