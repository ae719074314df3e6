/*
 * Tests TClientSession against a local test server (TTestPeer) that speaks the terminal protocol.
 * Each test builds a TSessionRig, which wires a session to a recording shell, a fixed monitor, a
 * temporary folder for received files and short timer intervals. The test then drives the peer by
 * sending framed messages and waits on signal spies or qWaitFor. Several tests put a number of
 * frames into one raw write, so the session handles them in one read. A later frame, or a Probe,
 * then acts as a barrier: once it has been handled, everything sent before it has been too.
 */
#include "client/TClientSession.h"

#include "common/QtPrinters.h"
#include "common/TLogCapture.h"
#include "common/TTestPeer.h"

#include "form/TTFObject.h"
#include "form/TTermForm.h"
#include "net/TTermConnection.h"
#include "support/TMonitorFixed.h"
#include "support/TShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = TTestPeer::kWaitMs;

// Records each open and print request in order, so tests can check which file was passed and with
// which verb, without touching the real desktop shell.
class TRecordingShell final : public TShell
{
public:
    struct TCall
    {
        QString Verb;
        QString Path;
    };

    QString OpenFile(const QString& path) override { return Record(u"open"_s, path); }
    QString PrintFile(const QString& path) override { return Record(u"print"_s, path); }

    QList<TCall> FCalls;
    QString FError; // returned by the next call, then cleared

private:
    QString Record(const QString& verb, const QString& path)
    {
        FCalls.append({verb, path});
        // Hands out the pending error once and leaves FError empty, so only the next call fails.
        // The errors test sets an error, and the a.txt open receives it.
        return std::exchange(FError, QString());
    }
};

// Each absent optional leaves its key out entirely, which the version test relies on for its "no
// version" and "without sub-version" cases. The text in more is appended as it stands, so it must
// carry its own CRLF line ends.
QString InitClientBody(std::optional<int> verze, std::optional<int> podVerze, const QString& more = QString())
{
    QString body = u"[InitClient]\r\n"_s;
    if (verze) {
        body += u"ServerVerze=%1\r\n"_s.arg(*verze);
    }
    if (podVerze) {
        body += u"ServerPodVerze=%1\r\n"_s.arg(*podVerze);
    }
    return body + more;
}

// A form with two labels, as the server writes it: the last object first.
QString FormScript(int id, const QString& text = u"Hotovo"_s)
{
    // The first arg fills the form ID and the second fills the label text. Objekt1 holds object ID
    // 2 and Objekt2 holds ID 1, so a reader that reverses the list puts ID 1 first.
    return u"[DefForm]\r\nID=%1\r\nSirka=240\r\nVyska=320\r\n\r\n"
           "[Objekt1]\r\nTyp=Label\r\nID=2\r\nText=%2\r\n\r\n"
           "[Objekt2]\r\nTyp=Label\r\nID=1\r\nText=Nadpis\r\n"_s.arg(id)
               .arg(text);
}

// With bytes, the File key carries them as upper-case hex, placed before FileName and Akce.
// Without bytes the key is missing, and the received-files test expects FileName to be used as a
// local path then.
QString FileBody(const QString& fileName, const QString& akce, std::optional<QByteArray> bytes)
{
    QString body = u"[File]\r\n"_s;
    if (bytes) {
        body += u"File="_s + QString::fromLatin1(bytes->toHex().toUpper()) + u"\r\n"_s;
    }
    return body + u"FileName="_s + fileName + u"\r\nAkce="_s + akce + u"\r\n"_s;
}

// Returns the section's keys as a list, so comparing it with a list checks the order of the keys
// as well as which keys there are.
QStringList KeysOf(const TStrIniFile& ini, const QString& section)
{
    QStringList keys;
    ini.ReadSection(section, keys);
    return keys;
}

} // namespace

