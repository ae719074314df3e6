/*
 * Drives the in-process demo server through protocol exchanges with test terminals. The tests
 * cover the StartClient and InitClient handshake, per-terminal numbering, repeated answers and
 * packet numbers, slow forms with wait messages, silence timeouts, reconnects, size changes and
 * broken streams. Each test uses the fixture's server, which is built from FOptions on the first
 * Server() or NewTerminal call, so options such as SlowFormDelayMs or ReceiveTimeOutMs must be set
 * before that. Server behaviour is also checked through Logged, which searches the lines collected
 * from the LogLine signal. The last test instead runs the built executable as a separate process
 * and reads its standard output.
 */
#include "DemoServerFixture.h"
#include "demo-server/IndicatorForms.h"

#include "form/TTFButton.h"
#include "net/TStrIniFile.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

using namespace Qt::StringLiterals;

using DemoServerProtocolTest = DemoServerFixture;

TEST_F(DemoServerProtocolTest, StartClientIsAnsweredWithTheServersSettingsAndTheLoginForTheScreen)
{
    // One row per announced screen size, holding the size that InitClient has to report back.
    struct TCase
    {
        int Width, Height;       // announced
        int ExpWidth, ExpHeight; // InitClient
    };
    // A zero size, or only one nonzero side, falls back to 240 x 320. A full size is echoed
    // unchanged.
    const TCase cases[] = {
        {0, 0, 240, 320}, // the size is to come from the server
        {480, 640, 480, 640},
        {800, 0, 240, 320}, // half a size is none
    };
    const QString s = u"InitClient"_s;
    QList<int> ids;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height);
        // Each case uses its own hardware key, so every connection is a separate terminal with its
        // own IDTerm.
        TTestTerminal terminal(Server().Port(), u"HW_%1"_s.arg(c.Width));
        ASSERT_TRUE(terminal.Connect());
        terminal.SendStartClient(c.Width, c.Height);
        const std::optional<TTermMessage> init = terminal.Next();
        ASSERT_TRUE(init);
        EXPECT_EQ(init->Typ, mtInitClient);
        EXPECT_EQ(init->InstanceName, Server().InstanceName());
        EXPECT_GT(init->IDTerm, 0);
        ids << init->IDTerm;
        // The -1 default makes a missing key fail the comparison instead of passing silently.
        EXPECT_EQ(init->Ini->ReadInteger(s, u"ServerVerze"_s, -1), 12);
        EXPECT_EQ(init->Ini->ReadInteger(s, u"ServerPodVerze"_s, -1), 27);
        EXPECT_EQ(init->Ini->ReadInteger(s, u"PingTime"_s, -1), 5000);
        EXPECT_EQ(init->Ini->ReadInteger(s, u"PingTimeOut"_s, -1), 7000);
        EXPECT_EQ(init->Ini->ReadInteger(s, u"RozliseniX"_s, -1), c.ExpWidth);
        EXPECT_EQ(init->Ini->ReadInteger(s, u"RozliseniY"_s, -1), c.ExpHeight);
        // Only the presence of these message texts is required; their wording is not checked.
        for (const QString& key : {u"MsgKonecKlient"_s, u"MsgZpet"_s, u"MsgOK"_s, u"MsgHeslo"_s}) {
            EXPECT_FALSE(init->Ini->ReadString(s, key, QString()).isEmpty()) << key.toStdString();
        }

        // The login, written for that screen from the 240 x 320 design.
        ASSERT_TRUE(terminal.NextForm());
        EXPECT_EQ(terminal.Form().ID, DemoIds::Login::kForm);
        EXPECT_GT(terminal.FormPacketID(), 0);
        const TTFButton* ok = terminal.Form().getButtonID(DemoIds::kBtnOK);
        ASSERT_TRUE(ok);
        // The login is scaled from its 240 x 320 design, where the OK button sits at 124, 280. For
        // 480 x 640 this gives 124 * 480 / 240 = 248 and 280 * 640 / 320 = 560. For the default
        // size both stay unchanged.
        EXPECT_EQ(ok->Left(), 124 * c.ExpWidth / 240);
        EXPECT_EQ(ok->Top(), 280 * c.ExpHeight / 320);
    }
    // The set is as large as the list only if all three announced terminals got different numbers.
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(DemoServerProtocolTest, TwoTerminalsKeepTheirOwnNumberAndTour)
{
    auto a = NewTerminal(u"AAAA0001_1"_s);
    auto b = NewTerminal(u"BBBB0002_2"_s);
    EXPECT_NE(a->IDTerm, b->IDTerm);
    EXPECT_EQ(a->InstanceName, b->InstanceName);

    LogIn(*a, u"Anna"_s);
    // B is still at its login, and its answer leads to its own menu.
    LogIn(*b, u"Bohdan"_s);
    EXPECT_TRUE(LabelText(b->Form(), DemoIds::Menu::kUzivatel).contains(u"Bohdan"_s));
    EXPECT_FALSE(LabelText(b->Form(), DemoIds::Menu::kUzivatel).contains(u"Anna"_s));

    Go(*a, DemoIds::Menu::kInfo, DemoIds::Menu::kForm);
    // The info message counts the terminals connected at that moment, here A and B.
    EXPECT_TRUE(LabelText(a->Form(), DemoIds::kZprava).contains(u"terminálů: 2"_s))
        << LabelText(a->Form(), DemoIds::kZprava).toStdString();
    // This is A's second answer, because the login was its first. The log line names the terminal,
    // the answer number, the form ID and name, and the exit object with its parameter.
    EXPECT_TRUE(Logged(u"T%1 answer #2 form 200 Menu exit 209/0"_s.arg(a->IDTerm)));
}

