/*
 * Serves one terminal's TCP connection: reads frames, dispatches them by message type and writes
 * the replies. The terminal's TTermState, with its tour, is claimed from the server or created on
 * the first StartClient, and it leaves the session through ReleaseState. A DataForm answer is
 * decoded into the tour's current form, and the tour then calls back ShowForm, RefreshForm,
 * SendFile, ExitClient and Log. The replies to an answer are recorded under its packet ID, so a
 * repeated answer gets the same replies again instead of being handled twice. Three single-shot
 * timers send a ping after the last send, drop a silent terminal, and delay a slow form behind the
 * wait form.
 */
#include "demo-server/TTermSession.h"

#include "demo-server/AnswerLog.h"
#include "demo-server/TDemoServer.h"
#include "demo-server/TourForms.h"

#include "form/TTFEdit.h"
#include "form/TTermForm.h"
#include "net/NetScramble.h"
#include "net/TStrIniFile.h"
#include "net/TTermMessage.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

// The section of the announcement that ReadAnnouncement and OnStartClient read.
const QString kStartClient = u"StartClient"_s;

// A form script (its header written by the form) as a message.
QString FormMessage(TTypTermMsg aTyp, const QString& aPayload)
{
    // The payload is scrambled, and an end marker for the message type is appended to it.
    return ScrambleMsgText(aPayload) + TermMsgEndMarker(aTyp);
}

} // namespace

TTermSession::TTermSession(TDemoServer& aServer, QTcpSocket* aSocket) : FServer(aServer), FSocket(aSocket)
{
    // Parenting the socket to the session ties its lifetime to the session's (Qt object
    // ownership).
    aSocket->setParent(this);
    FPeer = u"%1:%2"_s.arg(aSocket->peerAddress().toString()).arg(aSocket->peerPort());
    FNet.SetDevice(aSocket);
    FNet.InitSocketBuffer(tkUnicode, -1);
    connect(aSocket, &QTcpSocket::readyRead, this, &TTermSession::ReadSocket);
    connect(aSocket, &QTcpSocket::disconnected, this, &TTermSession::OnDisconnected);
    // Socket errors only go to the diagnostic log's system category; the session closes when the
    // disconnected signal arrives.
    connect(aSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError aError) {
        // A peer that goes away is no fault; anything else is worth a look.
        if (aError != QAbstractSocket::RemoteHostClosedError && FSocket) {
            FServer.Diag().Write(u"socket error %1: %2"_s.arg(int(aError)).arg(FSocket->errorString()), QString(),
                                 lkSystem, Context());
        }
    });

    FPingTimer.setSingleShot(true);
    FPingTimer.setInterval(TDemoServer::kPingTime);
    // Each send restarts this single-shot timer, so a ping goes out kPingTime after the last
    // message sent. The ping is not recorded as a reply.
    connect(&FPingTimer, &QTimer::timeout, this, [this] { Send(BuildTermMessage(mtPing, QString(), {}), false); });
    FReceiveTimer.setSingleShot(true);
    FReceiveTimer.setInterval(FServer.Options().ReceiveTimeOutMs);
    connect(&FReceiveTimer, &QTimer::timeout, this, [this] {
        Log(u"%1 silent for %2 ms: dropped"_s.arg(Context()).arg(FReceiveTimer.interval()), lkSystem);
        Abort();
    });
    // Started at construction, so a peer that never sends anything is dropped as well.
    FReceiveTimer.start();
    FDelayTimer.setSingleShot(true);
    connect(&FDelayTimer, &QTimer::timeout, this, &TTermSession::SendDelayedForm);
}

TTermSession::~TTermSession()
{
    if (FSocket) {
        // Cutting the socket's connections to this session keeps its signals from reaching the
        // session while it is being destroyed.
        FSocket->disconnect(this);
    }
    if (FState) {
        // Detaching keeps the tour from calling into a session that no longer exists.
        FState->Tour->Attach(nullptr);
    }
}

int TTermSession::IDTerm() const
{
    // 0 until the first StartClient; Context then falls back to the peer address.
    return FState ? FState->IDTerm : 0;
}

