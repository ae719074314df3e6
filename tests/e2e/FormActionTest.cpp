// Answers of a shown form, from the operator's action to the term data the
// server reads: buttons, combo boxes, Esc, the camera button, the automatic
// refresh and the devices.

#include "TSerialDevicesFake.h"
#include "TerminalFixture.h"

#include "client/TViewActions.h"
#include "devices/TCameraCapture.h"
#include "devices/TSerialDevices.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormScrollBox.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The object IDs are the tags the tests find controls by, and the values compared with ExitObjID
// and AktivniObjID in the answers.
constexpr int kForm = 500;
constexpr int kEdit = 10;
constexpr int kMemo = 11;
constexpr int kCheck = 12;
constexpr int kCombo = 13;
constexpr int kOK = 20;
constexpr int kDalsi = 21;
constexpr int kKamera = 22;

} // namespace

class FormAction : public TerminalFixture
{
protected:
    // Every kind of input the operator fills in, and two buttons.
    TTermForm& InputForm(int aID = kForm)
    {
        // Tests keep the returned form. After NextAnswer(f), its fields hold what the server read,
        // and Show(f) sends it again as the next form.
        TTermForm& f = NewForm(aID);
        // The edit starts with "Jan". The first test selects it all before typing, so the answer
        // holds only what was typed.
        Add<TTFEdit>(f, QRect(10, 30, 200, 24), kEdit, u"Jmeno"_s)->SetText(u"Jan"_s);
        Add<TTFMemo>(f, QRect(10, 60, 200, 60), kMemo, u"Poznamka"_s);
        Add<TTFCheckBox>(f, QRect(10, 130, 200, 24), kCheck, u"Hotovo"_s, u"Hotovo"_s);
        auto* combo = Add<TTFComboBox>(f, QRect(10, 160, 200, 24), kCombo, u"Smena"_s);
        // Text is the first item, so a single Down in the combo test moves to "Odpolední".
        combo->Items = {u"Ranní"_s, u"Odpolední"_s, u"Noční"_s};
        combo->Text = u"Ranní"_s;
        Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
        Add<TTFButton>(f, QRect(130, 280, 100, 30), kDalsi, u"Dalsi"_s, u"Další"_s);
        return f;
    }

    QPushButton* Button(int aID) const { return Control<QPushButton>(aID, fckButton); }
};

TEST_F(FormAction, ButtonAnswersWithEveryInputValueAndTheFocusedObject)
{
    TTermForm& f = InputForm();
    Show(f);
    auto* edit = Control<QLineEdit>(kEdit, fckEdit);
    ASSERT_TRUE(edit);
    EXPECT_EQ(FocusedID(), kEdit) << "the first object that can take the focus has it";
    // Selecting first makes the typing replace "Jan" instead of appending to it.
    edit->selectAll();
    Type(edit, u"Novák"_s);
    auto* memo = Control<QPlainTextEdit>(kMemo, fckMemo);
    memo->setFocus();
    Type(memo, u"první"_s);
    // Return inside the memo starts a new line, which the answer carries as CR LF:
    // "první\r\ndruhá".
    QTest::keyClick(memo, Qt::Key_Return);
    Type(memo, u"druhá"_s);
    QTest::mouseClick(Control<TCheckboxEx>(kCheck, fckCheckBoxEx), Qt::LeftButton);

    // A button takes the focus with the click, as on the terminal's desktop.
    QTest::mouseClick(Button(kOK), Qt::LeftButton);
    // The click focused the button, so it is both the exit object and the active object.
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.ExitCode, 0);
    EXPECT_EQ(f.AktivniObjID, kOK);
    EXPECT_EQ(f.getEditID(kEdit)->Text(), u"Novák"_s);
    EXPECT_EQ(f.getMemoID(kMemo)->Text(), u"první\r\ndruhá"_s);
    EXPECT_TRUE(f.getCheckBoxID(kCheck)->Checked);
    EXPECT_EQ(f.getComboBoxID(kCombo)->Text, u"Ranní"_s);
    EXPECT_FALSE(Window->FormPanelEnabled()) << "the answered form waits for the next one";
}

