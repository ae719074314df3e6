#include "ui/FormFont.h"

#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kFormFace = u"Tahoma"_s;

// Where Tahoma is missing, point its requests at the sans faces a terminal
// is likely to have, so that every form text keeps one face.
void EnsureFormFace()
{
    static const bool done = [] {
        if (!QFontDatabase::hasFamily(kFormFace)) {
            QFont::insertSubstitutions(kFormFace, {u"DejaVu Sans"_s, u"Verdana"_s, u"Liberation Sans"_s, u"Arial"_s});
        }
        return true;
    }();
    (void)done;
}

int CellHeightAt(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

} // namespace

int ScaledCellHeight(int aTextHeight, int aMeritko)
{
    const qint64 height = (static_cast<qint64>(aTextHeight) + 3) * aMeritko / 100;
    return static_cast<int>(std::clamp<qint64>(height, 1, 100000));
}

int PixelSizeForCellHeight(const QFont& aFont, int aCellHeight)
{
    aCellHeight = std::max(1, aCellHeight);
    QFont probe(aFont);
    probe.setPixelSize(1);
    // Underline and strike-out do not change the cell height.
    probe.setUnderline(false);
    probe.setStrikeOut(false);
    const QString key = probe.key() % u'@' % QString::number(aCellHeight);

    static QHash<QString, int> cache;
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        return it.value();
    }

    // Cell heights grow with the pixel size (DejaVu Sans: about 1.164 per
    // pixel), so a binary search finds the boundary; the probes above it
    // catch the odd size where rounding of ascent and descent makes a
    // larger size one pixel shorter.
    int low = 1;
    int high = 2 * aCellHeight + 8;
    int best = 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (CellHeightAt(probe, mid) <= aCellHeight) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    for (int next = best + 1; next <= best + 2; ++next) {
        if (CellHeightAt(probe, next) <= aCellHeight) {
            best = next;
        }
    }
    cache.insert(key, best);
    return best;
}

void SetFontCellHeight(QFont& aFont, int aCellHeight)
{
    aFont.setPixelSize(PixelSizeForCellHeight(aFont, aCellHeight));
}

void ApplyTextParam(const TTxtParam& TextX, QFont& Font, bool SetHeight, int Meritko)
{
    EnsureFormFace();
    Font.setFamily(kFormFace);
    Font.setBold(TextX.Styl.testFlag(fstBold));
    Font.setItalic(TextX.Styl.testFlag(fstItalic));
    Font.setUnderline(TextX.Styl.testFlag(fstUnderline));
    if (SetHeight) {
        SetFontCellHeight(Font, ScaledCellHeight(TextX.Height(), Meritko));
    }
}

void ApplyTextParam(const TTxtParam& TextX, QWidget& Control, bool SetHeight, int Meritko)
{
    QFont font = Control.font();
    ApplyTextParam(TextX, font, SetHeight, Meritko);
    Control.setFont(font);

    const QColor color = TextParamColor(TextX);
    QPalette palette = Control.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, color);
        }
    }
    Control.setPalette(palette);
}

QColor TextParamColor(const TTxtParam& TextX)
{
    return BarvaToColor(TextX.Barva);
}
