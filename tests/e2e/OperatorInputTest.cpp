// What an operator does at the terminal with the pointer and the keyboard,
// done on a real X server (Xvfb) with xdotool: the window system's focus,
// activation and popup handling are on the path, which events sent straight
// to a widget skip. Each test starts itself again under X.

#include "TerminalFixture.h"
#include "common/TXvfbDisplay.h"

#include "client/TServerLinkRecorder.h"
#include "client/TViewActions.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "ui/TFormKeypad.h"
#include "ui/TFormScrollBox.h"
#include "ui/TFormTouchStyle.h"
#include "ui/TFormWheelScroll.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSpinBox>
#include <QTableView>
#include <QTimeEdit>

#include <optional>

namespace {

constexpr int kVkEsc = 27;

// One key of a walk through a form, as QTest sends it and as xdotool names it.
struct TStep
{
    const char* XKey;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int FocusAfter;
};

} // namespace

class OperatorInput : public TerminalFixture
{
protected:
    // Outside X the test only starts itself again under X (see the first
    // line of each test), and needs no terminal of its own.
    void SetUp() override
    {
        if (TXvfbDisplay::UnderX()) {
            TerminalFixture::SetUp();
        }
    }

    // A click of the real pointer on aWidget, at aPos or in its middle.
    static void Click(const QWidget* aWidget, std::optional<QPoint> aPos = {})
    {
        const QPoint global = aWidget->mapToGlobal(aPos.value_or(aWidget->rect().center()));
        TXvfbDisplay::XdoHere(
            {u"mousemove"_s, QString::number(global.x()), QString::number(global.y()), u"click"_s, u"1"_s});
    }
    // One notch of the real wheel, towards the operator, over aWidget's middle.
    static void WheelDown(const QWidget* aWidget)
    {
        const QPoint global = aWidget->mapToGlobal(aWidget->rect().center());
        TXvfbDisplay::XdoHere(
            {u"mousemove"_s, QString::number(global.x()), QString::number(global.y()), u"click"_s, u"5"_s});
    }
    // A key of the real keyboard, named as xdotool names it ("Tab", "shift+Tab").
    static void Key(const QString& aKey) { TXvfbDisplay::XdoHere({u"key"_s, aKey}); }

    bool WaitFor(const std::function<bool()>& aCondition) const { return QTest::qWaitFor(aCondition, kWaitMs); }
};

// The numeric keypad of a form types into the box that has the focus, and
// that box keeps it: keys typed afterwards, and a tap on the form's free
// space, change nothing about where the typing goes.
TEST_F(OperatorInput, KeypadTypesIntoTheFocusedBoxWhichKeepsTheFocus)
{
    VIRODI_RERUN_UNDER_X("OperatorInput.KeypadTypesIntoTheFocusedBoxWhichKeepsTheFocus");
    constexpr int kJmeno = 10;
    constexpr int kPocet = 11;
    constexpr int kKlavesnice = 12;
    TTermForm& f = NewForm(800);
    Add<TTFEdit>(f, QRect(10, 10, 200, 24), kJmeno, u"Jmeno"_s);
    Add<TTFEdit>(f, QRect(10, 40, 100, 24), kPocet, u"Pocet"_s, tvInteger);
    Add<TTFKeyboard>(f, QRect(10, 80, 120, 96), kKlavesnice, u"Klavesnice"_s);
    Show(f);
    auto* pocet = Control<QLineEdit>(kPocet, fckEdit);
    auto* keypad = Control<TFormKeypad>(kKlavesnice, fckGridPanel);
    ASSERT_NE(pocet, nullptr);
    ASSERT_NE(keypad, nullptr);
    auto button = [&](const QString& aCaption) {
        for (QAbstractButton* b : keypad->Buttons()) {
            if (b->text() == aCaption) {
                return b;
            }
        }
        return static_cast<QAbstractButton*>(nullptr);
    };

    Click(pocet);
    ASSERT_TRUE(WaitFor([&] { return FocusedID() == kPocet; }));
    const struct
    {
        const char* Caption;
        const char* Text;
    } presses[] = {{"1", "1"}, {"2", "12"}, {"<-", "1"}, {"5", "15"}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.Caption);
        Click(button(QString::fromUtf8(p.Caption)));
        ASSERT_TRUE(WaitFor([&] { return pocet->text() == QString::fromUtf8(p.Text); }))
            << "the box holds \"" << pocet->text().toStdString() << "\"";
        EXPECT_EQ(FocusedID(), kPocet);
    }
    Key(u"0"_s);
    ASSERT_TRUE(WaitFor([&] { return pocet->text() == u"150"_s; })) << "typed keys go nowhere";

    // A tap on the free space below the keypad.
    Click(Builder().PanelForm(), QPoint(200, 280));
    Key(u"7"_s);
    ASSERT_TRUE(WaitFor([&] { return pocet->text() == u"1507"_s; })) << "the tap took the focus away";

    Window->SendFormAction(0);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.AktivniObjID, kPocet);
    EXPECT_EQ(f.getEditID(kPocet)->Text(), u"1507"_s);
    EXPECT_EQ(f.getEditID(kJmeno)->Text(), QString());
}

