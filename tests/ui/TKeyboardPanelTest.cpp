/*
 * Tests TKeyboardPanel for both panel kinds, kkFull and kkNumeric. One group checks where the
 * strip buttons sit after a resize and how the panel starts out: hidden, at its default size, with
 * named child keyboards. Another checks how the letter and number keyboards share the width. The
 * drag tests show a real window and press, move and release the pointer on the strip handles. They
 * check that the panel moves or resizes from those drags, and that the edit box keeps the keyboard
 * focus the whole time.
 */
#include "ui/TKeyboardPanel.h"

#include "UiTestUtil.h"

#include "ui/TTouchKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The strip's buttons keep their places relative to the panel's edges: the
// move strip grows with the panel, the close button and the size grip stay
// at the right edge.
struct StripCase
{
    // Used both as the instantiation's test name and by PrintTo, so each value must be unique and
    // made of letters, digits and underscores.
    const char* Name;
    TKeyboardKind Kind;
    int Width;
    // Expected geometry in panel coordinates after the resize to Width. For full panels the move
    // strip widens with the panel (550 at 746, 650 at 846), the close button's left stays 186
    // pixels short of the width, and the grip's left stays 50 short (746 − 696, 846 − 796).
    QRect Move;
    QRect Close;
    QRect Size;
};

// Found by googletest through argument-dependent lookup, so failure messages name the case instead
// of dumping its bytes.
void PrintTo(const StripCase& aCase, std::ostream* os)
{
    *os << aCase.Name;
}

class KeyboardPanelStrip : public ::testing::TestWithParam<StripCase>
{
};

TEST_P(KeyboardPanelStrip, ButtonsFollowTheRightEdge)
{
    const StripCase& c = GetParam();
    QWidget window;
    // The panel needs a shown parent window so that its size and child geometry are real when
    // read.
    TKeyboardPanel panel(c.Kind, &window);
    panel.show();
    window.show();
    // Only the width changes; the height is kept at whatever the panel chose for itself.
    panel.resize(c.Width, panel.height());
    EXPECT_EQ(panel.MoveButton()->geometry(), c.Move);
    EXPECT_EQ(panel.CloseButton()->geometry(), c.Close);
    EXPECT_EQ(panel.SizeButton()->geometry(), c.Size);
    EXPECT_EQ(panel.MoveButton()->text(), u"<     >"_s);
    EXPECT_EQ(panel.CloseButton()->text(), u"X"_s);
    EXPECT_EQ(panel.SizeButton()->text(), u"┐"_s);
}

