/*
 * Keeps a browser's columns and rows in owning vectors, while the sort list, the selected rows and
 * the key column are raw pointers into them, so clearing or reordering must keep those in step.
 * The focused row is known by its key text FItemID, and FFocusedItemIndex only caches its position
 * until the key is checked. Reading a script goes base object, settings, columns, defaults, then
 * rows on the client; writing splits into designer and terminal output. Term data carries the
 * focused key, widths and column order, and server sorting and paging go through TBrowserSorter
 * and TBrowserPaging.
 */
#include "form/TTFBrowser.h"

#include "form/TBrowserPaging.h"
#include "form/TBrowserScriptReader.h"
#include "form/TBrowserScriptWriter.h"
#include "form/TBrowserSorter.h"
#include "form/TTFButton.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Column lookups of the reader: the first column of each name, ignoring the
// case of A-Z, without a scan per name.
QHash<QString, TBrowserCol*> ColumnIndex(const TTFBrowser& aBrowser)
{
    QHash<QString, TBrowserCol*> index;
    index.reserve(aBrowser.ColumnsCount());
    // Walking from the last column back lets an earlier column overwrite a later one under the
    // same upper-cased name: columns "a" at 0 and "A" at 3 leave column 0 under "A".
    for (int i = aBrowser.ColumnsCount() - 1; i >= 0; --i) {
        TBrowserCol* col = aBrowser.GetColumn(i);
        index.insert(BrowserCodes::AsciiUpper(col->SysName), col);
    }
    return index;
}

bool SameText(QStringView a, QStringView b)
{
    return EnumNames::SameTextAscii(a, b);
}

} // namespace

// The row-number and selection-mark widths start as 7 mm and 5 mm, converted to pixels at the
// form's zoom.
TTFBrowser::TTFBrowser(TTermForm* F, int aID, const QString& aSysName)
    : TTFVisualObj(F, aID, toBrowser, aSysName, true), FCislovaniRadku_Sirka(F->GetZoomMmToPixel(7)),
      FVyberovyMod_Sirka(F->GetZoomMmToPixel(5)), FMenuItems(this)
{
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(120);
    SetHeight(120);
    Barva = kBarvaBila;
}

TTFBrowser::~TTFBrowser() = default;

// --- Columns -------------------------------------------------------------------------

TBrowserCol* TTFBrowser::GetColumn(int aIndex) const
{
    return (aIndex >= 0 && aIndex < ColumnsCount()) ? FColumns[std::size_t(aIndex)].get() : nullptr;
}

// A linear scan: when two columns share a display position, the one with the lower index is
// returned.
TBrowserCol* TTFBrowser::GetColumnByPoradi(int aPoradi) const
{
    for (const auto& col : FColumns) {
        if (col->FPoradi == aPoradi) {
            return col.get();
        }
    }
    return nullptr;
}

TBrowserCol* TTFBrowser::GetColumnBySysName(QStringView aName) const
{
    return GetColumn(GetColumnIndex(aName));
}

// Column names compare ignoring only the case of A-Z, while row keys in GetItemIndex compare with
// Qt's full case folding.
int TTFBrowser::GetColumnIndex(QStringView aName) const
{
    for (int i = 0; i < ColumnsCount(); ++i) {
        if (SameText(FColumns[std::size_t(i)]->SysName, aName)) {
            return i;
        }
    }
    return -1;
}

TBrowserCol* TTFBrowser::AddColumn(const QString& aSysName, const QString& aNazev, int aSirka,
                                   TBrowColDataType aDatovyTyp, TZarovnani aZarovnani)
{
    // The column is built with the count before the push, which is its slot once appended, so its
    // Index() matches its place in FColumns.
    auto col = std::make_unique<TBrowserCol>(this, ColumnsCount());
    col->SysName = aSysName;
    col->Nazev = aNazev;
    col->Sirka = aSirka;
    col->DatovyTyp = aDatovyTyp;
    col->Zarovnani = aZarovnani;
    col->UlozVychozi();
    FColumns.push_back(std::move(col));
    // A colour column named before may exist now.
    ResetColourCache();
    return FColumns.back().get();
}

