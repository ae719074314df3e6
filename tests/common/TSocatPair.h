#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// A serial line for tests: socat joins two pseudo-terminals, one for the
// program (ProgramEnd, opened by path as a serial port) and one for the test
// in the device's place (DeviceEnd, written with Write).
//
// Kill() is the cable pulled out: socat ends, both pseudo-terminals and
// their paths go away. Start() again puts a new pair at the same paths, as a
// scanner plugged in again comes back under its old name.
class TSocatPair
{
public:
    // aProgramEnd: the path the program opens; the device's end is beside it
    // with "-dev" appended. Call Start() before use.
    explicit TSocatPair(const QString& aProgramEnd);
    ~TSocatPair();
    TSocatPair(const TSocatPair&) = delete;
    TSocatPair& operator=(const TSocatPair&) = delete;

    static bool SocatAvailable();

    // Starts socat and waits for both paths; false when it did not come up.
    bool Start();
    // Ends socat (SIGTERM, so that it removes its paths) and waits for it.
    void Kill();
    bool Running() const { return FSocat.state() == QProcess::Running; }

    QString ProgramEnd() const { return FProgramEnd; }
    QString DeviceEnd() const { return FProgramEnd + QStringLiteral("-dev"); }

    // Bytes sent by the device, in one write; true when all were written.
    bool Write(const QByteArray& aBytes);

private:
    void CloseFds();

    QString FProgramEnd;
    QProcess FSocat;
    // The device's end stays open for writing, and the program's end is held
    // open write-only: socat ends when either side is closed by its last
    // holder, and the program closes and opens its port as it pleases.
    int FDeviceFd = -1;
    int FHoldFd = -1;
};
