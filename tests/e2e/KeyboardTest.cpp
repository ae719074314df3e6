// The on-screen keyboards on the whole terminal in full screen: the four
// modes with every caller (builds, answers, panel switches, the layout, the
// edit boxes' focus and double clicks, the keyboard button, the close
// buttons, clicks on the bare form), typing into the form and the
// exit-password box, and the placement kept over a restart.

#include "../ui/KeyboardTestUtil.h"
#include "TerminalFixture.h"
#include "common/TXvfbDisplay.h"

#include "client/TExitPassPanel.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "form/TTFButton.h"
#include "form/TTFEdit.h"
#include "form/TTFKeyboard.h"
#include "form/TTFMemo.h"
#include "ui/TKeyboardPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

using namespace KeyboardTest;

namespace {

constexpr int kText = 10;    // a text box
constexpr int kInteger = 11; // an integer box with AutoKeyboard
constexpr int kMemo = 12;
constexpr int kOK = 13;
constexpr int kKeypad = 14;

const char* KindName(TKeyboardKind aKind)
{
    static const char* const names[] = {"none", "full", "numeric"};
    return names[aKind];
}

// A full-screen terminal of 1280 x 800 in a keyboard mode, with its own
// user settings folder (the stored keyboard placement).
class Keyboard : public TerminalFixture
{
public:
    // For the table of events below.
    using TerminalFixture::Control;
    using TerminalFixture::Show;
    using TerminalFixture::Window;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(FSettingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FSettingsDir.path());
    }

    void StartIn(int aMode, const QString& aExitPass = QString())
    {
        TClientSettings s = Settings();
        s.K_VirtKlavesnice = aMode;
        s.K_FullScreen = true;
        s.K_ExitPass = aExitPass;
        Start(s);
    }

public:
    // The text box, the integer box (AutoKeyboard), a memo and an OK
    // button; with aKeypad also a keypad object.
    TTermForm& StandardForm(int aID, bool aKeypad = false)
    {
        TTermForm& f = NewForm(aID);
        Add<TTFEdit>(f, QRect(10, 20, 200, 24), kText, u"Jmeno"_s);
        Add<TTFEdit>(f, QRect(10, 60, 100, 24), kInteger, u"Pocet"_s, tvInteger)->AutoKeyboard = true;
        Add<TTFMemo>(f, QRect(10, 100, 200, 60), kMemo, u"Poznamka"_s);
        Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
        if (aKeypad) {
            Add<TTFKeyboard>(f, QRect(120, 170, 110, 100), kKeypad, u"Keypad"_s);
        }
        return f;
    }

    TKeyboardPanel* Panel(TKeyboardKind aKind) const
    {
        return Window->findChild<TKeyboardPanel*>(aKind == kkNumeric ? u"PanelKeyboardNum"_s : u"PanelKeyboard"_s);
    }
    // The panel on screen; at most one ever is.
    TKeyboardKind Shown() const
    {
        const bool full = Panel(kkFull)->isVisible();
        const bool numeric = Panel(kkNumeric)->isVisible();
        EXPECT_FALSE(full && numeric) << "both keyboards on screen";
        return full ? kkFull : numeric ? kkNumeric : kkNone;
    }

    QWidget* Edit(int aID) const { return Control(aID, fckEdit); }
    QWidget* Memo() const { return Control(kMemo, fckMemo); }
    void DoubleClick(QWidget* aControl) const
    {
        QTest::mouseDClick(aControl, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    void FocusOn(QWidget* aControl) const
    {
        aControl->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return aControl->hasFocus(); }, kWaitMs));
    }
    // The form panel where no control lies.
    void ClickBareForm() const
    {
        QWidget* panel = Builder().PanelForm();
        const QPoint bare(230, 240);
        ASSERT_EQ(panel->childAt(bare), nullptr);
        QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, bare);
    }
    TSystemControls& Controls() const { return Window->Controls(); }

private:
    QTemporaryDir FSettingsDir;
};

// --- The modes: (mode, event) -> the keyboard on screen ------------------------------------

