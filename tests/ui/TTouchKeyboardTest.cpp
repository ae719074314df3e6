#include "ui/TTouchKeyboard.h"

#include "KeyboardTestUtil.h"
#include "UiTestUtil.h"
#include "common/TXvfbDisplay.h"

#include "ui/TKeyboardPanel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace KeyboardTest;

namespace {

// The keys a control received, as the control saw them.
struct TSeenKey
{
    QEvent::Type Type;
    int Key;
    QString Text;
    Qt::KeyboardModifiers Modifiers;
    bool AutoRepeat;

    bool operator==(const TSeenKey&) const = default;
};

class KeyRecorder final : public QObject
{
public:
    QList<TSeenKey> Keys;

protected:
    bool eventFilter(QObject*, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::KeyPress || aEvent->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(aEvent);
            Keys.append({aEvent->type(), key->key(), key->text(), key->modifiers(), key->isAutoRepeat()});
        }
        return false;
    }
};

// A window of a terminal with three kinds of text control and the full
// keyboard panel floating below them, shown and active.
class TouchKeyboardTest : public ::testing::Test
{
public:
    QWidget Window;
    QLineEdit* Edit = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QComboBox* Combo = nullptr;
    TKeyboardPanel* Panel = nullptr;
    QAction* Esc = nullptr;

    void SetUp() override
    {
        Window.resize(1000, 520);
        Edit = new QLineEdit(&Window);
        Edit->setGeometry(10, 10, 200, 30);
        Memo = new QPlainTextEdit(&Window);
        Memo->setGeometry(10, 50, 200, 80);
        Memo->setTabChangesFocus(true);
        Combo = new QComboBox(&Window);
        Combo->setEditable(true);
        Combo->setGeometry(10, 140, 200, 30);
        // The form's Esc answer is an action of the window with the short-cut Esc.
        Esc = new QAction(&Window);
        Esc->setShortcut(Qt::Key_Escape);
        Window.addAction(Esc);
        Panel = new TKeyboardPanel(kkFull, &Window);
        Panel->move(0, 290);
        Panel->show();
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

protected:
    TTouchKeyboard& Letters() { return *Panel->LetterKeys(); }
    TTouchKeyboard& Numbers() { return *Panel->NumberKeys(); }

    void FocusOn(QWidget* aControl)
    {
        aControl->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return aControl->hasFocus(); }));
    }
};

struct TargetCase
{
    const char* Name;
    std::function<QWidget*(TouchKeyboardTest&)> Control;
    std::function<QString(TouchKeyboardTest&)> Text;
};

void PrintTo(const TargetCase& aCase, std::ostream* os)
{
    *os << aCase.Name;
}

class TypingInto : public TouchKeyboardTest, public ::testing::WithParamInterface<TargetCase>
{
};

