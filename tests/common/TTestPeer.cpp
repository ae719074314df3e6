/*
 * Accepts TCP clients on localhost, wraps each socket in a TNetSocket that decodes Unicode frames,
 * and records each parsed message as it is read. Connections are kept in acceptance order and
 * never removed, so a vector index stays valid for its socket's read handler and the last entry is
 * the newest connection, the one Send, SendRaw, CloseConnection and IsConnected act on. Pings are
 * only counted; other messages go to FReceived tagged with a one-based connection number.
 */
#include "TTestPeer.h"

#include "net/NetFrame.h"
#include "net/TTypKodovaniUD.h"

#include <QTcpSocket>
#include <QTest>

TTestPeer::TTestPeer(QObject* parent) : QObject(parent)
{
    connect(&FServer, &QTcpServer::newConnection, this, &TTestPeer::AcceptConnections);
}

TTestPeer::~TTestPeer() = default;

bool TTestPeer::Listen(quint16 port)
{
    if (!FServer.listen(QHostAddress::LocalHost, port)) {
        return false;
    }
    FPort = FServer.serverPort();
    return true;
}

void TTestPeer::StopListening()
{
    FServer.close();
}

void TTestPeer::AcceptConnections()
{
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        socket->setParent(this);
        // Taken before push_back, so it is the new connection's position; the readyRead lambda
        // keeps it by value.
        const int index = int(FConnections.size());
        auto net = std::make_unique<TNetSocket>(socket);
        net->InitSocketBuffer(tkUnicode, -1);
        FConnections.push_back({socket, std::move(net)});
        connect(socket, &QTcpSocket::readyRead, this, [this, index] { Read(index); });
    }
}

void TTestPeer::Read(int index)
{
    TNetSocket& net = *FConnections[size_t(index)].Net;
    net.ReceiveSocketData();
    QString text;
    // One read may carry several messages, so the loop takes them until none is left.
    while (net.SocketBuffer()->TakeNetMessageAsUnicodeString(text)) {
        TTermMessage message = ParseTermMessage(text);
        if (message.Ping) {
            ++FPingCount;
        } else {
            // The first accepted socket, index 0, is stored as Connection 1.
            FReceived.push_back({index + 1, std::move(message)});
        }
    }
}

bool TTestPeer::WaitForConnection(int count, int ms)
{
    return QTest::qWaitFor([&] { return ConnectionCount() >= count; }, ms);
}

bool TTestPeer::IsConnected() const
{
    return !FConnections.empty() && FConnections.back().Socket->state() == QAbstractSocket::ConnectedState;
}

bool TTestPeer::WaitForDisconnect(int ms)
{
    return QTest::qWaitFor([&] { return !IsConnected(); }, ms);
}

void TTestPeer::CloseConnection()
{
    if (!FConnections.empty()) {
        FConnections.back().Socket->disconnectFromHost();
    }
}

void TTestPeer::SetTerminal(const QString& instanceName, int idTerm)
{
    FInstanceName = instanceName;
    FIDTerm = idTerm;
}

QString TTestPeer::MessageText(TTypTermMsg typ, const QString& body, std::optional<int> packetID) const
{
    return BuildTermMessage(typ, body, TTermHeader{FInstanceName, FIDTerm, packetID});
}

QByteArray TTestPeer::Frame(TTypTermMsg typ, const QString& body, std::optional<int> packetID) const
{
    return NetFrame::MakeFrame(EncodeNetText(MessageText(typ, body, packetID), tkUnicode));
}

void TTestPeer::Send(TTypTermMsg typ, const QString& body, std::optional<int> packetID)
{
    SendRaw(Frame(typ, body, packetID));
}

void TTestPeer::SendRaw(const QByteArray& bytes)
{
    if (!FConnections.empty()) {
        FConnections.back().Socket->write(bytes);
        FConnections.back().Socket->flush();
    }
}

qint64 TTestPeer::BytesToWrite() const
{
    return FConnections.empty() ? 0 : FConnections.back().Socket->bytesToWrite();
}

int TTestPeer::Count(TTypTermMsg typ) const
{
    int count = 0;
    for (const TReceived& r : FReceived) {
        count += r.Message.Typ == typ ? 1 : 0;
    }
    return count;
}

const TTermMessage* TTestPeer::WaitForMessage(TTypTermMsg typ, int number, int ms)
{
    const auto find = [&]() -> const TTermMessage* {
        int seen = 0;
        for (const TReceived& r : FReceived) {
            // seen counts only messages of the wanted type, so number 2 gives the second such
            // message even when others came between.
            if (r.Message.Typ == typ && ++seen == number) {
                return &r.Message;
            }
        }
        return nullptr;
    };
    (void)QTest::qWaitFor([&] { return find() != nullptr; }, ms);
    // The wait's result is not used; searching once more gives the message, or null when it never
    // came.
    return find();
}

bool TTestPeer::WaitForPings(int count, int ms)
{
    return QTest::qWaitFor([&] { return FPingCount >= count; }, ms);
}
