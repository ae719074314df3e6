#pragma once

// The terminal against the demo server in-process: the real session, window
// and form presentation on one side, the demo server's tour on the other,
// over the loopback. Its parameter is the server's pause between its wait
// message and a slow form (0: both at once).

#include "TerminalFixture.h"
#include "demo-server/DemoIds.h"
#include "demo-server/TDemoServer.h"

#include "ui/TFormLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

class DemoTourFixture : public TerminalFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        TDemoServerOptions options;
        options.Port = 0;
        options.Tour.WorkFolder = FDir.path();
        options.SlowFormDelayMs = GetParam();
        FServer = std::make_unique<TDemoServer>(options);
        QObject::connect(FServer.get(), &TDemoServer::LogLine, [this](const QString& line) { FLog << line; });
        ASSERT_TRUE(FServer->Listen());
        TClientSettings settings = Settings();
        settings.K_Port = FServer->Port();
        OpenWindow(settings);
    }

    void TearDown() override
    {
        TerminalFixture::TearDown();
        FServer.reset();
    }

    // The form is shown and waits for the operator.
    bool Shown(int aFormID) const
    {
        return QTest::qWaitFor([&] { return Session->TermForm()->ID == aFormID && Window->FormPanelEnabled(); },
                               kWaitMs);
    }

    // Does what answers the shown form and waits until the server's next
    // form, aFormID, waits for the operator; the same form sent again counts.
    template <class Action>
    ::testing::AssertionResult Answer(Action&& aAction, int aFormID)
    {
        const int packet = Session->ReceiveFormPacketID();
        aAction();
        const bool shown = QTest::qWaitFor(
            [&] {
                return Session->ReceiveFormPacketID() != packet && Session->TermForm()->ID == aFormID &&
                       Window->FormPanelEnabled();
            },
            kWaitMs);
        if (shown) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "form " << aFormID << " not shown; form " << Session->TermForm()->ID << " is. Server log:\n"
               << Log().toStdString();
    }
    ::testing::AssertionResult Click(int aButtonID, int aFormID)
    {
        auto* button = Control<QPushButton>(aButtonID, fckButton);
        if (!button) {
            return ::testing::AssertionFailure() << "no button " << aButtonID;
        }
        return Answer([button] { QTest::mouseClick(button, Qt::LeftButton); }, aFormID);
    }
    ::testing::AssertionResult Key(Qt::Key aKey, int aFormID)
    {
        return Answer([&] { Press(aKey); }, aFormID);
    }

    // Logs in from the login form with the operator's name (password and PIN
    // typed too) and waits for the main menu.
    void LogIn(const QString& aJmeno = u"Novák"_s)
    {
        using namespace DemoIds::Login;
        ASSERT_TRUE(Shown(kForm)) << Log().toStdString();
        TypeInto(kJmeno, aJmeno);
        TypeInto(kHeslo, u"tajne"_s);
        TypeInto(kPin, u"1234"_s);
        ASSERT_TRUE(Click(DemoIds::kBtnOK, DemoIds::Menu::kForm));
    }

    // Clicks into the edit box, empties it and types the text.
    void TypeInto(int aEditID, const QString& aText)
    {
        auto* edit = Control<QLineEdit>(aEditID, fckEdit);
        ASSERT_TRUE(edit) << "no edit box " << aEditID;
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_EQ(FocusedID(), aEditID);
        edit->clear();
        Type(edit, aText);
    }

    // The text a label of the shown form paints.
    QString LabelText(int aID) const
    {
        const auto* label = Control<TFormLabel>(aID, fckLabel);
        return label ? label->Text() : u"<no label %1>"_s.arg(aID);
    }

    QString Log() const { return FLog.join(u'\n'); }
    bool Logged(const QString& aPart) const
    {
        return std::any_of(FLog.begin(), FLog.end(), [&](const QString& line) { return line.contains(aPart); });
    }
    // The server's log line of the terminal's last answer.
    QString LastAnswer() const
    {
        for (auto line = FLog.crbegin(); line != FLog.crend(); ++line) {
            if (line->contains(u" answer #"_s)) {
                return *line;
            }
        }
        return QString();
    }

    QTemporaryDir FDir;
    std::unique_ptr<TDemoServer> FServer;
    QStringList FLog;
};