// Esc while a combo box's list is open closes the list and nothing else:
// neither the form's Esc nor a button with Esc as its hot key answers.
// The next Esc, with the list closed, does.
TEST_F(OperatorInput, EscWithAListOpenOnlyClosesTheList)
{
    VIRODI_RERUN_UNDER_X("OperatorInput.EscWithAListOpenOnlyClosesTheList");
    constexpr int kSmena = 20;
    constexpr int kZpet = 21;
    struct TCase
    {
        const char* Name;
        bool EscToExit;
        bool EscButton;
        int ExitObjID; // of the second Esc
    };
    const TCase cases[] = {
        {"the form answers Esc", true, false, -1},
        {"a button's hot key is Esc", false, true, kZpet},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTermForm& f = NewForm(810);
        f.EscToExit = c.EscToExit;
        auto* smena = Add<TTFComboBox>(f, QRect(10, 10, 150, 24), kSmena, u"Smena"_s);
        smena->Items = {u"Ranní"_s, u"Odpolední"_s, u"Noční"_s};
        if (c.EscButton) {
            Add<TTFButton>(f, QRect(10, 280, 100, 30), kZpet, u"Zpet"_s, u"Zpět"_s)->HotKey = kVkEsc;
        }
        Show(f);
        auto* box = Control<QComboBox>(kSmena, fckComboBox);
        ASSERT_NE(box, nullptr);

        Click(box);
        ASSERT_TRUE(WaitFor([&] { return box->view()->isVisible(); })) << "the list did not open";
        Key(u"Escape"_s);
        ASSERT_TRUE(WaitFor([&] { return !box->view()->isVisible(); })) << "Esc did not close the list";
        EXPECT_TRUE(Window->FormPanelEnabled()) << "Esc on the open list answered the form";

        Key(u"Escape"_s);
        ASSERT_TRUE(NextAnswer(f));
        EXPECT_EQ(f.ExitObjID, c.ExitObjID);
        EXPECT_EQ(f.AktivniObjID, kSmena);
    }
}