// A session with its fakes, connected to its own test server. It plays the
// window's part: a size from the server is taken over as the form size, and
// the operator's answers change the form state.
class TSessionRig
{
public:
    // Every rig forces a 240x320 window, whatever the settings say. The short timer interval and
    // reconnect pause keep waits brief. The lambda takes over the window's part: a size from the
    // server becomes the form size. The constructor's checks are non-fatal, so the rig is still
    // built after a failure.
    explicit TSessionRig(TClientSettings settings = DefaultSettings())
    {
        EXPECT_TRUE(FFiles.isValid());
        EXPECT_TRUE(FPeer.Listen());
        settings.K_Width = 240;
        settings.K_Height = 320;
        FSession = std::make_unique<TClientSession>(settings, FMonitor, FShell);
        FSession->ReceivedFiles().SetFolder(FFiles.filePath(u"ZRClientFiles"_s));
        FSession->Connection().SetMainTimerInterval(10);
        FSession->Connection().SetReconnectPause(20);
        QObject::connect(FSession.get(), &TServerLink::ServerFormSize, FSession.get(),
                         [this](int width, int height) { FSession->SetFormSize(width, height); });
        FPeer.SetTerminal(u"Srv-A"_s, 3);
    }

    // The non-ASCII user and password check that text passes through unchanged.
    // FPrevzitRozmerOknaZeServeru is true so that server sizes are taken over; the StartClient
    // test turns it off to see a configured size stay.
    static TClientSettings DefaultSettings()
    {
        TClientSettings s;
        s.K_User = u"Novák"_s;
        s.K_Heslo = u"tajné"_s;
        s.K_Pracoviste = u"LIS-02"_s;
        s.K_Databaze = u"VYROBA"_s;
        s.FPrevzitRozmerOknaZeServeru = true;
        return s;
    }

    // Connected, StartClient received and the server's InitClient taken.
    bool Start()
    {
        // Returns false if no StartClient or no ServerTextsChanged arrives within kWaitMs. The spy
        // exists before InitClient is sent, so a quick signal is not missed. Version 6.0 is one
        // the session accepts.
        FSession->ConnectToServer(u"127.0.0.1"_s, FPeer.Port());
        if (!FPeer.WaitForMessage(mtStartClient)) {
            return false;
        }
        QSignalSpy texts(FSession.get(), &TServerLink::ServerTextsChanged);
        FPeer.Send(mtInitClient, InitClientBody(6, 0));
        return texts.wait(kWaitMs);
    }

    // What the window does when the operator ends the form.
    void Answer(int exitObjID)
    {
        // The order matters: the exit object is set, then the form state is marked answered, then
        // the DataForm built from the form is sent.
        FSession->TermForm()->ExitObjID = exitObjID;
        FSession->FormState().Answer();
        FSession->SendTermMsg(mtDataForm, FSession->TermForm()->GenerujTermData(), false);
    }

    // Sends a File message that opens "probe" and waits until the shell got it:
    // everything sent before it has been handled.
    bool Probe()
    {
        // Counts the calls before sending and waits for a newer call with the path "probe". A
        // pending FError would be spent on the probe's own open.
        const qsizetype calls = FShell.FCalls.size();
        FPeer.Send(mtFile, FileBody(u"probe"_s, u"Open"_s, std::nullopt));
        return QTest::qWaitFor([&] { return FShell.FCalls.size() > calls && FShell.FCalls.last().Path == u"probe"_s; },
                               kWaitMs);
    }

    QString Folder() const { return FSession->ReceivedFiles().Folder(); }

    // The fields are destroyed in reverse order of declaration, so the session goes before the
    // monitor, shell, peer and folder it uses.
    QTemporaryDir FFiles;
    TTestPeer FPeer;
    TRecordingShell FShell;
    // The 96 here is the DPI that the StartClient test expects to see announced.
    TMonitorFixed FMonitor{1280, 800, 96};
    std::unique_ptr<TClientSession> FSession;
};

