#include "net/TTermConnection.h"

#include "net/NetFrame.h"
#include "net/NetLog.h"

#include <QTcpSocket>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString BreakText(TNetSocketBuffer::TBreak reason)
{
    switch (reason) {
    case TNetSocketBuffer::TBreak::NegativeLength:
        return u"a frame declared a negative length"_s;
    case TNetSocketBuffer::TBreak::Overflow:
        return u"more unframed data than the receive buffer holds"_s;
    case TNetSocketBuffer::TBreak::None:
        break;
    }
    return QString();
}

} // namespace

TTermConnection::TTermConnection(QObject* parent) : QObject(parent)
{
    FClock.start();
    FTimeStampOfLastReceiveData = FTimeStampOfLastPing = FTimeStampOfEndConnection = FClock.elapsed();

    FMainTimer.setInterval(kMainTimerInterval);
    connect(&FMainTimer, &QTimer::timeout, this, &TTermConnection::MainTimerTimer);
    FReconnectTimer.setSingleShot(true);
    connect(&FReconnectTimer, &QTimer::timeout, this, &TTermConnection::ReconnectToServer);
    FConnectTimer.setSingleShot(true);
    connect(&FConnectTimer, &QTimer::timeout, this, &TTermConnection::ConnectTimerTimer);
}

TTermConnection::~TTermConnection()
{
    // Whatever is queued (a last ExitClient) goes to the system before the
    // socket goes away with this object.
    if (FTcpSocket) {
        FTcpSocket->disconnect(this);
        FTcpSocket->flush();
    }
}

void TTermConnection::ConnectToServer(const QString& host, int port)
{
    if (host.isEmpty()) {
        return;
    }
    FHost = host;
    FPort = port;
    FLog.SetAddress(host, port);
    ReconnectToServer();
    FMainTimer.start();
}

void TTermConnection::ReconnectToServer()
{
    FReconnectTimer.stop();
    FRestartConnection = true;
    RetireSocket();
    FRestartConnection = false;
    SetStavClienta(scDisconnect);
    if (!FNepodporovanaVerzeDUDiduzuv && !FHost.isEmpty()) {
        OpenSocket();
    }
}

void TTermConnection::CloseClientSocket(bool flush)
{
    if (!FTcpSocket) {
        return;
    }
    if (flush) {
        FTcpSocket->flush();
    }
    FSocket.CloseClientSocket(flush);
}

void TTermConnection::OpenSocket()
{
    if (FPort < kMinPort || FPort > kMaxPort) {
        // No such port: the attempt fails as a refused connect would, and is
        // tried again like one. Cut to 16 bits it would dial another port
        // than the status bar shows.
        FTimeStampOfLastAttempt = FClock.elapsed();
        ++FConnectAttempts;
        ScheduleReconnect();
        return;
    }
    FTcpSocket = new QTcpSocket(this);
    ++FGeneration;
    connect(FTcpSocket, &QTcpSocket::connected, this, &TTermConnection::ClientSocketConnect);
    connect(FTcpSocket, &QTcpSocket::disconnected, this, &TTermConnection::ClientSocketDisconnect);
    connect(FTcpSocket, &QTcpSocket::errorOccurred, this, &TTermConnection::ClientSocketError);
    connect(FTcpSocket, &QTcpSocket::readyRead, this, &TTermConnection::ClientSocketRead);
    FSocket.SetDevice(FTcpSocket);

    FTimeStampOfLastAttempt = FClock.elapsed();
    ++FConnectAttempts;
    FLog.AttemptStarted();
    FConnectTimer.start(FConnectTimeout);
    Q_EMIT ConnectAttempt(FHost, FPort);
    // A failure to start shows up as errorOccurred, which schedules the next attempt.
    FTcpSocket->connectToHost(FHost, quint16(FPort));
}

