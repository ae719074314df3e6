/*
 * Keeps the sizes the program gives the window in a queue of at most 16, oldest first, and matches
 * window-system reports against it.
 */
#include "client/TOwnResizeTracker.h"

#include <algorithm>

namespace {

constexpr std::size_t MaxOutstanding = 16;

} // namespace

void TOwnResizeTracker::ProgramSetSize(QSize size)
{
    FLast = size;
    FOutstanding.push_back(size);
    if (FOutstanding.size() > MaxOutstanding) {
        FOutstanding.pop_front();
    }
}

bool TOwnResizeTracker::IsOwnSize(QSize size)
{
    // A report of the latest size answers everything before it, so the whole queue empties.
    if (size == FLast) {
        FOutstanding.clear();
        return true;
    }
    const auto it = std::find(FOutstanding.begin(), FOutstanding.end(), size);
    if (it == FOutstanding.end()) {
        return false;
    }
    FOutstanding.erase(FOutstanding.begin(), it + 1);
    return true;
}