// Checks the StartClient keys and their order, then how the announced size follows the server. The
// HWKey must be eight upper-case hex digits, an underscore and this process's id, and must stay
// the same across messages. InstanceName is empty because nothing has come from the server yet.
TEST(TClientSessionTest, StartClientAnnouncesTheTerminal)
{
    const QStringList allKeys = {u"HWKey"_s,      u"Typ"_s,      u"Verze"_s,       u"PodVerze"_s, u"RozliseniX"_s,
                                 u"RozliseniY"_s, u"DPI"_s,      u"KomRozhrani"_s, u"User"_s,     u"Heslo"_s,
                                 u"Pracoviste"_s, u"Databaze"_s, u"Zarizeni"_s};
    TSessionRig rig;
    rig.FSession->ConnectToServer(u"127.0.0.1"_s, rig.FPeer.Port());
    const TTermMessage* first = rig.FPeer.WaitForMessage(mtStartClient);
    ASSERT_TRUE(first);
    const TStrIniFile& ini = *first->Ini;
    const QString s = u"StartClient"_s;
    EXPECT_EQ(KeysOf(ini, s), allKeys);
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F]{8}_%1$"_s.arg(QCoreApplication::applicationPid()))
                    .match(ini.ReadString(s, u"HWKey"_s, QString()))
                    .hasMatch())
        << ini.ReadString(s, u"HWKey"_s, QString()).toStdString();
    EXPECT_EQ(ini.ReadString(s, u"Typ"_s, QString()), u"ZRVirodi32"_s);
    EXPECT_EQ(ini.ReadInteger(s, u"Verze"_s, 0), 6);
    EXPECT_EQ(ini.ReadInteger(s, u"PodVerze"_s, 0), 27);
    EXPECT_EQ(ini.ReadInteger(s, u"DPI"_s, 0), 96);
    EXPECT_EQ(ini.ReadInteger(s, u"KomRozhrani"_s, 0), 2);
    EXPECT_EQ(ini.ReadString(s, u"User"_s, QString()), u"Novák"_s);
    EXPECT_EQ(ini.ReadString(s, u"Heslo"_s, QString()), u"tajné"_s);
    EXPECT_FALSE(ini.ReadString(s, u"Zarizeni"_s, QString()).isEmpty());
    EXPECT_EQ(first->InstanceName, QString()) << "nothing received yet";

    // The size comes from the server: 0 until the server has spoken, its size afterwards.
    const auto size = [&](const TTermMessage& m) {
        // The -1 defaults tell a missing key apart from an announced 0.
        return QSize(m.Ini->ReadInteger(s, u"RozliseniX"_s, -1), m.Ini->ReadInteger(s, u"RozliseniY"_s, -1));
    };
    EXPECT_EQ(size(*first), QSize(0, 0));
    // Because the default settings take over server sizes, this InitClient reaches SetFormSize
    // through the rig's connection. The second StartClient (the peer's second message of that
    // type) then carries 300x400.
    rig.FPeer.Send(mtInitClient, InitClientBody(6, 0, u"RozliseniX=300\r\nRozliseniY=400\r\n"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.FSession->FormSize() == QSize(300, 400); }, kWaitMs));
    rig.FSession->SendStartClient();
    const TTermMessage* second = rig.FPeer.WaitForMessage(mtStartClient, 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(size(*second), QSize(300, 400));
    EXPECT_EQ(second->Ini->ReadString(s, u"HWKey"_s, QString()), ini.ReadString(s, u"HWKey"_s, QString()));

    // A terminal that starts over as a new one lets the server choose again.
    rig.FSession->ForgetTerminal();
    rig.FSession->ReconnectToServer();
    const TTermMessage* third = rig.FPeer.WaitForMessage(mtStartClient, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(size(*third), QSize(0, 0));

    // A configured size is announced from the start; an empty password is left out.
    TClientSettings sized = TSessionRig::DefaultSettings();
    sized.K_Heslo.clear();
    sized.FPrevzitRozmerOknaZeServeru = false;
    TSessionRig other(sized);
    other.FSession->SetFormSize(500, 600);
    other.FSession->ConnectToServer(u"127.0.0.1"_s, other.FPeer.Port());
    const TTermMessage* configured = other.FPeer.WaitForMessage(mtStartClient);
    ASSERT_TRUE(configured);
    EXPECT_EQ(size(*configured), QSize(500, 600));
    QStringList withoutHeslo = allKeys;
    withoutHeslo.removeOne(u"Heslo"_s);
    EXPECT_EQ(KeysOf(*configured->Ini, s), withoutHeslo);
    QSignalSpy serverSize(other.FSession.get(), &TServerLink::ServerFormSize);
    other.FPeer.Send(mtInitClient, InitClientBody(6, 0, u"RozliseniX=300\r\nRozliseniY=400\r\n"_s));
    // A missing signal cannot be waited for, so the probe acts as the barrier before the signal is
    // counted.
    ASSERT_TRUE(other.Probe());
    EXPECT_EQ(serverSize.count(), 0) << "a configured size stays";
}

// Versions 5.0 and 12.27 are accepted; 5 without a sub-version, 4.99 and no version at all are
// rejected. The logged field is the version as the warning must spell it: "5", "4.99" or "none".
TEST(TClientSessionTest, InitClientVersionRules)
{
    struct TCase
    {
        const char* name;
        std::optional<int> verze;
        std::optional<int> podVerze;
        bool accepted;
        QString logged; // the version as the log gives it
    };
    const TCase cases[] = {
        {"5.0", 5, 0, true, {}},
        {"12.27", 12, 27, true, {}},
        {"5 without sub-version", 5, std::nullopt, false, u"5"_s},
        {"4.99", 4, 99, false, u"4.99"_s},
        {"no version", std::nullopt, std::nullopt, false, u"none"_s},
    };
    // Each case gets its own log capture and rig, so messages, signals and log lines from one case
    // never count in another.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TLogCapture log;
        TSessionRig rig;
        rig.FSession->ConnectToServer(u"127.0.0.1"_s, rig.FPeer.Port());
        ASSERT_TRUE(rig.FPeer.WaitForMessage(mtStartClient));
        QSignalSpy shown(rig.FSession.get(), &TServerLink::ShowForm);
        QSignalSpy rejected(rig.FSession.get(), &TServerLink::ServerRejected);

        // The settings and a form in one write: after a rejection the form is never read.
        const QString settings = u"PingTime=1234\r\nPingTimeOut=4321\r\nMsgZpet=Back\r\n"_s;
        // InitClient and a form go out in one write, so a rejection has to stop the form that was
        // already received along with it.
        rig.FPeer.SendRaw(rig.FPeer.Frame(mtInitClient, InitClientBody(c.verze, c.podVerze, settings)) +
                          rig.FPeer.Frame(mtDefForm, FormScript(10), 1));
        if (c.accepted) {
            // When accepted, the sent settings take effect and the form is shown. A text the
            // server did not send keeps its own value, here "OK".
            ASSERT_TRUE(shown.wait(kWaitMs));
            EXPECT_EQ(rig.FSession->Connection().PingTime(), 1234);
            EXPECT_EQ(rig.FSession->Connection().PingTimeOut(), 4321);
            EXPECT_EQ(rig.FSession->Texts().FMsg_Zpet, u"Back"_s);
            EXPECT_EQ(rig.FSession->Texts().FMsg_OK, u"OK"_s) << "texts not sent keep theirs";
            EXPECT_FALSE(rig.FSession->NepodporovanaVerzeDUDiduzuv());
            EXPECT_EQ(rejected.count(), 0);
        } else {
            // When rejected, the client sends ExitClient and drops the line without reconnecting.
            // ServerRejected fires once, no form appears, and the ping settings stay at their
            // default because the whole message was refused. A warning under virodi.net names the
            // address, port and version.
            ASSERT_TRUE(rig.FPeer.WaitForMessage(mtExitClient)) << "the client says goodbye";
            ASSERT_TRUE(rig.FPeer.WaitForDisconnect());
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.FSession->StavClienta() == scDisconnect; }, kWaitMs));
            EXPECT_EQ(rejected.count(), 1);
            EXPECT_TRUE(rig.FSession->NepodporovanaVerzeDUDiduzuv());
            EXPECT_EQ(shown.count(), 0);
            EXPECT_EQ(rig.FSession->Connection().ConnectAttempts(), 1) << "no new connection";
            EXPECT_EQ(rig.FSession->Connection().PingTime(), TTermConnection::kDefaultPingTime);
            const QList<TLogCapture::TLine> lines = log.Lines(u"virodi.net");
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const TLogCapture::TLine& l) {
                return l.Type == QtWarningMsg &&
                       l.Text.startsWith(u"server 127.0.0.1:%1 announced version %2; this terminal needs 5.0 or newer"_s
                                             .arg(rig.FPeer.Port())
                                             .arg(c.logged));
            })) << log.Dump();
        }
    }
}