void TTFBrowser::ClearColumns()
{
    // FSortColumns and FKeyColumn point into FColumns, so they are dropped before the columns are
    // destroyed.
    FSortColumns.clear();
    FKeyColumn = nullptr;
    FColumns.clear();
    ResetColourCache();
}

// --- Rows ------------------------------------------------------------------------------

TBrowserItem* TTFBrowser::ReadItems(int aIndex) const
{
    return (aIndex >= 0 && aIndex < ItemsCount()) ? FItems[std::size_t(aIndex)].get() : nullptr;
}

TBrowserItem* TTFBrowser::AddItem()
{
    FItems.push_back(std::make_unique<TBrowserItem>(this));
    return FItems.back().get();
}

void TTFBrowser::ClearItems()
{
    // FSelectedItems points into FItems and is emptied first. FItemID is kept, so rows loaded
    // later can find the focused row again by its key.
    FSelectedItems.clear();
    FItems.clear();
    FFocusedItemIndex = -1;
}

int TTFBrowser::IndexOfItem(const TBrowserItem* aItem) const
{
    // The cached focused index is tried first, since the focused row is the one most often asked
    // for. A null item skips that shortcut and matches no row, giving -1.
    if (aItem && ReadItems(FFocusedItemIndex) == aItem) {
        return FFocusedItemIndex;
    }
    for (int i = 0; i < ItemsCount(); ++i) {
        if (FItems[std::size_t(i)].get() == aItem) {
            return i;
        }
    }
    return -1;
}