struct ModeCase
{
    const char* Event;
    std::function<void(Keyboard&)> Do;
    // What is on screen afterwards in modes 0, 1, 2 and 3.
    TKeyboardKind Expected[4];
};

struct ModeParam
{
    int Mode;
    ModeCase Case;
};

void PrintTo(const ModeParam& aParam, std::ostream* os)
{
    *os << "mode " << aParam.Mode << ", " << aParam.Case.Event;
}

class KeyboardModes : public Keyboard, public ::testing::WithParamInterface<ModeParam>
{
};

// Every case starts on a shown form (which puts the focus into the text box)
// and does its event.
TEST_P(KeyboardModes, ShowTheRightKeyboard)
{
    const int mode = GetParam().Mode;
    StartIn(mode);
    Show(StandardForm(700));
    ASSERT_TRUE(Edit(kText)->hasFocus());
    GetParam().Case.Do(*this);
    QCoreApplication::processEvents();
    EXPECT_STREQ(KindName(Shown()), KindName(GetParam().Case.Expected[mode]));
}

const ModeCase kModeCases[] = {
    // Mode 2 shows the full keyboard at the panel switch; mode 3 for the
    // text box taking the focus, as the form has no keypad.
    {"form shown", [](Keyboard&) {}, {kkNone, kkNone, kkFull, kkFull}},
    // The button is there in modes 1 and 3 only, and toggles.
    {"keyboard button",
     [](Keyboard& t) {
         if (t.Controls().PanelBtnKeyboard->isVisible()) {
             QTest::mouseClick(t.Controls().SpeedButtonKeyboard, Qt::LeftButton);
         }
     },
     {kkNone, kkFull, kkFull, kkNone}},
    {"double click on the text box",
     [](Keyboard& t) { t.DoubleClick(t.Edit(kText)); },
     {kkNone, kkFull, kkFull, kkFull}},
    {"double click on the integer box",
     [](Keyboard& t) { t.DoubleClick(t.Edit(kInteger)); },
     {kkNone, kkNumeric, kkNumeric, kkNumeric}},
    {"focus into the integer box with AutoKeyboard",
     [](Keyboard& t) { t.FocusOn(t.Edit(kInteger)); },
     {kkNone, kkNumeric, kkNumeric, kkNumeric}},
    // Mode 3 replaces the text box's keyboard by the memo's.
    {"focus into the memo", [](Keyboard& t) { t.FocusOn(t.Memo()); }, {kkNone, kkNone, kkFull, kkFull}},
    {"double click on the memo", [](Keyboard& t) { t.DoubleClick(t.Memo()); }, {kkNone, kkFull, kkFull, kkFull}},
    {"keyboard for the text box, then an answer",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         t.Window->SendFormAction(kOK);
     },
     {kkNone, kkNone, kkFull, kkNone}},
    {"keyboard for the text box, then a click on the bare form",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         t.ClickBareForm();
     },
     {kkNone, kkNone, kkFull, kkNone}},
    // Mode 2 has no close buttons.
    {"keyboard for the text box, then its close button",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         if (QToolButton* close = t.Panel(kkFull)->CloseButton(); close->isVisible()) {
             QTest::mouseClick(close, Qt::LeftButton);
         }
     },
     {kkNone, kkNone, kkFull, kkNone}},
    // The keyboard opened for a control goes with the focus leaving it; the
    // free one of mode 2 stays.
    {"keyboard for the text box, then the focus to the OK button",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         t.FocusOn(t.Control(kOK, fckButton));
     },
     {kkNone, kkNone, kkNone, kkNone}},
    // The free keyboard of the keyboard button stays when the focus moves.
    {"the free keyboard, then the focus to the OK button",
     [](Keyboard& t) {
         QToolButton* button = t.Controls().SpeedButtonKeyboard;
         if (button->isVisible()) {
             QTest::mouseClick(button, Qt::LeftButton);
             if (t.Shown() == kkNone) {
                 QTest::mouseClick(button, Qt::LeftButton);
             }
         }
         t.FocusOn(t.Control(kOK, fckButton));
     },
     {kkNone, kkFull, kkFull, kkFull}},
    // A message box or the scanner emulator taking the focus for a while is
    // not the focus leaving the box.
    {"keyboard for the text box, then another window active",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         QWidget other;
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         other.close();
     },
     {kkNone, kkFull, kkFull, kkFull}},
    {"the camera panel",
     [](Keyboard& t) { t.Window->ActivatePanel(t.Window->PanelCamera()); },
     {kkNone, kkNone, kkNone, kkNone}},
    {"the next form",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kText));
         t.Show(t.StandardForm(701));
     },
     {kkNone, kkNone, kkFull, kkFull}},
    // In a window no keyboard ever shows, whatever the operator does.
    {"leaving full screen",
     [](Keyboard& t) {
         t.DoubleClick(t.Edit(kInteger));
         t.Controls().SpeedButtonNavratZFullScreenu->click();
         t.DoubleClick(t.Edit(kText));
         t.DoubleClick(t.Memo());
         t.Controls().SpeedButtonKeyboard->click();
     },
     {kkNone, kkNone, kkNone, kkNone}},
};

