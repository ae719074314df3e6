/*
 * Turns a gauge's model box, zoom, value range and colours into pixel rectangles, pen widths,
 * sweep angles and colours, without drawing anything. Sizes are scaled first, the ring thickness c
 * comes from the smaller scaled side, and every rectangle and pen is derived from c.
 */
#include "ui/TSpeedGaugeGeometry.h"

#include "form/TFormTypes.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTermForm.h"
#include "ui/BarvaColor.h"

#include <algorithm>

namespace {

// Zoom is in percent, computed in 64 bits and clamped to at least 1; for example 40 at zoom 150
// gives 60.
int Scaled(int value, int meritko)
{
    const qint64 scaled = static_cast<qint64>(value) * meritko / 100;
    return static_cast<int>(std::clamp<qint64>(scaled, 1, 1000000));
}

} // namespace

TSpeedGaugeGeometry ComputeSpeedGauge(int aWidth, int aHeight, int aMeritko, int aMin, int aMax, int aPosition,
                                      int aBarva, int aFormBarva)
{
    TSpeedGaugeGeometry g;
    g.W = Scaled(aWidth, aMeritko);
    g.H = Scaled(aHeight, aMeritko);
    // The factors 0.15 and 0.9 in integer arithmetic, so that no binary
    // fraction turns 13.5 into 13.499... or 15 into 14.999...
    const int c = std::min(g.W, g.H) * 15 / 100;
    g.Ring = c;

    g.HasDisc = aBarva != aFormBarva;
    g.DiscRect = QRect(c, c, g.W - 2 * c + 2, g.H - 2 * c + 2);

    // Insetting by c / 2 keeps the ring pen, centred on the ellipse, inside the widget; for W 120,
    // H 90 and c 13 this gives QRect(6, 6, 107, 77).
    g.ArcRect = QRect(c / 2, c / 2, g.W - c, g.H - c);
    g.OutlinePen = c;
    g.TrackPen = c * 9 / 10;
    // Position 50 in the range 0 to 100 gives a sweep of 135; positions outside the range clamp to
    // 0 or 270, and an empty or reversed range leaves ValueSweep at 0.
    if (aMax > aMin) {
        const qint64 sweep = (static_cast<qint64>(aPosition) - aMin) * TSpeedGaugeGeometry::kTrackSweep /
                             (static_cast<qint64>(aMax) - aMin);
        g.ValueSweep = static_cast<int>(std::clamp<qint64>(sweep, 0, TSpeedGaugeGeometry::kTrackSweep));
    }
    g.TrackBarva = LightenBarva(aFormBarva, 90);
    g.TextRect = QRect(QPoint(1, 1), QPoint(g.W - 1, g.H - 1));
    return g;
}

TSpeedGaugeGeometry ComputeSpeedGauge(const TTFSpeedProgressBar& aGauge, int aMeritko)
{
    return ComputeSpeedGauge(aGauge.Width(), aGauge.Height(), aMeritko, aGauge.Min(), aGauge.Max(), aGauge.Position(),
                             aGauge.Barva, aGauge.Form()->Barva);
}

int LightenBarva(int aBarva, int aPercent)
{
    const QColor color = BarvaToColor(aBarva);
    // For v 100 at 90 %, (155 * 90 + 50) / 100 is 140, so the channel becomes 240.
    const auto lighten = [aPercent](int v) { return v + ((255 - v) * aPercent + 50) / 100; };
    return QColorToBarva(QColor(lighten(color.red()), lighten(color.green()), lighten(color.blue())));
}
