#pragma once

#include "demo-server/TTermState.h"
#include "demo-server/TTourHost.h"

#include "net/TNetSocket.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QTcpSocket;
class TDemoServer;
struct TTermMessage;

// One terminal's connection to the demo server: the socket and its receive
// buffer, the terminal messages taken out of it and what is done with each.
//
// StartClient is answered with InitClient, and the terminal's first one with
// the tour's first form (or, for a terminal that reconnects, the form it was
// showing). Every DataForm is read into the shown form with DekodujTermData,
// logged, and handed to the tour. A DataForm that repeats the packet number
// of the last one handled is not handled again: the reply to it is sent
// again, message for message. The server pings when it has sent nothing for
// PingTime, and gives up on a terminal that stays silent for the receive
// time-out.
class TTermSession final : public QObject, public TTourHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTermSession)

public:
    // Takes the socket over (it becomes a child of the session).
    TTermSession(TDemoServer& aServer, QTcpSocket* aSocket);
    ~TTermSession() override;

    // 0 until the terminal has announced itself.
    int IDTerm() const override;
    const QString& HWKey() const;
    QString Peer() const;
    // The connection is gone (the session waits to be deleted).
    bool IsClosed() const { return FClosed; }
    // Gives the terminal's state away: to the server when the connection is
    // gone, or to a new connection of the same terminal.
    std::unique_ptr<TTermState> ReleaseState();
    // Drops the connection at once (a newer one of the same terminal took over).
    void Abort();

    // TTourHost
    void ShowForm(TTermForm& aForm, bool aSlow) override;
    void RefreshForm(TTermForm& aForm, const QString& aSeznamSysName) override;
    void SendFile(const QString& aFileName, const QByteArray& aBytes, const QString& aAkce) override;
    void ExitClient() override;
    void Log(const QString& aLine) override;
    TSeznamJazyku* Jazyky() const override;
    const TTerminalInfo& Terminal() const override;
    int TerminalCount() const override;

Q_SIGNALS:
    // The connection is gone (emitted once); the server takes the state.
    void Closed(TTermSession* aSession);

private:
    void ReadSocket();
    void Dispatch(const TTermMessage& aMessage);
    void OnStartClient(const TTermMessage& aMessage);
    void OnDataForm(const TTermMessage& aMessage);
    void OnDisconnected();
    void ReadAnnouncement(const TTermMessage& aMessage, TTermState& aState) const;
    void SendInitClient();

    // Writes the form for the terminal's screen under a new packet number.
    QString BuildForm(TTermForm& aForm);
    void SendShown(TTermForm& aForm);
    void SendDelayedForm();
    // Sends one message; a reply message sent while an answer is handled is
    // remembered for a repeat of that answer.
    void Send(const QString& aText, bool aReply = true);
    TTermHeader Header() const;

    // The diagnostic log: the terminal (or before its announcement, the
    // peer) as the entries' context; a line of the server's log in a category.
    QString Context() const;
    void Log(const QString& aLine, int aKategorie);
    // Every message in or out: a line in the message or ping category, its
    // text in the data category (the password boxes of an answer blanked).
    void LogMessage(const TTermMessage& aMessage, bool aIncoming);
    QString LoggedData(const TTermMessage& aMessage, bool aIncoming) const;
    // The shown form in the operator's language as it goes out.
    void Preloz(TTermForm& aForm);

    TDemoServer& FServer;
    QPointer<QTcpSocket> FSocket;
    TNetSocket FNet;
    std::unique_ptr<TTermState> FState;
    QString FPeer;
    bool FRecording = false;   // sends belong to the reply of the answer in hand
    bool FFormPending = false; // a slow form waits behind the wait message
    bool FClosed = false;
    QTimer FPingTimer;
    QTimer FReceiveTimer;
    QTimer FDelayTimer;
};
