// The main window's start-up and shutdown, and what it does with the link's
// signals and the Esc key.

#include "WindowFixture.h"
#include "common/QtPrinters.h"

#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "ui/TFormScrollBox.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// Make() alone leaves the window hidden, so the checks below use isVisibleTo(&w), which asks
// whether a widget would show with the window rather than whether it is on screen. The recorder
// logs each call as text in order, so equality with the whole list checks both the order and that
// nothing else ran.
TEST_F(WindowTest, StartsAndEndsInOrder)
{
    TVirodi32Form& w = Make();
    EXPECT_EQ(w.windowTitle(), u"ZR Virodi32"_s);
    EXPECT_EQ(w.StatusPanel(0)->text(), u"v6.27"_s);
    EXPECT_EQ(Link.Calls, QStringList({u"InstallAppMessageHook"_s, u"CreateSignPad"_s, u"OpenComPorts"_s,
                                       u"ConnectToServer 10.0.0.1:22425"_s}));
    // Black client area; no maximise button.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.PanelForm()->isEnabled());
    // The form panel follows the link's form state.
    Link.State.Answer();
    EXPECT_FALSE(w.PanelForm()->isEnabled());
    Link.State.NewForm();
    EXPECT_TRUE(w.PanelForm()->isEnabled());
    // The camera panel starts both hidden and disabled, so it cannot take input until it is
    // activated.
    EXPECT_FALSE(w.PanelCamera()->isVisibleTo(&w));
    EXPECT_FALSE(w.PanelCamera()->isEnabled());

    // Clearing first leaves only what the destructor does in the list below.
    Link.Calls.clear();
    Window.reset();
    // Shutdown calls are checked as one exact list, so both their order and their number matter.
    EXPECT_EQ(Link.Calls, QStringList({u"RemoveAppMessageHook"_s, u"CloseScannerEmulator"_s, u"KillEmulator"_s,
                                       u"CloseComPorts"_s, u"FreeSignPad"_s, u"DeleteReceivedFilesAtExit"_s}));
    // Nothing of the window follows the state any more.
    Link.State.Answer();
}

TEST_F(WindowTest, ConnectionStateShowsInTheStatusBarAndTheExitButtons)
{
    TVirodi32Form& w = Make();
    TSystemControls& c = w.Controls();

    // The second argument goes into status panel 3 word for word; while disconnected ButtonX
    // shows, and the exit button waits for ExitButtonDue.
    Q_EMIT Link.StavClientaChanged(scDisconnect, u"=> 10.0.0.1:22425 ....."_s);
    EXPECT_EQ(w.StatusPanel(3)->text(), u"=> 10.0.0.1:22425 ....."_s);
    EXPECT_TRUE(c.ButtonX->isVisibleTo(&w));
    EXPECT_FALSE(c.ButtonUkoncitApp->isVisibleTo(&w));
    Q_EMIT Link.ExitButtonDue();
    EXPECT_TRUE(c.ButtonUkoncitApp->isVisibleTo(&w));

    // A connected state hides both exit buttons, including one that ExitButtonDue had shown.
    Q_EMIT Link.StavClientaChanged(scConnect, u"10.0.0.1:22425"_s);
    EXPECT_EQ(w.StatusPanel(3)->text(), u"10.0.0.1:22425"_s);
    EXPECT_FALSE(c.ButtonX->isVisibleTo(&w));
    EXPECT_FALSE(c.ButtonUkoncitApp->isVisibleTo(&w));
}

TEST_F(WindowTest, ServerTextsRejectionAndErrorsReachTheOperator)
{
    TVirodi32Form& w = Make();
    // The texts are set on the link before the signal; the window reads them only when
    // ServerTextsChanged arrives.
    Link.ServerTexts.FMsg_KonecKlient = u"Ende"_s;
    Link.ServerTexts.FMsg_OK = u"Ano"_s;
    Link.ServerTexts.FMsg_Zpet = u"Zurück"_s;
    Q_EMIT Link.ServerTextsChanged();
    EXPECT_EQ(w.Controls().ButtonUkoncitApp->text(), u"Ende"_s);
    EXPECT_EQ(Child<QPushButton>(u"ButtonExitPassOK"_s)->text(), u"Ano"_s);
    EXPECT_EQ(Child<QPushButton>(u"ButtonExitPassZpet"_s)->text(), u"Zurück"_s);

    const QLabel* label = Child<QLabel>(u"LabelNepodporovanyZODozuzo"_s);
    EXPECT_FALSE(label->isVisibleTo(&w));
    Q_EMIT Link.ServerRejected();
    EXPECT_TRUE(label->isVisibleTo(&w));
    EXPECT_EQ(label->text(), u"Pro komunikaci je požadována verze jádra DUDiduzuv 5.0 nebo vyšší."_s);
    // The rejection label covers the form panel's whole rectangle.
    EXPECT_EQ(label->geometry(), w.PanelForm()->rect());

    Q_EMIT Link.ErrorOccurred(u"Soubor nelze uložit"_s);
    // The fixture's ShowError records the text instead of showing a box.
    EXPECT_EQ(Errors, QStringList({u"Soubor nelze uložit"_s}));
}

