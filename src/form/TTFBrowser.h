#pragma once

#include "form/TBrowserCol.h"
#include "form/TBrowserItem.h"
#include "form/TBrowserTypes.h"
#include "form/TFormatSettings.h"
#include "form/TObjMenuItems.h"
#include "form/TTFVisualObj.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// A list browser: named columns, rows of text cells, one focused row,
// optional row numbers and selection marks, and a popup menu.
//
// The server fills it from its database and writes the rows of the current
// page into the script; the terminal reads them once and shows them in a
// virtual list view that reads cells straight from the rows (ReadItems,
// TBrowserItem::Cell), so rows are stored compactly and never copied. The
// terminal never reorders rows: the operator's header clicks, page buttons
// and menu commands go back to the server, which sorts, pages and answers
// with a new form.
//
// Answer: Data (the focused row's key), SloupceSirka (every column's width)
// and SloupcePoradi (the display order, only after the operator moved a
// column).
class TTFBrowser : public TTFVisualObj
{
public:
    // ExitCode of a header click; ExitParam is "+", "-" or nothing followed
    // by the column's system name.
    static constexpr int kSortRequest = 1001;
    // ExitCode of the server's own menu command for the column configuration.
    static constexpr int kConfigCommand = 1002;
    // The server's standard previous- and next-page buttons.
    static constexpr int kBtnPrevID = 60008;
    static constexpr int kBtnNextID = 60009;
    static constexpr int kBarvaBila = 16777215;

    // The columns the server puts before the shown ones; never in SloupcePoradi.
    static inline const QString kSysColCisRows = QStringLiteral("SysColCisRows_");
    static inline const QString kSysColSelecRows = QStringLiteral("SysColSelecRows_");
    static inline const QString kSysColMainKey = QStringLiteral("SysColMainKey_");

    TTFBrowser(TTermForm* F, int aID, const QString& aSysName);
    ~TTFBrowser() override;

    // --- Columns ----------------------------------------------------------------
    int ColumnsCount() const { return static_cast<int>(FColumns.size()); }
    // Null outside 0 ... ColumnsCount() - 1.
    TBrowserCol* GetColumn(int aIndex) const;
    // The column shown at a display position, or null.
    TBrowserCol* GetColumnByPoradi(int aPoradi) const;
    // Names compare ignoring the case of A-Z.
    TBrowserCol* GetColumnBySysName(QStringView aName) const;
    int GetColumnIndex(QStringView aName) const;
    TBrowserCol* KeyColumn() const { return FKeyColumn; }
    void SetKeyColumn(TBrowserCol* aColumn) { FKeyColumn = aColumn; }
    // Index of the key column; -1 without one.
    int GetKeyIndex() const { return FKeyColumn ? FKeyColumn->Index() : -1; }
    // A new shown column at the end; its present state is its default.
    TBrowserCol* AddColumn(const QString& aSysName, const QString& aNazev, int aSirka,
                           TBrowColDataType aDatovyTyp = dtText, TZarovnani aZarovnani = zrLeft);
    // Removes every column; rows keep their cells.
    void ClearColumns();
    // The columns that sort the rows, the first one first.
    const std::vector<TBrowserCol*>& SortColumns() const { return FSortColumns; }

    // --- Rows ---------------------------------------------------------------------
    int ItemsCount() const { return static_cast<int>(FItems.size()); }
    // Null outside 0 ... ItemsCount() - 1.
    TBrowserItem* ReadItems(int aIndex) const;
    TBrowserItem* AddItem();
    void ClearItems();
    int IndexOfItem(const TBrowserItem* aItem) const;
    // The first row whose key cell equals the trimmed item ID ignoring letter
    // case; -1 for an empty ID, without columns or without a key column.
    int GetItemIndex(QStringView aItemID) const;
    TBrowserItem* ReadItemsByItemID(QStringView aItemID) const { return ReadItems(GetItemIndex(aItemID)); }
    // Rows whose selection mark is set, in the order they were marked.
    const std::vector<TBrowserItem*>& SelectedItems() const { return FSelectedItems; }

    // --- Focused row ----------------------------------------------------------------
    // The row whose key is ItemID: the cached row when its key still matches,
    // else found by the key (and cached); null when none.
    TBrowserItem* FocusedItem() const;
    int FocusedItemIndex() const;
    // A row: its key becomes ItemID and its index is cached. Null: ItemID
    // becomes empty (the cached index stays).
    void SetFocusedItem(TBrowserItem* aItem);
    // The row at an index; outside the rows the same as null.
    void SetFocusedItemIndex(int aIndex);
    // The key of the focused row.
    const QString& ItemID() const { return FItemID; }
    void SetItemID(const QString& aItemID) { FItemID = aItemID; }

    // --- Colours ----------------------------------------------------------------------
    // The column whose integer cells colour whole rows.
    const QString& SysNameOfCol_BackgroundColor() const { return FSysNameOfCol_BackgroundColor; }
    void SetSysNameOfCol_BackgroundColor(const QString& aValue);
    // The row's colour from that column when it exists and the row's cell holds
    // an integer; else aDefault. The column is looked up once.
    int GetBackgroundColorItem(const TBrowserItem* aItem, int aDefault) const;

