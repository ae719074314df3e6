// The two programs as they are started on a machine: the demo server on a
// free port and the terminal client pointed at it, headless. The server's
// log tells what the terminal did.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
    bool WaitForLine(const QString& aPart)
    {
        return QTest::qWaitFor(
            [&] {
                return std::any_of(FLines.begin(), FLines.end(), [&](const QString& l) { return l.contains(aPart); });
            },
            kWaitMs);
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

TEST(Programs, TheTerminalAnnouncesItselfGetsItsLoginAndBothEndCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Settings, runtime files and received files stay in the test's folder.
    const QDir folder(dir.path());
    for (const QString& sub : {u"config"_s, u"runtime"_s, u"tmp"_s}) {
        ASSERT_TRUE(folder.mkpath(sub));
    }
    ASSERT_TRUE(
        QFile::setPermissions(folder.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, folder.filePath(u"runtime"_s));
    environment.insert(u"TMPDIR"_s, folder.filePath(u"tmp"_s));

    TProgram server(QStringLiteral(VIRODI_DEMO_SERVER_EXE), {u"--port"_s, u"0"_s, u"--work-dir"_s, dir.path()},
                    environment, dir.path());
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(server.WaitForLine(u"listening on"_s)) << server.Output().toStdString();
    // The first line names the port the server took.
    const QRegularExpressionMatch listening =
        QRegularExpression(u"^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} listening on 127\\.0\\.0\\.1:(\\d+) as \\S+$"_s)
            .match(server.Lines().first());
    ASSERT_TRUE(listening.hasMatch()) << server.Lines().first().toStdString();
    const QString port = listening.captured(1);
    ASSERT_GT(port.toInt(), 0);

    TProgram client(QStringLiteral(VIRODI32_EXE), {u"-s"_s, u"127.0.0.1"_s, u"-p"_s, port}, environment, dir.path());
    ASSERT_TRUE(client.Started());
    EXPECT_TRUE(server.WaitForLine(u"T1 StartClient (new)"_s)) << server.Output().toStdString();
    EXPECT_TRUE(server.WaitForLine(u"T1 form 100 Login sent"_s)) << server.Output().toStdString();

    // The terminal takes its leave of the server on its way out.
    EXPECT_TRUE(client.EndsCleanly()) << client.Output().toStdString();
    EXPECT_TRUE(server.WaitForLine(u"T1 leaves"_s)) << server.Output().toStdString();
    EXPECT_TRUE(server.EndsCleanly()) << server.Output().toStdString();
}

} // namespace