// Letters, digits, the space bar, a double tap and Backspace typed into each
// kind of control; the focus never leaves it.
TEST_P(TypingInto, TypesWhereTheFocusIs)
{
    QWidget* control = GetParam().Control(*this);
    FocusOn(control);
    for (const QString& key : {u"h"_s, u"e"_s}) {
        Tap(Letters(), key);
    }
    // Two quick taps on one key are two letters, not a double click.
    const QPoint l = Face(Letters(), u"l"_s).Rect.center();
    QTest::mouseClick(&Letters(), Qt::LeftButton, Qt::NoModifier, l);
    QTest::mouseDClick(&Letters(), Qt::LeftButton, Qt::NoModifier, l);
    QTest::mouseRelease(&Letters(), Qt::LeftButton, Qt::NoModifier, l);
    TypeText(Letters(), u"o x"_s);
    Tap(Letters(), tkBackspace);
    Tap(Numbers(), u"4"_s);
    Tap(Numbers(), u"2"_s);

    EXPECT_EQ(GetParam().Text(*this), u"hello 42"_s);
    EXPECT_EQ(QApplication::focusWidget(), control);
    EXPECT_TRUE(Window.isActiveWindow());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TypingInto,
                         ::testing::Values(TargetCase{"line_edit", [](TouchKeyboardTest& t) { return t.Edit; },
                                                      [](TouchKeyboardTest& t) { return t.Edit->text(); }},
                                           TargetCase{"plain_text_edit", [](TouchKeyboardTest& t) { return t.Memo; },
                                                      [](TouchKeyboardTest& t) { return t.Memo->toPlainText(); }},
                                           TargetCase{"editable_combo_box",
                                                      [](TouchKeyboardTest& t) { return t.Combo; },
                                                      [](TouchKeyboardTest& t) { return t.Combo->currentText(); }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TouchKeyboardTest, ShiftOnceCapsLockUntilReleased)
{
    FocusOn(Edit);
    Tap(Letters(), tkShift);
    EXPECT_TRUE(Face(Letters(), tkShift).Down) << "a latched Shift shows as held";
    Tap(Letters(), u"A"_s);
    Tap(Letters(), u"b"_s);
    EXPECT_FALSE(Letters().ShiftLatched());
    Tap(Letters(), tkCapsLock);
    // Caps Lock: capitals, digits and punctuation unchanged; Shift with it
    // gives a small letter and the shifted digit.
    Tap(Letters(), u"C"_s);
    Tap(Letters(), u"1"_s);
    Tap(Letters(), u"-"_s);
    Tap(Letters(), tkShift);
    Tap(Letters(), u"d"_s);
    Tap(Letters(), tkShift);
    Tap(Letters(), u"!"_s);
    Tap(Letters(), u"E"_s);
    EXPECT_TRUE(Face(Letters(), tkCapsLock).Down);
    Tap(Letters(), tkCapsLock);
    Tap(Letters(), u"f"_s);
    EXPECT_EQ(Edit->text(), u"AbC1-d!Ef"_s);
}

// The Czech layer gives the Czech top row and ú ů ť ď ň ó with capitals by
// Shift, and stays on until switched off.
TEST_F(TouchKeyboardTest, CzechLayerTypesCzechNames)
{
    FocusOn(Edit);
    EXPECT_TRUE(Face(Letters(), u"ě"_s).Rect.isEmpty());
    Tap(Letters(), tkCzech);
    EXPECT_TRUE(Face(Letters(), tkCzech).Down);
    for (const QString& name : {u"Šťastný"_s, u" Čermák"_s, u" Ďurič"_s, u" Růžena"_s, u" Úředníková"_s, u" Žofie"_s,
                                u" Ňadrová"_s, u" Ó ěř"_s}) {
        TypeText(Letters(), name);
    }
    EXPECT_TRUE(Letters().CzechLayer());
    // The digits come back with the standard layer.
    Tap(Letters(), tkCzech);
    Tap(Letters(), u"2"_s);
    EXPECT_EQ(Edit->text(), u"Šťastný Čermák Ďurič Růžena Úředníková Žofie Ňadrová Ó ěř2"_s);
    EXPECT_EQ(QApplication::focusWidget(), Edit);
}

// Each tap is a key press and a key release with the text, as a hardware
// keyboard sends them: Shift goes with the shifted key (press and release),
// the numeric pad's keys come from the numeric block.
TEST_F(TouchKeyboardTest, DeliversPressAndReleaseWithText)
{
    FocusOn(Edit);
    KeyRecorder seen;
    Edit->installEventFilter(&seen);
    Tap(Letters(), tkShift);
    Tap(Letters(), u"Q"_s);
    Tap(Letters(), u"1"_s);
    Tap(Numbers(), u"5"_s);
    Tap(Numbers(), u","_s);
    Tap(Letters(), tkLeft);
    Tap(Letters(), tkBackspace);
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const QList<TSeenKey> expected{
        {QEvent::KeyPress, Qt::Key_Q, u"Q"_s, Qt::ShiftModifier, false},
        {QEvent::KeyRelease, Qt::Key_Q, u"Q"_s, Qt::ShiftModifier, false},
        {QEvent::KeyPress, Qt::Key_1, u"1"_s, Qt::NoModifier, false},
        {QEvent::KeyRelease, Qt::Key_1, u"1"_s, Qt::NoModifier, false},
        {QEvent::KeyPress, Qt::Key_5, u"5"_s, pad, false},
        {QEvent::KeyRelease, Qt::Key_5, u"5"_s, pad, false},
        {QEvent::KeyPress, Qt::Key_Comma, u","_s, pad, false},
        {QEvent::KeyRelease, Qt::Key_Comma, u","_s, pad, false},
        {QEvent::KeyPress, Qt::Key_Left, QString(), Qt::NoModifier, false},
        {QEvent::KeyRelease, Qt::Key_Left, QString(), Qt::NoModifier, false},
        {QEvent::KeyPress, Qt::Key_Backspace, u"\b"_s, Qt::NoModifier, false},
        {QEvent::KeyRelease, Qt::Key_Backspace, u"\b"_s, Qt::NoModifier, false},
    };
    ASSERT_EQ(seen.Keys.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen.Keys[i], expected[i]) << "key event " << i;
    }
    EXPECT_EQ(Edit->text(), u"Q1,"_s);
}

// Enter, Tab and Esc act as keys do: Enter confirms the edit box, Tab and
// Shift+Tab move the focus, Esc reaches the window's Esc action.
TEST_F(TouchKeyboardTest, EnterTabAndEscActAsKeys)
{
    FocusOn(Edit);
    QSignalSpy returned(Edit, &QLineEdit::returnPressed);
    QSignalSpy escaped(Esc, &QAction::triggered);
    Tap(Letters(), tkEnter);
    EXPECT_EQ(returned.count(), 1);
    Tap(Numbers(), tkEnter);
    EXPECT_EQ(returned.count(), 2) << "the numeric block's Enter";

    Tap(Letters(), tkTab);
    EXPECT_EQ(QApplication::focusWidget(), Memo);
    Tap(Numbers(), tkTab);
    EXPECT_EQ(QApplication::focusWidget(), Combo);
    Tap(Letters(), tkShift);
    Tap(Letters(), tkTab);
    EXPECT_EQ(QApplication::focusWidget(), Memo);

    Tap(Letters(), tkEscape);
    EXPECT_EQ(escaped.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Memo);
}

// Backspace held deletes once at once, then repeats until the finger lifts.
TEST_F(TouchKeyboardTest, BackspaceRepeatsWhileHeld)
{
    FocusOn(Edit);
    Edit->setText(u"0123456789abcdefghij"_s);
    const QPoint backspace = Face(Letters(), tkBackspace).Rect.center();
    QTest::mousePress(&Letters(), Qt::LeftButton, Qt::NoModifier, backspace);
    EXPECT_EQ(Edit->text().size(), 19);
    EXPECT_TRUE(Face(Letters(), tkBackspace).Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit->text().size() <= 15; }, 5000));
    QTest::mouseRelease(&Letters(), Qt::LeftButton, Qt::NoModifier, backspace);
    const QString left = Edit->text();
    QTest::qWait(3 * TTouchKeyboard::kRepeatDelayMs / 2);
    EXPECT_EQ(Edit->text(), left) << "repeating after the finger lifted";
    EXPECT_FALSE(left.isEmpty());
    EXPECT_FALSE(Face(Letters(), tkBackspace).Down);
}

