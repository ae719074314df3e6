#pragma once

#include "net/TNetSocket.h"
#include "net/TTermMessage.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QTcpSocket;

// A server for tests: listens on 127.0.0.1 and speaks the terminal protocol
// with the project's own wire code. It records every message a client sends
// (over all its connections, in order) and sends messages, raw bytes or
// several frames in one write on the newest connection.
//
// Waiting helpers run the event loop until the condition holds or the time
// is up; they never sleep for a fixed time.
class TTestPeer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTestPeer)

public:
    static constexpr int kWaitMs = 5000;

    struct TReceived
    {
        int Connection = 0; // 1 for the first connection accepted
        TTermMessage Message;
    };

    explicit TTestPeer(QObject* parent = nullptr);
    ~TTestPeer() override;

    // Port 0: any free port. False when the port cannot be bound.
    bool Listen(quint16 port = 0);
    // The server is down: no further connections are accepted (and the
    // listening socket is gone, so connects are refused).
    void StopListening();
    quint16 Port() const { return FPort; }

    int ConnectionCount() const { return int(FConnections.size()); }
    bool WaitForConnection(int count, int ms = kWaitMs);
    // The newest connection is open.
    bool IsConnected() const;
    bool WaitForDisconnect(int ms = kWaitMs);
    // Closes the newest connection from the server's side.
    void CloseConnection();

    // The header of the server's messages.
    void SetTerminal(const QString& instanceName, int idTerm);
    // The text of one server message, scrambled, with the end marker.
    QString MessageText(TTypTermMsg typ, const QString& body, std::optional<int> packetID = std::nullopt) const;
    // One frame as it travels: length and UTF-16LE text.
    QByteArray Frame(TTypTermMsg typ, const QString& body, std::optional<int> packetID = std::nullopt) const;
    void Send(TTypTermMsg typ, const QString& body, std::optional<int> packetID = std::nullopt);
    // Bytes as they are, in one write on the newest connection.
    void SendRaw(const QByteArray& bytes);
    // Bytes of the newest connection not yet handed to the system.
    qint64 BytesToWrite() const;

    // Every message but pings, in the order received.
    const std::deque<TReceived>& Received() const { return FReceived; }
    int Count(TTypTermMsg typ) const;
    int PingCount() const { return FPingCount; }
    // The n-th message of the type (1 = first) once it has arrived; null after the wait.
    const TTermMessage* WaitForMessage(TTypTermMsg typ, int number = 1, int ms = kWaitMs);
    // The pings received reach the count.
    bool WaitForPings(int count, int ms = kWaitMs);

private:
    struct TConnection
    {
        QTcpSocket* Socket = nullptr;
        std::unique_ptr<TNetSocket> Net;
    };

    void AcceptConnections();
    void Read(int index);

    QTcpServer FServer;
    quint16 FPort = 0;
    std::vector<TConnection> FConnections;
    std::deque<TReceived> FReceived;
    int FPingCount = 0;
    QString FInstanceName;
    int FIDTerm = 0;
};
