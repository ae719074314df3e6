#pragma once

#include "net/TStavClienta.h"

#include <QElapsedTimer>
#include <QString>

// What the administrator reads in the "virodi.net" log about the terminal's
// connection: one line for every change of the connection state, each with
// the server's address, and the reason when a connection is lost.
//
// A server that stays down costs one line, not one per attempt: the first
// failed attempt after a state change is logged, the following ones are only
// counted, and the line that tells the connection is up again gives the time
// and the number of attempts it took. Losses and failed attempts are
// warnings, so they reach the journal by default, and so is the line that
// ends such an outage; the ordinary course (connecting, connected, closed by
// the terminal itself) is info.
class TConnectionLog
{
public:
    void SetAddress(const QString& host, int port);
    const QString& Address() const { return FAddress; }

    // Why the current connection is about to end (receive time-out, broken
    // stream, socket error). The first reason since the last state change counts.
    void NoteEndReason(const QString& reason);
    void AttemptStarted();
    void AttemptFailed(const QString& reason);
    void StateChanged(TStavClienta from, TStavClienta to);

private:
    QString FAddress;
    QString FEndReason;
    bool FOutage = false;               // a warning about this outage has been logged
    bool FAttemptFailureLogged = false; // since the last state change
    qint64 FAttempts = 0;               // since the connection was last given up
    QElapsedTimer FDisconnectedSince;
};
