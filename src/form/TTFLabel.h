#pragma once

#include "form/TTFVisualObj.h"

// Horizontal alignment of a text (labels; browser columns use the same three).
enum TZarovnani
{
    zrLeft = 0,
    zrRight = 1,
    zrCenter = 2,
};
inline constexpr TEnumNames<TZarovnani, 3> ZarovnaniNames{{u"Left", u"Right", u"Center"}};

// Vertical placement of a label's text.
enum TUmisteni
{
    umTop = 0,
    umCenter = 1,
    umBottom = 2,
};
inline constexpr TEnumNames<TUmisteni, 3> UmisteniNames{{u"Top", u"Center", u"Bottom"}};

// A static text.
class TTFLabel : public TTFVisualObj
{
public:
    TTFLabel(TTermForm* F, int aID, const QString& aSysName, const QString& aText = QString());

    int Text_MsgNo = 0; // message number of Text, 0 = none
    QString Text;

    // A change of any of these sets the form's BylaZmenaUsporadani.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool aValue);
    TZarovnani Zarovnani() const { return FZarovnani; }
    void SetZarovnani(TZarovnani aValue);
    TUmisteni Umisteni() const { return FUmisteni; }
    void SetUmisteni(TUmisteni aValue);

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;

protected:
    TTFLabel(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName, const QString& aText);

private:
    bool FWordWrap = false;
    TZarovnani FZarovnani = zrLeft;
    TUmisteni FUmisteni = umTop;
};
