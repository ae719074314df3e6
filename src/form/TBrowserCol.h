#pragma once

#include "form/TBrowserTypes.h"

#include <QString>

class TBrowserItem;
class TTFBrowser;

// One column of a list browser.
//
// The column's index (its place in the browser's column list) is fixed; the
// display position Poradi starts equal to it and changes when the operator
// drags headers. A system column carries data (a key, a colour) but is never
// shown. The Vychozi_ values are what the script said; the browser's
// NactiKonfiguraci restores them.
class TBrowserCol
{
public:
    TBrowserCol(TTFBrowser* aBrowser, int aIndex);
    TBrowserCol(const TBrowserCol&) = delete;
    TBrowserCol& operator=(const TBrowserCol&) = delete;

    TTFBrowser* Browser() const { return FBrowser; }
    int Index() const { return FIndex; }
    bool IsKey() const;

    QString SysName; // unique in the browser; looked up ignoring the case of A-Z
    QString Nazev;   // header text
    int Nazev_MsgNo = 0;
    int Sirka = 0; // width in pixels
    TZarovnani Zarovnani = zrLeft;
    TBrowColDataType DatovyTyp = dtText;
    int PocetDesMist = -1;  // decimals of numbers on the server; -1 = not set
    QString MaskaZobrazeni; // number display mask of the server; empty = default
    int FIndexOfField = -1; // the server's database field

    TTypTrideni Trideni() const { return FTrideni; }
    void SetTrideni(TTypTrideni aValue) { FTrideni = aValue; }

    // Writing a position moves the column there; the columns between its old
    // and its new position move by one towards the old one. Positions are
    // kept within 0 ... ColumnsCount - 1.
    int Poradi() const { return FPoradi; }
    void SetPoradi(int aValue);

    // Showing a column makes it an ordinary column; making it a system column
    // hides it.
    bool Visible() const { return FVisible; }
    void SetVisible(bool aValue);
    bool Systemovy() const { return FSystemovy; }
    void SetSystemovy(bool aValue);

    bool Filtrovat() const { return FFiltrovat; }
    void SetFiltrovat(bool aValue) { FFiltrovat = aValue; }

    bool Vychozi_Visible() const { return FVychozi_Visible; }
    TTypTrideni Vychozi_Trideni() const { return FVychozi_Trideni; }
    int Vychozi_Sirka() const { return FVychozi_Sirka; }
    // Records the present visibility, sort state and width as the defaults.
    void UlozVychozi();

    // The column whose integer cells colour this column's cells.
    const QString& SysNameOfCol_BackgroundColor() const { return FSysNameOfCol_BackgroundColor; }
    void SetSysNameOfCol_BackgroundColor(const QString& aValue);
    // The row's colour for this column's cell: the colour column's cell when
    // one is named, exists and holds an integer; else aDefault.
    int GetBackgroundColorItem(const TBrowserItem* aItem, int aDefault) const;

private:
    friend class TTFBrowser;
    friend class TBrowserScriptReader;

    TTFBrowser* FBrowser;
    int FIndex;
    TTypTrideni FTrideni = ttNic;
    int FPoradi;
    bool FVisible = true;
    bool FSystemovy = false;
    bool FFiltrovat = true;
    bool FVychozi_Visible = true;
    TTypTrideni FVychozi_Trideni = ttNic;
    int FVychozi_Sirka = 0;
    QString FSysNameOfCol_BackgroundColor;
    mutable int FIndexOfCol_BackgroundColor = -2; // -2: not looked up yet
};