const QString& TTermSession::HWKey() const
{
    // A static empty string, so that a reference can be returned without a state.
    static const QString none;
    return FState ? FState->HWKey : none;
}

QString TTermSession::Peer() const
{
    return FPeer;
}

std::unique_ptr<TTermState> TTermSession::ReleaseState()
{
    if (FState) {
        FState->Tour->Attach(nullptr);
        if (FFormPending) {
            // The reply never went out whole: a repeat of its answer must not
            // get the half of it.
            FState->LastDataPacketID = TTermMessage::kNoPacketID;
            FState->LastReply.clear();
        }
    }
    FDelayTimer.stop();
    FFormPending = false;
    FRecording = false;
    // From here on FState is null: IDTerm gives 0, and ShowForm and RefreshForm do nothing.
    return std::move(FState);
}

void TTermSession::Abort()
{
    if (FSocket) {
        // OnDisconnected is called directly; FClosed makes a later call from the disconnected
        // signal do nothing.
        FSocket->abort();
    }
    OnDisconnected();
}

void TTermSession::OnDisconnected()
{
    if (FClosed) {
        return;
    }
    // The guard makes Closed fire at most once per session.
    FClosed = true;
    FPingTimer.stop();
    FReceiveTimer.stop();
    FDelayTimer.stop();
    Q_EMIT Closed(this);
}

// --- Receiving -------------------------------------------------------------------------

void TTermSession::ReadSocket()
{
    if (FClosed) {
        return;
    }
    FNet.ReceiveSocketData();
    // Any incoming data, even part of a frame, restarts the silence countdown.
    FReceiveTimer.start();
    QString text;
    // The loop stops as soon as a message closes the session; frames still in the buffer are then
    // not handled.
    while (!FClosed && FNet.SocketBuffer() && FNet.SocketBuffer()->TakeNetMessageAsUnicodeString(text)) {
        Dispatch(ParseTermMessage(std::move(text)));
    }
    // A buffer that can no longer be read as frames ends the connection.
    if (!FClosed && FNet.SocketBuffer() && FNet.SocketBuffer()->IsBroken()) {
        Log(u"%1 sends what is no frame: dropped"_s.arg(Context()), lkSystem);
        Abort();
    }
}

void TTermSession::Dispatch(const TTermMessage& aMessage)
{
    LogMessage(aMessage, true);
    switch (aMessage.Typ) {
    // A ping needs no reply; LogMessage has logged it, and ReadSocket has already restarted the
    // receive timer.
    case mtPing:
        return;
    case mtStartClient:
        return OnStartClient(aMessage);
    case mtDataForm:
        return OnDataForm(aMessage);
    case mtExitClient:
        // Category -1 gives a line of the server log without an entry in the diagnostic log.
        Log(u"T%1 leaves"_s.arg(IDTerm()), -1);
        if (FState) {
            FState->Ended = true;
        }
        FNet.CloseClientSocket(true);
        return;
    default:
        Log(u"T%1 message %2 ignored"_s.arg(IDTerm()).arg(TermMsgTypeName(aMessage.Typ)), -1);
        return;
    }
}

void TTermSession::ReadAnnouncement(const TTermMessage& aMessage, TTermState& aState) const
{
    const TStrIniFile& ini = *aMessage.Ini;
    // Missing keys read as empty strings or 0.
    aState.HWKey = ini.ReadString(kStartClient, u"HWKey"_s, QString());
    aState.Typ = ini.ReadString(kStartClient, u"Typ"_s, QString());
    aState.User = ini.ReadString(kStartClient, u"User"_s, QString());
    aState.Pracoviste = ini.ReadString(kStartClient, u"Pracoviste"_s, QString());
    int x = ini.ReadInteger(kStartClient, u"RozliseniX"_s, 0);
    int y = ini.ReadInteger(kStartClient, u"RozliseniY"_s, 0);
    // A terminal that takes its size from the server announces none.
    constexpr int kMaxScreen = 16384;
    // A size that is missing or out of range replaces both values with the default. Example:
    // RozliseniX 0 with RozliseniY 480 gives 240 × 320.
    if (x <= 0 || y <= 0 || x > kMaxScreen || y > kMaxScreen) {
        x = TDemoServer::kDefaultWidth;
        y = TDemoServer::kDefaultHeight;
    }
    const int dpi = ini.ReadInteger(kStartClient, u"DPI"_s, 0);
    aState.Terminal.InstanceName = FServer.InstanceName();
    aState.Terminal.ScreenWidth = x;
    aState.Terminal.ScreenHeight = y;
    // A DPI outside 1 to 2000 becomes 96.
    aState.Terminal.Dpi = dpi > 0 && dpi <= 2000 ? dpi : 96;
    aState.Terminal.ClientKind = aState.Typ;
}

