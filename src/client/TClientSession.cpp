/*
 * Drives the terminal's half of the protocol through the connection's signals: reaching scConnect
 * sends StartClient, and each received message passes through ClientSocketRead, which resets
 * per-server state when the instance or terminal changes and then dispatches on the message type.
 * A new form is read into FTermFormPrepare and becomes FTermForm only when TimerShowFormTimer
 * swaps the two, at once or after kShowFormDelay for the wait-message form; the spare's ID is then
 * set to kShownFormMarker. Handlers that fail call ReportError, which ends the read event and
 * emits ErrorOccurred from a later turn of the event loop.
 */
#include "client/TClientSession.h"

#include "client/ProgramVersion.h"
#include "client/TerminalIdentity.h"
#include "form/FormLog.h"
#include "form/TTermForm.h"
#include "net/NetLog.h"
#include "net/TStrIniFile.h"
#include "net/TTermConnection.h"
#include "support/TMonitor.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Section names of the INI bodies exchanged with the server.
const QString kSekceStartClient = u"StartClient"_s;
const QString kSekceInitClient = u"InitClient"_s;
const QString kSekceFile = u"File"_s;
const QString kSekceDefForm = u"DefForm"_s;

// A RefreshForm without a form ID matches no shown form.
constexpr int kNoFormID = -999;

// KomRozhrani 2: this client reads scrambled text, and the server scrambles what it sends.
constexpr int kKomRozhrani = 2;

} // namespace

// Both form models are created at the monitor's density at construction; FConnection gets this as
// parent, so Qt deletes it with the session.
TClientSession::TClientSession(const TClientSettings& settings, const TMonitor& monitor, TShell& shell, QObject* parent)
    : TServerLink(parent), FSettings(settings), FFormSize(settings.K_Width, settings.K_Height), FMonitor(monitor),
      FConnection(new TTermConnection(this)), FReceivedFiles(shell),
      FTermForm(TTermForm::CreateCli(GetMonitorPPI(monitor))),
      FTermFormPrepare(TTermForm::CreateCli(GetMonitorPPI(monitor))), FLastPPI(GetMonitorPPI(monitor))
{
    // Single-shot: each wait-message form is shown at most once, by one timeout.
    FTimerShowForm.setSingleShot(true);
    FTimerShowForm.setInterval(kShowFormDelay);
    connect(&FTimerShowForm, &QTimer::timeout, this, &TClientSession::TimerShowFormTimer);

    connect(FConnection, &TTermConnection::StavClientaChanged, this, &TClientSession::OnStavClientaChanged);
    connect(FConnection, &TTermConnection::MessageReceived, this, &TClientSession::ClientSocketRead);
    connect(FConnection, &TTermConnection::ExitButtonDue, this, &TServerLink::ExitButtonDue);
    // The qint64 argument is dropped; only the status text is passed on.
    connect(FConnection, &TTermConnection::MessageRefused, this,
            [this](qint64, const QString& statusText) { Q_EMIT MessageRefused(statusText); });
    connect(FConnection, &TTermConnection::ConnectAttempt, this, &TServerLink::ConnectAttempt);
}

TClientSession::~TClientSession() = default;

void TClientSession::ConnectToServer(const QString& host, int port)
{
    // An empty host changes nothing, not even the title.
    if (host.isEmpty()) {
        return;
    }
    // Host "srv" and port 22425 give kProgramTitle followed by "  (srv:22425)".
    FApplicationTitle = u"%1  (%2:%3)"_s.arg(kProgramTitle, host).arg(port);
    Q_EMIT ApplicationTitleChanged(FApplicationTitle);
    FConnection->ConnectToServer(host, port);
}

void TClientSession::ReconnectToServer()
{
    FConnection->ReconnectToServer();
}

void TClientSession::CloseClientSocket()
{
    FConnection->CloseClientSocket(true);
}

void TClientSession::SendTermMsg(TTypTermMsg typ, const QString& body, bool repeat)
{
    FConnection->SendTermMsg(typ, body, repeat);
}

void TClientSession::SetUkonceniAplikace(bool value)
{
    FConnection->SetUkonceniAplikace(value);
}

void TClientSession::ForgetTerminal()
{
    // With the instance name and terminal cleared, the server's next message counts as from a new
    // instance, which resets the packet ID and exit flag, and the next StartClient may again let
    // the server choose the size.
    FConnection->SetTerminal(QString(), 0);
}

