/*
 * Drives one terminal connection for the soak run. Accept keeps the first connection and wires it
 * to Read, which splits the stream into messages and passes every non-ping message to Handle.
 * Handle answers StartClient with InitClient, builds the form generator for the reported screen
 * and starts the single-shot step timer. On each tick SendStep sends one form and up to three
 * refreshes, then rearms the timer. On a sync form it waits instead, until Handle sees that form's
 * data message, emits Synced, and either continues or emits Finished.
 */
#include "TSoakServer.h"

#include "form/TTermForm.h"
#include "net/NetScramble.h"
#include "net/TStrIniFile.h"
#include "net/TTermMessage.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// The terminal ID written into every header and form script.
constexpr int kIDTerm = 1;

// A form message is the scrambled payload followed by the end marker of its type.
QString FormMessage(TTypTermMsg aTyp, const QString& aPayload)
{
    return ScrambleMsgText(aPayload) + TermMsgEndMarker(aTyp);
}

} // namespace

TSoakServer::TSoakServer(const TOptions& aOptions, QObject* aParent)
    : QObject(aParent), FOptions(aOptions), FRandom(aOptions.Seed)
{
    FTerminal.InstanceName = u"Soak"_s;
    connect(&FServer, &QTcpServer::newConnection, this, &TSoakServer::Accept);
    FStepTimer.setSingleShot(true);
    connect(&FStepTimer, &QTimer::timeout, this, &TSoakServer::SendStep);
}

TSoakServer::~TSoakServer() = default;

bool TSoakServer::Listen()
{
    return FServer.listen(QHostAddress::LocalHost, 0);
}

void TSoakServer::Accept()
{
    // Drains every pending connection. Only the first is kept, and later ones are aborted.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        if (FSocket) {
            // One terminal per run; a reconnect would mean the run is spoilt.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FSocket = socket;
        FSocket->setParent(this);
        FNet.SetDevice(FSocket);
        // The buffer is set to Unicode before any data arrives, because Read takes whole messages
        // as Unicode strings.
        FNet.InitSocketBuffer(tkUnicode, -1);
        connect(FSocket, &QTcpSocket::readyRead, this, &TSoakServer::Read);
        connect(FSocket, &QTcpSocket::disconnected, this, &TSoakServer::Disconnected);
    }
}

void TSoakServer::Read()
{
    FNet.ReceiveSocketData();
    QString text;
    // Takes every complete message now buffered; a partial one waits for the next readyRead.
    while (FNet.SocketBuffer() && FNet.SocketBuffer()->TakeNetMessageAsUnicodeString(text)) {
        const TTermMessage message = ParseTermMessage(std::move(text));
        if (!message.Ping) {
            Handle(message);
        }
    }
}

void TSoakServer::Handle(const TTermMessage& aMessage)
{
    if (aMessage.Typ == mtStartClient) {
        const QString s = u"StartClient"_s;
        const QString key = aMessage.Ini->ReadString(s, u"HWKey"_s, QString());
        // The pid is the second field after the underscore in the key. A missing or non-numeric
        // field gives 0.
        FTerminalPid = key.section(u'_', 1, 1).toLongLong();
        FTerminal.ScreenWidth = aMessage.Ini->ReadInteger(s, u"RozliseniX"_s, 800);
        FTerminal.ScreenHeight = aMessage.Ini->ReadInteger(s, u"RozliseniY"_s, 600);
        FTerminal.Dpi = aMessage.Ini->ReadInteger(s, u"DPI"_s, 96);
        FForms = std::make_unique<TSoakForms>(FTerminal, FOptions.Seed);

        TStrIniFile ini;
        const QString i = u"InitClient"_s;
        ini.WriteInteger(i, u"ServerVerze"_s, 6);
        ini.WriteInteger(i, u"ServerPodVerze"_s, 0);
        ini.WriteInteger(i, u"PingTime"_s, 5000);
        // The terminal may be busy for a while under a memory profiler.
        ini.WriteInteger(i, u"PingTimeOut"_s, 600000);
        Send(BuildTermMessage(mtInitClient, ini.GetString(), TTermHeader{FTerminal.InstanceName, kIDTerm, {}}));
        // Only the first StartClient starts the sequence, with Synced(0) for a first reading. A
        // repeated one after forms were sent is answered but does not restart it.
        if (FSent == 0) {
            Q_EMIT Synced(0);
            FStepTimer.start(0);
        }
        return;
    }
    // FWaitingFor is positive only between a sync form and its answer, so data from other forms is
    // ignored. Exchanging it for -1 keeps a second answer from counting twice.
    if (aMessage.Typ == mtDataForm && FWaitingFor > 0) {
        const int form = std::exchange(FWaitingFor, -1);
        Q_EMIT Synced(form);
        if (FSent >= FOptions.Forms) {
            Q_EMIT Finished();
        } else {
            FStepTimer.start(FOptions.PauseMs);
        }
    }
}

void TSoakServer::SendStep()
{
    const int number = ++FSent;
    std::unique_ptr<TTermForm> form = FForms->Form(number);
    // Syncs on every SyncEvery-th form and on the last: with 10000 forms and 250, on 250, 500 and
    // so on up to 10000. The interval of 1 makes the terminal answer by itself.
    const bool sync = number % FOptions.SyncEvery == 0 || number == FOptions.Forms;
    if (sync) {
        form->AutoRefreshInterval = 1;
    }
    form->SetTerminal(FTerminal);
    Send(FormMessage(mtDefForm, form->GenerujScript(u"DefForm"_s, number, QString(), kIDTerm)));
    // bounded(4) gives 0 to 3 refreshes, drawn from the server's own generator.
    for (int r = int(FRandom.bounded(4)); r > 0; --r) {
        const QString names = TSoakForms::Refresh(*form, FRandom);
        Send(FormMessage(mtRefreshForm, form->GenerujScript(u"RefreshForm"_s, number, names, kIDTerm)));
    }
    // No timer is started for a sync form; Handle starts the next step when the answer arrives.
    if (sync) {
        FWaitingFor = number;
    } else {
        FStepTimer.start(FOptions.PauseMs);
    }
}

void TSoakServer::ExitClient()
{
    Send(BuildTermMessage(mtExitClient, QString(), TTermHeader{FTerminal.InstanceName, kIDTerm, {}}));
}

void TSoakServer::Send(const QString& aText)
{
    FNet.SendNetText(aText);
}