void TTermSession::OnStartClient(const TTermMessage& aMessage)
{
    // Only the first StartClient of a connection looks up or creates the state; later ones just
    // read the new announcement.
    const bool first = !FState;
    bool resumed = false;
    TTerminalInfo before;
    if (first) {
        const QString hwKey = aMessage.Ini->ReadString(kStartClient, u"HWKey"_s, QString());
        // A state is claimed only when the terminal names this server instance and carries an ID.
        // A terminal that knew a server from before a restart gets a new ID and a new tour.
        if (aMessage.InstanceName == FServer.InstanceName() && aMessage.IDTerm > 0) {
            FState = FServer.ClaimTerminal(aMessage.IDTerm, hwKey, this);
        }
        resumed = bool(FState);
        if (!FState) {
            FState = std::make_unique<TTermState>();
            FState->IDTerm = FServer.NewIDTerm();
            FState->Tour = std::make_unique<TDemoTour>(FServer.Options().Tour);
        }
    }
    // The previous screen is kept to tell whether a returning terminal changed its size.
    before = FState->Terminal;
    ReadAnnouncement(aMessage, *FState);
    const TTerminalInfo& now = FState->Terminal;
    Log(u"T%1 StartClient (%2): %3 %4, %5 × %6 at %7 dpi, user \"%8\", workplace \"%9\" from %10"_s.arg(FState->IDTerm)
            .arg(first ? (resumed ? u"returns"_s : u"new"_s) : u"again"_s)
            .arg(FState->Typ, FState->HWKey)
            .arg(now.ScreenWidth)
            .arg(now.ScreenHeight)
            .arg(now.Dpi)
            .arg(FState->User, FState->Pracoviste, FPeer),
        -1);
    // InitClient goes out for every StartClient and repeats the size just read.
    SendInitClient();
    if (!first) {
        // A new size: the terminal answers its form with ExitObjID 0 next,
        // which brings the form again, laid out for the new size.
        return;
    }
    TDemoTour& tour = *FState->Tour;
    tour.Attach(this);
    TTermForm* form = tour.CurrentForm();
    // A new terminal, or one without a form, starts at the login. A returning terminal with the
    // same size gets the exact recorded text, under its old packet number. Any other case rebuilds
    // the form for the new size under a new number.
    if (!resumed || !form) {
        tour.Start();
    } else if (!FState->LastFormMessage.isEmpty() && before.ScreenWidth == now.ScreenWidth &&
               before.ScreenHeight == now.ScreenHeight) {
        // The same form under the same number: a terminal that has not
        // answered it keeps what the operator typed; one whose answer was
        // lost sends it again.
        Send(FState->LastFormMessage, false);
    } else {
        ShowForm(*form, false);
    }
}