// A DefForm is read in reverse object order. After it is shown, the spare form carries
// kShownFormMarker. A repeat of a packet's number is ignored while the form is open, but answered
// again once the operator has answered.
TEST(TClientSessionTest, FormsAreReadReversedAndRepeatedFormsAnsweredAgain)
{
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    QSignalSpy shown(rig.FSession.get(), &TServerLink::ShowForm);
    QSignalSpy refreshed(rig.FSession.get(), &TServerLink::RefreshForm);
    QSignalSpy received(rig.FSession.get(), &TServerLink::FormDefinitionReceived);

    rig.FPeer.Send(mtDefForm, FormScript(10), 7);
    ASSERT_TRUE(shown.wait(kWaitMs));
    const TTermForm* form = rig.FSession->TermForm();
    EXPECT_EQ(form->ID, 10);
    ASSERT_EQ(form->Count(), 2);
    EXPECT_EQ(form->getObj(0)->ID, 1) << "the server writes the last object first";
    EXPECT_EQ(rig.FSession->TermFormPrepare()->ID, TClientSession::kShownFormMarker);
    EXPECT_EQ(received.count(), 1);

    // The same packet while the operator still works on the form: nothing.
    // A refresh of the shown form behind it shows that it has been handled.
    const auto sendAgainThenRefresh = [&] {
        // The repeated packet and a refresh share one write. The refresh signal proves the repeat
        // was handled, even though the repeat itself emits nothing.
        const qsizetype refreshes = refreshed.count();
        rig.FPeer.SendRaw(rig.FPeer.Frame(mtDefForm, FormScript(10), 7) +
                          rig.FPeer.Frame(mtRefreshForm, FormScript(10, u"Znovu"_s)));
        return QTest::qWaitFor([&] { return refreshed.count() > refreshes; }, kWaitMs);
    };
    ASSERT_TRUE(sendAgainThenRefresh());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(rig.FPeer.Count(mtDataForm), 0);

    // After the answer the same packet means the answer got lost: it goes again, same number.
    rig.Answer(60001);
    const TTermMessage* answer = rig.FPeer.WaitForMessage(mtDataForm);
    ASSERT_TRUE(answer);
    // The answer takes the client's first packet number, 1. The resent answer keeps that number
    // and its text.
    EXPECT_EQ(answer->PacketID, 1);
    rig.FPeer.Send(mtDefForm, FormScript(10), 7);
    const TTermMessage* again = rig.FPeer.WaitForMessage(mtDataForm, 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->PacketID, 1);
    EXPECT_EQ(again->Ini->GetString(), answer->Ini->GetString());
    EXPECT_EQ(shown.count(), 1);

    // With the camera panel up the answer is not repeated.
    rig.FSession->FormState().ShowCamera();
    // While the camera panel is up, the repeated packet is still ignored: DataForm stays at two.
    ASSERT_TRUE(sendAgainThenRefresh());
    EXPECT_EQ(rig.FPeer.Count(mtDataForm), 2);
    rig.FSession->FormState().ShowForm();

    // A restarted server numbers afresh: its packet 7 is a new form.
    rig.FPeer.SetTerminal(u"Srv-B"_s, 3);
    rig.FPeer.Send(mtDefForm, FormScript(11), 7);
    ASSERT_TRUE(shown.wait(kWaitMs));
    EXPECT_EQ(rig.FSession->TermForm()->ID, 11);
    EXPECT_EQ(rig.FPeer.Count(mtDataForm), 2);
    rig.Answer(60001);
    const TTermMessage* toNewServer = rig.FPeer.WaitForMessage(mtDataForm, 3);
    ASSERT_TRUE(toNewServer);
    EXPECT_EQ(toNewServer->InstanceName, u"Srv-B"_s);
    EXPECT_EQ(toNewServer->PacketID, 2) << "the client's own numbers go on";
}