void TTermConnection::RetireSocket()
{
    QTcpSocket* old = std::exchange(FTcpSocket, nullptr);
    ++FGeneration;
    FConnectTimer.stop();
    FSocket.FreeSocketBuffer();
    FSocket.SetDevice(nullptr);
    if (!old) {
        return;
    }
    // From here on the old socket's events are none of this connection's business.
    old->disconnect(this);
    if (old->state() != QAbstractSocket::ConnectedState) {
        old->abort();
        old->deleteLater();
        return;
    }
    // Let its queued frames go out, but not for ever.
    connect(old, &QAbstractSocket::disconnected, old, &QObject::deleteLater);
    QTimer::singleShot(kFlushTimeout, old, [old] {
        old->abort();
        old->deleteLater();
    });
    old->flush();
    old->disconnectFromHost();
    if (old->state() == QAbstractSocket::UnconnectedState) {
        old->deleteLater();
    }
}

void TTermConnection::ScheduleReconnect()
{
    if (FUkonceniAplikace || FRestartConnection || FReconnectTimer.isActive()) {
        return;
    }
    // A connection that lived a while is reopened at once; failed attempts
    // follow one another no faster than the pause allows.
    const qint64 sinceAttempt = FClock.elapsed() - FTimeStampOfLastAttempt;
    const qint64 wait = FTimeStampOfLastAttempt < 0 ? 0 : std::max<qint64>(0, FReconnectPause - sinceAttempt);
    FReconnectTimer.start(int(wait));
}

void TTermConnection::SetStavClienta(TStavClienta state)
{
    if (state == FStavClienta) {
        return;
    }
    FLog.StateChanged(FStavClienta, state);
    FStavClienta = state;
    const qint64 now = FClock.elapsed();
    if (state == scConnect) {
        FTimeStampOfLastReceiveData = now;
        FTimeStampOfLastPing = now;
    } else if (state == scDisconnect) {
        FTimeStampOfEndConnection = now;
        FExitButtonDueSent = false;
    }
    Q_EMIT StavClientaChanged(state, StatusText());
}

QString TTermConnection::StatusText() const
{
    const QString address = FHost + u':' + QString::number(FPort);
    return FStavClienta == scConnect ? address : u"=> "_s + address + u" ....."_s;
}

QString TTermConnection::RefusedMessageText(qint64 bodyLength)
{
    constexpr qint64 kMiB = 1024 * 1024;
    // Rounded up, so that a message just over the limit never reads as equal to it.
    return u"Odmítnuta zpráva %1 MB, nejvýše %2 MB"_s.arg((bodyLength + kMiB - 1) / kMiB)
        .arg(NetFrame::kMaxBodySize / kMiB);
}

void TTermConnection::SendTermMsg(TTypTermMsg typ, const QString& body, bool repeat)
{
    if (typ == mtDataForm && !repeat) {
        FSendFormPacketID = NextFormPacketID(FSendFormPacketID);
    }
    if (!FSocket.IsConnected()) {
        return;
    }
    FSocket.SendNetText(
        BuildTermMessage(typ, body, TTermHeader::Client(typ, FInstanceName, FIDTerm, FSendFormPacketID)));
}

void TTermConnection::SetTerminal(const QString& instanceName, int idTerm)
{
    FInstanceName = instanceName;
    FIDTerm = idTerm;
}

void TTermConnection::SetPingTimes(int pingTime, int pingTimeOut)
{
    FPingTime = pingTime;
    FPingTimeOut = pingTimeOut;
}

void TTermConnection::SetUkonceniAplikace(bool value)
{
    FUkonceniAplikace = value;
    if (value) {
        FMainTimer.stop();
        FReconnectTimer.stop();
    }
}

void TTermConnection::SetNepodporovanaVerze()
{
    FNepodporovanaVerzeDUDiduzuv = true;
}

void TTermConnection::EndReadEvent()
{
    FReadEventEnded = true;
}

void TTermConnection::SetMainTimerInterval(int ms)
{
    FMainTimer.setInterval(ms);
}

void TTermConnection::ClientSocketConnect()
{
    FConnectTimer.stop();
    FSocket.InitSocketBuffer(tkUnicode, -1);
    SetStavClienta(scConnect);
}