void TTermSession::OnDataForm(const TTermMessage& aMessage)
{
    if (!FState) {
        Log(u"%1 answers before announcing itself: ignored"_s.arg(FPeer), -1);
        return;
    }
    const int packet = aMessage.PacketID;
    // An answer without a packet ID never counts as a repeat.
    if (packet != TTermMessage::kNoPacketID && packet == FState->LastDataPacketID) {
        // While a slow form is pending, LastReply is still incomplete, so the repeat is dropped
        // rather than answered with half a reply.
        if (FFormPending) {
            Log(u"T%1 answer #%2 again while its reply is on the way: ignored"_s.arg(FState->IDTerm).arg(packet), -1);
            return;
        }
        Log(u"T%1 answer #%2 again: not handled twice, its reply (%3 messages) goes again"_s.arg(FState->IDTerm)
                .arg(packet)
                .arg(FState->LastReply.size()),
            -1);
        for (const QString& text : std::as_const(FState->LastReply)) {
            Send(text, false);
        }
        return;
    }
    FState->LastDataPacketID = packet;
    FState->LastReply.clear();
    // While recording is on, the sends marked as replies are collected in LastReply for this
    // packet.
    FRecording = true;
    TTermForm* form = FState->Tour->CurrentForm();
    const QString termData = aMessage.Ini->GetString();
    // If there is no form, or the data does not decode into the current form, the current form is
    // sent again.
    if (!form || !form->DekodujTermData(termData)) {
        Log(u"T%1 answer #%2 to form %3, but form %4 is shown: shown again"_s.arg(FState->IDTerm)
                .arg(packet)
                .arg(aMessage.Ini->ReadInteger(u"DataForm"_s, u"ID"_s, -999))
                .arg(form ? form->ID : 0),
            -1);
        if (form) {
            ShowForm(*form, false);
        }
    } else {
        Log(u"T%1 answer #%2 %3"_s.arg(FState->IDTerm).arg(packet).arg(AnswerLog::Popis(*form)), -1);
        if (form->ExitObjID == 0) {
            // The terminal's own answer after a change of its size.
            ShowForm(*form, false);
        } else {
            FState->Tour->OnAnswer();
        }
    }
    // A slow form still to come belongs to this reply.
    FRecording = FFormPending;
}

// --- Sending -----------------------------------------------------------------------------

TTermHeader TTermSession::Header() const
{
    // The header names this instance and the terminal, with no packet ID.
    return TTermHeader{FServer.InstanceName(), IDTerm(), std::nullopt};
}

void TTermSession::Send(const QString& aText, bool aReply)
{
    if (FClosed) {
        return;
    }
    // Only sends marked as replies are recorded. Pings, InitClient, refreshes and resent replies
    // pass false and never enter LastReply.
    if (aReply && FRecording && FState) {
        FState->LastReply << aText;
    }
    TDiagnosticLog& diag = FServer.Diag();
    // The outgoing text is parsed again only when one of these categories is on.
    if (diag.IsOn(lkOdchoziMsg) || diag.IsOn(lkOdchoziData) || diag.IsOn(lkPing)) {
        LogMessage(ParseTermMessage(QString(aText)), false);
    }
    FNet.SendNetText(aText);
    // Every send restarts the ping countdown.
    FPingTimer.start();
}

void TTermSession::SendInitClient()
{
    const QString s = u"InitClient"_s;
    TStrIniFile ini;
    ini.WriteInteger(s, u"ServerVerze"_s, TDemoServer::kServerVerze);
    ini.WriteInteger(s, u"ServerPodVerze"_s, TDemoServer::kServerPodVerze);
    ini.WriteInteger(s, u"PingTime"_s, TDemoServer::kPingTime);
    ini.WriteInteger(s, u"PingTimeOut"_s, TDemoServer::kPingTimeOut);
    ini.WriteInteger(s, u"RozliseniX"_s, FState->Terminal.ScreenWidth);
    ini.WriteInteger(s, u"RozliseniY"_s, FState->Terminal.ScreenHeight);
    // These texts are fixed in Czech whatever language the operator chose.
    ini.WriteString(s, u"MsgKonecKlient"_s, u"Ukončit terminál"_s);
    ini.WriteString(s, u"MsgServisMenu"_s, u"Servisní nabídka"_s);
    ini.WriteString(s, u"MsgKlavesnice"_s, u"Klávesnice"_s);
    ini.WriteString(s, u"MsgReconnect"_s, u"Připojit znovu"_s);
    ini.WriteString(s, u"MsgZpet"_s, u"Zpět"_s);
    ini.WriteString(s, u"MsgKonec"_s, u"Konec"_s);
    ini.WriteString(s, u"MsgHeslo"_s, u"Heslo"_s);
    ini.WriteString(s, u"MsgOK"_s, u"Potvrdit"_s);
    Send(BuildTermMessage(mtInitClient, ini.GetString(), Header()), false);
}

