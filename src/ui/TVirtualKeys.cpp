#include "ui/TVirtualKeys.h"

#include <array>

namespace TVirtualKeys {

namespace {

enum TBlock : bool
{
    Main = false,
    Keypad = true,
};

// Qt keys First..Last (consecutive codes) are the virtual keys FirstVk onwards.
struct TRange
{
    int First;
    int Last;
    TBlock Block;
    int FirstVk;
};

constexpr TRange Key(int aQtKey, TBlock aBlock, int aVk)
{
    return TRange{aQtKey, aQtKey, aBlock, aVk};
}

// Keypad rows are looked up first when the key comes from the numeric block;
// a keypad key without a row of its own (the navigation keys with NumLock
// off) takes the main row.
constexpr auto kTable = std::to_array<TRange>({
    // Numeric block with NumLock on, its operators and its Enter.
    {Qt::Key_0, Qt::Key_9, Keypad, VK_NUMPAD0},
    Key(Qt::Key_Asterisk, Keypad, 106),
    Key(Qt::Key_Plus, Keypad, 107),
    Key(Qt::Key_Minus, Keypad, 109),
    // The decimal key types "," or "." as the layout has it.
    Key(Qt::Key_Period, Keypad, VK_DECIMAL),
    Key(Qt::Key_Comma, Keypad, VK_DECIMAL),
    Key(Qt::Key_Slash, Keypad, 111),
    Key(Qt::Key_Enter, Keypad, VK_RETURN),

    // Editing and control keys.
    Key(Qt::Key_Backspace, Main, VK_BACK),
    Key(Qt::Key_Tab, Main, VK_TAB),
    Key(Qt::Key_Backtab, Main, VK_TAB),
    Key(Qt::Key_Clear, Main, 12),
    Key(Qt::Key_Return, Main, VK_RETURN),
    Key(Qt::Key_Enter, Main, VK_RETURN),
    Key(Qt::Key_Shift, Main, 16),
    Key(Qt::Key_Control, Main, 17),
    Key(Qt::Key_Alt, Main, 18),
    Key(Qt::Key_AltGr, Main, 18),
    Key(Qt::Key_Pause, Main, 19),
    Key(Qt::Key_CapsLock, Main, 20),
    Key(Qt::Key_Escape, Main, VK_ESCAPE),
    Key(Qt::Key_Space, Main, 32),
    Key(Qt::Key_PageUp, Main, 33),
    Key(Qt::Key_PageDown, Main, 34),
    Key(Qt::Key_End, Main, 35),
    Key(Qt::Key_Home, Main, 36),
    Key(Qt::Key_Left, Main, 37),
    Key(Qt::Key_Up, Main, 38),
    Key(Qt::Key_Right, Main, 39),
    Key(Qt::Key_Down, Main, 40),
    Key(Qt::Key_Select, Main, 41),
    Key(Qt::Key_Printer, Main, 42),
    Key(Qt::Key_Execute, Main, 43),
    Key(Qt::Key_Print, Main, 44),
    Key(Qt::Key_Insert, Main, 45),
    Key(Qt::Key_Delete, Main, 46),
    Key(Qt::Key_Help, Main, 47),
    Key(Qt::Key_Meta, Main, 91),
    Key(Qt::Key_Menu, Main, 93),
    Key(Qt::Key_Sleep, Main, 95),
    Key(Qt::Key_NumLock, Main, 144),
    Key(Qt::Key_ScrollLock, Main, 145),

    // Digits and letters: the codes are their upper-case characters.
    {Qt::Key_0, Qt::Key_9, Main, VK_0},
    {Qt::Key_A, Qt::Key_Z, Main, 65},
    // The digit row of the Czech layout types letters without Shift; the key
    // is still the digit's key (ě is the key of 2, é the key of 0).
    Key(0x011A, Main, 50), // Ě
    Key(0x0160, Main, 51), // Š
    Key(0x010C, Main, 52), // Č
    Key(0x0158, Main, 53), // Ř
    Key(0x017D, Main, 54), // Ž
    Key(0x00DD, Main, 55), // Ý
    Key(0x00C1, Main, 56), // Á
    Key(0x00CD, Main, 57), // Í
    Key(0x00C9, Main, 48), // É

    {Qt::Key_F1, Qt::Key_F24, Main, VK_F1},

    // Punctuation keys of the US layout.
    Key(Qt::Key_Semicolon, Main, 186),
    Key(Qt::Key_Equal, Main, 187),
    Key(Qt::Key_Plus, Main, 187),
    Key(Qt::Key_Comma, Main, 188),
    Key(Qt::Key_Minus, Main, 189),
    Key(Qt::Key_Period, Main, 190),
    Key(Qt::Key_Slash, Main, 191),
    Key(Qt::Key_QuoteLeft, Main, 192),
    Key(Qt::Key_BracketLeft, Main, 219),
    Key(Qt::Key_Backslash, Main, 220),
    Key(Qt::Key_BracketRight, Main, 221),
    Key(Qt::Key_Apostrophe, Main, 222),
});

int Find(int aQtKey, TBlock aBlock)
{
    for (const TRange& range : kTable) {
        if (range.Block == aBlock && aQtKey >= range.First && aQtKey <= range.Last) {
            return range.FirstVk + (aQtKey - range.First);
        }
    }
    return 0;
}

} // namespace

int VirtualKeyOf(int aQtKey, Qt::KeyboardModifiers aModifiers)
{
    if (aModifiers.testFlag(Qt::KeypadModifier)) {
        if (const int vk = Find(aQtKey, Keypad); vk != 0) {
            return vk;
        }
    }
    return Find(aQtKey, Main);
}

int KeypadDigitAsDigit(int aVirtualKey)
{
    return (aVirtualKey >= VK_NUMPAD0 && aVirtualKey <= VK_NUMPAD9) ? aVirtualKey - (VK_NUMPAD0 - VK_0) : aVirtualKey;
}

} // namespace TVirtualKeys