// Ctrl with the keypad's +, - and * zooms in, out and back to 100 %, and
// never types into the focused box, also where the view actions are locked.
TEST_F(OperatorInput, CtrlWithKeypadKeysZoomsAndNeverTypes)
{
    VIRODI_RERUN_UNDER_X("OperatorInput.CtrlWithKeypadKeysZoomsAndNeverTypes");
    constexpr int kJmeno = 30;
    TTermForm& f = NewForm(820);
    Add<TTFEdit>(f, QRect(10, 10, 200, 24), kJmeno, u"Jmeno"_s);
    Show(f);
    auto* jmeno = Control<QLineEdit>(kJmeno, fckEdit);
    ASSERT_EQ(FocusedID(), kJmeno);

    const struct
    {
        const char* XKey;
        int Meritko;
    } steps[] = {
        {"ctrl+KP_Add", 125},      {"ctrl+KP_Add", 150}, {"ctrl+KP_Subtract", 125},
        {"ctrl+KP_Multiply", 100}, {"ctrl+KP_Add", 125}, {"ctrl+KP_Multiply", 100},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.XKey);
        Key(QString::fromLatin1(s.XKey));
        ASSERT_TRUE(WaitFor([&] { return Window->Meritko() == s.Meritko; })) << "zoom is " << Window->Meritko();
    }
    // A key the terminal does see afterwards, so that nothing is still on its way.
    Key(u"x"_s);
    ASSERT_TRUE(WaitFor([&] { return !jmeno->text().isEmpty(); }));
    EXPECT_EQ(jmeno->text(), u"x"_s);

    // Locked view actions: Ctrl with the keypad's plus does nothing at all.
    Window->Actions().LockViewActions();
    Key(u"ctrl+KP_Add"_s);
    Key(u"y"_s);
    ASSERT_TRUE(WaitFor([&] { return jmeno->text().size() == 2; }));
    EXPECT_EQ(jmeno->text(), u"xy"_s);
    EXPECT_EQ(Window->Meritko(), 100);
}

// The wheel scrolls the form wherever the pointer is, except over a list
// view and over the combo box that has the focus, which take it themselves.
// The controls it passes over keep their values and do not take the focus.
TEST_F(OperatorInput, WheelScrollsTheFormExceptOverAListAndTheFocusedComboBox)
{
    VIRODI_RERUN_UNDER_X("OperatorInput.WheelScrollsTheFormExceptOverAListAndTheFocusedComboBox");
    constexpr int kJmeno = 50;
    constexpr int kBezData = 51;
    constexpr int kDatum = 52;
    constexpr int kCas = 53;
    constexpr int kSmena = 54;
    constexpr int kSeznam = 55;
    TTermForm& f = NewForm(840);
    Add<TTFEdit>(f, QRect(10, 10, 200, 24), kJmeno, u"Jmeno"_s);
    Add<TTFEdit>(f, QRect(10, 40, 120, 24), kBezData, u"BezData"_s, tvDate);
    Add<TTFEdit>(f, QRect(10, 70, 120, 24), kDatum, u"Datum"_s, tvDate)->SetText(u"13.12.2026"_s);
    Add<TTFEdit>(f, QRect(10, 100, 80, 24), kCas, u"Cas"_s, tvTime)->SetText(u"07:15"_s);
    auto* smena = Add<TTFComboBox>(f, QRect(10, 130, 150, 24), kSmena, u"Smena"_s);
    smena->Items = {u"Ranní"_s, u"Odpolední"_s, u"Noční"_s};
    smena->Text = u"Ranní"_s;
    auto* seznam = Add<TTFBrowser>(f, QRect(0, 160, 240, 100), kSeznam, u"Seznam"_s);
    seznam->AddColumn(u"Kod"_s, u"Kód"_s, 100);
    for (int row = 0; row < 40; ++row) {
        seznam->AddItem()->WriteData(0, u"R%1"_s.arg(row));
    }
    Add<TTFLabel>(f, QRect(0, 900, 240, 20), 56, u"Dole"_s, u"Konec formuláře"_s);
    Show(f);
    ASSERT_EQ(FocusedID(), kJmeno);
    QScrollBar* bar = Window->ScrollBoxPanel()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    const int step = TFormWheelScroll::WheelStep();

    int expected = 0;
    for (const int id : {kBezData, kDatum, kCas, kSmena}) {
        SCOPED_TRACE(id);
        WheelDown(Builder().FindFormControl(id, fckNone));
        expected += step;
        ASSERT_TRUE(WaitFor([&] { return bar->value() == expected; })) << "the form is at " << bar->value();
        EXPECT_EQ(FocusedID(), kJmeno) << "the wheel moved the focus";
    }
    auto* list = Control<QAbstractItemView>(kSeznam, fckListView);
    WheelDown(list);
    ASSERT_TRUE(WaitFor([&] { return list->verticalScrollBar()->value() > 0; })) << "the list did not scroll";
    EXPECT_EQ(bar->value(), expected);
    EXPECT_EQ(FocusedID(), kJmeno);

    // The combo box with the focus takes the wheel: its next entry.
    auto* box = Control<QComboBox>(kSmena, fckComboBox);
    box->setFocus();
    WheelDown(box);
    ASSERT_TRUE(WaitFor([&] { return box->currentIndex() == 1; }));
    EXPECT_EQ(bar->value(), expected);

    Window->SendFormAction(0);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.getEditID(kBezData)->Text(), QString()) << "a blank date stays blank";
    EXPECT_EQ(f.getEditID(kDatum)->Text(), u"13.12.2026"_s);
    EXPECT_EQ(f.getEditID(kCas)->Text(), u"07:15"_s);
    EXPECT_EQ(f.getComboBoxID(kSmena)->Text, u"Odpolední"_s);
}