QString TTermSession::BuildForm(TTermForm& aForm)
{
    // The form is written for the screen the terminal announced last.
    aForm.SetTerminal(FState->Terminal);
    Preloz(aForm);
    // Every built form gets the next packet number, and a refresh reuses the number of the form
    // last built.
    FState->FormPacketID = NextFormPacketID(FState->FormPacketID);
    Log(u"T%1 form %2 %3 sent as #%4"_s.arg(FState->IDTerm).arg(aForm.ID).arg(aForm.SysName).arg(FState->FormPacketID),
        -1);
    return FormMessage(mtDefForm, aForm.GenerujScript(u"DefForm"_s, FState->FormPacketID, QString(), FState->IDTerm));
}

void TTermSession::ShowForm(TTermForm& aForm, bool aSlow)
{
    if (!FState || FClosed) {
        return;
    }
    // A newer form replaces one still waiting.
    FDelayTimer.stop();
    FFormPending = false;
    const int delay = FServer.Options().SlowFormDelayMs;
    if (aSlow) {
        // The wait form is sent first. With a delay of 0, the real form follows in this same call.
        const auto cekej = TourForms::Cekej(FState->Terminal);
        Send(BuildForm(*cekej));
        if (delay > 0) {
            FFormPending = true;
            // The recorded form is cleared, so a terminal that reconnects during the delay gets
            // the form rebuilt rather than the wait form.
            FState->LastFormMessage.clear();
            FDelayTimer.start(delay);
            return;
        }
    }
    SendShown(aForm);
}

void TTermSession::SendShown(TTermForm& aForm)
{
    const QString text = BuildForm(aForm);
    // The exact text is kept so that a returning terminal of the same size can be sent it again
    // unchanged.
    FState->LastFormMessage = text;
    Send(text);
}

void TTermSession::SendDelayedForm()
{
    // The form sent is whatever the tour has on top when the delay ends.
    FFormPending = false;
    if (FState && FState->Tour->CurrentForm()) {
        SendShown(*FState->Tour->CurrentForm());
    }
    // The delayed form closes the reply to the answer, so recording stops here.
    FRecording = false;
}

void TTermSession::RefreshForm(TTermForm& aForm, const QString& aSeznamSysName)
{
    // No refresh while a slow form is pending: the terminal shows the wait form, and the current
    // packet number belongs to it.
    if (!FState || FClosed || FFormPending) {
        return;
    }
    aForm.SetTerminal(FState->Terminal);
    Preloz(aForm);
    // A refresh belongs to the shown form and carries its number.
    Send(FormMessage(mtRefreshForm,
                     aForm.GenerujScript(u"RefreshForm"_s, FState->FormPacketID, aSeznamSysName, FState->IDTerm)),
         false);
}

void TTermSession::SendFile(const QString& aFileName, const QByteArray& aBytes, const QString& aAkce)
{
    const QString s = u"File"_s;
    TStrIniFile ini;
    // The file's bytes travel inside the ini text as a binary stream entry.
    ini.WriteBinaryStream(s, u"File"_s, aBytes);
    ini.WriteString(s, u"FileName"_s, aFileName);
    ini.WriteString(s, u"Akce"_s, aAkce);
    Send(BuildTermMessage(mtFile, ini.GetString(), Header()));
}

void TTermSession::ExitClient()
{
    // The connection stays open here; only the state is marked as ended.
    Send(BuildTermMessage(mtExitClient, QString(), Header()));
    if (FState) {
        FState->Ended = true;
    }
}

void TTermSession::Log(const QString& aLine)
{
    Log(aLine, lkZbytek);
}

void TTermSession::Log(const QString& aLine, int aKategorie)
{
    FServer.Log(aLine, aKategorie, Context());
}

QString TTermSession::Context() const
{
    // "T" with the terminal number once announced; before that, the peer's address and port.
    return IDTerm() ? u"T%1"_s.arg(IDTerm()) : FPeer;
}

TSeznamJazyku* TTermSession::Jazyky() const
{
    return &FServer.Jazyky();
}