void TClientSession::DeleteReceivedFilesAtExit()
{
    // Only when a temporary file was generated; the empty name is passed as the file argument.
    if (FReceivedFiles.BylGenerovanTmpFile()) {
        FReceivedFiles.DeleteReceivedFiles(QString());
    }
}

TStavClienta TClientSession::StavClienta() const
{
    return FConnection->StavClienta();
}

bool TClientSession::NepodporovanaVerzeDUDiduzuv() const
{
    return FConnection->NepodporovanaVerzeDUDiduzuv();
}

void TClientSession::OnStavClientaChanged(TStavClienta state, const QString& statusText)
{
    Q_EMIT StavClientaChanged(state, statusText);
    // Every transition to scConnect announces the terminal again, reconnects included.
    if (state == scConnect) {
        SendStartClient();
    }
}

QString TClientSession::GetHWKey()
{
    // Cached only once built: with no serial the call returns empty and tries again next time.
    // Serial "ABC", process 4321 and no remote suffix give "ABC_4321".
    if (FHWKey.isEmpty()) {
        const QString serial = TerminalIdentity::MachineSerialText();
        if (serial.isEmpty()) {
            return QString();
        }
        FHWKey = serial + u'_' + QString::number(QCoreApplication::applicationPid()) +
                 TerminalIdentity::RemoteSessionSuffix();
    }
    return FHWKey;
}

void TClientSession::SendStartClient()
{
    // Refreshed at each announcement, so the DPI sent matches the monitor now and LastPPI returns
    // that value.
    FLastPPI = GetMonitorPPI(FMonitor);
    // Until the server has spoken, a terminal without a configured size lets
    // the server choose it.
    const bool sizeFromServer = FSettings.FPrevzitRozmerOknaZeServeru && FConnection->InstanceName().isEmpty();
    // QSize(0, 0) sends RozliseniX and RozliseniY as 0.
    const QSize size = sizeFromServer ? QSize(0, 0) : FFormSize;

    TStrIniFile ini;
    const QString& s = kSekceStartClient;
    ini.WriteString(s, u"HWKey"_s, GetHWKey());
    ini.WriteString(s, u"Typ"_s, QString(kProgramTyp));
    ini.WriteInteger(s, u"Verze"_s, kProgramVerze);
    ini.WriteInteger(s, u"PodVerze"_s, kProgramPodVerze);
    ini.WriteInteger(s, u"RozliseniX"_s, size.width());
    ini.WriteInteger(s, u"RozliseniY"_s, size.height());
    ini.WriteInteger(s, u"DPI"_s, FLastPPI);
    ini.WriteInteger(s, u"KomRozhrani"_s, kKomRozhrani);
    ini.WriteString(s, u"User"_s, FSettings.K_User);
    // The key is left out entirely when empty.
    if (!FSettings.K_Heslo.isEmpty()) {
        ini.WriteString(s, u"Heslo"_s, FSettings.K_Heslo);
    }
    ini.WriteString(s, u"Pracoviste"_s, FSettings.K_Pracoviste);
    ini.WriteString(s, u"Databaze"_s, FSettings.K_Databaze);
    ini.WriteString(s, u"Zarizeni"_s, TerminalIdentity::OperatingSystemText());
    FConnection->SendTermMsg(mtStartClient, ini.GetString(), false);
}

void TClientSession::SendExitClient()
{
    // The connection closes with its queued frames written, so the message
    // leaves without a wait of its own.
    if (!FReceiveMsgExitClient) {
        FConnection->SendTermMsg(mtExitClient, QString(), false);
    }
}

void TClientSession::RejectServerVersion()
{
    // A missing version is read as -1: show the version as the server gave it.
    QString version = FServerVerze < 0 ? u"none"_s : QString::number(FServerVerze);
    if (FServerVerze >= 0 && FServerPodVerze >= 0) {
        version += u'.' + QString::number(FServerPodVerze);
    }
    qCWarning(lcNet).noquote() << u"server %1:%2 announced version %3; this terminal needs %4.%5 or newer and stays "
                                  u"disconnected until it is restarted"_s.arg(FConnection->Host())
                                      .arg(FConnection->Port())
                                      .arg(version)
                                      .arg(kMinServerVerze)
                                      .arg(kMinServerPodVerze);
    // The flag goes up before the deferred reconnect, then the window is told, and the goodbye is
    // queued while the connection is still open.
    FConnection->SetNepodporovanaVerze();
    Q_EMIT ServerRejected();
    SendExitClient();
    // Closed after the read handler has returned; the flag keeps it closed.
    QTimer::singleShot(0, FConnection, &TTermConnection::ReconnectToServer);
}

