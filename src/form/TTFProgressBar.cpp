/*
 * Gives the straight progress bar an 80 by 25 default size and adds the orientation key after the
 * shared progress keys.
 */
#include "form/TTFProgressBar.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFProgressBar::TTFProgressBar(TTermForm* F, int aID, const QString& aSysName)
    : TTFProgressBarControl(F, aID, toProgressBar, aSysName)
{
    // These calls replace the 100 by 100 size the shared base set first.
    SetWidth(80);
    SetHeight(25);
}

void TTFProgressBar::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFProgressBarControl::GenerujScript(INI, PrefixDsg, ObjNo);
    BarOrientationNames.Write(INI, SectionName(PrefixDsg, ObjNo), u"Orientation"_s, Orientation);
}

TReadResult TTFProgressBar::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFProgressBarControl::NactiScript(INI, PrefixDsg, ObjNo);
    Orientation = BarOrientationNames.Read(INI, SectionName(PrefixDsg, ObjNo), u"Orientation"_s, Orientation);
    return result;
}
