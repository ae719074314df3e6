/*
 * Presents a browser's rows as a Qt table without copying them: SetBrowser picks the list columns
 * as browser column tags, and ColumnTag and BrowserColumn map a list column back to its browser
 * column for every later read. data, headerData and ListViewData read cells and captions from the
 * browser only when a view asks. The shared state is just FBrowser and FTags, and both change only
 * between beginResetModel and endResetModel, so attached views re-query counts and drop stale
 * indexes.
 */
#include "ui/TMyListViewModel.h"

#include "form/TTFBrowser.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Qt::Alignment CellAlignment(TZarovnani aZarovnani)
{
    switch (aZarovnani) {
    case zrRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case zrCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case zrLeft:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TMyListViewModel::TMyListViewModel(QObject* aParent) : QAbstractTableModel(aParent) {}

// The filter keeps a tag only if the browser has a column for it and it is not already listed, in
// first-seen order; for example aTags {3, 5, 3, 99} on a browser without column 99 gives FTags {3,
// 5}.
void TMyListViewModel::SetBrowser(TTFBrowser* aBrowser, const std::vector<int>& aTags)
{
    beginResetModel();
    FBrowser = aBrowser;
    FTags.clear();
    if (FBrowser) {
        for (const int tag : aTags) {
            if (FBrowser->GetColumn(tag) && std::find(FTags.begin(), FTags.end(), tag) == FTags.end()) {
                FTags.push_back(tag);
            }
        }
    }
    endResetModel();
}

int TMyListViewModel::ColumnTag(int aColumn) const
{
    // Any column outside FTags maps to -1, which ListViewData treats as "no cell" through its tag
    // >= 0 check.
    return (aColumn >= 0 && aColumn < int(FTags.size())) ? FTags[std::size_t(aColumn)] : -1;
}

int TMyListViewModel::ColumnOfTag(int aTag) const
{
    const auto it = std::find(FTags.begin(), FTags.end(), aTag);
    return it == FTags.end() ? -1 : int(it - FTags.begin());
}

TBrowserCol* TMyListViewModel::BrowserColumn(int aColumn) const
{
    return FBrowser ? FBrowser->GetColumn(ColumnTag(aColumn)) : nullptr;
}

QString TMyListViewModel::Caption(int aColumn) const
{
    const TBrowserCol* col = BrowserColumn(aColumn);
    if (!col) {
        return QString();
    }
    // Only the two sort directions get a prefix mark; unsorted and sort-forbidden columns show the
    // bare name.
    switch (col->Trideni()) {
    case ttASC:
        return u"^"_s + col->Nazev;
    case ttDES:
        return u"ˇ"_s + col->Nazev;
    case ttNic:
    case ttZakazano:
        break;
    }
    return col->Nazev;
}

QString TMyListViewModel::ListViewData(int aRow, int aColumn) const
{
    if (!FBrowser) {
        return QString();
    }
    const TBrowserItem* item = FBrowser->ReadItems(aRow);
    const int tag = ColumnTag(aColumn);
    return (item && tag >= 0) ? item->ReadData(tag) : QString();
}

// Nothing is stored to refresh, because rows are read live from the browser; the empty reset pair
// only makes views ask rowCount and columnCount again.
void TMyListViewModel::Reload()
{
    beginResetModel();
    endResetModel();
}

int TMyListViewModel::rowCount(const QModelIndex& aParent) const
{
    // Flat table: only the invisible root has rows, so any valid parent gets 0.
    return (aParent.isValid() || !FBrowser) ? 0 : FBrowser->ItemsCount();
}

int TMyListViewModel::columnCount(const QModelIndex& aParent) const
{
    return aParent.isValid() ? 0 : int(FTags.size());
}

QVariant TMyListViewModel::data(const QModelIndex& aIndex, int aRole) const
{
    // An index made by another model is rejected rather than used to read this browser.
    if (!aIndex.isValid() || aIndex.model() != this) {
        return QVariant();
    }
    switch (aRole) {
    case Qt::DisplayRole:
        return ListViewData(aIndex.row(), aIndex.column());
    case Qt::TextAlignmentRole:
        if (const TBrowserCol* col = BrowserColumn(aIndex.column())) {
            return QVariant::fromValue(CellAlignment(col->Zarovnani));
        }
        break;
    default:
        break;
    }
    return QVariant();
}

QVariant TMyListViewModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    // Vertical headers and sections past the last list column fall back to the base class.
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= columnCount()) {
        return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
    }
    // Header texts are left-aligned by the header's default alignment.
    return aRole == Qt::DisplayRole ? QVariant(Caption(aSection)) : QVariant();
}

Qt::ItemFlags TMyListViewModel::flags(const QModelIndex& aIndex) const
{
    if (!aIndex.isValid() || aIndex.model() != this) {
        return Qt::NoItemFlags;
    }
    // Every valid cell is enabled and selectable but never editable, since ItemIsEditable is not
    // set.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
