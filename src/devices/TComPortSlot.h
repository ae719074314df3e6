#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

// One serial slot of the terminal: a port that is only read, 8N1 at any
// rate the driver takes, no flow control, DTR and RTS held inactive.
//
// Bytes arrive in chunks as the driver hands them over; a message is what
// came before 100 ms of quiet on the line (ComPortTimer), so a scanner's code
// split into several chunks is still one code, and two codes closer than that
// are one message.
//
// A port that cannot be opened, or that goes away while the program runs (a
// USB scanner unplugged, a cable pulled from a USB serial adapter), is tried
// again every 2 s until it is back, when reopening is on; otherwise it stays
// closed for the rest of the run.
class TComPortSlot final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TComPortSlot)

public:
    static constexpr int MessageGapMs = 100;
    static constexpr int ReopenMs = 2000;
    // A line that never goes quiet (a device at the wrong rate sends noise)
    // would grow the buffer without end; past this much it is thrown away.
    static constexpr qsizetype MaxMessageSize = 1024 * 1024;

    // aRole names the device in the log ("scanner").
    explicit TComPortSlot(const QString& aRole, QObject* aParent = nullptr);
    ~TComPortSlot() override;

    // Opens the port; an empty name leaves the slot unused. False, with the
    // reason in aError, when the first attempt failed (with aReopen the slot
    // keeps trying in the background).
    bool Open(const QString& aName, int aBaudRate, bool aReopen, QString* aError = nullptr);
    // Closes the port and stops trying; errors are ignored.
    void Close();

    bool IsOpen() const { return FPort.isOpen(); }
    // Bytes of a message have come and the line is not quiet yet.
    bool Collecting() const { return !FBuf.isEmpty(); }
    QString PortName() const { return FName; }
    // Tests shorten the retry; the program keeps ReopenMs.
    void SetReopenInterval(int aMs) { FReopenTimer.setInterval(aMs); }

Q_SIGNALS:
    // A whole message: the bytes of one burst, never empty.
    void Message(const QByteArray& aBytes);
    // The port was opened again after a failure or after it went away.
    void Reopened();
    // The port went away while open (the slot tries again when it may).
    void Lost();

private:
    bool TryOpen(QString* aError);
    void ComDataPacket();
    void ComPortTimer();
    void PortError(QSerialPort::SerialPortError aError);
    void PortGone();
    void Reopen();

    QString FRole;
    QSerialPort FPort;
    QTimer FTimer;
    QTimer FReopenTimer;
    QByteArray FBuf;
    QString FName;
    int FBaudRate = 9600;
    bool FReopenOn = false;
};