// A wait-message form followed by a real form in the same read is dropped: only form 20 is shown
// and nothing stays pending. Sent alone, the wait message is shown after its delay, and a refresh
// of form 20 in the meantime emits nothing. Running the show step again afterwards changes
// nothing.
TEST(TClientSessionTest, WaitMessageIsShownOnlyWhenNoFormFollows)
{
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    QSignalSpy shown(rig.FSession.get(), &TServerLink::ShowForm);
    QSignalSpy refreshed(rig.FSession.get(), &TServerLink::RefreshForm);

    rig.FPeer.SendRaw(rig.FPeer.Frame(mtDefForm, FormScript(TTermForm::kWaitMessageFormID), 1) +
                      rig.FPeer.Frame(mtDefForm, FormScript(20), 2));
    ASSERT_TRUE(shown.wait(kWaitMs));
    EXPECT_EQ(rig.FSession->TermForm()->ID, 20);
    EXPECT_FALSE(rig.FSession->ShowFormPending()) << "the wait message is overtaken for good";
    EXPECT_EQ(rig.FSession->TermFormPrepare()->ID, TClientSession::kShownFormMarker);

    // Alone it is shown after its delay; a refresh of the old form meanwhile is ignored.
    rig.FPeer.SendRaw(rig.FPeer.Frame(mtDefForm, FormScript(TTermForm::kWaitMessageFormID), 3) +
                      rig.FPeer.Frame(mtRefreshForm, FormScript(20)));
    ASSERT_TRUE(shown.wait(kWaitMs));
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(rig.FSession->TermForm()->ID, TTermForm::kWaitMessageFormID);
    EXPECT_EQ(refreshed.count(), 0);

    // Running the show step with nothing pending changes nothing.
    rig.FSession->TimerShowFormTimer();
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(rig.FSession->TermForm()->ID, TTermForm::kWaitMessageFormID);
}

