#include "devices/TComPortSlot.h"

#include "devices/DevicesLog.h"

TComPortSlot::TComPortSlot(const QString& aRole, QObject* aParent) : QObject(aParent), FRole(aRole)
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(MessageGapMs);
    // A coarse timer may end the quiet up to 5 ms early and split a slow
    // scanner's code in two.
    FTimer.setTimerType(Qt::PreciseTimer);
    FReopenTimer.setSingleShot(true);
    FReopenTimer.setInterval(ReopenMs);
    connect(&FPort, &QSerialPort::readyRead, this, &TComPortSlot::ComDataPacket);
    connect(&FPort, &QSerialPort::errorOccurred, this, &TComPortSlot::PortError);
    connect(&FTimer, &QTimer::timeout, this, &TComPortSlot::ComPortTimer);
    connect(&FReopenTimer, &QTimer::timeout, this, &TComPortSlot::Reopen);
}

TComPortSlot::~TComPortSlot()
{
    Close();
}

bool TComPortSlot::Open(const QString& aName, int aBaudRate, bool aReopen, QString* aError)
{
    Close();
    FName = aName;
    FBaudRate = aBaudRate;
    FReopenOn = aReopen;
    FBuf.clear();
    if (FName.isEmpty()) {
        return true;
    }
    QString error;
    if (TryOpen(&error)) {
        qCInfo(lcDevices).noquote() << FRole << "port" << FName << "opened at" << FBaudRate << "Bd";
        return true;
    }
    qCWarning(lcDevices).noquote() << FRole << "port" << FName << "cannot be opened:" << error
                                   << (FReopenOn ? "(tried again every 2 s)" : "");
    if (aError) {
        *aError = error;
    }
    if (FReopenOn) {
        FReopenTimer.start();
    }
    return false;
}

void TComPortSlot::Close()
{
    FReopenTimer.stop();
    FTimer.stop();
    FBuf.clear();
    if (FPort.isOpen()) {
        FPort.close();
    }
    FPort.clearError();
}

bool TComPortSlot::TryOpen(QString* aError)
{
    FPort.setPortName(FName);
    // The driver gets the rate as it is: no table of standard rates.
    FPort.setBaudRate(FBaudRate);
    FPort.setDataBits(QSerialPort::Data8);
    FPort.setParity(QSerialPort::NoParity);
    FPort.setStopBits(QSerialPort::OneStop);
    FPort.setFlowControl(QSerialPort::NoFlowControl);
    if (!FPort.open(QIODevice::ReadOnly)) {
        *aError = FPort.errorString();
        FPort.clearError();
        return false;
    }
    // Some devices take power or a "ready" from these lines; the terminal
    // keeps them low. A pseudo-terminal or a plain USB adapter has no such
    // lines and refuses: that is no failure of the port.
    if (!FPort.setDataTerminalReady(false) || !FPort.setRequestToSend(false)) {
        FPort.clearError();
    }
    return true;
}

void TComPortSlot::ComDataPacket()
{
    const QByteArray chunk = FPort.readAll();
    if (chunk.isEmpty()) {
        return;
    }
    FTimer.stop();
    if (FBuf.size() + chunk.size() > MaxMessageSize) {
        qCWarning(lcDevices).noquote() << FRole << "port" << FName
                                       << "sends without a pause: " << FBuf.size() + chunk.size()
                                       << "bytes thrown away";
        FBuf.clear();
    } else {
        FBuf += chunk;
    }
    FTimer.start();
}

void TComPortSlot::ComPortTimer()
{
    FTimer.stop();
    // Taken before anyone hears of it: whatever the message starts, the slot
    // is idle again and a new burst begins a new message.
    const QByteArray message = std::exchange(FBuf, {});
    if (!message.isEmpty()) {
        Q_EMIT Message(message);
    }
}

void TComPortSlot::PortError(QSerialPort::SerialPortError aError)
{
    // A device that is gone: the read side reports it as a resource error
    // (or, on some drivers, as a failed read that repeats for ever).
    if (aError == QSerialPort::ResourceError || aError == QSerialPort::ReadError) {
        // Closed outside the port's own notification, which is still running.
        QMetaObject::invokeMethod(this, &TComPortSlot::PortGone, Qt::QueuedConnection);
    }
}

void TComPortSlot::PortGone()
{
    if (!FPort.isOpen()) {
        return;
    }
    qCWarning(lcDevices).noquote() << FRole << "port" << FName << "went away:" << FPort.errorString()
                                   << (FReopenOn ? "(tried again every 2 s)" : "(stays closed)");
    // Bytes received before the loss are still a message: the timer stays.
    FPort.close();
    FPort.clearError();
    if (FReopenOn) {
        FReopenTimer.start();
    }
    Q_EMIT Lost();
}

void TComPortSlot::Reopen()
{
    QString error;
    if (!TryOpen(&error)) {
        qCDebug(lcDevices).noquote() << FRole << "port" << FName << "still not there:" << error;
        FReopenTimer.start();
        return;
    }
    qCInfo(lcDevices).noquote() << FRole << "port" << FName << "opened again";
    Q_EMIT Reopened();
}