TEST_F(FormAction, TwoQuickClicksSendOneAnswerForTheFirstButton)
{
    TTermForm& f = InputForm();
    f.EscToExit = true;
    Show(f);
    // The second click and the SendFormAction(-1) come after the form is already answered, so
    // neither is sent; NextAnswer reads only the OK answer.
    QPushButton* ok = Button(kOK);
    QPushButton* dalsi = Button(kDalsi);
    QTest::mouseClick(ok, Qt::LeftButton);
    QTest::mouseClick(dalsi, Qt::LeftButton);
    Window->SendFormAction(-1);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);

    // The stream is in order: the next answer is that of the next form.
    Show(f);
    // EscToExit was set above so that this Esc answers with -1. If the dropped second click had
    // queued anything, this read would get it instead, and AnswerCount would be 3.
    Press(Qt::Key_Escape);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -1);
    EXPECT_EQ(AnswerCount(), 2);
}

TEST_F(FormAction, ChoosingInAListComboWithEventOnChangeDataAnswersAtOnce)
{
    TTermForm& f = InputForm();
    // With EventOnChangeData set, a choice in the list answers at once, with the combo as the exit
    // object and the chosen item as its text.
    f.getComboBoxID(kCombo)->EventOnChangeData = true;
    Show(f);
    auto* combo = Control<QComboBox>(kCombo, fckComboBox);
    combo->setFocus();
    Press(Qt::Key_Down);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kCombo);
    EXPECT_EQ(f.AktivniObjID, kCombo);
    EXPECT_EQ(f.getComboBoxID(kCombo)->Text, u"Odpolední"_s);
}

TEST_F(FormAction, EscAnswersOnlyWhereTheFormAllowsIt)
{
    TTermForm& f = InputForm();
    Show(f);
    EXPECT_FALSE(Window->Actions().ActionEscToExit->isEnabled());
    // Without EscToExit the Esc action is disabled, so this press sends nothing, and the Dalsi
    // click is the first answer read.
    Press(Qt::Key_Escape);
    QTest::mouseClick(Button(kDalsi), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kDalsi) << "Esc sent nothing before";

    // The server shows it again with the focus where it wants it.
    f.EscToExit = true;
    // Setting AktivniObjID before Show is how the server places the focus. The Esc answer then
    // reports that object as active, with exit object -1.
    f.AktivniObjID = kEdit;
    Show(f);
    EXPECT_TRUE(Window->Actions().ActionEscToExit->isEnabled());
    EXPECT_EQ(FocusedID(), kEdit);
    Press(Qt::Key_Escape);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -1);
    EXPECT_EQ(f.AktivniObjID, kEdit);
}

TEST_F(FormAction, AnswerRecordsNoObjectWhenTheFocusIsOutsideTheFormPanel)
{
    // Each case moves the focus away from every form object: either nowhere, or onto the scroll
    // box that holds the panel. Both must answer with active object 0.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no focus at all", [] { QApplication::focusWidget()->clearFocus(); }},
        {"the form area around the panel", [this] { Window->ScrollBoxPanel()->setFocus(); }},
    };
    for (const auto& [name, moveFocus] : cases) {
        SCOPED_TRACE(name);
        TTermForm& f = InputForm();
        Show(f);
        ASSERT_EQ(FocusedID(), kEdit);
        moveFocus();
        // SendFormAction(0) answers as if exit object 0 were chosen, so both IDs in the answer are
        // expected to be 0.
        Window->SendFormAction(0);
        ASSERT_TRUE(NextAnswer(f));
        EXPECT_EQ(f.ExitObjID, 0);
        EXPECT_EQ(f.AktivniObjID, 0);
    }
}

TEST_F(FormAction, AutomaticRefreshAnswersItselfAndFreezesTheWindowUntilTheNextForm)
{
    TTermForm& f = InputForm();
    Show(f);
    EXPECT_FALSE(Presenter().AutoRefreshTimer().isActive()) << "interval 0: no timer";

    // An interval of 1 means seconds: the timer runs at 1000 ms, and its firing is the answer read
    // next, with exit object -5.
    f.AutoRefreshInterval = 1;
    Show(f);
    EXPECT_EQ(Presenter().AutoRefreshTimer().interval(), 1000);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -5);
    // After the refresh answer, updates stay off and the timer stays stopped until the next Show.
    // The following lines check that Show turns both back on.
    EXPECT_FALSE(Window->updatesEnabled()) << "the refreshed form replaces this one unseen";
    EXPECT_FALSE(Presenter().AutoRefreshTimer().isActive());

    Show(f);
    EXPECT_TRUE(Window->updatesEnabled());
    EXPECT_TRUE(Presenter().AutoRefreshTimer().isActive());
}