// A refresh names the form it applies to. The one for form 31 is skipped and the one for form 30
// is delivered once. The probe makes sure no late refresh arrives. The refreshed content goes to
// the spare form in the order the server wrote it, while TermForm stays form 30.
TEST(TClientSessionTest, RefreshOfAnotherFormIsIgnored)
{
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    QSignalSpy shown(rig.FSession.get(), &TServerLink::ShowForm);
    QSignalSpy refreshed(rig.FSession.get(), &TServerLink::RefreshForm);
    rig.FPeer.Send(mtDefForm, FormScript(30), 1);
    ASSERT_TRUE(shown.wait(kWaitMs));

    rig.FPeer.SendRaw(rig.FPeer.Frame(mtRefreshForm, FormScript(31, u"Cizí"_s)) +
                      rig.FPeer.Frame(mtRefreshForm, FormScript(30, u"Vlastní"_s)));
    ASSERT_TRUE(refreshed.wait(kWaitMs));
    ASSERT_TRUE(rig.Probe());
    EXPECT_EQ(refreshed.count(), 1);
    const TTermForm* spare = rig.FSession->TermFormPrepare();
    EXPECT_EQ(spare->ID, 30);
    ASSERT_EQ(spare->Count(), 2);
    EXPECT_EQ(spare->getObj(0)->ID, 2) << "a refresh is not reversed";
    EXPECT_EQ(rig.FSession->TermForm()->ID, 30);
}

