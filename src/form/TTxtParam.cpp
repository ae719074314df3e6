/*
 * Holds the font of a text-showing object and moves it to and from script sections. The height is
 * kept in pixels and converted to points through the parent form's dpi. On an object with a
 * parent, height changes go through the form's SetLayoutValue. Writing scales the height by the
 * form's font factor for the object's type and by the Meritko percentage.
 */
#include "form/TTxtParam.h"

#include "form/TTFVisualObj.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// FParentObj is declared before FHeight, so Dpi() can already read it here; this start value is
// not clamped.
TTxtParam::TTxtParam(TTFVisualObj* aParentObj, const QString& aPrefixKey)
    : FParentObj(aParentObj), FPrefixKey(aPrefixKey), FHeight(TTermForm::MulDiv(10, Dpi(), 72))
{
}

int TTxtParam::Dpi() const
{
    return FParentObj ? FParentObj->Form()->Dpi() : 96;
}

void TTxtParam::SetHeight(int aValue)
{
    // E.g. 2 becomes 4 and 500 becomes 300.
    aValue = std::clamp(aValue, kMinHeight, kMaxHeight);
    if (FParentObj) {
        FParentObj->Form()->SetLayoutValue(FHeight, aValue);
    } else {
        FHeight = aValue;
    }
}

int TTxtParam::Size() const
{
    // E.g. 13 px at 96 dpi is 13 * 72 / 96 = 9.75 points before MulDiv rounds it.
    return TTermForm::MulDiv(FHeight, 72, Dpi());
}

void TTxtParam::SetSize(int aValue)
{
    SetHeight(TTermForm::MulDiv(aValue, Dpi(), 72));
}

void TTxtParam::Assign(const TTxtParam& aSource)
{
    SetHeight(aSource.FHeight);
    Barva = aSource.Barva;
    Styl = aSource.Styl;
}

QString TTxtParam::StylToText(TFontStylesTerm aStyl)
{
    QString text;
    if (aStyl & fstBold) {
        text += u'B';
    }
    if (aStyl & fstItalic) {
        text += u'I';
    }
    if (aStyl & fstUnderline) {
        text += u'U';
    }
    return text;
}

TFontStylesTerm TTxtParam::TextToStyl(QStringView aText)
{
    // Other letters are ignored, and case does not matter: "bui" sets all three styles.
    const QString upper = aText.toString().toUpper();
    TFontStylesTerm styl;
    styl.setFlag(fstBold, upper.contains(u'B'));
    styl.setFlag(fstItalic, upper.contains(u'I'));
    styl.setFlag(fstUnderline, upper.contains(u'U'));
    return styl;
}

void TTxtParam::GenerujScript(TStrIniFile& INI, const QString& aSection) const
{
    const double factor = FParentObj ? FParentObj->Form()->GetFontFactor(FParentObj->Typ) : 1.0;
    INI.WriteInteger(aSection, FPrefixKey + u"Barva"_s, Barva);
    INI.WriteString(aSection, FPrefixKey + u"Styl"_s, StylToText(Styl));
    // E.g. height 13, Meritko 150 and factor 1.0 give 19.5, which goes to TruncScaled.
    INI.WriteInteger(aSection, FPrefixKey + u"Velikost"_s, TTermForm::TruncScaled(factor * FHeight * FMeritko / 100.0));
}

void TTxtParam::NactiScript(const TStrIniFile& INI, const QString& aSection)
{
    Barva = INI.ReadInteger(aSection, FPrefixKey + u"Barva"_s, Barva);
    Styl = TextToStyl(INI.ReadString(aSection, FPrefixKey + u"Styl"_s, StylToText(Styl)));
    // Each default is the current value, so a missing key leaves that field as it was; the height
    // read still passes through clamping.
    SetHeight(INI.ReadInteger(aSection, FPrefixKey + u"Velikost"_s, FHeight));
}
