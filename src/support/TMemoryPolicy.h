#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// How the terminal keeps its memory flat over a shift that may last weeks.
//
// Every form replaces the previous one's controls, so the program's live
// memory stays level; what grows otherwise is memory the C library keeps
// after it was freed, and Qt's caches:
// - Large blocks (a form's text, a list of thousands of rows, pictures) get
//   mappings of their own that go back to the system when freed. The C
//   library would otherwise raise that threshold after the first large block
//   and serve later ones from the heap, where a single small block left
//   behind pins the pages around it.
// - After a form is shown, free pages inside the heap (the previous form's)
//   go back to the system: at once when the last time was a while ago, else
//   once the forms stop coming for a moment.
// - Qt's cache of drawn style elements (button faces, frames, scroll bars,
//   drop-down arrows) is switched off. Its entries are keyed by size, colour
//   and state, so nearly every control of a new form adds one and pushes an
//   older one out; each is a picture of a few to tens of kilobytes that lives
//   across forms. Those long-lived blocks land among the short-lived ones of
//   the form being built and pin heap pages that could otherwise go back to
//   the system: measured with the soak tool, a 2 MB cache made the terminal
//   grow by 16 MB between forms 1000 and 3000, and 1 MB without it. A form
//   is painted a few times; drawing a button face anew costs microseconds.
class TMemoryPolicy final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMemoryPolicy)

public:
    // Blocks of this size and more have mappings of their own.
    static constexpr int kMmapThreshold = 128 * 1024;
    // Qt's pixmap cache, in kilobytes (Qt's default is 10240): nothing is
    // kept, every style element is drawn when it is painted.
    static constexpr int kPixmapCacheKB = 0;
    // Free pages are given back at most this often while forms keep coming,
    // and once more when they have stopped for this long.
    static constexpr int kTrimIntervalMs = 1000;

    // Sets the allocation thresholds; call it before the application object
    // exists, so that start-up allocations follow them as well.
    static void ApplyAtStart();
    // Switches the pixmap cache off (needs the application object).
    static void ApplyToGui();
    // Gives free pages inside the heap back to the system now; true when
    // the C library could do so (glibc).
    static bool ReleaseFreeMemory();

    explicit TMemoryPolicy(QObject* parent = nullptr);

    // A form has been shown (and the previous one's controls are gone).
    void FormShown();

private:
    void Trim();

    QTimer FTrimTimer;
    QElapsedTimer FSinceTrim;
};
