#pragma once

#include "form/TScannerDataType.h"
#include "form/TTermForm.h"
#include "net/TNetSocket.h"
#include "net/TTermMessage.h"

#include <QString>
#include <QTcpSocket>

#include <deque>
#include <memory>
#include <optional>

// A terminal for the tests: it speaks to the server as the client does, with
// the project's wire format (BuildTermMessage, ParseTermMessage) and form
// model (CreateCli, NactiScriptINI, OtocitPoradiObjektu, GenerujTermData),
// and lets a test answer the shown form.
class TTestTerminal
{
public:
    static constexpr int kWaitMs = 10000;

    explicit TTestTerminal(quint16 aPort, const QString& aHWKey = QStringLiteral("0A1B2C3D_100"));

    bool Connect();
    void Disconnect();
    // The server closed the connection (waits for it).
    bool WaitDisconnected();
    QTcpSocket& Socket() { return FSocket; }

    // StartClient with the terminal's screen; 0 x 0 asks the server for one.
    void SendStartClient(int aWidth = 0, int aHeight = 0);
    // Sends a message as it is, with the header the client writes.
    void SendRaw(TTypTermMsg aTyp, const QString& aBody, int aPacketID = 0);

    // The next message that is no ping, or none after kWaitMs. Like the client
    // it takes the InstanceName and IDTerm of every message as its own.
    std::optional<TTermMessage> Next();
    // The next form definition, read into the shown form as the client reads
    // it; the wait-message form is skipped unless aKeepWait. Null when none.
    TTermForm* NextForm(bool aKeepWait = false);
    // Another form model read from a message (a refresh, say).
    static std::unique_ptr<TTermForm> Read(const TTermMessage& aMessage);

    TTermForm& Form() { return *FForm; }
    int FormPacketID() const { return FFormPacketID; }
    int SendPacketID() const { return FSendPacketID; }

    // Answers the shown form with its present values (change them through
    // Form() first).
    void Answer(int aExitObjID, int aExitCode = 0, const QString& aExitParam = QString(),
                TScannerDataType aScannerDataType = sdtNic, const QString& aScannerData = QString());
    // The last answer again under the same packet number, as the client
    // sends it when the server repeats the form it answered.
    void RepeatAnswer();

    QString InstanceName;
    int IDTerm = 0;

private:
    bool Pump();

    quint16 FPort;
    QString FHWKey;
    QTcpSocket FSocket;
    TNetSocket FNet;
    std::deque<TTermMessage> FQueue;
    std::unique_ptr<TTermForm> FForm;
    int FFormPacketID = 0;
    int FSendPacketID = 0;
    QString FLastAnswer;
};
