#pragma once

#include "TTestTerminal.h"
#include "common/QtPrinters.h"
#include "demo-server/DemoIds.h"
#include "demo-server/TDemoServer.h"

#include "form/TTFEdit.h"
#include "form/TTFLabel.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// The demo server in-process on a free loopback port, its log, and test
// terminals that connect to it.
class DemoServerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FOptions.Port = 0;
        FOptions.Tour.WorkFolder = FDir.path();
        FOptions.Tour.RefreshIntervalMs = 100;
    }

    // Starts the server with FOptions as the test has set them.
    TDemoServer& Server()
    {
        if (!FServer) {
            FServer = std::make_unique<TDemoServer>(FOptions);
            QObject::connect(FServer.get(), &TDemoServer::LogLine, [this](const QString& line) { FLog << line; });
            EXPECT_TRUE(FServer->Listen());
        }
        return *FServer;
    }

    // A terminal that has announced itself (InitClient taken) and shows the login.
    std::unique_ptr<TTestTerminal> NewTerminal(const QString& aHWKey = QStringLiteral("0A1B2C3D_100"))
    {
        auto terminal = std::make_unique<TTestTerminal>(Server().Port(), aHWKey);
        EXPECT_TRUE(terminal->Connect());
        terminal->SendStartClient();
        const std::optional<TTermMessage> init = terminal->Next();
        EXPECT_TRUE(init && init->Typ == mtInitClient);
        EXPECT_TRUE(terminal->NextForm());
        EXPECT_EQ(terminal->Form().ID, DemoIds::Login::kForm);
        return terminal;
    }

    // A terminal that connects as the terminal aIDTerm of this server (the
    // client echoes InstanceName and IDTerm) and has read its first form.
    std::unique_ptr<TTestTerminal> Returning(const QString& aHWKey, int aIDTerm)
    {
        auto terminal = std::make_unique<TTestTerminal>(Server().Port(), aHWKey);
        terminal->InstanceName = Server().InstanceName();
        terminal->IDTerm = aIDTerm;
        EXPECT_TRUE(terminal->Connect());
        terminal->SendStartClient();
        EXPECT_TRUE(terminal->NextForm());
        return terminal;
    }

    static void SetEdit(TTestTerminal& aTerminal, int aID, const QString& aText)
    {
        TTFEdit* edit = aTerminal.Form().getEditID(aID);
        ASSERT_TRUE(edit) << "no edit box " << aID;
        edit->SetText(aText);
    }

    static QString LabelText(TTermForm& aForm, int aID)
    {
        const TTFLabel* label = aForm.getLabelID(aID);
        return label ? label->Text : QStringLiteral("<no label %1>").arg(aID);
    }

    // Logs in from the login form and returns with the main menu shown.
    static void LogIn(TTestTerminal& aTerminal, const QString& aJmeno)
    {
        SetEdit(aTerminal, DemoIds::Login::kJmeno, aJmeno);
        aTerminal.Answer(DemoIds::kBtnOK);
        ASSERT_TRUE(aTerminal.NextForm());
        ASSERT_EQ(aTerminal.Form().ID, DemoIds::Menu::kForm);
    }

    // Answers the shown form and expects the form aFormID next.
    static void Go(TTestTerminal& aTerminal, int aExitObjID, int aFormID)
    {
        aTerminal.Answer(aExitObjID);
        ASSERT_TRUE(aTerminal.NextForm());
        ASSERT_EQ(aTerminal.Form().ID, aFormID);
    }

    // Reads what the program prints into aOut until it holds aPart.
    static bool WaitForOutput(QProcess& aProgram, QString& aOut, const QString& aPart)
    {
        return QTest::qWaitFor(
            [&] {
                aOut += QString::fromLocal8Bit(aProgram.readAllStandardOutput());
                return aOut.contains(aPart);
            },
            TTestTerminal::kWaitMs);
    }

    bool Logged(const QString& aPart) const
    {
        return std::any_of(FLog.begin(), FLog.end(), [&](const QString& line) { return line.contains(aPart); });
    }

    QTemporaryDir FDir;
    TDemoServerOptions FOptions;
    std::unique_ptr<TDemoServer> FServer;
    QStringList FLog;
};