std::vector<ModeParam> AllModeCases()
{
    std::vector<ModeParam> params;
    for (int mode = 0; mode <= 3; ++mode) {
        for (const ModeCase& c : kModeCases) {
            params.push_back({mode, c});
        }
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Terminal, KeyboardModes, ::testing::ValuesIn(AllModeCases()), [](const auto& info) {
    std::string name = "mode" + std::to_string(info.param.Mode) + "_" + info.param.Case.Event;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
});

// --- Mode 2 and mode 3 through a working day's forms ---------------------------------------

// Always there: through answers and new forms, without close buttons and
// without the keyboard button; a double click on an integer box switches to
// the numeric pad, which goes with the focus until the next form.
TEST_F(Keyboard, ModeTwoStaysThroughFormChanges)
{
    StartIn(2);
    Show(StandardForm(700));
    EXPECT_EQ(Shown(), kkFull);
    EXPECT_FALSE(Panel(kkFull)->CloseButton()->isVisible());
    EXPECT_FALSE(Controls().PanelBtnKeyboard->isVisible());

    Window->SendFormAction(kOK);
    EXPECT_EQ(Shown(), kkFull) << "an answer";
    Show(StandardForm(701));
    EXPECT_EQ(Shown(), kkFull) << "the next form";

    DoubleClick(Edit(kInteger));
    EXPECT_EQ(Shown(), kkNumeric);
    EXPECT_FALSE(Panel(kkNumeric)->CloseButton()->isVisible());
    FocusOn(Edit(kText));
    EXPECT_EQ(Shown(), kkNone) << "the focus left the integer box";

    Show(StandardForm(702));
    EXPECT_EQ(Shown(), kkFull) << "the form panel activated again";
    Controls().SpeedButtonNavratZFullScreenu->click();
    EXPECT_EQ(Shown(), kkNone) << "in a window";
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->Actions().ActionShowFullScreen->trigger();
    EXPECT_EQ(Shown(), kkFull) << "full screen again";
}

// With a keypad on the form, mode 3 opens a keyboard only for a box with
// AutoKeyboard; without one, for every box, and the kind follows the box.
TEST_F(Keyboard, ModeThreeLeavesFormsWithAKeypadToTheKeypad)
{
    StartIn(3);
    Show(StandardForm(710, true));
    ASSERT_TRUE(Edit(kText)->hasFocus());
    EXPECT_EQ(Shown(), kkNone);
    FocusOn(Memo());
    EXPECT_EQ(Shown(), kkNone);
    FocusOn(Edit(kInteger));
    EXPECT_EQ(Shown(), kkNumeric) << "AutoKeyboard still counts";
    FocusOn(Edit(kText));
    EXPECT_EQ(Shown(), kkNone);

    Show(StandardForm(711));
    EXPECT_EQ(Shown(), kkFull);
    FocusOn(Edit(kInteger));
    EXPECT_EQ(Shown(), kkNumeric);
    // From the numeric box to the text box: the full keyboard, beside it.
    FocusOn(Edit(kText));
    EXPECT_EQ(Shown(), kkFull);
    const QRect box(Edit(kText)->mapTo(Controls().ClientArea, QPoint(0, 0)), Edit(kText)->size());
    EXPECT_EQ(Panel(kkFull)->y(), box.bottom() + 1 + 10);
}

// Beside the box it serves, in the window's client coordinates: below it, the
// numeric pad aligned with its left edge and the full keyboard centred on it.
TEST_F(Keyboard, PlacedBesideTheBox)
{
    StartIn(1);
    Show(StandardForm(720));
    for (const int id : {kInteger, kText}) {
        QWidget* edit = Edit(id);
        DoubleClick(edit);
        const QRect box(edit->mapTo(Controls().ClientArea, QPoint(0, 0)), edit->size());
        const TKeyboardPanel* panel = Panel(id == kInteger ? kkNumeric : kkFull);
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->y(), box.y() + box.height() + 10) << id;
        const int left = id == kInteger ? box.x() : std::max(0, box.x() + box.width() / 2 - panel->width() / 2);
        EXPECT_EQ(panel->x(), left) << id;
        EXPECT_FALSE(panel->geometry().intersects(box));
    }
}

