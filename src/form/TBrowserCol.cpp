/*
 * Keeps one column's display position, visibility and defaults consistent with the other columns
 * of its browser, and reads cell colours through the browser.
 */
#include "form/TBrowserCol.h"

#include "form/TTFBrowser.h"

#include <algorithm>

TBrowserCol::TBrowserCol(TTFBrowser* aBrowser, int aIndex) : FBrowser(aBrowser), FIndex(aIndex), FPoradi(aIndex) {}

bool TBrowserCol::IsKey() const
{
    return FBrowser->KeyColumn() == this;
}

void TBrowserCol::SetPoradi(int aValue)
{
    aValue = std::clamp(aValue, 0, std::max(0, FBrowser->ColumnsCount() - 1));
    const int old = FPoradi;
    if (aValue == old) {
        return;
    }
    // Moving a column from position 1 to 3 shifts the columns at 2 and 3 down to 1 and 2. Moving
    // it from 3 to 1 shifts those at 1 and 2 up to 2 and 3. So positions that were a permutation
    // stay one.
    for (int i = 0; i < FBrowser->ColumnsCount(); ++i) {
        TBrowserCol* col = FBrowser->GetColumn(i);
        if (col == this) {
            continue;
        }
        if (aValue < old && col->FPoradi >= aValue && col->FPoradi < old) {
            ++col->FPoradi;
        } else if (aValue > old && col->FPoradi > old && col->FPoradi <= aValue) {
            --col->FPoradi;
        }
    }
    FPoradi = aValue;
}

void TBrowserCol::SetVisible(bool aValue)
{
    FVisible = aValue;
    if (aValue) {
        FSystemovy = false;
    }
}

void TBrowserCol::SetSystemovy(bool aValue)
{
    FSystemovy = aValue;
    if (aValue) {
        FVisible = false;
    }
}

void TBrowserCol::UlozVychozi()
{
    FVychozi_Visible = FVisible;
    FVychozi_Trideni = FTrideni;
    FVychozi_Sirka = Sirka;
}

void TBrowserCol::SetSysNameOfCol_BackgroundColor(const QString& aValue)
{
    FSysNameOfCol_BackgroundColor = aValue;
    // -2 is the header's "not looked up yet"; it is set again because the name the cached index
    // was found by has changed.
    FIndexOfCol_BackgroundColor = -2;
}

int TBrowserCol::GetBackgroundColorItem(const TBrowserItem* aItem, int aDefault) const
{
    return FBrowser->ColourOfCell(FSysNameOfCol_BackgroundColor, FIndexOfCol_BackgroundColor, aItem, aDefault);
}
