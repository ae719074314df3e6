#pragma once

#include <QList>

// What a key of the touch keyboard does.
enum TTouchKeyAction
{
    tkCharacter, // types its character
    tkSpace,
    tkBackspace,
    tkTab,
    tkEnter,
    tkEscape,
    tkDelete,
    tkHome,
    tkEnd,
    tkLeft,
    tkUp,
    tkRight,
    tkDown,
    tkShift,    // the next key shifted, once
    tkCapsLock, // capitals until pressed again
    tkCzech,    // the Czech layer on or off
};

// One key: what it does, its characters and where it sits. Positions are in
// key units (the width of a letter key) and rows, so that the keyboard can
// scale them to any size.
struct TTouchKey
{
    TTouchKeyAction Action = tkCharacter;
    // A character key types Normal, or Shifted with Shift (letters also with
    // Caps Lock).
    char16_t Normal = 0;
    char16_t Shifted = 0;
    // The same key in the Czech layer; the layer changes only some keys, the
    // others keep their characters there.
    char16_t CzechNormal = 0;
    char16_t CzechShifted = 0;
    // The numeric pad's keys come as a hardware numeric block's would.
    bool Keypad = false;
    int Row = 0;
    double Column = 0;
    double Width = 1;
};

// The keys of one layout, row by row from the top.
struct TTouchKeyLayout
{
    QList<TTouchKey> Keys;
    int Rows = 0;
    double Columns = 0; // the width of the widest row in key units

    // A PC keyboard: Esc, digits and punctuation, the letters (QWERTY, in
    // both layers, so that the letters never move under the operator's
    // finger), Shift, Caps Lock, Backspace, Tab, Enter, Delete, Home, End, the
    // arrows, the space bar and the key of the Czech layer. The Czech layer
    // puts the Czech keyboard's top row (ě š č ř ž ý á í é) in place of the
    // digits and ú ů ť ď ň ó on punctuation keys, so that Czech names can be
    // typed.
    static const TTouchKeyLayout& Standard();
    // The Standard keys in fewer, wider columns, for a narrow keyboard.
    static const TTouchKeyLayout& Compact();
    // The numeric pad: digits, decimal comma and point, minus, Backspace,
    // Tab and Enter.
    static const TTouchKeyLayout& NumPad();
};
