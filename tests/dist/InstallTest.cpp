// The programs as `cmake --install` lays them out in a prefix, started from
// there: the settings file they find, and the demo server that runs installed.

#include "common/TTestPeer.h"
#include "e2e/ProgramsFixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = TProgram::kWaitMs;

bool WriteSettings(const QString& path, quint16 port)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(u"[Pripojeni]\r\nIP=127.0.0.1\r\nPort=%1\r\n"_s.arg(port).toUtf8()) > 0;
}

// Each test installs into a prefix of its own, in the test's folder.
class Installed : public Programs
{
protected:
    void SetUp() override
    {
        Programs::SetUp();
        Prefix = QDir(FDir.path()).filePath(u"usr"_s);
        MachineConfig = QDir(FDir.path()).filePath(u"etc/xdg"_s);
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VIRODI_CMAKE_COMMAND),
                      {u"--install"_s, QStringLiteral(VIRODI_BUILD_DIR), u"--prefix"_s, Prefix});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
        Environment.insert(u"XDG_CONFIG_DIRS"_s, MachineConfig);
    }

    QString Bin(const QString& name) const { return QDir(Prefix).filePath(u"bin/"_s + name); }

    QString Prefix;
    QString MachineConfig;
};

// A terminal rolled out with the machine's settings file only: it finds the
// server there, and the installed demo server leads it to its login.
TEST_F(Installed, TheMachinesSettingsFileIsReadAndTheDemoServerRuns)
{
    const QString port = StartServer(Bin(u"virodi-demo-server"_s));
    ASSERT_GT(port.toInt(), 0);
    const QString settings = QDir(MachineConfig).filePath(u"virodi32/Virodi32.ini"_s);
    ASSERT_TRUE(WriteSettings(settings, quint16(port.toInt())));

    QProcessEnvironment environment = Environment;
    environment.insert(u"QT_LOGGING_RULES"_s, u"virodi.client.info=true"_s);
    StartClientWith({}, environment, Bin(u"virodi32"_s));
    EXPECT_TRUE(Server->WaitForLine(u"T1 form 100 Login sent"_s)) << Server->Output().toStdString();
    EXPECT_TRUE(Client->WaitForErrorLine(u"virodi.client: settings read from "_s + settings))
        << Client->Output().toStdString();
    EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();
    EXPECT_TRUE(Server->EndsCleanly()) << Server->Output().toStdString();
}

// Which file an installed terminal reads: each file points it to a server
// of its own, and the server it calls tells which file was read.
TEST_F(Installed, TheFirstSettingsFileFoundIsRead)
{
    enum TPlace
    {
        Beside,
        Machine,
        User,
        Places
    };
    const QString files[Places] = {Bin(u"Virodi32.ini"_s), QDir(MachineConfig).filePath(u"virodi32/Virodi32.ini"_s),
                                   QDir(Environment.value(u"XDG_CONFIG_HOME"_s)).filePath(u"virodi32/Virodi32.ini"_s)};
    struct TCase
    {
        const char* name;
        QList<TPlace> present;
        TPlace read;
    };
    const TCase cases[] = {
        {"the user's file alone", {User}, User},
        {"the machine's file before the user's", {Machine, User}, Machine},
        {"the file beside the program wins", {Beside, Machine, User}, Beside},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTestPeer servers[Places];
        for (int place = 0; place < Places; ++place) {
            QFile::remove(files[place]);
            ASSERT_TRUE(servers[place].Listen());
        }
        for (TPlace place : c.present) {
            ASSERT_TRUE(WriteSettings(files[place], servers[place].Port()));
        }
        StartClientWith({}, Environment, Bin(u"virodi32"_s));
        EXPECT_TRUE(servers[c.read].WaitForMessage(mtStartClient, 1, kWaitMs)) << Client->Output().toStdString();
        EXPECT_TRUE(Client->EndsCleanly()) << Client->Output().toStdString();
        for (int place = 0; place < Places; ++place) {
            EXPECT_EQ(servers[place].ConnectionCount(), place == c.read ? 1 : 0) << place;
        }
    }
}

} // namespace