// --- Typing into the form ---------------------------------------------------------------

// Digits on the numeric pad and the pad's Enter: the form's default button
// answers with what was typed.
TEST_F(Keyboard, TypedDigitsAndEnterAnswerTheForm)
{
    StartIn(1);
    TTermForm& f = StandardForm(730);
    f.getButtonID(kOK)->Default = true;
    Show(f);
    DoubleClick(Edit(kInteger));
    TTouchKeyboard& pad = *Panel(kkNumeric)->NumberKeys();
    for (const QString& key : {u"4"_s, u"2"_s, u","_s, u"5"_s}) {
        Tap(pad, key);
    }
    EXPECT_TRUE(Edit(kInteger)->hasFocus());
    Tap(pad, tkEnter);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.getEditID(kInteger)->Text(), u"42,5"_s);
}

// Enter on an edit box with EnterAsTab moves on to the next box, as the
// hardware Enter does, and answers nothing; the keyboard follows the focus.
TEST_F(Keyboard, EnterOnAnEnterAsTabBoxMovesOn)
{
    StartIn(1);
    TTermForm& f = NewForm(740);
    auto* first = Add<TTFEdit>(f, QRect(10, 20, 200, 24), 20, u"Prvni"_s);
    first->EnterAsTab = true;
    first->AutoKeyboard = true;
    Add<TTFEdit>(f, QRect(10, 120, 200, 24), 21, u"Druhy"_s)->AutoKeyboard = true;
    Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s)->Default = true;
    Show(f);
    ASSERT_TRUE(Edit(20)->hasFocus());
    ASSERT_EQ(Shown(), kkFull);
    TypeText(*Panel(kkFull)->LetterKeys(), u"ab"_s);
    Tap(*Panel(kkFull)->LetterKeys(), tkEnter);
    EXPECT_TRUE(Edit(21)->hasFocus());
    EXPECT_EQ(Shown(), kkFull);
    const QRect second(Edit(21)->mapTo(Controls().ClientArea, QPoint(0, 0)), Edit(21)->size());
    EXPECT_EQ(Panel(kkFull)->y(), second.bottom() + 1 + 10) << "the keyboard moved to the second box";
    TypeText(*Panel(kkFull)->LetterKeys(), u"c"_s);
    EXPECT_EQ(AnswerCount(), 0);

    Window->SendFormAction(kOK);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.getEditID(20)->Text(), u"ab"_s);
    EXPECT_EQ(f.getEditID(21)->Text(), u"c"_s);
}

