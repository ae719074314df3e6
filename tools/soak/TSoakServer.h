#pragma once

#include "TSoakForms.h"

#include "net/TNetSocket.h"

#include <QObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

#include <memory>

class QTcpSocket;
class TTermForm;
struct TTermMessage;

// Plays the server for one terminal: answers its StartClient, then sends form
// after form, each followed by a few partial refreshes, with a short pause
// between forms. At the forms asked for it waits until the terminal has taken
// everything sent so far: such a form refreshes itself after a second, and
// its automatic answer comes back only once the terminal has worked through
// the messages before it.
class TSoakServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSoakServer)

public:
    struct TOptions
    {
        int Forms = 10000;
        int SyncEvery = 250; // forms between two waits for the terminal
        int PauseMs = 30;    // between two forms
        quint32 Seed = 4711;
    };

    explicit TSoakServer(const TOptions& aOptions, QObject* aParent = nullptr);
    ~TSoakServer() override;

    bool Listen();
    quint16 Port() const { return FServer.serverPort(); }
    // The process number in the terminal key ("XXXXXXXX_pid"), 0 before it announced itself.
    qint64 TerminalPid() const { return FTerminalPid; }
    // Tells the terminal to exit.
    void ExitClient();

Q_SIGNALS:
    // The terminal has taken every form up to this one (0: it has announced itself).
    void Synced(int aForms);
    void Finished();
    void Disconnected();

private:
    void Accept();
    void Read();
    void Handle(const TTermMessage& aMessage);
    void SendStep();
    void Send(const QString& aText);

    TOptions FOptions;
    QTcpServer FServer;
    QTcpSocket* FSocket = nullptr;
    TNetSocket FNet;
    TTerminalInfo FTerminal;
    std::unique_ptr<TSoakForms> FForms;
    QRandomGenerator FRandom;
    QTimer FStepTimer;
    int FSent = 0;
    int FWaitingFor = -1; // the form whose automatic answer is awaited
    qint64 FTerminalPid = 0;
};
