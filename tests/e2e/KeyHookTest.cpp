// Keys that answer a form (hot keys, Enter on a list) and Enter that moves
// on as Tab, pressed at the terminal's focused control.

#include "TerminalFixture.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFHotKey.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Hot keys (Windows virtual-key codes).
constexpr int kVkF5 = 116;
constexpr int kVkF6 = 117;
constexpr int kVkEsc = 27;
// 53 is the code of the main-row digit 5, which equals its character code; the cases expect keypad
// 5 to map to it as well.
constexpr int kVk5 = 53;

// The script as a server writes it, with the object aID disabled: servers
// send disabled hot-key objects too, though this model's writer leaves them out.
QString Disabled(TTermForm& aForm, int aID)
{
    // Builds the form's script into an in-memory INI and edits only that copy, so the model object
    // in aForm stays enabled and only the sent script carries the disabled flag.
    TStrIniFile ini;
    aForm.GenerujScriptINI(ini, QString(), QString());
    // Object sections are numbered from 1 and read until the first number with no section, so a
    // gap in the numbering would end the walk early.
    for (int n = 1; ini.SectionExists(TTFObject::SectionName(QString(), n)); ++n) {
        const QString section = TTFObject::SectionName(QString(), n);
        // Every section whose ID matches is disabled, not just the first, so duplicates of aID
        // would all be switched off.
        if (ini.ReadInteger(section, u"ID"_s, 0) == aID) {
            ini.WriteBool(section, u"Enabled"_s, false);
        }
    }
    return ini.GetString();
}

} // namespace

class KeyHook : public TerminalFixture
{
};

TEST_F(KeyHook, HotKeysAnswerWithTheFirstMatchingObjectAndOnlyWithoutShiftCtrlAlt)
{
    constexpr int kKlavesnice = 30; // a keyboard button: hidden, F5
    constexpr int kZakazany = 31;   // a disabled button, F6
    constexpr int kHotKeyF6 = 32;
    constexpr int kHotKey5 = 33; // disabled, the digit 5
    constexpr int kZpet = 34;    // Esc
    constexpr int kEdit = 35;

    TTermForm& f = NewForm(600);
    // Esc gets a form-level answer here too, so the Esc case can show that the button's hot key is
    // taken before the form's own Esc.
    f.EscToExit = true;
    Add<TTFEdit>(f, QRect(10, 30, 200, 24), kEdit, u"Pocet"_s);
    auto* klavesnice = Add<TTFButton>(f, QRect(10, 60, 100, 30), kKlavesnice, u"Klavesnice"_s, u"[::::]"_s);
    klavesnice->SetKeyboard(true);
    klavesnice->HotKey = kVkF5;
    auto* zakazany = Add<TTFButton>(f, QRect(10, 100, 100, 30), kZakazany, u"Zakazany"_s, u"F6"_s);
    zakazany->HotKey = kVkF6;
    zakazany->Enabled = false;
    new TTFHotKey(&f, kHotKeyF6, u"HotKeyF6"_s, kVkF6);
    new TTFHotKey(&f, kHotKey5, u"HotKey5"_s, kVk5);
    Add<TTFButton>(f, QRect(10, 140, 100, 30), kZpet, u"Zpet"_s, u"Zpět"_s)->HotKey = kVkEsc;
    // Built once after every object is added; each case shows this same text again, so each case
    // starts from a fresh form with the focus in the edit box.
    const QString script = Disabled(f, kHotKey5);

    struct TCase
    {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int ExitObjID; // 0: the key answered nothing
    };
    const TCase cases[] = {
        {"F5 presses a button hidden as the keyboard's", Qt::Key_F5, Qt::NoModifier, kKlavesnice},
        {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, 0},
        {"Ctrl+F5", Qt::Key_F5, Qt::ControlModifier, 0},
        {"Alt+F5", Qt::Key_F5, Qt::AltModifier, 0},
        {"a disabled button is skipped, a later hot-key object wins", Qt::Key_F6, Qt::NoModifier, kHotKeyF6},
        {"keypad 5 is the digit 5, and a disabled hot-key object answers", Qt::Key_5, Qt::KeypadModifier, kHotKey5},
        {"the digit 5 in an edit box", Qt::Key_5, Qt::NoModifier, kHotKey5},
        {"Esc as a hot key goes before the form's Esc", Qt::Key_Escape, Qt::NoModifier, kZpet},
        {"a key without a hot key", Qt::Key_F7, Qt::NoModifier, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShowScript(script, f.ID);
        ASSERT_EQ(FocusedID(), kEdit);
        Press(c.Key, c.Modifiers);
        // A key that answers nothing still leaves exactly one answer to read, with ExitObjID 0; a
        // key that answered already sent its answer, and this call adds none.
        Window->SendFormAction(0); // dropped when the key answered
        ASSERT_TRUE(NextAnswer(f));
        EXPECT_EQ(f.ExitObjID, c.ExitObjID);
        // The focus stays on the edit box whichever key was pressed, so every answer names the
        // edit box as active.
        EXPECT_EQ(f.AktivniObjID, kEdit);
        EXPECT_EQ(f.getEditID(kEdit)->Text(), QString()) << "a hot key never reaches the edit box";
    }
}

TEST_F(KeyHook, HotKeyOfAButtonARefreshDisabledAnswersNoMore)
{
    TTermForm& f = NewForm(610);
    auto* button = Add<TTFButton>(f, QRect(10, 60, 100, 30), 30, u"Tisk"_s, u"Tisk"_s);
    button->HotKey = kVkF5;
    Show(f);
    // The model is disabled first, and the refresh then sends its script, which carries that state
    // to the window.
    button->Enabled = false;
    Peer.Send(mtRefreshForm, Script(f));
    // The refresh arrives asynchronously; pressing F5 before the widget is disabled could still
    // reach the enabled button and make the test pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Control(30, fckButton)->isEnabled(); }, kWaitMs));

    Press(Qt::Key_F5);
    Window->SendFormAction(0);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, 0);
}

