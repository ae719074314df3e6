#pragma once

#include "client/TClientSettings.h"
#include "client/TReceivedFiles.h"
#include "client/TServerLink.h"

#include <QSize>
#include <QTimer>

#include <memory>

class TMonitor;
class TShell;
class TStrIniFile;
class TTermConnection;
struct TTermMessage;

// The terminal's side of the conversation with the server, over the
// connection of net/: it announces the terminal (StartClient), takes over the
// server's settings (InitClient) and acts on every message the server sends —
// new forms into the spare form model, partial refreshes, files, the exit
// request. It owns the two form models and the received files; the window
// builds and shows what the signals tell it.
//
// Nothing here blocks or opens a dialog: errors (a file that cannot be
// stored, a shell that cannot open, a script that cannot be read) end the
// handling of the current read event and reach the window through
// ErrorOccurred once the read handler has returned.
class TClientSession final : public TServerLink
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TClientSession)

public:
    // The server's wait-message form is shown only when no other form follows within this time.
    static constexpr int kShowFormDelay = 100;
    // The spare form's ID once it has been shown: nothing is pending.
    static constexpr int kShownFormMarker = -123999123;
    // The oldest server that can talk to this client.
    static constexpr int kMinServerVerze = 5;
    static constexpr int kMinServerPodVerze = 0;

    // settings: the login and workplace fields, the form size until the
    // window sets it, and whether the size comes from the server; the address
    // comes with ConnectToServer.
    TClientSession(const TClientSettings& settings, const TMonitor& monitor, TShell& shell, QObject* parent = nullptr);
    ~TClientSession() override;

    // --- The window's contract -------------------------------------------------------
    void ConnectToServer(const QString& host, int port) override;
    void ReconnectToServer() override;
    void SendStartClient() override;
    void SendExitClient() override;
    void CloseClientSocket() override;
    void SendTermMsg(TTypTermMsg typ, const QString& body, bool repeat) override;
    void SetUkonceniAplikace(bool value) override;
    void ForgetTerminal() override;
    void DeleteReceivedFilesAtExit() override;
    TStavClienta StavClienta() const override;
    bool ReceiveMsgExitClient() const override { return FReceiveMsgExitClient; }
    bool NepodporovanaVerzeDUDiduzuv() const override;
    int LastPPI() const override { return FLastPPI; }
    const TServerTexts& Texts() const override { return FTexts; }
    TTermForm* TermForm() const override { return FTermForm.get(); }
    TTermForm* TermFormPrepare() const override { return FTermFormPrepare.get(); }
    TShownFormState& FormState() override { return FFormState; }
    const TShownFormState& FormState() const override { return FFormState; }
    void SetFormSize(int width, int height) override { FFormSize = QSize(width, height); }

    // --- The rest of the conversation --------------------------------------------------
    // The terminal key of StartClient: machine number "_" process number
    // (and "_" session number in a remote session). Built once. A machine
    // without an identifier of its own uses one the program keeps for it.
    QString GetHWKey();
    // The server is too old: tell it goodbye and stay disconnected for good.
    void RejectServerVersion();
    // The show step: swaps a pending received form in and asks the window to build it.
    void TimerShowFormTimer();
    bool ShowFormPending() const { return FTimerShowForm.isActive(); }

    int ReceiveFormPacketID() const { return FReceiveFormPacketID; }
    int ServerVerze() const override { return FServerVerze; }
    int ServerPodVerze() const override { return FServerPodVerze; }
    QSize FormSize() const { return FFormSize; }
    // "ZR Virodi32  (host:port)", empty before the first ConnectToServer.
    const QString& ApplicationTitle() const { return FApplicationTitle; }

    TTermConnection& Connection() const { return *FConnection; }
    TReceivedFiles& ReceivedFiles() { return FReceivedFiles; }

private:
    void OnStavClientaChanged(TStavClienta state, const QString& statusText);
    void ClientSocketRead(const TTermMessage& message);
    void ReceiveInitClient(const TStrIniFile& ini);
    void ReceiveDefForm(const TTermMessage& message);
    void ReceiveRefreshForm(const TStrIniFile& ini);
    void ReceiveFile(const TStrIniFile& ini);
    // Ends the handling of the read event and tells the operator afterwards.
    void ReportError(const QString& text);

    TClientSettings FSettings;
    QSize FFormSize;
    const TMonitor& FMonitor;
    TTermConnection* FConnection; // child
    TReceivedFiles FReceivedFiles;

    std::unique_ptr<TTermForm> FTermForm;
    std::unique_ptr<TTermForm> FTermFormPrepare;
    TShownFormState FFormState;
    QTimer FTimerShowForm;

    QString FHWKey;
    QString FApplicationTitle;
    TServerTexts FTexts;
    int FReceiveFormPacketID = 0;
    int FServerVerze = 0;
    int FServerPodVerze = 0;
    int FLastPPI = 0;
    bool FReceiveMsgExitClient = false;
};