TEST_F(FormAction, LostConnectionShowsTheWindowFrozenByARefreshAgain)
{
    TTermForm& f = InputForm();
    f.AutoRefreshInterval = 1;
    Show(f);
    ASSERT_TRUE(NextAnswer(f));
    ASSERT_FALSE(Window->updatesEnabled());
    // The close reaches the terminal asynchronously, so the test polls until updates come back on,
    // waiting at most kWaitMs.
    Peer.CloseConnection();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window->updatesEnabled(); }, kWaitMs));
}

TEST_F(FormAction, CameraButtonOpensThePanelWithoutAnswerAndEscReturnsWithAFreshRefresh)
{
    TTermForm& f = InputForm();
    f.AutoRefreshInterval = 1;
    Add<TTFButton>(f, QRect(10, 240, 100, 30), kKamera, u"Foto"_s, u"Foto"_s)->SetCamera(true);
    Show(f);
    ASSERT_TRUE(Presenter().AutoRefreshTimer().isActive());

    QPushButton* kamera = Button(kKamera);
    // The camera click sends nothing. It stops the refresh timer, and it enables the Esc action so
    // the panel can be left even though the form does not allow Esc.
    QTest::mouseClick(kamera, Qt::LeftButton);
    EXPECT_TRUE(Window->CameraPanelEnabled());
    EXPECT_FALSE(Window->FormPanelEnabled());
    EXPECT_EQ(Presenter().Camera_AktivacniButton(), kamera);
    EXPECT_FALSE(Presenter().AutoRefreshTimer().isActive()) << "no refresh while the camera is up";
    EXPECT_TRUE(Window->Actions().ActionEscToExit->isEnabled());

    // Esc closes only the camera panel. The refresh restarts from zero and the Esc action is
    // disabled again, as the form asks.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Window->FormPanelEnabled());
    EXPECT_FALSE(Window->CameraPanelEnabled());
    EXPECT_TRUE(Presenter().AutoRefreshTimer().isActive()) << "back on the form the refresh starts afresh";
    EXPECT_FALSE(Window->Actions().ActionEscToExit->isEnabled()) << "the form itself does not allow Esc";

    // Nothing was sent for the camera: the first answer is the refresh.
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -5);
}

