/*
 * Implements the shared progress range. Each setter stores its value and then calls Normalize. The
 * script methods write and read the bar colour, the text, the range, the position and the font
 * keys after the visual keys.
 */
#include "form/TTFProgressBarControl.h"

#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFProgressBarControl::TTFProgressBarControl(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName)
    : TTFVisualObj(F, aID, aTyp, aSysName, false)
{
    // TextX has to exist here, because both script methods dereference it.
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(100);
    SetHeight(100);
}

// With Min 0, Max 100 and Position 50, SetMin(150) first raises Max to 150 and then raises
// Position to 150. After that, SetMax(120) is raised straight back to 150.
void TTFProgressBarControl::Normalize()
{
    if (FMax < FMin) {
        FMax = FMin;
    }
    if (FPosition < FMin) {
        FPosition = FMin;
    }
    if (FMax < FPosition) {
        FPosition = FMax;
    }
}

void TTFProgressBarControl::SetMin(int aValue)
{
    FMin = aValue;
    Normalize();
}

void TTFProgressBarControl::SetMax(int aValue)
{
    FMax = aValue;
    Normalize();
}

void TTFProgressBarControl::SetPosition(int aValue)
{
    FPosition = aValue;
    Normalize();
}

void TTFProgressBarControl::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    INI.WriteInteger(s, u"BarColor"_s, BarColor);
    INI.WriteString(s, u"Text"_s, Text);
    INI.WriteInteger(s, u"Min"_s, FMin);
    INI.WriteInteger(s, u"Max"_s, FMax);
    INI.WriteInteger(s, u"Position"_s, FPosition);
    TextX->GenerujScript(INI, s);
}

TReadResult TTFProgressBarControl::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    BarColor = INI.ReadInteger(s, u"BarColor"_s, BarColor);
    Text = INI.ReadString(s, u"Text"_s, Text);
    // One after the other through the setters: each read restores the range.
    SetMin(INI.ReadInteger(s, u"Min"_s, FMin));
    // A script moving the range up from Max 100 with Min 200 and Max 300 passes through Min 200
    // with Max 200, then Max 300, and Position ends at 200.
    SetMax(INI.ReadInteger(s, u"Max"_s, FMax));
    SetPosition(INI.ReadInteger(s, u"Position"_s, FPosition));
    TextX->NactiScript(INI, s);
    return result;
}
