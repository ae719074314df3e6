// The two programs as they are started on a machine: the demo server on a
// free port and the terminal client pointed at it, headless. The server's
// log tells what the terminal did.

#include "common/TTestPeer.h"
#include "common/TXvfbDisplay.h"
#include "e2e/ProgramsFixture.h"

#include "client/ProgramVersion.h"
#include "client/TClientSettings.h"

#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = TProgram::kWaitMs;

TEST_F(Programs, TheTerminalAnnouncesItselfGetsItsLoginAndBothEndCleanly)
{
    const QString port = StartServer();
    ASSERT_GT(port.toInt(), 0);
    StartClient(port, Environment);
    EXPECT_TRUE(Server->WaitForLine(u"T1 StartClient (new)"_s)) << Server->Output().toStdString();
    EXPECT_TRUE(Server->WaitForLine(u"T1 form 100 Login sent"_s)) << Server->Output().toStdString();

    // The terminal takes its leave of the server on its way out.
    EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();
    EXPECT_TRUE(Server->WaitForLine(u"T1 leaves"_s)) << Server->Output().toStdString();
    EXPECT_TRUE(Server->EndsCleanly()) << Server->Output().toStdString();
}

// Why a terminal is offline, as its administrator reads it on standard error
// (the journal, under systemd): the connection's state changes with the
// address, a server that goes away and comes back. The password given on the
// command line goes to the server and nowhere else, even with every category
// of the program switched on.
TEST_F(Programs, TheLogTellsEveryConnectionChangeAndNeverThePassword)
{
    const QString password = u"Tajne-Heslo-42"_s;
    TTestPeer peer;
    ASSERT_TRUE(peer.Listen());
    const quint16 port = peer.Port();
    const QString address = u"127.0.0.1:%1"_s.arg(port);
    QProcessEnvironment environment = Environment;
    environment.insert(u"QT_LOGGING_RULES"_s, u"virodi.*=true"_s);
    StartClientWith({u"-s"_s, u"127.0.0.1"_s, u"-p"_s, QString::number(port), u"-u"_s, u"Novak"_s, u"-x"_s, password},
                    environment);

    // A server that never times the terminal out.
    const auto serve = [&](int startClients) {
        const TTermMessage* start = peer.WaitForMessage(mtStartClient, startClients, kWaitMs);
        if (start) {
            peer.Send(mtInitClient, u"[InitClient]\r\nServerVerze=12\r\nServerPodVerze=27\r\nPingTimeOut=600000\r\n"_s);
        }
        return start;
    };
    const TTermMessage* start = serve(1);
    ASSERT_TRUE(start) << Client->Output().toStdString();
    EXPECT_EQ(start->Ini->ReadString(u"StartClient"_s, u"Heslo"_s, QString()), password);

    peer.StopListening();
    peer.CloseConnection();
    ASSERT_TRUE(Client->WaitForErrorLine(u"virodi.net: cannot connect to "_s + address))
        << Client->Output().toStdString();
    ASSERT_TRUE(peer.Listen(port));
    ASSERT_TRUE(serve(2)) << Client->Output().toStdString();
    ASSERT_TRUE(Client->WaitForErrorLine(u"virodi.net: connected to %1 again"_s.arg(address)))
        << Client->Output().toStdString();
    EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();

    QStringList changes;
    for (const QString& line : Client->ErrorLines()) {
        EXPECT_FALSE(line.contains(password)) << line.toStdString();
        if (line.startsWith(u"virodi.net: conn"_s) || line.startsWith(u"virodi.net: cannot"_s)) {
            EXPECT_TRUE(line.contains(address)) << line.toStdString();
            changes << line.section(u' ', 1, 2);
        }
    }
    const QStringList expected = {u"connecting to"_s, u"connected to"_s, u"connection to"_s, u"cannot connect"_s,
                                  u"connected to"_s};
    EXPECT_EQ(changes, expected) << Client->Output().toStdString();
}

// For scripts: the version on standard output, also on a console without any
// display (the X platform asked for and no X server there).
TEST_F(Programs, VersionIsPrintedWithoutADisplay)
{
    QProcessEnvironment console = Environment;
    console.remove(u"DISPLAY"_s);
    console.remove(u"WAYLAND_DISPLAY"_s);
    console.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    StartClientWith({u"--version"_s}, console);
    EXPECT_EQ(Client->ExitCode(), 0) << Client->Output().toStdString();
    const QStringList expected = {u"ZR Virodi32 "_s + kProgramVersionText, u"Qt "_s + QLatin1StringView(qVersion())};
    EXPECT_EQ(Client->Lines(), expected) << Client->Output().toStdString();
    EXPECT_TRUE(Client->ErrorLines().isEmpty()) << Client->Output().toStdString();
}

