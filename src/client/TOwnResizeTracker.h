#pragma once

#include <QSize>

#include <deque>

// Tells the window system's reports of the program's own size changes from
// the operator's.
//
// The window system answers a size change with a resize report of its own,
// and that report may arrive long after the program has finished its layout
// (a window manager that is busy, two changes in a row of which only the
// later one has been answered yet). A report of a size the program set is
// never the operator's resize, however late it arrives.
class TOwnResizeTracker
{
public:
    // The program has just given the window this size.
    void ProgramSetSize(QSize size);

    // The window system reports the window at this size. True when the report
    // answers one of the program's own changes; the changes made before that
    // one are taken as answered too (the window system reports in order and
    // may fold several changes into one report).
    bool IsOwnSize(QSize size);

    // The size the program set last (empty before the first layout).
    QSize LastProgramSize() const { return FLast; }

private:
    // Changes the window system has not reported yet, oldest first; bounded,
    // because a change to the size the window already has is never reported.
    std::deque<QSize> FOutstanding;
    QSize FLast;
};