// A pressed key looks pressed until the finger lifts.
TEST_F(TouchKeyboardTest, PressedKeyShowsPressed)
{
    FocusOn(Edit);
    const QRect q = Face(Letters(), u"q"_s).Rect;
    const QImage before = Letters().grab().toImage();
    QTest::mousePress(&Letters(), Qt::LeftButton, Qt::NoModifier, q.center());
    EXPECT_TRUE(Face(Letters(), u"q"_s).Down);
    const QImage pressed = Letters().grab().toImage();
    const QPoint probe(q.center().x(), q.top() + q.height() / 4);
    EXPECT_LT(UiTest::Pixel(pressed, probe.x(), probe.y()).lightness(),
              UiTest::Pixel(before, probe.x(), probe.y()).lightness() - 40);
    QTest::mouseRelease(&Letters(), Qt::LeftButton, Qt::NoModifier, q.center());
    EXPECT_EQ(Letters().grab().toImage(), before);
}

// A key that hides the keyboard (Enter answering the form) is let go: no
// key stays pressed, and the release still reaches the control.
TEST_F(TouchKeyboardTest, HidingReleasesThePressedKey)
{
    FocusOn(Edit);
    KeyRecorder seen;
    Edit->installEventFilter(&seen);
    QObject::connect(Edit, &QLineEdit::returnPressed, Panel, &QWidget::hide);
    const QPoint enter = Face(Letters(), tkEnter).Rect.center();
    QTest::mousePress(&Letters(), Qt::LeftButton, Qt::NoModifier, enter);
    EXPECT_FALSE(Panel->isVisible());
    ASSERT_EQ(seen.Keys.size(), 2);
    EXPECT_EQ(seen.Keys[1].Type, QEvent::KeyRelease);
    Panel->show();
    EXPECT_FALSE(Face(Letters(), tkEnter).Down);
}