int TTFBrowser::GetItemIndex(QStringView aItemID) const
{
    const QStringView id = EnumNames::TrimControls(aItemID);
    const int key = GetKeyIndex();
    if (id.isEmpty() || key < 0) {
        return -1;
    }
    for (int i = 0; i < ItemsCount(); ++i) {
        if (FItems[std::size_t(i)]->Cell(key).compare(id, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void TTFBrowser::SelectionChanged(TBrowserItem* aItem)
{
    // Marking appends, so the list keeps marking order; unmarking erases every occurrence of the
    // row.
    if (aItem->Selected()) {
        FSelectedItems.push_back(aItem);
    } else {
        std::erase(FSelectedItems, aItem);
    }
}

// --- Focused row ------------------------------------------------------------------------

TBrowserItem* TTFBrowser::FocusedItem() const
{
    const int key = GetKeyIndex();
    if (key < 0) {
        // Without a key column no row can be focused.
        return nullptr;
    }
    // After rows were added or reloaded, the cached index can name another row, so it is used only
    // while that row's key still equals ItemID. FFocusedItemIndex is mutable so this const lookup
    // can refresh it.
    if (TBrowserItem* cached = ReadItems(FFocusedItemIndex)) {
        if (cached->Cell(key).compare(FItemID, Qt::CaseInsensitive) == 0) {
            return cached;
        }
    }
    const int found = GetItemIndex(FItemID);
    if (found < 0) {
        return nullptr;
    }
    FFocusedItemIndex = found;
    return ReadItems(found);
}

int TTFBrowser::FocusedItemIndex() const
{
    // FocusedItem() runs first and refreshes the cache, so the index read after it is current.
    return FocusedItem() ? FFocusedItemIndex : -1;
}

void TTFBrowser::SetFocusedItem(TBrowserItem* aItem)
{
    SetFocusedItemIndex(IndexOfItem(aItem));
}

void TTFBrowser::SetFocusedItemIndex(int aIndex)
{
    // ItemID is cleared before the lookup, so an index outside the rows leaves no focused key. The
    // cache changes only for a real row.
    FItemID.clear();
    if (const TBrowserItem* item = ReadItems(aIndex)) {
        FItemID = item->ReadData(GetKeyIndex());
        FFocusedItemIndex = aIndex;
    }
}

// --- Colours ----------------------------------------------------------------------------

void TTFBrowser::SetSysNameOfCol_BackgroundColor(const QString& aValue)
{
    FSysNameOfCol_BackgroundColor = aValue;
    // -2 forces ColourOfCell to look the new name up again.
    FIndexOfCol_BackgroundColor = -2;
}

int TTFBrowser::GetBackgroundColorItem(const TBrowserItem* aItem, int aDefault) const
{
    return ColourOfCell(FSysNameOfCol_BackgroundColor, FIndexOfCol_BackgroundColor, aItem, aDefault);
}

int TTFBrowser::ColourOfCell(const QString& aColumnName, int& aCachedIndex, const TBrowserItem* aItem,
                             int aDefault) const
{
    if (aColumnName.isEmpty() || !aItem) {
        return aDefault;
    }
    // After the first lookup the cache holds the column index or -1. A missing column is therefore
    // not searched again until the name changes or ResetColourCache runs.
    if (aCachedIndex == -2) {
        aCachedIndex = GetColumnIndex(aColumnName);
    }
    int colour = 0;
    // A cell that is not a number would paint the row black: keep the default.
    return (aCachedIndex >= 0 && ValueText::TryStrToInt(aItem->Cell(aCachedIndex), colour)) ? colour : aDefault;
}

void TTFBrowser::ResetColourCache()
{
    // Columns keep colour column indexes of their own, so adding or clearing columns invalidates
    // those as well as the browser's.
    FIndexOfCol_BackgroundColor = -2;
    for (const auto& col : FColumns) {
        col->FIndexOfCol_BackgroundColor = -2;
    }
}

// --- Configuration ------------------------------------------------------------------------

void TTFBrowser::NactiKonfiguraci()
{
    const bool client = Form()->RezimPrace() == rpClient;
    CislovaniRadku = FVychozi_CislovaniRadku;
    for (const auto& col : FColumns) {
        col->FTrideni = col->FVychozi_Trideni;
        col->FVisible = col->FVychozi_Visible;
        col->Sirka = col->FVychozi_Sirka;
        // Outside client mode, a width under 20 is raised to 20, for example a hidden column's 0.
        // The terminal keeps narrower defaults.
        if (!client && col->Sirka < 20) {
            col->Sirka = 20;
        }
        col->FFiltrovat = true;
    }

    FSortColumns.clear();
    // inSort, indexed by column index, stops a name listed twice from entering the list twice:
    // "B,a,b" gives B then A.
    std::vector<char> inSort(FColumns.size(), 0);
    const QHash<QString, TBrowserCol*> index = ColumnIndex(*this);
    for (const QStringView name : QStringView(FVychozi_SloupcePoradiTrideni).split(u',')) {
        TBrowserCol* col = index.value(BrowserCodes::AsciiUpper(EnumNames::TrimControls(name)));
        // Only ascending and descending columns join; the others never did.
        if (col && (col->FTrideni == ttASC || col->FTrideni == ttDES) && !inSort[std::size_t(col->Index())]) {
            inSort[std::size_t(col->Index())] = 1;
            FSortColumns.push_back(col);
        }
    }
    // A sorting column missing from the default list is reset to ttNic, so column states and
    // FSortColumns agree. ttZakazano columns are left alone.
    for (const auto& col : FColumns) {
        if (!inSort[std::size_t(col->Index())] && (col->FTrideni == ttASC || col->FTrideni == ttDES)) {
            col->FTrideni = ttNic;
        }
    }
}

// --- Term data --------------------------------------------------------------------------------

bool TTFBrowser::PoradiZmeneno() const
{
    return std::any_of(FColumns.begin(), FColumns.end(),
                       [](const auto& col) { return col->FVisible && col->FPoradi != col->Index(); });
}

bool TTFBrowser::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    // Widths go out for every column in FColumns order, hidden ones included, joined by tabs, for
    // example "120\t80\t0".
    INI.WriteString(aSection, u"Data"_s, FItemID);
    QStringList widths;
    widths.reserve(ColumnsCount());
    for (const auto& col : FColumns) {
        widths << QString::number(col->Sirka);
    }
    INI.WriteString(aSection, u"SloupceSirka"_s, widths.join(u'\t'));
    if (PoradiZmeneno()) {
        std::vector<TBrowserCol*> order;
        for (const auto& col : FColumns) {
            // The three system columns are left out of the order. stable_sort keeps columns with
            // equal FPoradi in index order.
            if (!SameText(col->SysName, kSysColMainKey) && !SameText(col->SysName, kSysColCisRows) &&
                !SameText(col->SysName, kSysColSelecRows)) {
                order.push_back(col.get());
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const TBrowserCol* a, const TBrowserCol* b) { return a->FPoradi < b->FPoradi; });
        QStringList names;
        for (const TBrowserCol* col : order) {
            names << col->SysName;
        }
        INI.WriteString(aSection, u"SloupcePoradi"_s, names.join(u'\t'));
    }
    return true;
}

void TTFBrowser::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    FItemID = INI.ReadString(aSection, u"Data"_s, QString());
    // After a rotation (ExitObjID 0) the widths belong to another scale.
    if (Form()->ExitObjID != 0 && INI.ValueExists(aSection, u"SloupceSirka"_s)) {
        const QString text = INI.ReadString(aSection, u"SloupceSirka"_s, QString());
        const QList<QStringView> fields = QStringView(text).split(u'\t');
        const double scale = Form()->GetMeritkoZobrazeniMinXY();
        qsizetype next = 0;
        // Each call consumes one field even when it is missing or not a number, so the later
        // fields stay aligned with their columns. A width equal to the current scaled one changes
        // nothing. With Sirka 100 and scale 1.5, a field of "150" keeps 100, and "180" gives
        // TruncScaled(180 / 1.5), from 120.0.
        auto take = [&](int& aSirka) {
            int width = 0;
            if (next < fields.size() && ValueText::TryStrToInt(fields[next], width) &&
                width != TTermForm::TruncScaled(aSirka * scale)) {
                aSirka = TTermForm::TruncScaled(width / scale);
            }
            ++next;
        };
        // Fields are consumed in this order: the row-number width when numbering is on, the
        // selection width in selection mode, then the columns SloupceProTerminal lists.
        if (CislovaniRadku != crZadne) {
            take(FCislovaniRadku_Sirka);
        }
        if (VyberovyMod) {
            take(FVyberovyMod_Sirka);
        }
        for (TBrowserCol* col : TBrowserScriptWriter::SloupceProTerminal(*this)) {
            take(col->Sirka);
        }
    }
    if (INI.ValueExists(aSection, u"SloupcePoradi"_s)) {
        PouzijPoradi(INI.ReadString(aSection, u"SloupcePoradi"_s, QString()));
    }
}

void TTFBrowser::PouzijPoradi(QStringView aNames)
{
    // The named columns take the positions they hold among themselves in the
    // given order; columns the terminal never saw keep theirs.
    const QHash<QString, TBrowserCol*> index = ColumnIndex(*this);
    std::vector<char> seen(FColumns.size(), 0);
    std::vector<TBrowserCol*> named;
    std::vector<int> positions;
    // Unknown names and repeats are skipped. With A, B and C at positions 2, 5 and 7, the names
    // "C\tA" take the sorted positions {2, 7}: C gets 2, A gets 7, and B keeps 5.
    for (const QStringView name : aNames.split(u'\t')) {
        TBrowserCol* col = index.value(BrowserCodes::AsciiUpper(name));
        if (col && !seen[std::size_t(col->Index())]) {
            seen[std::size_t(col->Index())] = 1;
            named.push_back(col);
            positions.push_back(col->FPoradi);
        }
    }
    std::sort(positions.begin(), positions.end());
    for (std::size_t i = 0; i < named.size(); ++i) {
        named[i]->FPoradi = positions[i];
    }
}

// --- Server: sorting and paging ------------------------------------------------------------------

void TTFBrowser::EndUpdate()
{
    // An extra EndUpdate at zero does nothing. Rows are sorted before paging, so pages follow the
    // new order.
    if (FUpdateLock > 0 && --FUpdateLock == 0) {
        Sort();
        if (Form()->IsServer()) {
            AktualizujStrankovani();
        }
    }
}

void TTFBrowser::Sort()
{
    if (!Form()->IsServer() || FUpdateLock > 0 || FSortColumns.empty() || FItems.size() < 2) {
        return;
    }
    // Moving the unique_ptrs leaves each row object at its address, so FSelectedItems and other
    // row pointers stay valid; only indexes change.
    const std::vector<int> order = TBrowserSorter::Poradi(FItems, FSortColumns);
    std::vector<std::unique_ptr<TBrowserItem>> sorted;
    sorted.reserve(FItems.size());
    for (const int i : order) {
        sorted.push_back(std::move(FItems[std::size_t(i)]));
    }
    FItems.swap(sorted);
    // The focused row is found again by its key.
    FFocusedItemIndex = -1;
}

bool TTFBrowser::ZpracujTrideni(QStringView aExitParam)
{
    QChar prefix;
    if (aExitParam.startsWith(u'+') || aExitParam.startsWith(u'-')) {
        prefix = aExitParam[0];
        aExitParam = aExitParam.mid(1);
    }
    TBrowserCol* col = GetColumnBySysName(aExitParam);
    if (!col || col->FTrideni == ttZakazano) {
        return false;
    }
    if (prefix == u'-') {
        col->FTrideni = ttNic;
        std::erase(FSortColumns, col);
    } else {
        // The next state is computed before the loop below, which would reset this column too when
        // it is ascending or descending, and so turn every click into ascending.
        const TTypTrideni next = col->FTrideni == ttASC ? ttDES : ttASC;
        if (prefix.isNull()) {
            for (const auto& other : FColumns) {
                if (other->FTrideni == ttASC || other->FTrideni == ttDES) {
                    other->FTrideni = ttNic;
                }
            }
            FSortColumns.clear();
        }
        // A column already in the list keeps its place, and with it its priority, when "+" toggles
        // it again.
        if (std::find(FSortColumns.begin(), FSortColumns.end(), col) == FSortColumns.end()) {
            FSortColumns.push_back(col);
        }
        col->FTrideni = next;
    }
    // Sort does nothing off the server or inside an update bracket, but the request still counts
    // as handled.
    Sort();
    return true;
}

int TTFBrowser::Stranka() const
{
    return TBrowserPaging::Stranka(*this);
}

int TTFBrowser::PocetStranek() const
{
    return TBrowserPaging::PocetStranek(*this);
}

bool TTFBrowser::PredchoziStranka()
{
    return TBrowserPaging::PredchoziStranka(*this);
}

bool TTFBrowser::DalsiStranka()
{
    return TBrowserPaging::DalsiStranka(*this);
}

void TTFBrowser::AktualizujStrankovani()
{
    TBrowserPaging::AktualizujStrankovani(*this);
}

void TTFBrowser::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    for (const auto& col : FColumns) {
        col->Nazev = Preloz(Jazyk, aGetMsgNo, col->Nazev_MsgNo, col->Nazev);
    }
    for (int i = 0; i < FMenuItems.ItemsCount(); ++i) {
        TObjMenuItem* item = FMenuItems.GetItem(i);
        item->Nazev = Preloz(Jazyk, aGetMsgNo, item->Nazev_MsgNo, item->Nazev);
    }
    // The form's filter button says "F" in every language unless told otherwise.
    if (TTFButton* filtr = Filtr_Btn.isEmpty() ? nullptr : Form()->getButtonSysName(Filtr_Btn)) {
        filtr->Text = Preloz(Jazyk, aGetMsgNo, kFiltrMsgNo, u"F"_s);
    }
}

bool TTFBrowser::InternalOnDataForm()
{
    return TBrowserPaging::ZpracujDataForm(*this);
}

// --- Script -------------------------------------------------------------------------------------

TReadResult TTFBrowser::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    // Client-only keys: the focused key, whose cached index is dropped, and the colour column, set
    // through its setter so the cached index is reset.
    const bool client = Form()->RezimPrace() == rpClient;
    TextX->NactiScript(INI, s);
    DoubleClick = INI.ReadBool(s, u"DoubleClick"_s, DoubleClick);
    HideSelection = INI.ReadBool(s, u"HideSelection"_s, HideSelection);
    PageSize = INI.ReadInteger(s, u"PageSize"_s, PageSize);
    Page_BtnPrev = INI.ReadString(s, u"Page_BtnPrev"_s, Page_BtnPrev);
    Page_BtnNext = INI.ReadString(s, u"Page_BtnNext"_s, Page_BtnNext);
    Page_Label = INI.ReadString(s, u"Page_Label"_s, Page_Label);
    Filtr_Btn = INI.ReadString(s, u"Filtr_Btn"_s, Filtr_Btn);
    FVychozi_CislovaniRadku = CislovaniRadkuNames.Read(INI, s, u"CislovaniRadku"_s, FVychozi_CislovaniRadku);
    if (INI.ValueExists(s, u"MenuItems"_s)) {
        FMenuItems.NactiText(INI.ReadString(s, u"MenuItems"_s, QString()));
    }
    if (client) {
        FItemID = INI.ReadString(s, u"ItemID"_s, FItemID);
        FFocusedItemIndex = -1;
        SetSysNameOfCol_BackgroundColor(
            INI.ReadString(s, u"SysNameOfCol_BackgroundColor"_s, FSysNameOfCol_BackgroundColor));
    }
    // Columns come before NactiKonfiguraci, which resets their sort state, visibility and width to
    // the defaults just read, and before the rows, whose cells follow the column order.
    TBrowserScriptReader::NactiSloupce(*this, INI, s);
    NactiKonfiguraci();
    if (client) {
        TBrowserScriptReader::NactiRadky(*this, INI.ReadString(s, u"Items"_s, QString()));
    }
    return result;
}

