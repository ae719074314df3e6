// Leaving the program: the exit password, the server's ExitClient, the end
// of the session and the server address prompt at the first activation.

#include "WindowFixture.h"
#include "common/QtPrinters.h"

#include "client/TExitPassPanel.h"
#include "client/TSystemControls.h"
#include "ui/TFormScrollBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The exact sequence each test expects whenever the window really ends: the flag set, the exit
// message, then the socket closed.
const QStringList ClosingCalls = {u"SetUkonceniAplikace 1"_s, u"SendExitClient"_s, u"CloseClientSocket"_s};

// A window with the exit password "tajne" and a shortened input pause. Calls are cleared after
// showing, so the tests compare only what follows.
class ExitPassword : public WindowTest
{
protected:
    void SetUp() override
    {
        TClientSettings s = Settings();
        s.K_ExitPass = u"tajne"_s;
        Make(s);
        ShowActive();
        Window->PanelExitPass()->SetInputPause(50);
        Link.Calls.clear();
    }

    // The panel counts as shown only when it is both visible and enabled; a disabled panel may
    // still be visible.
    bool PanelShown() const { return Window->PanelExitPass()->isVisible() && Window->PanelExitPass()->isEnabled(); }
    QLineEdit* Edit() const { return Window->PanelExitPass()->EditExitPassHeslo(); }

    // Typing and then Return submits the panel.
    void Type(const QString& text)
    {
        QTest::keyClicks(Edit(), text);
        QTest::keyClick(Edit(), Qt::Key_Return);
    }
};

TEST_F(WindowTest, WithoutPasswordClosingTellsTheServerAndEnds)
{
    TVirodi32Form& w = Make();
    ShowActive();
    Link.Calls.clear();
    // Without a password the close is accepted at once and the closing sequence goes out.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.UkonceniAplikace());
    EXPECT_EQ(Link.Calls, ClosingCalls);
}

TEST_F(ExitPassword, CloseRequestsShowThePanelUntilThePasswordIsRight)
{
    TVirodi32Form& w = *Window;
    // close() returns false: the window stays, the panel takes the focus and the form area is
    // hidden and disabled.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(w.FormPanelEnabled());
    EXPECT_FALSE(w.ScrollBoxPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Password);

    // A second request while it is shown keeps it and empties the edit.
    QTest::keyClicks(Edit(), u"taj"_s);
    // Clicking ButtonX is a second close request.
    QTest::mouseClick(w.Controls().ButtonX, Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Edit()->text().isEmpty());
    // Nothing reaches the server while the password is still pending.
    EXPECT_TRUE(Link.Calls.isEmpty());
}

class RightExitPassword : public ExitPassword, public ::testing::WithParamInterface<const char16_t*>
{
};

TEST_P(RightExitPassword, Closes)
{
    Window->close();
    // The parameter is a char16_t literal, so it is turned into a QString before typing.
    Type(QString::fromUtf16(GetParam()));
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Link.Calls, ClosingCalls);
}

// The configured password, and the service code that works everywhere.
INSTANTIATE_TEST_SUITE_P(Window, RightExitPassword, ::testing::Values(u"tajne", u"482716"));

TEST_F(ExitPassword, WrongPasswordClearsAndIgnoresInputForAPause)
{
    Window->close();
    // This differs from "tajne" only in the case of one letter, and it is rejected, so the
    // comparison keeps case.
    Type(u"tajnE"_s);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Edit()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Edit());
    ASSERT_TRUE(Window->PanelExitPass()->InputPaused());

    // Typed during the pause: lost, and Enter does nothing either.
    Type(u"tajne"_s);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Edit()->text().isEmpty());
    QTest::mouseClick(Window->findChild<QPushButton*>(u"ButtonExitPassOK"_s), Qt::LeftButton);
    EXPECT_TRUE(Window->isVisible());

    // Waits for the pause to end; after that the right password closes the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->PanelExitPass()->InputPaused(); }));
    Type(u"tajne"_s);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(ExitPassword, BackReturnsToTheFormAndAfterExitClientStartsOver)
{
    TVirodi32Form& w = *Window;
    w.close();
    QTest::mouseClick(w.findChild<QPushButton*>(u"ButtonExitPassZpet"_s), Qt::LeftButton);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(w.FormPanelEnabled());
    EXPECT_TRUE(w.ScrollBoxPanel()->isVisible());
    EXPECT_TRUE(Link.Calls.isEmpty());

    // The server let the terminal go; the operator stays.
    Link.ExitReceived = true;
    Q_EMIT Link.ExitClientReceived();
    ASSERT_TRUE(QTest::qWaitFor([&] { return PanelShown(); }));
    QTest::mouseClick(w.findChild<QPushButton*>(u"ButtonExitPassZpet"_s), Qt::LeftButton);
    EXPECT_TRUE(w.FormPanelEnabled());
    EXPECT_EQ(Link.Calls, QStringList({u"ForgetTerminal"_s, u"ReconnectToServer"_s}));
}

TEST_F(ExitPassword, SessionEndClosesWithoutAsking)
{
    // A session end closes at once and bypasses the password panel.
    Window->WMQueryEndSession();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Link.Calls, ClosingCalls);
}

TEST_F(WindowTest, AddressPromptAtFirstActivationConnects)
{
    QStringList asked;
    AskServerAddress = [&](QString& ip, int& port) {
        asked << u"%1:%2"_s.arg(ip).arg(port);
        ip = u"10.1.2.3"_s;
        port = 0;
        return true;
    };
    TClientSettings s = Settings();
    s.K_IP.clear();
    TVirodi32Form& w = Make(s);
    ShowActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, QStringList({u"127.0.0.1:22425"_s}));
    EXPECT_TRUE(Link.Calls.contains(u"ConnectToServer 10.1.2.3:0"_s));
    // The entered address is stored in the settings.
    EXPECT_EQ(w.Settings().K_IP, u"10.1.2.3"_s);

    // Known from now on.
    w.FormActivate();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(WindowTest, CancelledAddressPromptEndsWithoutThePassword)
{
    TClientSettings s = Settings();
    s.K_IP.clear();
    s.K_ExitPass = u"tajne"_s;
    TVirodi32Form& w = Make(s);
    ShowActive();
    // The prompt is cancelled, so the window ends by itself. The password setting ends up empty
    // and the panel disabled, so nothing stops the close, and SendExitClient is still sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }));
    EXPECT_FALSE(w.PanelExitPass()->isEnabled());
    EXPECT_TRUE(w.Settings().K_ExitPass.isEmpty());
    EXPECT_TRUE(Link.Calls.contains(u"SendExitClient"_s));
}

} // namespace