void TClientSession::ReportError(const QString& text)
{
    // The read event ends now; the signal is queued so the window's handling runs after the read
    // handler has returned, with text captured by value.
    FConnection->EndReadEvent();
    QTimer::singleShot(0, this, [this, text] { Q_EMIT ErrorOccurred(text); });
}

void TClientSession::ClientSocketRead(const TTermMessage& message)
{
    // A restarted server, or another terminal number: its form numbers start
    // afresh and its old exit request no longer holds.
    if (message.InstanceName != FConnection->InstanceName() || message.IDTerm != FConnection->IDTerm()) {
        FReceiveFormPacketID = 0;
        FReceiveMsgExitClient = false;
    }
    // The terminal is taken from every message, whatever its type.
    FConnection->SetTerminal(message.InstanceName, message.IDTerm);

    // Every message must carry an Ini; it is dereferenced without a check.
    const TStrIniFile& ini = *message.Ini;
    switch (message.Typ) {
    case mtInitClient:
        ReceiveInitClient(ini);
        break;
    case mtExitClient:
        FReceiveMsgExitClient = true;
        Q_EMIT ExitClientReceived();
        break;
    case mtDefForm:
        ReceiveDefForm(message);
        break;
    case mtRefreshForm:
        ReceiveRefreshForm(ini);
        break;
    case mtFile:
        ReceiveFile(ini);
        break;
    case mtPing:
    case mtStartClient:
    case mtDataForm:
    case mtNic:
        break;
    }
}

void TClientSession::ReceiveInitClient(const TStrIniFile& ini)
{
    const QString& s = kSekceInitClient;
    // A missing key reads as -1, so no ServerVerze always rejects. 5.0 passes and 4.9 fails; 5
    // with a missing sub-version fails (-1 < 0); 6 with a missing sub-version passes.
    FServerVerze = ini.ReadInteger(s, u"ServerVerze"_s, -1);
    FServerPodVerze = ini.ReadInteger(s, u"ServerPodVerze"_s, -1);
    if (FServerVerze < kMinServerVerze || (FServerVerze == kMinServerVerze && FServerPodVerze < kMinServerPodVerze)) {
        RejectServerVersion();
        return;
    }
    // Missing ping times fall back to the connection's own defaults.
    FConnection->SetPingTimes(ini.ReadInteger(s, u"PingTime"_s, TTermConnection::kDefaultPingTime),
                              ini.ReadInteger(s, u"PingTimeOut"_s, TTermConnection::kDefaultPingTimeOut));

    if (FSettings.FPrevzitRozmerOknaZeServeru) {
        // The defaults are 240 x 320 at 96 PPI, scaled to this monitor. The signal is raised only
        // when the size differs from FFormSize; FFormSize itself is changed only through
        // SetFormSize.
        const int width = ini.ReadInteger(s, u"RozliseniX"_s, ScaleToMonitorPPI(FMonitor, 240, 96));
        const int height = ini.ReadInteger(s, u"RozliseniY"_s, ScaleToMonitorPPI(FMonitor, 320, 96));
        if (QSize(width, height) != FFormSize) {
            Q_EMIT ServerFormSize(width, height);
        }
    }

    // Each text keeps its current value when the server leaves its key out.
    const auto read = [&](const QString& key, QString& text) { text = ini.ReadString(s, key, text); };
    read(u"MsgKonecKlient"_s, FTexts.FMsg_KonecKlient);
    read(u"MsgServisMenu"_s, FTexts.FMsg_ServisMenu);
    read(u"MsgKlavesnice"_s, FTexts.FMsg_Klavesnice);
    read(u"MsgReconnect"_s, FTexts.FMsg_Reconnect);
    read(u"MsgZpet"_s, FTexts.FMsg_Zpet);
    read(u"MsgKonec"_s, FTexts.FMsg_Konec);
    read(u"MsgHeslo"_s, FTexts.FMsg_Heslo);
    read(u"MsgOK"_s, FTexts.FMsg_OK);
    Q_EMIT ServerTextsChanged();
}