void TTermSession::Preloz(TTermForm& aForm)
{
    TSeznamJazyku& jazyky = FServer.Jazyky();
    // Message numbers on the form are translated into the tour's current language through the
    // server's dictionaries.
    aForm.PrelozMsgNo(FState->Tour->Jazyk(),
                      [&jazyky](const QString& aJazyk, int aMsgNo, const QString& aDefault, const QString& aModul) {
                          return jazyky.GetMsgNo(aJazyk, aMsgNo, aDefault, aModul);
                      });
}

void TTermSession::LogMessage(const TTermMessage& aMessage, bool aIncoming)
{
    TDiagnosticLog& diag = FServer.Diag();
    // Pings go to their own category whichever message categories are on.
    if (aMessage.Typ == mtPing) {
        diag.Write(aIncoming ? u"ping received"_s : u"ping sent"_s, QString(), lkPing, Context());
        return;
    }
    const int msg = aIncoming ? lkPrichoziMsg : lkOdchoziMsg;
    const int data = aIncoming ? lkPrichoziData : lkOdchoziData;
    if (!diag.IsOn(msg) && !diag.IsOn(data)) {
        return;
    }
    QString popis = (aIncoming ? u"in "_s : u"out "_s) + TermMsgTypeName(aMessage.Typ);
    if (aMessage.PacketID != TTermMessage::kNoPacketID) {
        popis += u" #"_s + QString::number(aMessage.PacketID);
    }
    if (aMessage.Ini) {
        const TStrIniFile& ini = *aMessage.Ini;
        if (aMessage.Typ == mtDataForm) {
            const QString s = u"DataForm"_s;
            // A DataForm's summary gives the form, its exit object and code, and the focused
            // object.
            popis += u": form %1 exit %2/%3 focus %4"_s.arg(ini.ReadInteger(s, u"ID"_s, 0))
                         .arg(ini.ReadInteger(s, u"ExitID"_s, 0))
                         .arg(ini.ReadInteger(s, u"ExitCode"_s, 0))
                         .arg(ini.ReadInteger(s, u"AktivID"_s, 0));
        } else if (aMessage.Typ == mtDefForm || aMessage.Typ == mtRefreshForm) {
            popis += u": form %1"_s.arg(ini.ReadInteger(u"DefForm"_s, u"ID"_s, 0));
        }
    }
    diag.Write(popis, QString(), msg, Context());
    if (diag.IsOn(data)) {
        const QString text = LoggedData(aMessage, aIncoming);
        diag.Write(popis + u", %1 characters"_s.arg(text.size()), text, data, Context());
    }
}

QString TTermSession::LoggedData(const TTermMessage& aMessage, bool aIncoming) const
{
    if (!aMessage.Ini) {
        return QString();
    }
    const TTermForm* form = FState ? FState->Tour->CurrentForm() : nullptr;
    // Only incoming DataForm answers are masked; everything else is logged as it is.
    if (!aIncoming || aMessage.Typ != mtDataForm || !form) {
        return aMessage.Ini->GetString();
    }
    // What the operator typed into a password or PIN box stays out of files.
    TStrIniFile ini(aMessage.Ini->GetString());
    // Object sections are read from number 1 up to the first missing one. Each section's ID is
    // looked up among the current form's edits, and non-empty data of a password or PIN box
    // becomes "***". Empty data stays empty.
    for (int n = 1;; ++n) {
        const QString section = TTFObject::SectionName(QString(), n);
        if (!ini.SectionExists(section)) {
            break;
        }
        const TTFEdit* edit = form->getEditID(ini.ReadInteger(section, u"ID"_s, 0));
        if (edit && (edit->TypVstupu == tvHeslo || edit->TypVstupu == tvPinHeslo) &&
            !ini.ReadString(section, u"Data"_s, QString()).isEmpty()) {
            ini.WriteString(section, u"Data"_s, u"***"_s);
        }
    }
    return ini.GetString();
}

const TTerminalInfo& TTermSession::Terminal() const
{
    static const TTerminalInfo none;
    // A static default, so that a reference can be returned before the announcement.
    return FState ? FState->Terminal : none;
}

int TTermSession::TerminalCount() const
{
    return FServer.TerminalCount();
}
