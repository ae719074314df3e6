#pragma once

#include "form/TTFObject.h"
#include "form/TTFVisualObj.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"

#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

// Write-then-read of one object class, shared by every object class's tests.
//
// A row builds an object with a value different from the default for every
// key it writes and lists the keys the designer and the server write, in
// order. The test checks the key order, that no key keeps its default value,
// and that the designer's section read into a new form and written again is
// the same text (which catches every key that is written but not read).
//
// To add a class: in its own test file, a table of rows and
//   INSTANTIATE_TEST_SUITE_P(InputObjects, FormRoundTrip, ::testing::ValuesIn(kRows), FormRoundTripName);
struct TRoundTripRow
{
    const char* Name;
    std::function<TTFObject*(TTermForm& form)> Make;
    QStringList DesignerKeys;
    QStringList ServerKeys;
    // Keys that cannot leave their defaults together with the others (a
    // button is a keyboard button or a camera button, never both).
    QStringList AtDefault = {};
};

inline void PrintTo(const TRoundTripRow& row, std::ostream* os)
{
    *os << row.Name;
}

inline std::string FormRoundTripName(const ::testing::TestParamInfo<TRoundTripRow>& info)
{
    return info.param.Name;
}

class FormRoundTrip : public ::testing::TestWithParam<TRoundTripRow>
{
};

// Key lists for the rows.
namespace RoundTripKeys {

inline QStringList List(std::initializer_list<QStringView> keys)
{
    QStringList list;
    for (const QStringView key : keys) {
        list << key.toString();
    }
    return list;
}

inline QStringList Common()
{
    return List({u"ID", u"Typ", u"SysName", u"Enabled", u"PoziceX", u"PoziceY", u"Sirka", u"Vyska"});
}
inline QStringList VisualDesigner()
{
    return Common() << List({u"Barva", u"FakeItem", u"Visible", u"ReadOnly"});
}
inline QStringList VisualServer()
{
    return Common() << List({u"Barva", u"ReadOnly"});
}
inline QStringList Font()
{
    return List({u"TextBarva", u"TextStyl", u"TextVelikost"});
}

} // namespace RoundTripKeys

// The common, visual and font values every row changes from their defaults.
namespace RoundTripValues {

inline void SetCommon(TTFObject* obj)
{
    obj->Enabled = false;
    obj->SetBounds(3, 4, 55, 66);
}

inline void SetVisual(TTFVisualObj* obj)
{
    SetCommon(obj);
    obj->Barva = 0x123456;
    obj->FakeItem = true;
    obj->SetVisible(false);
    obj->ReadOnly = true;
}

inline void SetFont(TTxtParam& font)
{
    font.Barva = 0x00FF00;
    font.Styl = fstBold | fstUnderline;
    font.SetHeight(21);
}

} // namespace RoundTripValues