TEST_F(FormAction, DevicesAnswerOnlyFormsThatAskForThem)
{
    // Ask sets the form flag that accepts the device, and Input feeds the window. The other fields
    // are the expected answer: exit object -2 for a scan, -4 for a chip, -6 for device data.
    struct TCase
    {
        const char* Name;
        std::function<void(TTermForm&)> Ask;
        std::function<void(TVirodi32Form&)> Input;
        int ExitObjID;
        TScannerDataType Typ;
        QString ScannerData;
        QString ExitParam;
    };
    const std::vector<TCase> cases{
        {"scan", [](TTermForm& f) { f.Scanner = true; },
         [](TVirodi32Form& w) { w.ScannerInput(sdtEAN13, u"8594001234567"_s); }, -2, sdtEAN13, u"8594001234567"_s,
         QString()},
        {"chip", [](TTermForm& f) { f.UserChip = true; }, [](TVirodi32Form& w) { w.UserChipInput(u"00A1B2"_s); }, -4,
         sdtNic, u"00A1B2"_s, QString()},
        {"data device, low 8 bits of each character in hexadecimal", [](TTermForm& f) { f.ComData = true; },
         [](TVirodi32Form& w) { w.ComDataInput(u"AB\r\u0141"_s); }, -6, sdtNic, QString(), u"41420D41"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTermForm& f = InputForm();
        Show(f);
        // Each case feeds the input three times: before the flag is set, once to answer, and once
        // after the answer. AnswerCount equal to the number of cases shows that only the middle
        // input was sent.
        c.Input(*Window); // the form does not ask for the device: dropped
        c.Ask(f);
        Show(f);
        c.Input(*Window);
        c.Input(*Window); // the form is answered already: dropped
        ASSERT_TRUE(NextAnswer(f));
        EXPECT_EQ(f.ExitObjID, c.ExitObjID);
        EXPECT_EQ(f.ScannerDataType, c.Typ);
        EXPECT_EQ(f.ScannerData, c.ScannerData);
        EXPECT_EQ(f.ExitParam, c.ExitParam);
        // No one moved the focus, so the first edit, focused by Show, is reported as active for
        // every device.
        EXPECT_EQ(f.AktivniObjID, kEdit);
    }
    EXPECT_EQ(AnswerCount(), int(cases.size()));
}

TEST_F(FormAction, AnswerMadeWhileAnotherWindowIsInFrontKeepsTheFormsFocus)
{
    TTermForm& f = InputForm();
    f.ComData = true;
    Show(f);
    Control<QPlainTextEdit>(kMemo, fckMemo)->setFocus();
    // Another top-level window takes the activation. The device answer must still name the memo,
    // which holds the focus inside the form's window.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Window->ComDataInput(u"1"_s);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -6);
    EXPECT_EQ(f.AktivniObjID, kMemo);
}

namespace {

// A camera panel the test drives: it records the captures it is asked for.
class TCameraFake final : public TCameraCapture
{
public:
    // Started records the button each capture was started from. The tests emit Cancelled and
    // PictureConfirmed on the fake directly.
    void StartCapture(QWidget* aActivatingButton) override { Started << aActivatingButton; }
    QList<QWidget*> Started;
};

} // namespace

// The devices and the camera panel as the window wires them: what they read
// or confirm reaches the form, and only a form that waits for it.
class FormActionDevices : public FormAction
{
protected:
    void SetUp() override
    {
        // The factories are set in Services before FormAction::SetUp runs. Each one hands
        // ownership of what it makes to its caller and keeps only a raw pointer, so the tests can
        // reach the fake.
        Services.MakeCamera = [this](QWidget*) {
            auto camera = std::make_unique<TCameraFake>();
            Camera = camera.get();
            return camera;
        };
        Services.MakeSerialDevices = [this] {
            auto devices = std::make_unique<TSerialDevicesFake>();
            Devices = devices.get();
            return devices;
        };
        FormAction::SetUp();
    }

    // Both stay null until their factory is called; the tests use them only after Show.
    TCameraFake* Camera = nullptr;
    TSerialDevicesFake* Devices = nullptr;
};

TEST_F(FormActionDevices, ConfirmedPictureAnswersWithTheCameraButtonFocused)
{
    TTermForm& f = InputForm();
    Add<TTFButton>(f, QRect(10, 240, 100, 30), kKamera, u"Foto"_s, u"Foto"_s)->SetCamera(true);
    Show(f);
    QPushButton* kamera = Button(kKamera);

    // Back without a picture: nothing is sent, the button has the focus again.
    QTest::mouseClick(kamera, Qt::LeftButton);
    ASSERT_EQ(Camera->Started, QList<QWidget*>({kamera}));
    ASSERT_TRUE(Window->CameraPanelEnabled());
    // A cancelled capture sends nothing. The form panel comes back with the camera button focused,
    // and AnswerCount of 1 at the end confirms that nothing was sent.
    Q_EMIT Camera->Cancelled();
    EXPECT_TRUE(Window->FormPanelEnabled());
    EXPECT_EQ(FocusedID(), kKamera);

    QTest::mouseClick(kamera, Qt::LeftButton);
    ASSERT_EQ(Camera->Started.size(), 2);
    // The confirmed picture answers with exit object -3, the picture text as ExitParam, and the
    // camera button as the active object.
    Q_EMIT Camera->PictureConfirmed(u"FFD8FFD9"_s);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -3);
    EXPECT_EQ(f.ExitParam, u"FFD8FFD9"_s);
    EXPECT_EQ(f.AktivniObjID, kKamera);
    EXPECT_EQ(AnswerCount(), 1);
    EXPECT_FALSE(Window->FormPanelEnabled());
}

TEST_F(FormActionDevices, WhatTheDevicesReadAnswersAFormThatWaitsForIt)
{
    TTermForm& f = InputForm();
    f.Scanner = true;
    f.ComData = true;
    Show(f);
    // EmulatorEnabled follows the form's Scanner flag. After the scan answers the form it is off,
    // as the check after the emits shows.
    EXPECT_TRUE(Devices->EmulatorEnabled) << "a form that takes scans lets the emulator send";

    // Only the scan counts here: the chip is not taken by this form, and the data arrives after
    // the scan has answered.
    Q_EMIT Devices->UserChipReceived(u"00A1B2"_s); // the form does not take chips: dropped
    Q_EMIT Devices->ScanReceived(sdtQRCODE, u"P-1234"_s);
    Q_EMIT Devices->ComDataReceived(u"7"_s); // answered already: dropped
    EXPECT_FALSE(Devices->EmulatorEnabled);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -2);
    EXPECT_EQ(f.ScannerDataType, sdtQRCODE);
    EXPECT_EQ(f.ScannerData, u"P-1234"_s);

    Show(f);
    Q_EMIT Devices->ComDataReceived(u"7"_s);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -6);
    // "7" is 0x37, so the device data answers as "37".
    EXPECT_EQ(f.ExitParam, u"37"_s);
    EXPECT_EQ(AnswerCount(), 2);
}
