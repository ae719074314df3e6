#pragma once

#include "form/TTFVisualObj.h"

// What the straight progress bar and the round speed gauge share: a range, a
// position in it, the colour of the filled part and a text.
//
// Min <= Max and Min <= Position <= Max always hold: every write stores its
// value and then, in this order, raises Max to Min, raises Position to Min and
// lowers Position to Max. So Max cannot go below Min, and raising Min above
// Max drags Max up.
class TTFProgressBarControl : public TTFVisualObj
{
public:
    TTFProgressBarControl(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName);

    int Min() const { return FMin; }
    void SetMin(int aValue);
    int Max() const { return FMax; }
    void SetMax(int aValue);
    int Position() const { return FPosition; }
    void SetPosition(int aValue);

    int BarColor = 32768; // filled part, 0x00BBGGRR; green
    QString Text;

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;

private:
    void Normalize();

    int FMax = 100;
    int FMin = 0;
    int FPosition = 0;
};