void TTermConnection::ClientSocketDisconnect()
{
    // A close by the server and a reset look the same here.
    FLog.NoteEndReason(u"closed by the server"_s);
    FSocket.FreeSocketBuffer();
    ScheduleReconnect();
}

void TTermConnection::ClientSocketError()
{
    // Connect failures and broken connections are never shown: the client
    // keeps trying, and the status bar says so; only the log tells why.
    FConnectTimer.stop();
    if (FTcpSocket) {
        if (FStavClienta == scConnect) {
            FLog.NoteEndReason(FTcpSocket->errorString());
        } else {
            FLog.AttemptFailed(FTcpSocket->errorString());
        }
    }
    ScheduleReconnect();
}

void TTermConnection::ConnectTimerTimer()
{
    if (FTcpSocket && FTcpSocket->state() != QAbstractSocket::ConnectedState) {
        FLog.AttemptFailed(u"no answer within %1 ms"_s.arg(FConnectTimeout));
        FTcpSocket->abort();
        ScheduleReconnect();
    }
}

void TTermConnection::ClientSocketRead()
{
    if (FNepodporovanaVerzeDUDiduzuv) {
        return;
    }
    FSocket.ReceiveSocketData();
    if (TNetSocketBuffer* buffer = FSocket.SocketBuffer()) {
        qint64 refused = 0;
        if (buffer->TakeRefused(refused)) {
            // The administrator learns why a form never came: the server sent more than a terminal takes.
            qCWarning(lcNet).noquote() << u"message of %1 bytes from %2:%3 refused, more than %4 bytes"_s.arg(refused)
                                              .arg(FHost)
                                              .arg(FPort)
                                              .arg(NetFrame::kMaxBodySize);
            Q_EMIT MessageRefused(refused, RefusedMessageText(refused));
        }
    }
    TakeMessages();
}

void TTermConnection::TakeMessages()
{
    FReadEventEnded = false;
    const quint64 generation = FGeneration;
    while (TNetSocketBuffer* buffer = FSocket.SocketBuffer()) {
        QString text;
        if (!buffer->TakeNetMessageAsUnicodeString(text)) {
            break;
        }
        const TTermMessage message = ParseTermMessage(std::move(text));
        if (message.Ping) {
            continue;
        }
        Q_EMIT MessageReceived(message);
        if (generation != FGeneration || FNepodporovanaVerzeDUDiduzuv) {
            return;
        }
        if (FReadEventEnded) {
            // The rest waits for the next read event; post one, so that frames
            // already here do not wait for the server's next bytes.
            QTimer::singleShot(0, this, [this, generation] {
                if (generation == FGeneration && !FNepodporovanaVerzeDUDiduzuv) {
                    TakeMessages();
                }
            });
            return;
        }
    }
    FTimeStampOfLastReceiveData = FClock.elapsed();
    // A stream that cannot be framed any more: every later frame would be
    // misread, so start afresh on a new connection.
    if (const TNetSocketBuffer* buffer = FSocket.SocketBuffer(); buffer && buffer->IsBroken()) {
        FLog.NoteEndReason(u"broken data stream: "_s + BreakText(buffer->BreakReason()));
        CloseClientSocket(false);
    }
}

void TTermConnection::MainTimerTimer()
{
    if (FUkonceniAplikace) {
        return;
    }
    const qint64 now = FClock.elapsed();
    if (FStavClienta == scConnect && IsConnected() && now > FTimeStampOfLastReceiveData + FPingTimeOut) {
        FLog.NoteEndReason(u"nothing received for %1 ms"_s.arg(FPingTimeOut));
        CloseClientSocket(false);
    }
    if (FStavClienta == scConnect && IsConnected() && now >= FTimeStampOfLastPing + FPingTime) {
        FTimeStampOfLastPing = now;
        SendTermMsg(mtPing, QString(), false);
    }
    if (FStavClienta == scDisconnect && !FExitButtonDueSent && !IsConnected() &&
        now > FTimeStampOfEndConnection + FExitButtonDelay) {
        FExitButtonDueSent = true;
        Q_EMIT ExitButtonDue();
    }
}
