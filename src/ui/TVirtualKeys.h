#pragma once

#include <Qt>

// The key codes the server speaks: Windows virtual-key codes (F5 = 116, the
// digit 5 = 53, keypad 5 = 101, Enter = 13, Tab = 9). Hot keys of buttons and
// hot-key objects arrive in these codes; the client maps the keys Qt reports
// to them here, in one table, from the key and the keypad modifier only (never
// from the window system's native fields, which differ between platforms).
namespace TVirtualKeys {

inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_0 = 48;
inline constexpr int VK_9 = 57;
inline constexpr int VK_NUMPAD0 = 96;
inline constexpr int VK_NUMPAD9 = 105;
inline constexpr int VK_DECIMAL = 110;
inline constexpr int VK_F1 = 112;

// The virtual-key code of a Qt key; the keypad modifier selects the numeric
// block's own codes (keypad digits 96 to 105, operators, the decimal key).
// 0 for a key without a code.
int VirtualKeyOf(int aQtKey, Qt::KeyboardModifiers aModifiers);

// A keypad digit counts as the digit key above the letters (96..105 -> 48..57);
// any other code stays as it is. Hot keys compare after this step.
int KeypadDigitAsDigit(int aVirtualKey);

} // namespace TVirtualKeys
