#pragma once

#include "demo-server/TDemoTour.h"

#include "support/TDiagnosticLog.h"
#include "support/TSeznamJazyku.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <map>
#include <memory>

class TTermSession;
struct TTermState;

struct TDemoServerOptions
{
    // Loopback unless told otherwise; port 0 takes a free port (see Port()).
    QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
    quint16 Port = 22425;
    TTourSettings Tour;
    // Pause between the wait message and a slow form; 0 sends both at once,
    // and the terminal then never shows the wait message.
    int SlowFormDelayMs = 0;
    // A terminal silent this long is dropped (terminals ping every PingTime).
    int ReceiveTimeOutMs = 21000;
    // The diagnostic log: which categories of the traffic go to which files
    // (all off unless the administrator switches them on).
    TLogSettings Log;
    // The folder whose Lang folder holds the dictionaries of the forms'
    // languages; empty: none, every form in Czech.
    QString ProgramFolder;
};

// The demo server: a peer for the terminal client built on the project's own
// wire format and form model. It listens where it is told (loopback by
// default), keeps one session per connection and one state per terminal,
// and leads every terminal through the guided tour.
//
// It can run in-process (tests create it with port 0 and read Port()) or as
// the program virodi-demo-server. Every line of its log, one per received
// answer among them, goes out through LogLine; the message traffic goes to
// the diagnostic log by category as the administrator switched it on.
class TDemoServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDemoServer)

public:
    static constexpr quint16 kDefaultPort = 22425;
    // What InitClient tells every terminal.
    static constexpr int kServerVerze = 12;
    static constexpr int kServerPodVerze = 27;
    static constexpr int kPingTime = 5000;
    static constexpr int kPingTimeOut = 7000;
    // The screen of a terminal that announces none.
    static constexpr int kDefaultWidth = 240;
    static constexpr int kDefaultHeight = 320;
    // States of terminals that went away, kept for their return.
    static constexpr std::size_t kMaxParked = 256;

    explicit TDemoServer(const TDemoServerOptions& aOptions = {}, QObject* aParent = nullptr);
    ~TDemoServer() override;

    // Starts listening; false with the reason when the address cannot be taken.
    bool Listen(QString* aError = nullptr);
    void Close();
    bool IsListening() const { return FServer.isListening(); }
    QHostAddress Address() const { return FServer.serverAddress(); }
    quint16 Port() const { return FServer.serverPort(); }
    // A name new with every start, so that terminals tell a restarted server
    // from the one they knew.
    const QString& InstanceName() const { return FInstanceName; }
    const TDemoServerOptions& Options() const { return FOptions; }
    // Terminals connected now (announced or not).
    int TerminalCount() const;

    // --- For the sessions --------------------------------------------------------
    int NewIDTerm() { return ++FLastIDTerm; }
    // The state of a terminal coming back: parked, or still held by an older
    // connection (which is then dropped). Null when the server does not know
    // the terminal, or the terminal key differs.
    std::unique_ptr<TTermState> ClaimTerminal(int aIDTerm, const QString& aHWKey, const TTermSession* aClaimer);
    // A line of the server's log; also an entry of the diagnostic log in the
    // category (none when negative), with the terminal as its context.
    void Log(const QString& aLine, int aKategorie = lkZbytek, const QString& aContext = QString());
    TDiagnosticLog& Diag() { return FDiag; }
    TSeznamJazyku& Jazyky() { return FJazyky; }

Q_SIGNALS:
    void LogLine(const QString& aLine);

private:
    void OnNewConnection();
    void OnClosed(TTermSession* aSession);

    TDemoServerOptions FOptions;
    TDiagnosticLog FDiag;
    TSeznamJazyku FJazyky;
    QTcpServer FServer;
    QString FInstanceName;
    int FLastIDTerm = 0;
    std::map<int, std::unique_ptr<TTermState>> FParked;
};