// The date picker's drop-down button opens a calendar whose days a finger
// can hit, on the screen; a tap on a day takes that day.
TEST_F(OperatorInput, TheDropDownButtonOpensACalendarLargeEnoughToTap)
{
    VIRODI_RERUN_UNDER_X("OperatorInput.TheDropDownButtonOpensACalendarLargeEnoughToTap");
    constexpr int kDatum = 60;
    TTermForm& f = NewForm(850);
    Add<TTFEdit>(f, QRect(10, 10, 200, 24), 61, u"Jmeno"_s);
    Add<TTFEdit>(f, QRect(10, 150, 120, 24), kDatum, u"Datum"_s, tvDate)->SetText(u"13.12.2026"_s);
    Show(f);
    auto* picker = Control<QDateEdit>(kDatum, fckDateTimePicker);
    ASSERT_NE(picker, nullptr);
    const int touch = TFormTouchStyle::TouchSize(100, 96, {kWidth, kHeight});

    // The drop-down button is the picker's right end, one touch size wide.
    Click(picker, QPoint(picker->width() - touch / 2, picker->height() / 2));
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_TRUE(WaitFor([&] { return calendar->isVisible(); })) << "no calendar";
    EXPECT_EQ(picker->date(), QDate(2026, 12, 13)) << "the button changed the date";
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    for (int i = 0; i < 7; ++i) {
        EXPECT_GE(days->columnWidth(i), touch) << "column " << i;
    }
    for (int week = 1; week < days->model()->rowCount(); ++week) {
        EXPECT_GE(days->rowHeight(week), touch) << "week " << week;
    }
    const QRect screen = picker->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(calendar->window()->frameGeometry()));

    // The 24th: find its cell and tap it.
    QModelIndex day;
    for (int row = 1; row < days->model()->rowCount() && !day.isValid(); ++row) {
        for (int column = 0; column < days->model()->columnCount(); ++column) {
            const QModelIndex index = days->model()->index(row, column);
            if (index.data().toInt() == 24 && row > 2) {
                day = index;
                break;
            }
        }
    }
    ASSERT_TRUE(day.isValid());
    Click(days->viewport(), days->visualRect(day).center());
    ASSERT_TRUE(WaitFor([&] { return !calendar->isVisible(); }));
    EXPECT_EQ(picker->date(), QDate(2026, 12, 24));

    Window->SendFormAction(0);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.getEditID(kDatum)->Text(), u"24.12.2026"_s);
}

