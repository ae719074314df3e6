#pragma once

#include "net/TConnectionLog.h"
#include "net/TNetSocket.h"
#include "net/TStavClienta.h"
#include "net/TTermMessage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

// The terminal's connection with the server: opening it, reopening it
// whenever it breaks, keeping it alive with pings and a receive time-out,
// cutting the incoming stream into terminal messages and sending messages
// with the header the server expects.
//
// It knows nothing of forms: every message but a ping is handed upward with
// MessageReceived, and the client layer decides what it means. Everything
// runs on the thread that owns the object, driven by the socket's signals and
// two timers; no call blocks.
//
// Reconnecting never gives up and never reports an error: the state and the
// status text say what is going on. Each attempt gets a socket of its own;
// the previous one is closed after its queued frames are written, so a last
// ExitClient still reaches the server.
//
// Every change of the state is logged in the "virodi.net" category with the
// server's address (see TConnectionLog), so that an administrator can tell
// why a terminal is offline.
class TTermConnection final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTermConnection)

public:
    static constexpr int kMainTimerInterval = 500;
    static constexpr int kDefaultPingTime = 5000;
    static constexpr int kDefaultPingTimeOut = 7000;
    // Disconnected this long: the operator is offered the large exit button.
    static constexpr int kExitButtonDelay = 5000;
    // Least time between two connect attempts, so that a server that is down
    // does not keep the terminal busy.
    static constexpr int kReconnectPause = 250;
    // A connect that has not succeeded by then is given up and tried again.
    static constexpr int kConnectTimeout = 10000;
    // A closed socket gets this long to write its last frames.
    static constexpr int kFlushTimeout = 5000;
    // TCP ports; any other port number is a connect that fails.
    static constexpr int kMinPort = 1;
    static constexpr int kMaxPort = 65535;

    explicit TTermConnection(QObject* parent = nullptr);
    ~TTermConnection() override;

    // Takes the address, connects and starts the main timer; an empty host
    // does nothing.
    void ConnectToServer(const QString& host, int port);
    // Closes the connection (queued frames still go out) and opens a new one,
    // unless the server was rejected or no host is known.
    void ReconnectToServer();
    // flush: frames already queued are written first. Without it (receive
    // time-out, broken stream) the socket is dropped at once. Unless the
    // program is closing, the disconnect leads to a reconnect.
    void CloseClientSocket(bool flush = true);

    void SetStavClienta(TStavClienta state);
    TStavClienta StavClienta() const { return FStavClienta; }
    // "host:port" while connected, "=> host:port ....." otherwise.
    QString StatusText() const;
    // What the operator reads when a message of that many bytes is refused.
    static QString RefusedMessageText(qint64 bodyLength);
    const QString& Host() const { return FHost; }
    int Port() const { return FPort; }
    bool IsConnected() const { return FSocket.IsConnected(); }

    // One terminal message with the header of the last message received.
    // mtDataForm advances the form packet number unless it is a repeat.
    // A message that cannot be sent is dropped.
    void SendTermMsg(TTypTermMsg typ, const QString& body, bool repeat);

    // Echoed in every header: the InstanceName and IDTerm of the last message received.
    const QString& InstanceName() const { return FInstanceName; }
    int IDTerm() const { return FIDTerm; }
    void SetTerminal(const QString& instanceName, int idTerm);
    int SendFormPacketID() const { return FSendFormPacketID; }

    int PingTime() const { return FPingTime; }
    int PingTimeOut() const { return FPingTimeOut; }
    void SetPingTimes(int pingTime, int pingTimeOut);

    // The program is closing: no reconnect, and the main timer stops.
    void SetUkonceniAplikace(bool value);
    bool UkonceniAplikace() const { return FUkonceniAplikace; }

    // The server is too old: nothing more is read, ever, and the next
    // reconnect only closes. The rest of the current read event is dropped.
    void SetNepodporovanaVerze();
    bool NepodporovanaVerzeDUDiduzuv() const { return FNepodporovanaVerzeDUDiduzuv; }

    // Called by a MessageReceived handler that failed: the current read event
    // ends after this message and the receive time stamp is not set. Frames
    // still buffered are taken in a following read event, which is posted at once.
    void EndReadEvent();

    // Intervals, shortened by tests and benchmarks.
    void SetMainTimerInterval(int ms);
    void SetReconnectPause(int ms) { FReconnectPause = ms; }
    void SetConnectTimeout(int ms) { FConnectTimeout = ms; }
    void SetExitButtonDelay(int ms) { FExitButtonDelay = ms; }

    // Connect attempts since the object was made (for measurements).
    qint64 ConnectAttempts() const { return FConnectAttempts; }

Q_SIGNALS:
    void StavClientaChanged(TStavClienta state, const QString& statusText);
    // A terminal message other than a ping, in the order received. A handler
    // may call EndReadEvent or SetNepodporovanaVerze; it must not block.
    void MessageReceived(const TTermMessage& message);
    // Disconnected for kExitButtonDelay: emitted once per lost connection.
    void ExitButtonDue();
    // A message longer than NetFrame::kMaxBodySize was refused; its bytes are
    // dropped and the connection goes on. statusText tells the operator.
    void MessageRefused(qint64 bodyLength, const QString& statusText);
    // A connect attempt to host:port starts (the first one and every retry).
    void ConnectAttempt(const QString& host, int port);

private:
    void OpenSocket();
    void RetireSocket();
    void ScheduleReconnect();
    void ClientSocketConnect();
    void ClientSocketDisconnect();
    void ClientSocketError();
    void ClientSocketRead();
    void ConnectTimerTimer();
    void MainTimerTimer();
    void TakeMessages();

    QString FHost;
    int FPort = 0;
    QTcpSocket* FTcpSocket = nullptr; // the current attempt's socket, owned
    TNetSocket FSocket;
    quint64 FGeneration = 0; // advances with every socket, so stale work stops

    TStavClienta FStavClienta = scNic;
    TConnectionLog FLog;
    QString FInstanceName;
    int FIDTerm = 0;
    int FSendFormPacketID = 0;
    int FPingTime = kDefaultPingTime;
    int FPingTimeOut = kDefaultPingTimeOut;

    bool FUkonceniAplikace = false;
    bool FRestartConnection = false;
    bool FNepodporovanaVerzeDUDiduzuv = false;
    bool FReadEventEnded = false;
    bool FExitButtonDueSent = false;

    // Time stamps in milliseconds of FClock, a monotonic clock: a change of
    // the wall clock must not look like a silent server.
    QElapsedTimer FClock;
    qint64 FTimeStampOfLastReceiveData = 0;
    qint64 FTimeStampOfLastPing = 0;
    qint64 FTimeStampOfEndConnection = 0;
    qint64 FTimeStampOfLastAttempt = -1;
    qint64 FConnectAttempts = 0;

    QTimer FMainTimer;
    QTimer FReconnectTimer;
    QTimer FConnectTimer;
    int FReconnectPause = kReconnectPause;
    int FConnectTimeout = kConnectTimeout;
    int FExitButtonDelay = kExitButtonDelay;
};
