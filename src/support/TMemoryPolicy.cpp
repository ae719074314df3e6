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
    FTrimTimer.setInterval(kTrimIntervalMs);
    connect(&FTrimTimer, &QTimer::timeout, this, &TMemoryPolicy::Trim);
}

void TMemoryPolicy::FormShown()
{
    // A refresh flood or a server that sends form after form is trimmed once
    // a second, not after every form; the last of them once it is quiet.
    if (!FSinceTrim.isValid() || FSinceTrim.elapsed() >= kTrimIntervalMs) {
        Trim();
    } else {
        FTrimTimer.start();
    }
}

void TMemoryPolicy::Trim()
{
    FTrimTimer.stop();
    FSinceTrim.start();
    (void)ReleaseFreeMemory();
}
