#pragma once

#include <memory>
#include <vector>

class TBrowserCol;
class TBrowserItem;

// The server's row order for a browser's sort columns.
//
// Cells are compared by their column's data type: numbers, dates, booleans
// and colours by value (a malformed cell counts as 0), texts in Czech
// collation ignoring letter case. Empty cells (NULL) come first in an
// ascending column and last in a descending one. Rows that compare equal
// keep their order.
class TBrowserSorter
{
public:
    // The positions of aRows in sorted order.
    static std::vector<int> Poradi(const std::vector<std::unique_ptr<TBrowserItem>>& aRows,
                                   const std::vector<TBrowserCol*>& aSortColumns);
};