TEST(TClientSessionTest, ReceivedFilesAreStoredOpenedAndPrinted)
{
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    // The explicit length keeps the zero byte and the following bytes, which a plain C string
    // would cut off at the zero.
    const QByteArray bytes("%PDF-1.4 \x00\xff", 11);

    struct TCase
    {
        const char* name;
        QString fileName;
        QString akce;
        bool withBytes;
        QString verb;   // the shell call expected, empty for none
        QString stored; // the file expected in the folder, empty for a local path
    };
    // Akce is trimmed and compared without regard to case. An unknown action or "Nic" stores
    // nothing and calls nothing. Without bytes, the name goes to the shell as it is. Folder parts
    // of the name are dropped for both slash styles, so a received file always lands directly in
    // the folder.
    const TCase cases[] = {
        {"print in lower case", u"zprava.pdf"_s, u" print "_s, true, u"print"_s, u"zprava.pdf"_s},
        {"open", u"vykres.pdf"_s, u"Open"_s, true, u"open"_s, u"vykres.pdf"_s},
        {"unknown action", u"nic.pdf"_s, u"Smazat"_s, true, QString(), QString()},
        {"Nic", u"nic.pdf"_s, u"Nic"_s, true, QString(), QString()},
        {"no bytes: a local path", u"/srv/dokumenty/navod.pdf"_s, u"Open"_s, false, u"open"_s, QString()},
        {"folders in the name stay out", u"../../unik.pdf"_s, u"Print"_s, true, u"print"_s, u"unik.pdf"_s},
        {"Windows folders too", u"C:\\Temp\\..\\okno.pdf"_s, u"Open"_s, true, u"open"_s, u"okno.pdf"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        rig.FShell.FCalls.clear();
        rig.FPeer.Send(mtFile, FileBody(c.fileName, c.akce, c.withBytes ? std::optional(bytes) : std::nullopt));
        ASSERT_TRUE(rig.Probe());
        // The probe's own open is always one of the calls. A case without a verb therefore expects
        // one call, and any other case expects two, with the file's call first.
        ASSERT_EQ(rig.FShell.FCalls.size(), c.verb.isEmpty() ? 1 : 2);
        if (c.verb.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(QDir(rig.Folder()).filePath(c.fileName)));
            continue;
        }
        const TRecordingShell::TCall call = rig.FShell.FCalls[0];
        EXPECT_EQ(call.Verb, c.verb);
        if (c.stored.isEmpty()) {
            EXPECT_EQ(call.Path, c.fileName);
        } else {
            EXPECT_EQ(call.Path, QDir(rig.Folder()).filePath(c.stored));
            QFile file(call.Path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes);
        }
    }
    // The name with ../ did not escape above the folder for received files.
    EXPECT_FALSE(QFileInfo::exists(rig.FFiles.filePath(u"unik.pdf"_s)));

    // A name that cannot be replaced (here a folder of that name) gets "~2".
    ASSERT_TRUE(QDir(rig.Folder()).mkdir(u"report.pdf"_s));
    rig.FShell.FCalls.clear();
    rig.FPeer.Send(mtFile, FileBody(u"report.pdf"_s, u"Open"_s, bytes));
    ASSERT_TRUE(rig.Probe());
    EXPECT_EQ(rig.FShell.FCalls[0].Path, QDir(rig.Folder()).filePath(u"report~2.pdf"_s));

    // At the end every received file goes, folders stay.
    rig.FSession->DeleteReceivedFilesAtExit();
    EXPECT_EQ(QDir(rig.Folder()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo(QDir(rig.Folder()).filePath(u"report.pdf"_s)).isDir());
}

// Errors reach the operator after the read handler and end the handling of
// that read; what came with it is handled afterwards. A form that cannot be
// read is not shown, and its packet counts as taken.
TEST(TClientSessionTest, ErrorsAreReportedAndTheRestIsStillHandled)
{
    // The log capture starts after Start, so only lines from this test are counted. Three frames
    // share one write: a form whose image object cannot be read, a file whose open the shell
    // refuses, and a refresh.
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    const TLogCapture log;
    QSignalSpy errors(rig.FSession.get(), &TServerLink::ErrorOccurred);
    QSignalSpy shown(rig.FSession.get(), &TServerLink::ShowForm);
    QSignalSpy refreshed(rig.FSession.get(), &TServerLink::RefreshForm);
    // The operator has answered the shown form; the server's next one fails.
    rig.FSession->FormState().Answer();

    const QString badPicture =
        u"[DefForm]\r\nID=40\r\n\r\n[Objekt1]\r\nTyp=Image\r\nID=1\r\nImageType=PNG\r\nImage=89504E470D0A1A0A0000\r\n"_s;
    rig.FShell.FError = u"Přístup odepřen"_s;
    rig.FPeer.SendRaw(rig.FPeer.Frame(mtDefForm, badPicture, 5) +
                      rig.FPeer.Frame(mtFile, FileBody(u"a.txt"_s, u"Open"_s, QByteArray("a"))) +
                      rig.FPeer.Frame(mtRefreshForm, FormScript(0)));
    // The two errors arrive in order. The first names the broken object and the second is the
    // shell's own text. Each also appears once in its log category.
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 2; }, kWaitMs));
    EXPECT_TRUE(errors[0][0].toString().contains(u"Objekt1"_s)) << errors[0][0].toString().toStdString();
    EXPECT_EQ(errors[1][0].toString(), u"Přístup odepřen"_s);
    // The administrator finds both in the log.
    const QList<TLogCapture::TLine> form = log.Lines(u"virodi.form");
    ASSERT_EQ(form.size(), 1) << log.Dump();
    EXPECT_EQ(form[0].Text, u"form of packet 5 cannot be read: "_s + errors[0][0].toString());
    const QList<TLogCapture::TLine> net = log.Lines(u"virodi.net");
    ASSERT_EQ(net.size(), 1) << log.Dump();
    EXPECT_EQ(net[0].Text, u"received file \"a.txt\": Přístup odepřen"_s);
    // The refresh sent after both errors still arrives, so an error ends only the handling in
    // progress, not the rest of the read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.count() == 1; }, kWaitMs)) << "the frame after both errors";
    EXPECT_EQ(shown.count(), 0);
    // The unreadable form is not shown, but its packet number 5 is recorded. When packet 5 comes
    // again, it is answered with a DataForm instead of being read again.
    EXPECT_EQ(rig.FSession->ReceiveFormPacketID(), 5);

    rig.FPeer.Send(mtDefForm, FormScript(40), 5);
    ASSERT_TRUE(rig.FPeer.WaitForMessage(mtDataForm)) << "a taken packet sent again is answered, not shown";
    EXPECT_EQ(shown.count(), 0);
}