// Keys scale with the panel; no label is drawn below the 11-pixel font. On
// a small terminal's screen the letters take fewer, wider columns and long
// labels give way to their symbols.
TEST_F(TouchKeyboardTest, KeysScaleButLabelsNeverBelowElevenPixels)
{
    struct SizeCase
    {
        QSize Panel;
        QString CapsLock;
        int MinKeyWidth;
        int MinCell;
    };
    // A 240 x 320 terminal, a 320-pixel one, the default size, a full-HD
    // screen's width.
    for (const SizeCase& c :
         {SizeCase{{240, 220}, u"⇪"_s, 13, 11}, SizeCase{{320, 220}, u"⇪"_s, 18, 11},
          SizeCase{{746, 220}, u"Caps Lock"_s, 30, 13}, SizeCase{{1900, 420}, u"Caps Lock"_s, 80, 30}}) {
        Panel->resize(c.Panel);
        for (const TTouchKeyboard* keys : {&Letters(), &Numbers()}) {
            for (const TTouchKeyboard::TKeyFace& face : keys->Keys()) {
                EXPECT_GE(face.FontCell, TTouchKeyboard::kMinimumFontCell)
                    << c.Panel.width() << ' ' << face.Label.toStdString();
            }
        }
        EXPECT_EQ(Face(Letters(), tkCapsLock).Label, c.CapsLock) << c.Panel.width();
        const TTouchKeyboard::TKeyFace q = Face(Letters(), u"q"_s);
        EXPECT_GE(q.Rect.width(), c.MinKeyWidth) << c.Panel.width();
        EXPECT_GE(q.FontCell, c.MinCell) << c.Panel.width();
    }
}

// The compact layout of a narrow keyboard has every key of the wide one.
TEST_F(TouchKeyboardTest, CompactLayoutKeepsEveryKey)
{
    const auto keySet = [&](bool aCzech) {
        if (Letters().CzechLayer() != aCzech) {
            Tap(Letters(), tkCzech);
        }
        QStringList keys;
        for (const TTouchKeyboard::TKeyFace& face : Letters().Keys()) {
            keys << (face.Action == tkCharacter ? face.Text : QString::number(face.Action));
        }
        keys.removeDuplicates();
        keys.sort();
        return keys;
    };
    for (const bool czech : {false, true}) {
        Panel->resize(746, 220);
        const QStringList wide = keySet(czech);
        Panel->resize(240, 220);
        EXPECT_EQ(keySet(czech), wide) << (czech ? "Czech layer" : "standard layer");
    }
}

// Under a real X server with real pointer clicks (xdotool): the focus stays
// in each control, the window stays active, the keys arrive.
TEST_F(TouchKeyboardTest, TypesWithRealClicksUnderX)
{
    if (TXvfbDisplay::RerunCurrentTestUnderX()) {
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
    // xdotool returns once the X server has the click; the program sees it
    // when it next reads its events.
    const auto click = [&](TTouchKeyboard& aKeys, const auto& aKey, const std::function<bool()>& aDone) {
        const QRect rect = Face(aKeys, aKey).Rect;
        ASSERT_FALSE(rect.isEmpty());
        const QPoint at = aKeys.mapToGlobal(rect.center());
        TXvfbDisplay::XdoHere({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
        ASSERT_TRUE(QTest::qWaitFor(aDone, 5000));
    };
    struct Target
    {
        QWidget* Control;
        std::function<QString()> Text;
    };
    for (const Target& t :
         {Target{Edit, [&] { return Edit->text(); }}, Target{Memo, [&] { return Memo->toPlainText(); }},
          Target{Combo, [&] { return Combo->currentText(); }}}) {
        FocusOn(t.Control);
        const auto typed = [&](const QString& aText) { return [&t, aText] { return t.Text() == aText; }; };
        click(Letters(), tkShift, [&] { return Letters().ShiftLatched(); });
        click(Letters(), u"L"_s, typed(u"L"_s));
        click(Letters(), u"o"_s, typed(u"Lo"_s));
        click(Letters(), u"t"_s, typed(u"Lot"_s));
        click(Letters(), u" "_s, typed(u"Lot "_s));
        click(Letters(), tkCzech, [&] { return Letters().CzechLayer(); });
        click(Letters(), u"č"_s, typed(u"Lot č"_s));
        click(Letters(), tkCzech, [&] { return !Letters().CzechLayer(); });
        // Quick clicks on one key: each one a digit.
        click(Numbers(), u"7"_s, typed(u"Lot č7"_s));
        click(Numbers(), u"7"_s, typed(u"Lot č77"_s));
        EXPECT_EQ(QApplication::focusWidget(), t.Control);
        EXPECT_TRUE(Window.isActiveWindow());
    }
    // Tab from the keyboard moves the focus as a key does.
    FocusOn(Edit);
    click(Letters(), tkTab, [&] { return Memo->hasFocus(); });
}

} // namespace