// Qt's fixed-size parts of the form area grow with the zoom: the form area's
// scroll bar (outside the form's own width) and a picker's arrows.
TEST_F(OperatorInput, TheFormAreaIsTouchSizedAtEveryZoom)
{
    if (TXvfbDisplay::UnderX()) {
        GTEST_SKIP() << "runs offscreen";
    }
    TerminalFixture::SetUp();
    TTermForm& f = NewForm(860);
    Add<TTFEdit>(f, QRect(10, 10, 80, 24), 70, u"Cas"_s, tvTime)->SetText(u"07:15"_s);
    Add<TTFLabel>(f, QRect(0, 900, 240, 20), 71, u"Dole"_s, u"Konec formuláře"_s);
    Show(f);
    for (const int meritko : {100, 125, 150}) {
        SCOPED_TRACE(meritko);
        while (Window->Meritko() < meritko) {
            Window->ActionZoomPlusExecute();
        }
        const int touch = TFormTouchStyle::TouchSize(meritko, 96, {kWidth, kHeight});
        TFormScrollBox* area = Window->ScrollBoxPanel();
        EXPECT_EQ(area->verticalScrollBar()->width(), touch);
        EXPECT_EQ(area->ClientSize().width(), kWidth * meritko / 100) << "the bar takes none of the form's width";
        auto* cas = Control<QTimeEdit>(70, fckDateTimePicker);
        QStyleOptionSpinBox option;
        option.initFrom(cas);
        option.buttonSymbols = cas->buttonSymbols();
        option.frame = true;
        EXPECT_EQ(cas->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, cas).width(),
                  std::min(touch, cas->width() / 2));
    }
}

// A tap on the form's free space or on a label leaves the focus in the box
// being typed into; the on-screen keyboard hears of a tap on the bare panel
// (it goes in the modes that say so).
class PanelClick : public OperatorInput
{
protected:
    void SetUp() override
    {
        if (TXvfbDisplay::UnderX()) {
            Services.MakeKeyboard = [this] { return std::make_unique<TVirtualKeyboardRecorder>(Calls); };
            TerminalFixture::SetUp();
        }
    }

    QStringList Calls;
};

TEST_F(PanelClick, TapsBesideTheControlsKeepTheFocus)
{
    VIRODI_RERUN_UNDER_X("PanelClick.TapsBesideTheControlsKeepTheFocus");
    constexpr int kJmeno = 80;
    constexpr int kPopis = 81;
    TTermForm& f = NewForm(870);
    Add<TTFEdit>(f, QRect(10, 10, 200, 24), kJmeno, u"Jmeno"_s);
    Add<TTFLabel>(f, QRect(10, 60, 200, 20), kPopis, u"Popis"_s, u"Zadejte jméno."_s);
    Show(f);
    auto* jmeno = Control<QLineEdit>(kJmeno, fckEdit);
    ASSERT_EQ(FocusedID(), kJmeno);
    Calls.clear();

    const struct
    {
        const char* Where;
        QWidget* Widget;
        QPoint At;
        const char* Typed;
        int KeyboardTold;
    } taps[] = {
        {"free space", Builder().PanelForm(), QPoint(200, 280), "a", 1},
        {"a label", Control(kPopis, fckLabel), QPoint(20, 10), "ab", 1},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.Where);
        Click(t.Widget, t.At);
        Key(QString::fromLatin1(t.Typed).right(1));
        ASSERT_TRUE(WaitFor([&] { return jmeno->text() == QString::fromLatin1(t.Typed); }))
            << "typing went nowhere after the tap";
        EXPECT_EQ(FocusedID(), kJmeno);
        EXPECT_EQ(Calls.count(u"PanelFormClick"_s), t.KeyboardTold) << Calls.join(u", "_s).toStdString();
    }
    Window->SendFormAction(0);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.AktivniObjID, kJmeno) << "the answer names the box, not 0";
}

