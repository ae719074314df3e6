#pragma once

#include "demo-server/TDemoTour.h"

#include "form/TTerminalInfo.h"
#include "net/TTermMessage.h"

#include <QString>
#include <QStringList>

#include <memory>

// What the server keeps of one terminal beyond a single connection: its
// number, its announcement, the tour with its forms, and what the last answer
// was answered with. When the terminal reconnects (it echoes the server's
// InstanceName and its IDTerm, and announces the same terminal key) the new
// connection takes this over and the operator continues where he was.
struct TTermState
{
    int IDTerm = 0;
    QString HWKey;
    QString Typ;  // the client program
    QString User; // from the announcement
    QString Pracoviste;
    TTerminalInfo Terminal;
    std::unique_ptr<TDemoTour> Tour;

    // The server's number of the last form definition sent (0: none yet).
    int FormPacketID = 0;
    // The last form definition as sent (the wait message never counts).
    QString LastFormMessage;
    // The client's number of the last answer handled, and every message sent
    // in reply to it: a repeat of that answer gets exactly these again.
    int LastDataPacketID = TTermMessage::kNoPacketID;
    QStringList LastReply;
    // The terminal was told to leave, or left: nothing to continue.
    bool Ended = false;
};