    TObjMenuItems& MenuItems() { return FMenuItems; }
    const TObjMenuItems& MenuItems() const { return FMenuItems; }

    // --- Settings -------------------------------------------------------------------------
    bool DoubleClick = false;   // a double click or Enter on a row answers the form
    bool HideSelection = false; // the focused row is not highlighted
    int PageSize = 0;           // rows per page on the server; 0 = one page
    QString Page_BtnPrev;       // system names of the form's paging and filter objects
    QString Page_BtnNext;
    QString Page_Label;
    QString Filtr_Btn;
    TCislovaniRadku CislovaniRadku = crZadne;
    QString ExtKlicKonfigurace;
    bool NeedRefresh = true;  // server: the rows must be loaded again
    bool VyberovyMod = false; // rows carry selection marks (server only, no script key)
    TFormatSettings FFormatSettings;

    int CislovaniRadku_Sirka() const { return FCislovaniRadku_Sirka; }
    void SetCislovaniRadku_Sirka(int aValue) { FCislovaniRadku_Sirka = aValue; }
    int VyberovyMod_Sirka() const { return FVyberovyMod_Sirka; }
    void SetVyberovyMod_Sirka(int aValue) { FVyberovyMod_Sirka = aValue; }
    TCislovaniRadku Vychozi_CislovaniRadku() const { return FVychozi_CislovaniRadku; }
    void SetVychozi_CislovaniRadku(TCislovaniRadku aValue) { FVychozi_CislovaniRadku = aValue; }
    // Tab-separated names of the columns shown by default.
    const QString& Vychozi_SloupcePoradiZobrazeni() const { return FVychozi_SloupcePoradiZobrazeni; }
    // Comma-separated names of the default sort columns.
    const QString& Vychozi_SloupcePoradiTrideni() const { return FVychozi_SloupcePoradiTrideni; }
    void SetVychozi_SloupcePoradiTrideni(const QString& aValue) { FVychozi_SloupcePoradiTrideni = aValue; }

    // Restores the defaults of the script: row numbering, every column's sort
    // state, visibility and width, and the sort list.
    void NactiKonfiguraci();

    // --- Server: sorting and paging ----------------------------------------------------------
    // Brackets nest; the outermost EndUpdate sorts the rows (server only).
    void BeginUpdate() { ++FUpdateLock; }
    void EndUpdate();
    // Sorts the rows by the sort columns: server only, outside an update
    // bracket, with at least one sort column. The focused row stays focused.
    void Sort();
    // A header click's ExitParam: "+" adds the column to the sort columns,
    // nothing makes it the only one (both toggle it: ascending becomes
    // descending, anything else ascending), "-" removes it. False for a
    // column that does not exist or may not be sorted.
    bool ZpracujTrideni(QStringView aExitParam);
    // Paging on the server (TBrowserPaging): pages hold PageSize rows; the
    // current page is the one with the focused row. Moving to another page
    // focuses its first row.
    int Stranka() const;
    int PocetStranek() const;
    bool PredchoziStranka();
    bool DalsiStranka();
    // Shows "page/pages" in the label Page_Label and enables the page buttons
    // where there is a page to go to.
    void AktualizujStrankovani();

    // --- Form object slots ----------------------------------------------------------------------
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    // Column titles and menu entries by their message numbers; the form's
    // filter button (Filtr_Btn) by kFiltrMsgNo.
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;
    static constexpr int kFiltrMsgNo = 1228;
    // Server: a header click on this browser or one of its page buttons.
    bool InternalOnDataForm() override;

    // The term data's SloupcePoradi is due: a shown column is not at its index.
    bool PoradiZmeneno() const;

private:
    friend class TBrowserItem;
    friend class TBrowserCol;
    friend class TBrowserScriptReader;

    void SelectionChanged(TBrowserItem* aItem);
    int ColourOfCell(const QString& aColumnName, int& aCachedIndex, const TBrowserItem* aItem, int aDefault) const;
    void ResetColourCache();

    void PouzijPoradi(QStringView aNames);

    std::vector<std::unique_ptr<TBrowserCol>> FColumns;
    std::vector<std::unique_ptr<TBrowserItem>> FItems;
    std::vector<TBrowserItem*> FSelectedItems;
    std::vector<TBrowserCol*> FSortColumns;
    TBrowserCol* FKeyColumn = nullptr;
    QString FItemID;
    mutable int FFocusedItemIndex = -1;
    int FUpdateLock = 0;
    int FCislovaniRadku_Sirka;
    int FVyberovyMod_Sirka;
    QString FVychozi_SloupcePoradiZobrazeni;
    QString FVychozi_SloupcePoradiTrideni;
    TCislovaniRadku FVychozi_CislovaniRadku = crZadne;
    QString FSysNameOfCol_BackgroundColor;
    mutable int FIndexOfCol_BackgroundColor = -2; // -2: not looked up yet
    TObjMenuItems FMenuItems;
};
