/*
 * Computes a stable sort order of row positions over several sort columns. For each column it
 * first builds per-row keys: an empty flag, and either a numeric value or a Czech case-insensitive
 * collation key. The index vector is then stable-sorted. Columns are compared in the order given;
 * the first one that differs decides, in that column's direction.
 */
#include "form/TBrowserSorter.h"

#include "form/TBrowserCol.h"
#include "form/TBrowserItem.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// One sort column's keys, computed once per row.
struct TKeys
{
    bool Descending = false;
    bool Text = false;
    std::vector<char> Null;
    std::vector<double> Value;
    std::vector<QCollatorSortKey> TextKey;

    int Compare(int a, int b) const
    {
        const std::size_t ia = std::size_t(a);
        const std::size_t ib = std::size_t(b);
        // Empty sorts before non-empty: Null[a] = 1 and Null[b] = 0 give 0 - 1 = -1. Descending
        // flips this, so empties go last. Two empty cells compare equal and the next column
        // decides.
        if (Null[ia] || Null[ib]) {
            return int(Null[ib] != 0) - int(Null[ia] != 0);
        }
        if (Text) {
            return TextKey[ia].compare(TextKey[ib]);
        }
        // Gives -1, 0 or 1 without subtracting the values.
        return (Value[ia] > Value[ib]) - (Value[ia] < Value[ib]);
    }
};

double NumericKey(TBrowColDataType aTyp, QStringView aCell)
{
    // Text columns never reach this; dtText and any unlisted value give 0.
    switch (aTyp) {
    case dtNumber:
        return TBrowserItem::TextToFloat(aCell);
    case dtDateTime:
        return TBrowserItem::TextToDateTime(aCell);
    case dtBit:
        return TBrowserItem::TextToBool(aCell) ? 1 : 0;
    case dtColor:
        return TBrowserItem::TextToInteger(aCell);
    case dtText:
        break;
    }
    return 0;
}

} // namespace

std::vector<int> TBrowserSorter::Poradi(const std::vector<std::unique_ptr<TBrowserItem>>& aRows,
                                        const std::vector<TBrowserCol*>& aSortColumns)
{
    const std::size_t n = aRows.size();
    // One collator for the whole call; its keys are only comparable with each other.
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<TKeys> keys(aSortColumns.size());
    for (std::size_t k = 0; k < aSortColumns.size(); ++k) {
        const TBrowserCol* col = aSortColumns[k];
        TKeys& key = keys[k];
        key.Descending = col->Trideni() == ttDES;
        key.Text = col->DatovyTyp == dtText;
        // Only one of Value and TextKey is filled per column, matching the branch Compare takes on
        // Text.
        key.Null.resize(n);
        if (key.Text) {
            key.TextKey.reserve(n);
        } else {
            key.Value.resize(n);
        }
        for (std::size_t r = 0; r < n; ++r) {
            const QStringView cell = aRows[r]->Cell(col->Index());
            key.Null[r] = cell.isEmpty();
            if (key.Text) {
                // Each cell is collated once here, so the sort's comparisons only compare ready
                // keys.
                key.TextKey.push_back(collator.sortKey(cell.toString()));
            } else {
                key.Value[r] = NumericKey(col->DatovyTyp, cell);
            }
        }
    }

    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        for (const TKeys& key : keys) {
            const int c = key.Compare(a, b);
            if (c != 0) {
                // Descending inverts the test on c rather than swapping a and b, so the strict
                // ordering stable_sort needs is kept.
                return key.Descending ? c > 0 : c < 0;
            }
        }
        // Rows equal in every column are not less, so stable_sort keeps their original order.
        return false;
    });
    return order;
}