TEST_F(DemoServerProtocolTest, ARepeatedAnswerIsNotHandledTwiceButGetsTheSameReply)
{
    using namespace DemoIds::Indicators;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kUkazatele, kForm);
    Go(*terminal, kAutoObnova, kAutoForm);
    EXPECT_EQ(terminal->Form().AutoRefreshInterval, 2);

    // Each handled answer of this kind raises the refresh counter by one, giving 1× here and 2×
    // after the next fresh answer.
    terminal->Answer(-5);
    ASSERT_TRUE(terminal->NextForm());
    const int packet = terminal->FormPacketID();
    EXPECT_EQ(LabelText(terminal->Form(), kPocet), u"Obnoveno: 1×"_s);

    // The client sends its answer again when the server repeats the form.
    terminal->RepeatAnswer();
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->FormPacketID(), packet);
    EXPECT_EQ(LabelText(terminal->Form(), kPocet), u"Obnoveno: 1×"_s);
    EXPECT_TRUE(Logged(u"again: not handled twice"_s));

    terminal->Answer(-5);
    ASSERT_TRUE(terminal->NextForm());
    // A new answer is handled, and its form gets a higher packet number.
    EXPECT_GT(terminal->FormPacketID(), packet);
    EXPECT_EQ(LabelText(terminal->Form(), kPocet), u"Obnoveno: 2×"_s);
}

TEST_F(DemoServerProtocolTest, ASlowFormFollowsItsWaitMessageAndARepeatGetsBoth)
{
    // A nonzero delay makes the orders form slow. The server then sends a wait message before it.
    FOptions.SlowFormDelayMs = 50;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    terminal->Answer(DemoIds::Menu::kZakazky);
    ASSERT_TRUE(terminal->NextForm(true));
    // The wait message arrives as a form of its own with the reserved ID kWaitMessageFormID.
    EXPECT_EQ(terminal->Form().ID, TTermForm::kWaitMessageFormID);
    const int waitPacket = terminal->FormPacketID();
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->Form().ID, DemoIds::Orders::kForm);
    // The real form takes the packet number that directly follows the wait message.
    EXPECT_EQ(terminal->FormPacketID(), waitPacket + 1);

    // A repeated answer gets both stored forms again, in the same order and under the same two
    // packet numbers.
    terminal->RepeatAnswer();
    ASSERT_TRUE(terminal->NextForm(true));
    EXPECT_EQ(terminal->FormPacketID(), waitPacket);
    ASSERT_TRUE(terminal->NextForm(true));
    EXPECT_EQ(terminal->Form().ID, DemoIds::Orders::kForm);
    EXPECT_EQ(terminal->FormPacketID(), waitPacket + 1);
}

TEST_F(DemoServerProtocolTest, AnAnswerToAnotherFormBringsTheShownFormAgainUnchanged)
{
    auto terminal = NewTerminal();
    const int packet = terminal->FormPacketID();
    // Changing the ID makes the answer claim the menu while the server shows the login. The server
    // then resends the login with a new packet number and logs the mismatch.
    terminal->Form().ID = DemoIds::Menu::kForm;
    terminal->Answer(DemoIds::Menu::kKonec);
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->Form().ID, DemoIds::Login::kForm);
    EXPECT_GT(terminal->FormPacketID(), packet);
    EXPECT_TRUE(Logged(u"to form 200, but form 100 is shown"_s));
}

TEST_F(DemoServerProtocolTest, ASilentTerminalIsDropped)
{
    // Set before the terminal below calls Server(), which is when the server is created with these
    // options.
    FOptions.ReceiveTimeOutMs = 200;
    // The terminal connects but sends nothing, so after 200 ms without data the server closes the
    // connection.
    TTestTerminal silent(Server().Port());
    ASSERT_TRUE(silent.Connect());
    EXPECT_TRUE(silent.WaitDisconnected());
    EXPECT_TRUE(Logged(u"silent for 200 ms"_s));
}