// The exit-password box: a double click opens the full keyboard, the password
// typed on it and its Enter close the program; a click on the bare panel
// hides the keyboard.
TEST_F(Keyboard, ExitPasswordTypedOnTheKeyboard)
{
    StartIn(1, u"7a9"_s);
    Show(StandardForm(750));
    Window->close();
    TExitPassPanel* panel = Window->PanelExitPass();
    ASSERT_TRUE(panel->isVisible());
    QLineEdit* heslo = panel->EditExitPassHeslo();
    ASSERT_TRUE(heslo->hasFocus());

    DoubleClick(heslo);
    ASSERT_EQ(Shown(), kkFull) << "the exit-password box is no numeric form box";
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Shown(), kkNone);

    DoubleClick(heslo);
    TTouchKeyboard& keys = *Panel(kkFull)->LetterKeys();
    TypeText(keys, u"7a9"_s);
    EXPECT_EQ(panel->Heslo(), u"7a9"_s);
    EXPECT_TRUE(heslo->hasFocus());
    Tap(keys, tkEnter);
    EXPECT_TRUE(Window->UkonceniAplikace());
}

// --- The placement over a restart ----------------------------------------------------------

// The operator's size and place of the full keyboard come back after a
// restart.
TEST_F(Keyboard, PlacementSurvivesARestart)
{
    StartIn(1);
    QTest::mouseClick(Controls().SpeedButtonKeyboard, Qt::LeftButton);
    TKeyboardPanel* panel = Panel(kkFull);
    ASSERT_EQ(panel->geometry(), QRect(267, 580, 746, 220)) << "the default: at the bottom, centred";

    QTest::mousePress(panel->SizeButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(panel->SizeButton(), QPoint(50, -40));
    QTest::mouseRelease(panel->SizeButton(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mousePress(panel->MoveButton(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseMove(panel->MoveButton(), QPoint(-80, -10));
    QTest::mouseRelease(panel->MoveButton(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    const QRect placed(167, 510, 786, 270);
    ASSERT_EQ(panel->geometry(), placed);

    TClientSettings s = Settings();
    s.K_VirtKlavesnice = 1;
    s.K_FullScreen = true;
    s.K_Port = Peer.Port();
    Window.reset();
    Session.reset();
    const QSettings stored(u"Borvek"_s, u"ZRVirodi32"_s);
    EXPECT_EQ(stored.value(u"Keyboard/Left"_s).toString(), u"167"_s);

    OpenWindow(s);
    QTest::mouseClick(Controls().SpeedButtonKeyboard, Qt::LeftButton);
    EXPECT_EQ(Panel(kkFull)->geometry(), placed);
}

// --- Under a real X server --------------------------------------------------------------

// Real pointer clicks (xdotool) on the full-screen terminal: a double click on
// the integer box brings the numeric pad, its keys type into the box without
// taking the focus or the window's activation, and its Enter answers.
TEST_F(Keyboard, TypesWithRealClicksUnderX)
{
    if (TXvfbDisplay::RerunCurrentTestUnderX()) {
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    StartIn(1);
    TTermForm& f = StandardForm(760);
    f.getButtonID(kOK)->Default = true;
    Show(f);
    const auto clickAt = [](QPoint aGlobal, int aClicks = 1) {
        TXvfbDisplay::XdoHere({u"mousemove"_s, QString::number(aGlobal.x()), QString::number(aGlobal.y()), u"click"_s,
                               u"--repeat"_s, QString::number(aClicks), u"1"_s});
    };
    QWidget* integer = Edit(kInteger);
    clickAt(integer->mapToGlobal(QPoint(5, 5)), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown() == kkNumeric; }, kWaitMs));
    TTouchKeyboard& pad = *Panel(kkNumeric)->NumberKeys();
    const auto tap = [&](const auto& aKey, const QString& aText) {
        clickAt(pad.mapToGlobal(Face(pad, aKey).Rect.center()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<QLineEdit*>(integer)->text() == aText; }, kWaitMs))
            << aText.toStdString();
    };
    tap(u"1"_s, u"1"_s);
    tap(u"7"_s, u"17"_s);
    tap(u"7"_s, u"177"_s);
    EXPECT_TRUE(integer->hasFocus());
    EXPECT_TRUE(Window->isActiveWindow());
    clickAt(pad.mapToGlobal(Face(pad, tkEnter).Rect.center()));
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.getEditID(kInteger)->Text(), u"177"_s);
}

} // namespace