TEST_F(KeyHook, EnterOnAListAnswersWhenItsBrowserAnswersDoubleClicks)
{
    constexpr int kSeznam = 40;
    constexpr int kBezDvojkliku = 41;
    TTermForm& f = NewForm(620);
    for (const int id : {kSeznam, kBezDvojkliku}) {
        // The lists stack 120 pixels apart: ID 40 at y 30 and ID 41 at y 150, each 110 high, so
        // they never overlap.
        auto* browser = Add<TTFBrowser>(f, QRect(10, 30 + (id - kSeznam) * 120, 220, 110), id, u"Seznam%1"_s.arg(id));
        // Only the first list answers double clicks; the second has the same rows and differs in
        // nothing else.
        browser->DoubleClick = id == kSeznam;
        browser->AddColumn(u"Kod"_s, u"Kód"_s, 100);
        for (int row = 0; row < 5; ++row) {
            browser->AddItem()->WriteData(0, u"R%1"_s.arg(row));
        }
    }

    struct TCase
    {
        const char* Name;
        int List;
        Qt::KeyboardModifiers Modifiers;
        bool Answers;
    };
    const TCase cases[] = {
        {"Enter", kSeznam, Qt::NoModifier, true},
        {"Ctrl+Enter", kSeznam, Qt::ControlModifier, true},
        {"Shift+Enter", kSeznam, Qt::ShiftModifier, false},
        {"Alt+Enter", kSeznam, Qt::AltModifier, false},
        {"Enter on a list whose browser ignores double clicks", kBezDvojkliku, Qt::NoModifier, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The form is shown again for every case, since an Enter that answered leaves the previous
        // showing used up.
        Show(f);
        Control(c.List, fckListView)->setFocus();
        Press(Qt::Key_Return, c.Modifiers);
        Window->SendFormAction(0);
        ASSERT_TRUE(NextAnswer(f));
        // An answering Enter names the list itself as the exit object; any other case falls
        // through to the SendFormAction answer, which carries 0.
        EXPECT_EQ(f.ExitObjID, c.Answers ? c.List : 0);
        EXPECT_EQ(f.AktivniObjID, c.List);
    }
}

TEST_F(KeyHook, EnterMovesOnAsTabFromEditBoxesAndClosedCombosThatAskForIt)
{
    constexpr int kTab = 50;
    constexpr int kCombo = 51;
    constexpr int kBezTab = 52;
    constexpr int kOK = 53; // the default button
    TTermForm& f = NewForm(630);
    Add<TTFEdit>(f, QRect(10, 30, 200, 24), kTab, u"Tab"_s)->EnterAsTab = true;
    auto* combo = Add<TTFComboBox>(f, QRect(10, 60, 200, 24), kCombo, u"Combo"_s);
    combo->Items = {u"A"_s, u"B"_s};
    combo->EnterAsTab = true;
    Add<TTFEdit>(f, QRect(10, 90, 200, 24), kBezTab, u"BezTab"_s);
    Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s)->Default = true;
    Show(f);

    ASSERT_EQ(FocusedID(), kTab);
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedID(), kCombo);
    // The keypad's Enter, sent with the keypad modifier, moves on from the combo exactly as the
    // main Return does.
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FocusedID(), kBezTab);
    EXPECT_TRUE(Window->FormPanelEnabled()) << "Enter as Tab sends nothing";

    // With its list open, Enter picks the entry and the focus stays.
    auto* box = Control<QComboBox>(kCombo, fckComboBox);
    box->setFocus();
    box->showPopup();
    // showPopup may open the list asynchronously, so the keys wait until the view is visible, or
    // Down would go to the closed combo instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->isVisible(); }, kWaitMs));
    Press(Qt::Key_Down);
    // The open list takes this Return to choose its entry; it does not reach the EnterAsTab
    // handling or the form.
    Press(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box->view()->isVisible(); }, kWaitMs));
    EXPECT_EQ(FocusedID(), kCombo);
    EXPECT_EQ(box->currentText(), u"B"_s);
    EXPECT_TRUE(Window->FormPanelEnabled());

    // Without EnterAsTab, Enter reaches the form: its default button answers.
    Control(kBezTab, fckEdit)->setFocus();
    // The third box has no EnterAsTab, so Return falls through to the form and the default OK
    // button answers.
    Press(Qt::Key_Return);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.AktivniObjID, kBezTab);
    // The entry B chosen in the open list earlier is carried in this answer, so picking it did not
    // lose the value.
    EXPECT_EQ(f.getComboBoxID(kCombo)->Text, u"B"_s);
}
