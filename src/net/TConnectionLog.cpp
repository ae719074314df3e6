/*
 * Turns the connection's events into log lines under lcNet. The owner reports each attempt, each
 * failed attempt, the reason a connection is ending and every state change. StateChanged clears
 * the noted reason and the failure flag, so AttemptFailed logs only its first call between changes
 * and NoteEndReason keeps only the first reason. FOutage, FAttempts and the timer outlive those
 * changes, so the reconnect line can report the whole outage.
 */
#include "net/TConnectionLog.h"

#include "net/NetLog.h"

#include <utility>

using namespace Qt::StringLiterals;

void TConnectionLog::SetAddress(const QString& host, int port)
{
    FAddress = host + u':' + QString::number(port);
}

void TConnectionLog::NoteEndReason(const QString& reason)
{
    if (FEndReason.isEmpty()) {
        FEndReason = reason;
    }
}

void TConnectionLog::AttemptStarted()
{
    ++FAttempts;
}

void TConnectionLog::AttemptFailed(const QString& reason)
{
    if (FAttemptFailureLogged) {
        return;
    }
    FAttemptFailureLogged = true;
    FOutage = true;
    qCWarning(lcNet).noquote() << u"cannot connect to %1: %2; trying again until it works "
                                  u"(further failed attempts are not logged)"_s.arg(FAddress, reason);
}

void TConnectionLog::StateChanged(TStavClienta from, TStavClienta to)
{
    // The reason is taken and cleared on every change, not only on a loss, so one noted before
    // some other change is never reported with a later disconnect.
    const QString reason = std::exchange(FEndReason, QString());
    FAttemptFailureLogged = false;
    if (to == scConnect) {
        if (FOutage) {
            qCWarning(lcNet).noquote() << u"connected to %1 again after %2 s and %3 attempt(s)"_s.arg(FAddress)
                                              .arg(double(FDisconnectedSince.elapsed()) / 1000, 0, 'f', 1)
                                              .arg(FAttempts);
        } else {
            qCInfo(lcNet).noquote() << u"connected to %1"_s.arg(FAddress);
        }
        FOutage = false;
        return;
    }
    if (to != scDisconnect) {
        return;
    }
    // Counting and timing restart at each disconnect. For example, 3 attempts and 12345 ms later
    // the reconnect line reads "after 12.3 s and 3 attempt(s)".
    FAttempts = 0;
    FDisconnectedSince.start();
    if (from == scConnect && !reason.isEmpty()) {
        FOutage = true;
        qCWarning(lcNet).noquote() << u"connection to %1 lost: %2; connecting again"_s.arg(FAddress, reason);
    } else if (from == scConnect) {
        // The terminal itself started afresh (after the server's exit request,
        // or a server too old to talk to).
        qCInfo(lcNet).noquote() << u"connection to %1 closed by the terminal"_s.arg(FAddress);
    } else {
        qCInfo(lcNet).noquote() << u"connecting to %1"_s.arg(FAddress);
    }
}
