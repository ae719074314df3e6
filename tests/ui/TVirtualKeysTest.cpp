/*
 * Checks how a Qt key and its modifiers map to a Windows virtual-key code, and how keypad digit
 * codes fold onto the top-row digit codes, against fixed tables of expected values. Each row is
 * checked on its own, so a failure names the row.
 */
#include "ui/TVirtualKeys.h"

#include <gtest/gtest.h>

using namespace TVirtualKeys;

namespace {

// One expected mapping; Name goes into the failure message, so a failing row is known without
// counting.
struct TKeyCase
{
    const char* Name;
    int QtKey;
    Qt::KeyboardModifiers Modifiers;
    int VirtualKey;
};

// The rows set the rules the mapping keeps. KeypadModifier alone chooses between a top-row digit
// (48 to 57) and a keypad digit (96 to 105): Key_5 gives 53 plain and 101 with it. Shift never
// changes the code. The keypad period and comma both give 110. Return and keypad Enter share 13,
// and Backtab gives Tab's 9. The Czech rows give the letter's Unicode value and expect the code of
// the digit key it sits on. A key without a code gives 0.
const TKeyCase kKeys[] = {
    {"F1", Qt::Key_F1, Qt::NoModifier, 112},
    {"F5", Qt::Key_F5, Qt::NoModifier, 116},
    {"F24", Qt::Key_F24, Qt::NoModifier, 135},
    {"Shift does not change the key", Qt::Key_F5, Qt::ShiftModifier, 116},
    {"digit 0", Qt::Key_0, Qt::NoModifier, 48},
    {"digit 5", Qt::Key_5, Qt::NoModifier, 53},
    {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 96},
    {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 101},
    {"keypad 9", Qt::Key_9, Qt::KeypadModifier, 105},
    {"keypad decimal point", Qt::Key_Period, Qt::KeypadModifier, 110},
    {"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, 110},
    {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 107},
    {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 109},
    {"keypad times", Qt::Key_Asterisk, Qt::KeypadModifier, 106},
    {"keypad divide", Qt::Key_Slash, Qt::KeypadModifier, 111},
    {"keypad Home with NumLock off", Qt::Key_Home, Qt::KeypadModifier, 36},
    {"keypad 5 with NumLock off", Qt::Key_Clear, Qt::KeypadModifier, 12},
    {"Enter", Qt::Key_Return, Qt::NoModifier, 13},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, 9},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 9},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 8},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, 27},
    {"Space", Qt::Key_Space, Qt::NoModifier, 32},
    {"Page Up", Qt::Key_PageUp, Qt::NoModifier, 33},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 34},
    {"arrow down", Qt::Key_Down, Qt::NoModifier, 40},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, 46},
    {"letter A", Qt::Key_A, Qt::NoModifier, 65},
    {"letter Z", Qt::Key_Z, Qt::NoModifier, 90},
    {"minus above the letters", Qt::Key_Minus, Qt::NoModifier, 189},
    {"Czech layout: ř on the key of 5", 0x0158, Qt::NoModifier, 53},
    {"Czech layout: é on the key of 0", 0x00C9, Qt::NoModifier, 48},
    {"a key without a code", Qt::Key_MediaPlay, Qt::NoModifier, 0},
    {"an unknown key", Qt::Key_unknown, Qt::NoModifier, 0},
};

TEST(TVirtualKeysTest, QtKeysMapToWindowsVirtualKeyCodes)
{
    // EXPECT rather than ASSERT, so every wrong row is reported in one run.
    for (const TKeyCase& c : kKeys) {
        EXPECT_EQ(VirtualKeyOf(c.QtKey, c.Modifiers), c.VirtualKey) << c.Name;
    }
}

TEST(TVirtualKeysTest, KeypadDigitsCountAsDigitsAndNothingElseMoves)
{
    // Pairs of input and expected output. 96 to 105 drop by 48 to 48 to 57, so 101 gives 53. 95
    // and 106 lie just outside that range and must stay unchanged, as must a top-row digit and a
    // function key.
    const std::pair<int, int> cases[] = {{96, 48}, {101, 53}, {105, 57}, {95, 95}, {106, 106}, {53, 53}, {116, 116}};
    for (const auto& [vk, expected] : cases) {
        EXPECT_EQ(KeypadDigitAsDigit(vk), expected) << vk;
    }
}

} // namespace
