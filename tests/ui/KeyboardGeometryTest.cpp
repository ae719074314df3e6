#include "ui/KeyboardGeometry.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>
#include <string>

void PrintTo(const TKeyboardPlan& plan, std::ostream* os)
{
    static const char* const kinds[] = {"none", "full", "numeric"};
    *os << kinds[plan.Shown] << " at ";
    PrintTo(plan.Geometry, os);
    *os << (plan.CloseVisible ? ", close button" : ", no close button")
        << (plan.ForControl ? ", for a control" : ", free");
}

namespace {

// A full-screen terminal of 1280 x 800 with both panels at their stored
// defaults: bottom of the window, centred.
constexpr QSize kClient(1280, 800);
const QRect kFull(267, 580, 746, 220);
const QRect kNum(538, 586, 203, 214);

struct PlanCase
{
    const char* Name;
    TKeyboardRequest Request;
    TKeyboardPlan Expected;
};

TKeyboardRequest ForControl(QRect aControl, bool aNumeric = false, int aMode = 1)
{
    return {true, aMode, true, aControl, aNumeric, kClient, kFull, kNum};
}

TKeyboardRequest Free(int aMode = 1, QRect aFull = kFull, QSize aClient = kClient)
{
    return {true, aMode, true, std::nullopt, false, aClient, aFull, kNum};
}

void PrintTo(const PlanCase& aCase, std::ostream* os)
{
    *os << aCase.Name;
}

class PlanVirtualKeyboardTest : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(PlanVirtualKeyboardTest, ShowsAndPlaces)
{
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanVirtualKeyboard(c.Request), c.Expected);
}

const TKeyboardPlan kHidden{};

INSTANTIATE_TEST_SUITE_P(
    Keyboard, PlanVirtualKeyboardTest,
    ::testing::Values(
        // Below a text box, centred on it but not left of the window.
        PlanCase{"below_text_box", ForControl({100, 500, 200, 30}), {kkFull, {0, 540, 746, 220}, true, true}},
        // Only 70 pixels below the box: above it, with the box's height and
        // 10 pixels between the keyboard and the box.
        PlanCase{"above_text_box", ForControl({600, 700, 200, 30}), {kkFull, {327, 440, 746, 220}, true, true}},
        // The numeric pad for an integer box, left edges aligned.
        PlanCase{"numeric_below_integer_box",
                 ForControl({50, 100, 120, 30}, true),
                 {kkNumeric, {50, 140, 203, 214}, true, true}},
        PlanCase{"numeric_left_never_negative",
                 ForControl({-20, 100, 120, 30}, true),
                 {kkNumeric, {0, 140, 203, 214}, true, true}},
        // Taller than half the window: only pulled back inside (centred
        // across, up from below), not moved next to the box.
        PlanCase{"taller_than_half_only_kept_inside",
                 {true, 1, true, QRect(100, 100, 200, 30), false, kClient, QRect(900, 600, 746, 450), kNum},
                 {kkFull, {267, 350, 746, 450}, true, true}},
        // Without a control the keyboard stays where the operator left it,
        // pulled back inside when it escaped; the numeric flag means nothing
        // without a control.
        PlanCase{"free_keyboard_stays", Free(), {kkFull, kFull, true, false}},
        PlanCase{"free_keyboard_dragged_out_left",
                 Free(1, {-300, 100, 746, 220}),
                 {kkFull, {267, 100, 746, 220}, true, false}},
        PlanCase{
            "free_keyboard_dragged_above", Free(1, {100, -50, 746, 220}), {kkFull, {100, 0, 746, 220}, true, false}},
        PlanCase{"free_keyboard_wider_than_window",
                 Free(1, {0, 0, 746, 220}, {600, 800}),
                 {kkFull, {-73, 0, 746, 220}, true, false}},
        // Mode 2: always on, without close buttons.
        PlanCase{"mode_2_no_close_button",
                 ForControl({100, 500, 200, 30}, false, 2),
                 {kkFull, {0, 540, 746, 220}, false, true}},
        PlanCase{"mode_3_close_button", Free(3), {kkFull, kFull, true, false}},
        // Never a keyboard when hiding, in mode 0 or in a window.
        PlanCase{"hide", {false, 1, true, std::nullopt, false, kClient, kFull, kNum}, kHidden},
        PlanCase{"mode_0", ForControl({100, 500, 200, 30}, false, 0), kHidden},
        PlanCase{"negative_mode", Free(-1), kHidden},
        PlanCase{"in_a_window", {true, 2, false, std::nullopt, false, kClient, kFull, kNum}, kHidden},
        // Centred on a box near the right edge the keyboard would leave its
        // right part off the screen: it ends at the window's edge.
        PlanCase{
            "centred_but_kept_on_screen", ForControl({1100, 300, 150, 30}), {kkFull, {534, 340, 746, 220}, true, true}},
        // Above a box just lower than the keyboard is tall, its top row
        // would be above the screen: it starts at the top, the box still
        // uncovered below it.
        PlanCase{"above_but_kept_on_screen",
                 {true, 1, true, QRect(100, 250, 200, 30), false, QSize(1280, 500), kFull, kNum},
                 {kkFull, {0, 0, 746, 220}, true, true}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The size grip at the panel's top-right corner, dragged 40 pixels right and
// 50 up: 40 wider, 50 taller, the bottom edge where it was.
TEST(KeyboardPanelDrag, SizeGripKeepsTheBottomEdge)
{
    const QRect panel(267, 580, 746, 220);
    const QRect resized = ResizedKeyboardPanel(panel, {10, 10}, {50, -40}, {200, 120});
    EXPECT_EQ(resized, QRect(267, 530, 786, 270));
    EXPECT_EQ(resized.bottom(), panel.bottom());

    // Dragged down and left past the smallest size: the panel stops there,
    // still resting on the same bottom edge.
    const QRect smallest = ResizedKeyboardPanel(panel, {10, 10}, {-2000, 500}, {200, 120});
    EXPECT_EQ(smallest, QRect(267, 680, 200, 120));
    EXPECT_EQ(smallest.bottom(), panel.bottom());
}

TEST(KeyboardPanelDrag, MoveStripFollowsThePointer)
{
    EXPECT_EQ(MovedKeyboardPanel({267, 580, 746, 220}, {100, 12}, {60, -88}), QRect(227, 480, 746, 220));
    // The strip does not keep the panel in the window.
    EXPECT_EQ(MovedKeyboardPanel({0, 0, 746, 220}, {100, 12}, {-400, 12}), QRect(-500, 0, 746, 220));
}

} // namespace
