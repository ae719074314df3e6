// The two programs as they are started on a machine: the demo server on a
// free port and the terminal client pointed at it, headless. The server's
// log tells what the terminal did.

#include "common/TXvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 20000;

// A started program and the lines it has printed so far.
class TProgram
{
public:
    TProgram(const QString& aProgram, const QStringList& aArguments, const QProcessEnvironment& aEnvironment,
             const QString& aFolder)
    {
        FProcess.setProcessEnvironment(aEnvironment);
        FProcess.setWorkingDirectory(aFolder);
        FProcess.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&FProcess, &QProcess::readyReadStandardOutput, [this] {
            FPending += FProcess.readAllStandardOutput();
            for (qsizetype end; (end = FPending.indexOf('\n')) >= 0; FPending.remove(0, end + 1)) {
                FLines << QString::fromUtf8(FPending.left(end));
            }
        });
        FProcess.start(aProgram, aArguments);
    }
    ~TProgram()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    bool Started() { return FProcess.waitForStarted(kWaitMs); }
    const QStringList& Lines() const { return FLines; }
    QString Output() const { return FLines.join(u'\n') + u'\n' + QString::fromUtf8(FProcess.readAllStandardError()); }

    // Waits for a printed line that contains aPart.
    bool WaitForLine(const QString& aPart, int aWaitMs = kWaitMs)
    {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(FLines.begin(), FLines.end(), [&](const QString& l) { return l.contains(aPart); });
            },
            aWaitMs);
    }

    // Asks the program to end as the system does, and waits for its end: true
    // when it ended by itself with exit code 0.
    bool EndsCleanly()
    {
        FProcess.terminate();
        if (!QTest::qWaitFor([&] { return FProcess.state() == QProcess::NotRunning; }, kWaitMs)) {
            return false;
        }
        return FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
    }

private:
    mutable QProcess FProcess;
    QByteArray FPending;
    QStringList FLines;
};

// Settings, runtime files and received files stay in the test's folder.
class Programs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        const QDir folder(FDir.path());
        for (const QString& sub : {u"config"_s, u"runtime"_s, u"tmp"_s}) {
            ASSERT_TRUE(folder.mkpath(sub));
        }
        ASSERT_TRUE(QFile::setPermissions(folder.filePath(u"runtime"_s),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        Environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
        Environment.insert(u"XDG_RUNTIME_DIR"_s, folder.filePath(u"runtime"_s));
        Environment.insert(u"TMPDIR"_s, folder.filePath(u"tmp"_s));
    }

    // The demo server on a free port; the port it printed first.
    QString StartServer()
    {
        Server = std::make_unique<TProgram>(QStringLiteral(VIRODI_DEMO_SERVER_EXE),
                                            QStringList{u"--port"_s, u"0"_s, u"--work-dir"_s, FDir.path()}, Environment,
                                            FDir.path());
        if (!Server->Started() || !Server->WaitForLine(u"listening on"_s)) {
            ADD_FAILURE() << Server->Output().toStdString();
            return QString();
        }
        const QRegularExpressionMatch listening =
            QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} listening on 127\\.0\\.0\\.1:(\\d+) as \\S+$"_s)
                .match(Server->Lines().first());
        EXPECT_TRUE(listening.hasMatch()) << Server->Lines().first().toStdString();
        return listening.captured(1);
    }

    // The test's environment on the X server's display.
    QProcessEnvironment OnDisplay(const TXvfbDisplay& aDisplay) const
    {
        QProcessEnvironment x = aDisplay.Environment();
        for (const QString& name : {u"XDG_CONFIG_HOME"_s, u"XDG_RUNTIME_DIR"_s, u"TMPDIR"_s}) {
            x.insert(name, Environment.value(name));
        }
        return x;
    }

    void StartClient(const QString& aPort, const QProcessEnvironment& aEnvironment)
    {
        Client =
            std::make_unique<TProgram>(QStringLiteral(VIRODI32_EXE),
                                       QStringList{u"-s"_s, u"127.0.0.1"_s, u"-p"_s, aPort}, aEnvironment, FDir.path());
        ASSERT_TRUE(Client->Started());
    }

    QTemporaryDir FDir;
    QProcessEnvironment Environment;
    std::unique_ptr<TProgram> Server;
    std::unique_ptr<TProgram> Client;
};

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
