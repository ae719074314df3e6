/*
 * Picks a Tahoma font whose line height fits a given pixel cell. Missing Tahoma is substituted
 * once per process, and the pixel sizes it finds are cached.
 */
#include "client/WindowFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

void SubstituteTahomaOnce()
{
    // A function-local static runs the lambda once, so the substitution is registered before the
    // first font is built.
    static const bool done = [] {
        if (!QFontDatabase::hasFamily(u"Tahoma"_s)) {
            QFont::insertSubstitution(u"Tahoma"_s, u"DejaVu Sans"_s);
        }
        return true;
    }();
    Q_UNUSED(done);
}

int PixelSizeFor(const QFont& font, int cellHeight)
{
    // Layouts ask for the same few heights again and again.
    static QHash<std::pair<bool, int>, int> cache;
    // The key holds only the bold flag and the height; the face is always Tahoma here.
    const auto key = std::pair(font.bold(), cellHeight);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    QFont probe(font);
    int best = 1;
    // The loop stops at the first size whose height is too tall; if 14 px measured 17 for a 16 px
    // cell, 13 is kept. A cell of 0 or less returns 1.
    for (int px = 1; px <= cellHeight; ++px) {
        probe.setPixelSize(px);
        if (QFontMetrics(probe).height() > cellHeight) {
            break;
        }
        best = px;
    }
    cache.insert(key, best);
    return best;
}

} // namespace

QFont TahomaOfCellHeight(int cellHeight, bool bold)
{
    SubstituteTahomaOnce();
    QFont font(u"Tahoma"_s);
    font.setBold(bold);
    font.setPixelSize(PixelSizeFor(font, cellHeight));
    return font;
}