// Keys a control has no use for move the focus as on a dialog: Tab leaves a
// memo and a date or time picker (it neither types a tab nor walks through
// the picker's fields), Enter moves on from a picker that asks for it, and
// the arrow keys move on from a check box as from a button. What the
// operator entered stays as it was.
class FocusWalk : public OperatorInput
{
protected:
    static constexpr int kPoznamka = 40;
    static constexpr int kDatum = 41;
    static constexpr int kCas = 42;
    static constexpr int kPrvni = 43;
    static constexpr int kDruha = 44;
    static constexpr int kKonec = 45;

    void Walk(const std::function<void(const TStep&)>& aPress)
    {
        TTermForm& f = NewForm(830);
        Add<TTFMemo>(f, QRect(10, 10, 200, 40), kPoznamka, u"Poznamka"_s)->SetText(u"Stroj S1"_s);
        auto* datum = Add<TTFEdit>(f, QRect(10, 60, 120, 24), kDatum, u"Datum"_s, tvDate);
        datum->SetText(u"13.12.2026"_s);
        datum->EnterAsTab = true;
        Add<TTFEdit>(f, QRect(10, 90, 80, 24), kCas, u"Cas"_s, tvTime)->SetText(u"07:15"_s);
        Add<TTFCheckBox>(f, QRect(10, 120, 150, 24), kPrvni, u"Prvni"_s, u"První"_s);
        Add<TTFCheckBox>(f, QRect(10, 150, 150, 24), kDruha, u"Druha"_s, u"Druhá"_s);
        Add<TTFEdit>(f, QRect(10, 180, 200, 24), kKonec, u"Konec"_s);
        Show(f);
        ASSERT_EQ(FocusedID(), kPoznamka);

        const TStep steps[] = {
            {"Tab", Qt::Key_Tab, Qt::NoModifier, kDatum},
            {"Tab", Qt::Key_Tab, Qt::NoModifier, kCas},
            {"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, kDatum},
            {"Return", Qt::Key_Return, Qt::NoModifier, kCas},
            {"Tab", Qt::Key_Tab, Qt::NoModifier, kPrvni},
            {"Right", Qt::Key_Right, Qt::NoModifier, kDruha},
            {"Left", Qt::Key_Left, Qt::NoModifier, kPrvni},
            {"Down", Qt::Key_Down, Qt::NoModifier, kDruha},
            {"Down", Qt::Key_Down, Qt::NoModifier, kKonec},
            {"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, kDruha},
            {"Up", Qt::Key_Up, Qt::NoModifier, kPrvni},
        };
        for (const TStep& s : steps) {
            SCOPED_TRACE(s.XKey);
            aPress(s);
            ASSERT_TRUE(QTest::qWaitFor([&] { return FocusedID() == s.FocusAfter; }, kWaitMs))
                << "the focus is on " << FocusedID() << ", not on " << s.FocusAfter;
        }
        Window->SendFormAction(0);
        ASSERT_TRUE(NextAnswer(f));
        EXPECT_EQ(f.getMemoID(kPoznamka)->Text(), u"Stroj S1"_s);
        EXPECT_EQ(f.getEditID(kDatum)->Text(), u"13.12.2026"_s);
        EXPECT_EQ(f.getEditID(kCas)->Text(), u"07:15"_s);
        EXPECT_FALSE(f.getCheckBoxID(kPrvni)->Checked);
        EXPECT_FALSE(f.getCheckBoxID(kDruha)->Checked);
    }
};

TEST_F(FocusWalk, KeysMoveOnFromPickersMemosAndCheckBoxes)
{
    if (TXvfbDisplay::UnderX()) {
        GTEST_SKIP() << "the walk with synthetic keys runs offscreen";
    }
    TerminalFixture::SetUp();
    Walk([this](const TStep& s) { Press(s.Key, s.Modifiers); });
}

TEST_F(FocusWalk, KeysMoveOnFromPickersMemosAndCheckBoxesUnderX)
{
    VIRODI_RERUN_UNDER_X("FocusWalk.KeysMoveOnFromPickersMemosAndCheckBoxesUnderX");
    Walk([](const TStep& s) { Key(QString::fromLatin1(s.XKey)); });
}
