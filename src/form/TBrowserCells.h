#pragma once

#include <QStringView>

#include <cstddef>
#include <memory>

// The cell texts of one browser row, packed into a single block.
//
// A browser may hold a hundred thousand rows that the terminal reads once and
// then only looks at; a string object per cell would cost several times the
// text itself. The block holds the cell count, the end offset of every cell
// (16 bits each while the row's text is shorter than 64 Ki characters, else
// 32 bits) and the texts one after another. Reading a cell is two look-ups;
// changing a cell rebuilds the row's block.
class TBrowserCells
{
public:
    // Cells beyond this index are never stored.
    static constexpr int kMaxCells = 1 << 20;

    TBrowserCells() = default;

    int Count() const;
    // The text of a cell; empty outside 0 ... Count() - 1. Valid until the
    // row changes.
    QStringView Cell(int aIndex) const;

    // Replaces all cells with aCount texts (stored as given).
    void Assign(const QStringView* aCells, int aCount);
    // Replaces one cell, padding with empty cells up to it; an index outside
    // 0 ... kMaxCells - 1 is ignored.
    void Set(int aIndex, QStringView aText);
    void Clear() { FData.reset(); }

    // Bytes of the block (the allocator's own overhead not included).
    std::size_t BlockSize() const;

private:
    bool Wide() const;
    quint32 End(int aIndex) const;
    const char16_t* Text() const;

    std::unique_ptr<char16_t[]> FData;
};