// An ExitClient from the server is remembered. While it holds, SendExitClient sends nothing, and
// the DataForm sent afterwards is the barrier showing that. A message from another instance,
// Srv-B, clears it, and after that SendExitClient reaches the server.
TEST(TClientSessionTest, ExitClientHoldsUntilTheServerChanges)
{
    TSessionRig rig;
    ASSERT_TRUE(rig.Start());
    QSignalSpy exit(rig.FSession.get(), &TServerLink::ExitClientReceived);
    rig.FPeer.Send(mtExitClient, QString());
    ASSERT_TRUE(exit.wait(kWaitMs));
    EXPECT_TRUE(rig.FSession->ReceiveMsgExitClient());

    // The server asked for it: no goodbye back.
    rig.FSession->SendExitClient();
    rig.FSession->SendTermMsg(mtDataForm, u"[DataForm]\r\n"_s, false);
    ASSERT_TRUE(rig.FPeer.WaitForMessage(mtDataForm));
    EXPECT_EQ(rig.FPeer.Count(mtExitClient), 0);

    // Another server instance: the old request no longer holds.
    rig.FPeer.SetTerminal(u"Srv-B"_s, 3);
    rig.FPeer.Send(mtNic, QString());
    ASSERT_TRUE(rig.Probe());
    EXPECT_FALSE(rig.FSession->ReceiveMsgExitClient());
    rig.FSession->SendExitClient();
    ASSERT_TRUE(rig.FPeer.WaitForMessage(mtExitClient));
}
