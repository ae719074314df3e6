#pragma once

#include "client/TServerLink.h"

#include <memory>

// A link that never talks to a server: it connects nowhere, sends nothing
// and stays in scNic, so the window runs alone. It only holds the two empty
// form models. The program uses it until the real connection is wired in.
class TServerLinkOffline final : public TServerLink
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TServerLinkOffline)

public:
    explicit TServerLinkOffline(QObject* parent = nullptr);
    ~TServerLinkOffline() override;

    void ConnectToServer(const QString&, int) override {}
    void ReconnectToServer() override {}
    void SendStartClient() override {}
    void SendExitClient() override {}
    void CloseClientSocket() override {}
    void SendTermMsg(TTypTermMsg, const QString&, bool) override {}
    void SetUkonceniAplikace(bool) override {}
    void ForgetTerminal() override {}
    void DeleteReceivedFilesAtExit() override {}

    TStavClienta StavClienta() const override { return scNic; }
    bool ReceiveMsgExitClient() const override { return false; }
    bool NepodporovanaVerzeDUDiduzuv() const override { return false; }
    int LastPPI() const override { return 0; }
    int ServerVerze() const override { return 0; }
    int ServerPodVerze() const override { return 0; }
    const TServerTexts& Texts() const override { return FTexts; }
    TTermForm* TermForm() const override { return FTermForm.get(); }
    TTermForm* TermFormPrepare() const override { return FTermFormPrepare.get(); }

    void SetSessionHost(TSessionHost*) override {}
    void SetFormSize(int, int) override {}

private:
    TServerTexts FTexts;
    std::unique_ptr<TTermForm> FTermForm;
    std::unique_ptr<TTermForm> FTermFormPrepare;
};