void TClientSession::ReceiveDefForm(const TTermMessage& message)
{
    // A wait message still waiting to be shown is overtaken by this form.
    FTimerShowForm.stop();

    // A repeat is known only by an equal packet ID; its body is not read again.
    if (message.PacketID == FReceiveFormPacketID) {
        // The server sends the current form again: it did not get the answer.
        // A form not answered yet has none to repeat, whichever panel covers
        // it; the camera panel never covers an answered one.
        if (FFormState.Answered() && FFormState.State() != fsCamera) {
            // repeat is true: the repeated answer is flagged as a repeat.
            FConnection->SendTermMsg(mtDataForm, FTermForm->GenerujTermData(), true);
        }
        return;
    }

    // Recorded before reading, so a form that cannot be read still counts as received, and its
    // repeat takes the branch above.
    FReceiveFormPacketID = message.PacketID;
    if (const TReadResult read = FTermFormPrepare->NactiScriptINI(*message.Ini, QString(), false); !read) {
        qCWarning(lcForm).noquote()
            << u"form of packet %1 cannot be read: %2"_s.arg(message.PacketID).arg(read.Error());
        ReportError(read.Error());
        return;
    }
    FTermFormPrepare->OtocitPoradiObjektu();
    // A wait message is held back; any other form is shown at once. A DefForm arriving during the
    // delay stops the timer and overwrites the spare model, so the wait message is never shown.
    if (FTermFormPrepare->ID == TTermForm::kWaitMessageFormID) {
        FTimerShowForm.start();
    } else {
        TimerShowFormTimer();
    }
    // Emitted after the show step, whether the form was shown or is still waiting.
    Q_EMIT FormDefinitionReceived();
}

void TClientSession::TimerShowFormTimer()
{
    FTimerShowForm.stop();
    // Guards against a second call swapping the already shown form back out when nothing new has
    // been read.
    if (FTermFormPrepare->ID == kShownFormMarker) {
        return;
    }
    // Swapping, rather than copying, makes the previously shown model the next spare.
    std::swap(FTermForm, FTermFormPrepare);
    FTermFormPrepare->ID = kShownFormMarker;
    FFormState.NewForm();
    Q_EMIT ShowForm();
}

void TClientSession::ReceiveRefreshForm(const TStrIniFile& ini)
{
    const int id = ini.ReadInteger(kSekceDefForm, u"ID"_s, kNoFormID);
    // A refresh must name the shown form, and waits for no pending form: reading it into
    // FTermFormPrepare would overwrite the form waiting there.
    if (id != FTermForm->ID || FTimerShowForm.isActive()) {
        return;
    }
    // Read into the spare model, not the shown one; RefreshForm then announces it.
    if (const TReadResult read = FTermFormPrepare->NactiScriptINI(ini, QString(), false); !read) {
        qCWarning(lcForm).noquote() << u"refresh of form %1 cannot be read: %2"_s.arg(id).arg(read.Error());
        ReportError(read.Error());
        return;
    }
    Q_EMIT RefreshForm();
}

void TClientSession::ReceiveFile(const TStrIniFile& ini)
{
    std::optional<QByteArray> bytes;
    // Without a File key, nullopt is passed, which is not the same as empty content.
    if (ini.ValueExists(kSekceFile, u"File"_s)) {
        bytes.emplace();
        ini.ReadBinaryStream(kSekceFile, u"File"_s, *bytes);
    }
    // A missing Akce passes an empty text to OperaceSeSouboremFromText.
    const TTypOperaceSeSouborem akce = OperaceSeSouboremFromText(ini.ReadString(kSekceFile, u"Akce"_s, QString()));
    const QString fileName = ini.ReadString(kSekceFile, u"FileName"_s, QString());
    // A non-empty returned text means the file could not be handled.
    if (const QString error = FReceivedFiles.ProcessReceivedFile(fileName, akce, bytes); !error.isEmpty()) {
        qCWarning(lcNet).noquote() << u"received file \"%1\": %2"_s.arg(fileName, error);
        ReportError(error);
    }
}
