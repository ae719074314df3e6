#pragma once

#include "form/TEnumNames.h"

#include <QColor>

// Enumerations shared by the form model and everything built on it.

// Who works with a form model: the server builds forms and writes scripts for
// terminals, the designer writes and reads complete scripts (design-only keys
// included), this client reads scripts and writes term data.
enum TRezimPrace
{
    rpServer = 0,
    rpDesigner = 1,
    rpClient = 2,
};

// The sound that accompanies a form.
enum TZvukForm
{
    zfNone = 0,
    zfOk = 1,
    zfErr = 2,
    zfWarning = 3,
    zfInfo = 4,
};

inline constexpr TEnumNames<TZvukForm, 5> ZvukFormNames{{u"Nic", u"Ok", u"Error", u"Warning", u"Info"}};

// Object types; the name is the value of an object section's Typ key.
enum TTypFormObj
{
    toVariable = 0,
    toLabel = 1,
    toLine = 2,
    toBevel = 3,
    toButton = 4,
    toEdit = 5,
    toComboBox = 6,
    toHotKey = 7,
    toCheckBox = 8,
    toImage = 9,
    toBrowser = 10,
    toDrawBox = 11,
    toMemo = 12,
    toKeyboard = 13,
    toProgressBar = 14,
    toSpeedProgressBar = 15,
    toChart = 16,
    toSysLabel = 17,
};

inline constexpr int kTypFormObjCount = 18;

inline constexpr TEnumNames<TTypFormObj, kTypFormObjCount> TypFormObjNames{{
    u"Variable",
    u"Label",
    u"Line",
    u"Bevel",
    u"Button",
    u"Edit",
    u"ComboBox",
    u"HotKey",
    u"CheckBox",
    u"Image",
    u"Browser",
    u"DrawBox",
    u"Memo",
    u"Keyboard",
    u"ProgressBar",
    u"SpeedProgressBar",
    u"Chart",
    u"SysLabel",
}};

// Colours travel as 32-bit integers 0x00BBGGRR, red in the low byte.
inline QColor BarvaToQColor(int barva)
{
    return QColor(barva & 0xFF, (barva >> 8) & 0xFF, (barva >> 16) & 0xFF);
}

inline int QColorToBarva(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Object IDs: ordinary objects use 1 to 60000, the server's standard buttons
// 60001 to 60015 (60001 OK, 60004 Storno, 60007 Zrušit, 60010 Browser, ...).
inline constexpr int kMaxOrdinaryID = 60000;
