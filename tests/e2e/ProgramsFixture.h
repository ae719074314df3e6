#pragma once

// The project's programs started as processes, as on a machine: the demo
// server on a free port and the terminal client, headless. The test target
// defines VIRODI32_EXE and VIRODI_DEMO_SERVER_EXE, the programs of the build.

#include "common/TProgram.h"
#include "common/TXvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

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
    QString StartServer(const QString& aProgram = QStringLiteral(VIRODI_DEMO_SERVER_EXE))
    {
        Server = std::make_unique<TProgram>(aProgram, QStringList{u"--port"_s, u"0"_s, u"--work-dir"_s, FDir.path()},
                                            Environment, FDir.path());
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
        StartClientWith({u"-s"_s, u"127.0.0.1"_s, u"-p"_s, aPort}, aEnvironment);
    }

    void StartClientWith(const QStringList& aArguments, const QProcessEnvironment& aEnvironment,
                         const QString& aProgram = QStringLiteral(VIRODI32_EXE))
    {
        Client = std::make_unique<TProgram>(aProgram, aArguments, aEnvironment, FDir.path());
        ASSERT_TRUE(Client->Started());
    }

    QTemporaryDir FDir;
    QProcessEnvironment Environment;
    std::unique_ptr<TProgram> Server;
    std::unique_ptr<TProgram> Client;
};