void TTFBrowser::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    // Paging, filter and default numbering keys, and the designer form of the columns, are written
    // only for the designer. The terminal gets its own column and row output and a menu text
    // generated for it.
    const bool designer = WritesDesignKeys();
    TextX->GenerujScript(INI, s);
    INI.WriteBool(s, u"DoubleClick"_s, DoubleClick);
    INI.WriteBool(s, u"HideSelection"_s, HideSelection);
    if (designer) {
        INI.WriteInteger(s, u"PageSize"_s, PageSize);
        INI.WriteString(s, u"Page_BtnPrev"_s, Page_BtnPrev);
        INI.WriteString(s, u"Page_BtnNext"_s, Page_BtnNext);
        INI.WriteString(s, u"Page_Label"_s, Page_Label);
        INI.WriteString(s, u"Filtr_Btn"_s, Filtr_Btn);
        CislovaniRadkuNames.Write(INI, s, u"CislovaniRadku"_s, FVychozi_CislovaniRadku);
    }
    INI.WriteString(s, u"MenuItems"_s, FMenuItems.GenerujText(!designer));
    if (designer) {
        TBrowserScriptWriter::GenerujDesigner(*this, INI, s);
    } else {
        TBrowserScriptWriter::GenerujProTerminal(*this, INI, s);
    }
}