// The lambda turns each case's Name into the parameter suffix, e.g.
// Keyboard/KeyboardPanelStrip.ButtonsFollowTheRightEdge/full_wider.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyboardPanelStrip,
    ::testing::Values(StripCase{"full_default", kkFull, 746, {4, -2, 550, 31}, {560, 5, 90, 25}, {696, 1, 48, 31}},
                      StripCase{"full_wider", kkFull, 846, {4, -2, 650, 31}, {660, 5, 90, 25}, {796, 1, 48, 31}},
                      StripCase{"full_small_screen", kkFull, 240, {4, -2, 44, 31}, {54, 5, 90, 25}, {190, 1, 48, 31}},
                      StripCase{"numeric_default", kkNumeric, 203, {5, 1, 91, 31}, {99, 5, 51, 25}, {153, 1, 48, 31}},
                      StripCase{"numeric_wider", kkNumeric, 303, {5, 1, 191, 31}, {199, 5, 51, 25}, {253, 1, 48, 31}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(KeyboardPanel, StartsHiddenAtItsDefaultSizeWithNamedParts)
{
    QWidget window;
    const TKeyboardPanel full(kkFull, &window);
    const TKeyboardPanel numeric(kkNumeric, &window);
    // Nothing is shown here, so both panels must report themselves hidden relative to the window.
    EXPECT_FALSE(full.isVisibleTo(&window));
    EXPECT_FALSE(numeric.isVisibleTo(&window));
    EXPECT_EQ(full.size(), QSize(746, 220));
    EXPECT_EQ(numeric.size(), QSize(203, 214));
    EXPECT_EQ(full.objectName(), u"PanelKeyboard"_s);
    EXPECT_EQ(numeric.objectName(), u"PanelKeyboardNum"_s);
    EXPECT_EQ(full.LetterKeys()->objectName(), u"TouchKeyboardAlpha"_s);
    EXPECT_EQ(full.NumberKeys()->objectName(), u"TouchKeyboardNum"_s);
    EXPECT_EQ(numeric.NumberKeys()->objectName(), u"TouchKeyboardNum2"_s);
    // A numeric panel has no letter keyboard at all; callers of LetterKeys must handle null.
    EXPECT_EQ(numeric.LetterKeys(), nullptr);
    EXPECT_EQ(full.LetterKeys()->Layout(), TTouchKeyboard::klStandard);
    EXPECT_EQ(full.NumberKeys()->Layout(), TTouchKeyboard::klNumPad);
    EXPECT_EQ(numeric.NumberKeys()->Layout(), TTouchKeyboard::klNumPad);
    EXPECT_EQ(full.font().pixelSize(), numeric.font().pixelSize());
    // At most 11 pixels of line height, with both kinds using the same pixel size.
    EXPECT_LE(QFontMetrics(full.font()).height(), 11);
}

// The numeric block is a fifth of the panel's width; the letters take the
// rest, both below the strip.
TEST(KeyboardPanel, ResizeGivesTheNumericBlockAFifth)
{
    QWidget window;
    TKeyboardPanel full(kkFull, &window);
    TKeyboardPanel numeric(kkNumeric, &window);
    full.show();
    numeric.show();
    window.show();
    // Includes a very small width (240) and an odd one: 1919 / 5 is 383 in integer division, which
    // is the exact width expected.
    for (const int width : {800, 746, 240, 1919}) {
        full.resize(width, 300);
        const QRect numbers = full.NumberKeys()->geometry();
        const QRect letters = full.LetterKeys()->geometry();
        EXPECT_EQ(numbers.width(), width / 5) << width;
        // The number block ends within the last 7 pixels of the panel's width.
        EXPECT_GT(numbers.right(), width - 8) << width;
        EXPECT_GT(letters.left(), 0);
        EXPECT_LT(letters.right(), numbers.left());
        EXPECT_GE(letters.top(), TKeyboardPanel::kStripHeight);
        EXPECT_EQ(letters.top(), numbers.top());
        EXPECT_EQ(letters.bottom(), numbers.bottom());
        EXPECT_LT(numbers.bottom(), 300);
    }
    full.resize(800, 220);
    // 800 / 5 = 160, independent of the height.
    EXPECT_EQ(full.NumberKeys()->width(), 160);

    const QRect pad = numeric.NumberKeys()->geometry();
    EXPECT_GE(pad.top(), TKeyboardPanel::kStripHeight);
    // On a numeric panel the pad fills almost the whole 203-pixel width: more than 191 pixels.
    EXPECT_GT(pad.width(), 203 - 12);
}

// Dragging the strip and the grip with the pointer, on a panel in a shown
// window, while an edit box keeps the focus.
class KeyboardPanelDragTest : public ::testing::TestWithParam<TKeyboardKind>
{
protected:
    QWidget Window;
    QLineEdit* Edit = nullptr;
    TKeyboardPanel* Panel = nullptr;

    void SetUp() override
    {
        Window.resize(1280, 800);
        Edit = new QLineEdit(&Window);
        Edit->setGeometry(10, 10, 200, 30);
        Panel = new TKeyboardPanel(GetParam(), &Window);
        Panel->move(267, 500);
        Panel->show();
        Window.show();
        Window.activateWindow();
        // Focus checks below are only meaningful in an active window, so the test stops here if
        // activation never comes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
    }

    void Drag(QWidget* aHandle, QPoint aFrom, QPoint aTo)
    {
        QTest::mousePress(aHandle, Qt::LeftButton, Qt::NoModifier, aFrom);
        // Both points are in the handle's coordinates before it moves; the difference aTo − aFrom
        // is the drag distance.
        QTest::mouseMove(aHandle, aTo);
        // The handle travelled with the panel: the pointer is where it was
        // let go in the handle's new place.
        QTest::mouseRelease(aHandle, Qt::LeftButton, Qt::NoModifier, aFrom);
    }
};

TEST_P(KeyboardPanelDragTest, SizeGripAndMoveStrip)
{
    const QRect start = Panel->geometry();
    // 40 pixels right and 50 up: wider and taller, the bottom edge stays.
    Drag(Panel->SizeButton(), {10, 10}, {50, -40});
    EXPECT_EQ(Panel->geometry(), QRect(start.left(), start.top() - 50, start.width() + 40, start.height() + 50));
    EXPECT_EQ(Panel->geometry().bottom(), start.bottom());

    const QRect sized = Panel->geometry();
    // From (20, 10) to (−30, 70) is dx = −50, dy = 60; the size must stay unchanged.
    Drag(Panel->MoveButton(), {20, 10}, {-30, 70});
    EXPECT_EQ(Panel->geometry(), sized.translated(-50, 60));

    // Shrinking stops at the smallest size, still on the same bottom edge.
    const QRect moved = Panel->geometry();
    // A drag far past the limits must clamp to MinimumPanelSize, not produce a negative or zero
    // size.
    Drag(Panel->SizeButton(), {10, 10}, {-3000, 3000});
    EXPECT_EQ(Panel->size(), TKeyboardPanel::MinimumPanelSize(GetParam()));
    EXPECT_EQ(Panel->geometry().bottom(), moved.bottom());

    EXPECT_EQ(QApplication::focusWidget(), Edit) << "the strip took the focus";
}

TEST_P(KeyboardPanelDragTest, CloseButtonAsksToCloseWithoutTakingTheFocus)
{
    // Counts CloseClicked emissions; exactly one is expected per click.
    QSignalSpy closed(Panel, &TKeyboardPanel::CloseClicked);
    QTest::mouseClick(Panel->CloseButton(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Edit);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeyboardPanelDragTest, ::testing::Values(kkFull, kkNumeric),
                         [](const auto& info) { return std::string(info.param == kkFull ? "full" : "numeric"); });

} // namespace