// A message refused for its size leaves the terminal connected: the status
// bar says why the form or file the server sent never comes, until the
// connection's state has something new to say.
TEST_F(WindowTest, RefusedMessageIsToldInTheStatusBar)
{
    TVirodi32Form& w = Make();
    Q_EMIT Link.StavClientaChanged(scConnect, u"10.0.0.5:22425"_s);
    EXPECT_EQ(w.StatusPanel(3)->text(), u"10.0.0.5:22425"_s);
    const QString refused = u"Odmítnuta zpráva 300 MB, nejvýše 256 MB"_s;
    // The refusal text replaces the connection text in panel 3 and stays until the next state
    // change writes over it.
    Q_EMIT Link.MessageRefused(refused);
    EXPECT_EQ(w.StatusPanel(3)->text(), refused);
    Q_EMIT Link.StavClientaChanged(scDisconnect, u"=> 10.0.0.5:22425 ....."_s);
    EXPECT_EQ(w.StatusPanel(3)->text(), u"=> 10.0.0.5:22425 ....."_s);
}

TEST_F(WindowTest, ErrorBoxOfTheWindowDoesNotWaitForTheOperator)
{
    ShowError = nullptr;
    TVirodi32Form& w = Make();
    // The box is found below by its object name, ErrorMessageBox.
    Q_EMIT Link.ErrorOccurred(u"Soubor nelze otevřít"_s); // returns: no event loop of its own
    auto* box = w.findChild<QMessageBox*>(u"ErrorMessageBox"_s);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->text(), u"Soubor nelze otevřít"_s);
    // Accepting closes the box so it does not outlast the test's window.
    box->accept();
}

TEST_F(WindowTest, ServerFormSizeLaysTheWindowOutCentred)
{
    TVirodi32Form& w = Make();
    ShowActive();
    // The move to (5, 5) makes sure the expected position comes from centring and not from where
    // the window was.
    w.move(5, 5);
    Q_EMIT Link.ServerFormSize(300, 400);
    EXPECT_EQ(Link.FormSize, QSize(300, 400));
    EXPECT_EQ(w.ScrollBoxPanel()->ClientSize(), QSize(300, 400));
    // The fake monitor's work area is 1280x760 starting at y 40; for a frame of 320x480 the window
    // goes to x (1280-320)/2 = 480, y 40+(760-480)/2 = 180.
    EXPECT_EQ(w.pos(), QPoint((1280 - w.frameGeometry().width()) / 2, 40 + (760 - w.frameGeometry().height()) / 2));
}

TEST_F(WindowTest, ShownFormGivesItsColourAndEscAnswersIt)
{
    TVirodi32Form& w = Make();
    ShowActive();
    Link.Form->Barva = 0x0000FF; // red in the low byte
    Link.Form->EscToExit = true;
    Q_EMIT Link.ShowForm();
    // The value 0x0000FF comes out as QColor(255, 0, 0).
    EXPECT_EQ(w.PanelForm()->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(w.Actions().ActionEscToExit->isEnabled());

    Link.Calls.clear();
    // With EscToExit set, Esc sends form action -1.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Link.Calls, QStringList({u"SendFormAction -1"_s}));

    // From the camera panel Esc goes back to the form as "Zpět" does: the
    // camera panel closes without a picture and nothing is sent.
    Link.Calls.clear();
    // Activating the camera panel disables the form panel, so Esc is handled by the camera panel.
    w.ActivatePanel(w.PanelCamera());
    EXPECT_TRUE(w.CameraPanelEnabled());
    EXPECT_FALSE(w.FormPanelEnabled());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.FormPanelEnabled());
    EXPECT_FALSE(w.CameraPanelEnabled());
    EXPECT_EQ(Link.Calls, QStringList({u"CameraPanelClosed 0"_s}));
}

TEST_F(WindowTest, KeyboardButtonAndPasswordEditReachTheKeyboard)
{
    // The recorder replaces the real keyboard panels, so keyboard requests land in Link.Calls.
    MakeKeyboard = [this] { return std::make_unique<TVirtualKeyboardRecorder>(Link.Calls); };
    TClientSettings s = Settings();
    s.K_ExitPass = u"tajne"_s;
    TVirodi32Form& w = Make(s);
    ShowActive();
    // With K_ExitPass set, close() brings up the exit-password panel instead of closing the
    // window.
    w.close(); // the exit-password panel comes up
    Link.Calls.clear();
    QTest::mouseClick(w.Controls().SpeedButtonKeyboard, Qt::LeftButton);
    QTest::mouseDClick(Child<QWidget>(u"EditExitPassHeslo"_s), Qt::LeftButton);
    // The keyboard request names the edit by its object name.
    EXPECT_EQ(Link.Calls, QStringList({u"SpeedButtonKeyboardClick"_s, u"ShowVirtualKeyboard 1 EditExitPassHeslo"_s}));
}

TEST_F(WindowTest, EscDoesNothingOnAFormThatDoesNotAllowIt)
{
    TVirodi32Form& w = Make();
    ShowActive();
    // The recorder's form keeps its default EscToExit, which is false, so the Esc action stays
    // disabled.
    Q_EMIT Link.ShowForm(); // EscToExit false
    EXPECT_FALSE(w.Actions().ActionEscToExit->isEnabled());
    Link.Calls.clear();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(Link.Calls.isEmpty());
}

} // namespace