// An administrator on a console who asks for the switches reads them there,
// not only in the message box (which stays up until someone closes it).
TEST_F(Programs, HelpAlsoGoesToTheConsole)
{
    int master = -1;
    int slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK), 0);

    QProcess client;
    client.setProcessEnvironment(Environment);
    client.setWorkingDirectory(FDir.path());
    client.setStandardErrorFile(QProcess::nullDevice());
    client.setChildProcessModifier([slave] { dup2(slave, STDOUT_FILENO); });
    client.start(QStringLiteral(VIRODI32_EXE), {u"-?"_s});
    ASSERT_TRUE(client.waitForStarted(kWaitMs));
    close(slave);

    const QString expected = CommandLineHelpText().replace(u'\r', u'\n') + u'\n';
    QByteArray console;
    const bool printed = QTest::qWaitFor(
        [&] {
            char bytes[4096];
            for (ssize_t n; (n = read(master, bytes, sizeof bytes)) > 0;) {
                console.append(bytes, n);
            }
            // The terminal driver turns each line feed into CR LF.
            return QString::fromLocal8Bit(console).remove(u'\r').size() >= expected.size();
        },
        kWaitMs);
    client.kill();
    client.waitForFinished();
    close(master);
    ASSERT_TRUE(printed) << console.toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(console).remove(u'\r'), expected);
}

// A kiosk terminal may run a bare X server, without a window manager to hand
// the keyboard to the window: the terminal takes it itself, and what is
// typed reaches the login form.
TEST_F(Programs, OnABareXServerTheTerminalTakesTheKeyboard)
{
    TXvfbDisplay display(u"1024x768x24"_s);
    VIRODI_REQUIRE_XVFB(display);
    if (!TXvfbDisplay::XdotoolAvailable()) {
        GTEST_SKIP() << "xdotool is needed";
    }
    const QProcessEnvironment x = OnDisplay(display);
    auto xdo = [&](const QStringList& aArguments) { return display.Xdo(aArguments); };

    // The pointer away from the window: keys do not follow it there.
    xdo({u"mousemove"_s, u"0"_s, u"0"_s});
    const QString port = StartServer();
    ASSERT_GT(port.toInt(), 0);
    StartClient(port, x);
    ASSERT_TRUE(Server->WaitForLine(u"T1 form 100 Login sent"_s)) << Server->Output().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return xdo({u"getwindowfocus"_s, u"getwindowname"_s}) == u"ZR Virodi32"_s;
        },
        kWaitMs))
        << "the terminal's window never got the keyboard";
    // Keys typed before the form stands are lost: Enter until the form
    // answers (without a name the server sends it again) tells it stands.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            xdo({u"key"_s, u"Return"_s});
            return Server->WaitForLine(u"form 100 Login exit 60001/0 focus 21 | Jmeno=\"\""_s, 500);
        },
        kWaitMs))
        << Server->Output().toStdString();
    ASSERT_TRUE(Server->WaitForLine(u"T1 form 100 Login sent as #2"_s)) << Server->Output().toStdString();
    xdo({u"type"_s, u"--delay"_s, u"20"_s, u"Fiala"_s});
    xdo({u"key"_s, u"Return"_s});
    EXPECT_TRUE(Server->WaitForLine(u"form 100 Login exit 60001/0 focus 21 | Jmeno=\"Fiala\""_s))
        << Server->Output().toStdString();
    EXPECT_TRUE(Server->WaitForLine(u"T1 form 200 Menu sent"_s)) << Server->Output().toStdString();

    EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();
    EXPECT_TRUE(Server->EndsCleanly()) << Server->Output().toStdString();
}

// "O programu" in the "Soubor" menu opens the about window over the
// terminal, with the labels of the dictionary beside the program.
TEST_F(Programs, TheFileMenuOpensTheAboutWindow)
{
    TXvfbDisplay display(u"1024x768x24"_s);
    VIRODI_REQUIRE_XVFB(display);
    if (!TXvfbDisplay::XdotoolAvailable()) {
        GTEST_SKIP() << "xdotool is needed";
    }
    const QProcessEnvironment x = OnDisplay(display);
    auto xdo = [&](const QStringList& aArguments) { return display.Xdo(aArguments); };
    const QString port = StartServer();
    ASSERT_GT(port.toInt(), 0);
    StartClient(port, x);
    ASSERT_TRUE(Server->WaitForLine(u"T1 form 100 Login sent"_s)) << Server->Output().toStdString();
    QString window;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^ZR Virodi32$"_s});
            return !window.isEmpty();
        },
        kWaitMs));
    window = window.split(u'\n').first();

    // "Soubor" is the first title of the menu bar; its last entry is "O programu".
    xdo({u"mousemove"_s, u"--window"_s, window, u"20"_s, u"10"_s});
    xdo({u"click"_s, u"1"_s});
    QTest::qWait(300);
    xdo({u"key"_s, u"Up"_s});
    xdo({u"key"_s, u"Return"_s});
    QString about;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            about = xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^O programu$"_s});
            return !about.isEmpty();
        },
        kWaitMs))
        << "no about window";
    // Esc closes it, as its OK button does.
    xdo({u"key"_s, u"Escape"_s});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return xdo({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^O programu$"_s}).isEmpty();
        },
        kWaitMs));

    EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();
    EXPECT_TRUE(Server->EndsCleanly()) << Server->Output().toStdString();
}

} // namespace