TEST_F(DemoServerProtocolTest, AReturningTerminalContinuesWhereItWasAndAStrangerDoesNot)
{
    auto terminal = NewTerminal(u"CAFE0001_7"_s);
    LogIn(*terminal, u"Novák"_s);
    const int id = terminal->IDTerm;
    const int packet = terminal->FormPacketID();
    terminal->Disconnect();
    // Waits until the server has dropped the old connection before the same number is announced
    // again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server().TerminalCount() == 0; }, TTestTerminal::kWaitMs));

    // Another terminal key under the same number is a new terminal.
    auto stranger = Returning(u"BEEF0002_8"_s, id);
    // The number alone does not identify a terminal: with another hardware key the server hands
    // out a new number and starts at the login.
    EXPECT_NE(stranger->IDTerm, id);
    EXPECT_EQ(stranger->Form().ID, DemoIds::Login::kForm);

    // The same terminal gets its number and the menu under the same packet
    // number: a client that has not answered keeps its form as it is.
    auto back = Returning(u"CAFE0001_7"_s, id);
    EXPECT_EQ(back->IDTerm, id);
    EXPECT_EQ(back->Form().ID, DemoIds::Menu::kForm);
    // An unchanged packet number tells the client that the menu it still holds is the current
    // form.
    EXPECT_EQ(back->FormPacketID(), packet);
    EXPECT_TRUE(Logged(u"T%1 StartClient (returns)"_s.arg(id)));
}

TEST_F(DemoServerProtocolTest, ANewSizeLaysTheShownFormOutAgainWithTheOperatorsValues)
{
    auto terminal = NewTerminal();
    SetEdit(*terminal, DemoIds::Login::kJmeno, u"Novák"_s);
    const int packet = terminal->FormPacketID();

    // StartClient on a live connection announces a new screen size. The server answers with
    // InitClient for that size.
    terminal->SendStartClient(480, 640);
    const std::optional<TTermMessage> init = terminal->Next();
    ASSERT_TRUE(init && init->Typ == mtInitClient);
    EXPECT_EQ(init->Ini->ReadInteger(u"InitClient"_s, u"RozliseniX"_s, 0), 480);
    // The client's own answer after a size change.
    terminal->Answer(0);
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->Form().ID, DemoIds::Login::kForm);
    EXPECT_GT(terminal->FormPacketID(), packet);
    // 124 * 480 / 240 = 248. The login is laid out again for the new width.
    EXPECT_EQ(terminal->Form().getButtonID(DemoIds::kBtnOK)->Left(), 248);
    // The name typed before the size change is carried into the new layout.
    EXPECT_EQ(terminal->Form().getEditID(DemoIds::Login::kJmeno)->Text(), u"Novák"_s);
}

TEST_F(DemoServerProtocolTest, ABrokenStreamDropsThatTerminalOnly)
{
    auto good = NewTerminal(u"GOOD0001_1"_s);
    auto bad = NewTerminal(u"BAD00002_2"_s);
    // Four bytes holding -5 in little-endian order, which the server cannot take as a frame. It
    // logs "no frame" and closes only this socket.
    QByteArray negative(4, '\0');
    qToLittleEndian<qint32>(-5, negative.data());
    bad->Socket().write(negative);
    EXPECT_TRUE(bad->WaitDisconnected());
    EXPECT_TRUE(Logged(u"no frame"_s));

    // The other terminal's session still goes on to the menu.
    LogIn(*good, u"Novák"_s);
}

TEST_F(DemoServerProtocolTest, TheProgramPrintsWhereItListensAndServes)
{
    QProcess program;
    program.setProgram(QStringLiteral(VIRODI_DEMO_SERVER_EXE));
    // Port 0 lets the system choose a free port, and the program prints the address it actually
    // got. A slow-form delay of 0 keeps the tour free of wait messages.
    program.setArguments({u"--port"_s, u"0"_s, u"--work-dir"_s, FDir.path(), u"--slow-form-delay"_s, u"0"_s});
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    QString out;
    ASSERT_TRUE(WaitForOutput(program, out, u"listening on"_s)) << out.toStdString();
    // The port is read from the printed address and must be a loopback address.
    const QRegularExpressionMatch match = QRegularExpression(u"listening on 127\\.0\\.0\\.1:(\\d+)"_s).match(out);
    ASSERT_TRUE(match.hasMatch()) << out.toStdString();

    TTestTerminal terminal(quint16(match.captured(1).toUInt()));
    ASSERT_TRUE(terminal.Connect());
    terminal.SendStartClient();
    const std::optional<TTermMessage> init = terminal.Next();
    ASSERT_TRUE(init);
    EXPECT_EQ(init->Ini->ReadInteger(u"InitClient"_s, u"ServerVerze"_s, -1), 12);
    ASSERT_TRUE(terminal.NextForm());
    LogIn(terminal, u"Novák"_s);
    // The program prints its log lines to standard output, so the login answer shows up there.
    ASSERT_TRUE(WaitForOutput(program, out, u"form 100 Login exit 60001/0"_s)) << out.toStdString();

    // The process is killed, and waitForFinished reaps it before the QProcess object is destroyed.
    program.kill();
    program.waitForFinished();
}
