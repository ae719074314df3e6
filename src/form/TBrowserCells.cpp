#include "form/TBrowserCells.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Block layout, in 16-bit units: the cell count in two units (low, then high
// with the top bit marking 32-bit offsets), the end offset of each cell (one
// unit each, or two: low then high), then the texts.

namespace {

constexpr char16_t kWideFlag = 0x8000;
constexpr qsizetype kMaxNarrowText = 0xFFFF;

} // namespace

int TBrowserCells::Count() const
{
    return FData ? int(FData[0]) | (int(FData[1] & ~kWideFlag) << 16) : 0;
}

bool TBrowserCells::Wide() const
{
    return (FData[1] & kWideFlag) != 0;
}

quint32 TBrowserCells::End(int aIndex) const
{
    if (Wide()) {
        const char16_t* p = FData.get() + 2 + 2 * std::size_t(aIndex);
        return quint32(p[0]) | (quint32(p[1]) << 16);
    }
    return FData[2 + std::size_t(aIndex)];
}

const char16_t* TBrowserCells::Text() const
{
    return FData.get() + 2 + std::size_t(Count()) * (Wide() ? 2 : 1);
}

QStringView TBrowserCells::Cell(int aIndex) const
{
    if (aIndex < 0 || aIndex >= Count()) {
        return {};
    }
    const quint32 begin = aIndex > 0 ? End(aIndex - 1) : 0;
    return QStringView(Text() + begin, qsizetype(End(aIndex) - begin));
}

std::size_t TBrowserCells::BlockSize() const
{
    if (!FData) {
        return 0;
    }
    const int n = Count();
    return (2 + std::size_t(n) * (Wide() ? 2 : 1) + (n > 0 ? End(n - 1) : 0)) * sizeof(char16_t);
}

void TBrowserCells::Assign(const QStringView* aCells, int aCount)
{
    aCount = std::min(aCount, kMaxCells);
    if (aCount <= 0) {
        FData.reset();
        return;
    }
    qsizetype total = 0;
    for (int i = 0; i < aCount; ++i) {
        total += aCells[i].size();
    }
    // A row's text never comes near 4 Gi characters: a QString cannot hold it.
    const bool wide = total > kMaxNarrowText;
    const std::size_t offsets = std::size_t(aCount) * (wide ? 2 : 1);
    auto block = std::make_unique_for_overwrite<char16_t[]>(2 + offsets + std::size_t(total));
    block[0] = char16_t(aCount & 0xFFFF);
    block[1] = char16_t((aCount >> 16) | (wide ? kWideFlag : 0));
    char16_t* ends = block.get() + 2;
    char16_t* text = ends + offsets;
    quint32 end = 0;
    for (int i = 0; i < aCount; ++i) {
        const QStringView cell = aCells[i];
        if (!cell.isEmpty()) {
            std::memcpy(text + end, cell.utf16(), std::size_t(cell.size()) * sizeof(char16_t));
        }
        end += quint32(cell.size());
        if (wide) {
            ends[2 * i] = char16_t(end & 0xFFFF);
            ends[2 * i + 1] = char16_t(end >> 16);
        } else {
            ends[i] = char16_t(end);
        }
    }
    // The views may point into the old block: replace it only now.
    FData = std::move(block);
}

void TBrowserCells::Set(int aIndex, QStringView aText)
{
    if (aIndex < 0 || aIndex >= kMaxCells) {
        return;
    }
    const int count = std::max(Count(), aIndex + 1);
    std::vector<QStringView> cells(static_cast<std::size_t>(count));
    for (int i = 0; i < Count(); ++i) {
        cells[std::size_t(i)] = Cell(i);
    }
    cells[std::size_t(aIndex)] = aText;
    Assign(cells.data(), count);
}
