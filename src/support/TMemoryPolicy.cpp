#include "support/TMemoryPolicy.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TMemoryPolicy::ApplyAtStart()
{
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's raising of it.
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kMmapThreshold);
#endif
}

void TMemoryPolicy::ApplyToGui()
{
    QPixmapCache::setCacheLimit(kPixmapCacheKB);
}

bool TMemoryPolicy::ReleaseFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}

TMemoryPolicy::TMemoryPolicy(QObject* parent) : QObject(parent)
{
    FTrimTimer.setSingleShot(true);
    FTrimTimer.setInterval(kTrimDelayMs);
    connect(&FTrimTimer, &QTimer::timeout, this, [] { (void)ReleaseFreeMemory(); });
}

void TMemoryPolicy::FormShown()
{
    // Restarted by every form: a quick succession of forms is trimmed once.
    FTrimTimer.start();
}
