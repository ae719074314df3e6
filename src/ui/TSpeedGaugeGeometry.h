#pragma once

#include <QRect>

class TTFSpeedProgressBar;

// Everything the round gauge draws, computed from the model values and the
// zoom: sizes in screen pixels, angles in degrees clockwise from the positive
// x axis with y growing downward (-225 is the lower left; a sweep of 270 runs
// over the top to the lower right, leaving the bottom quarter open).
struct TSpeedGaugeGeometry
{
    int W = 1;
    int H = 1;
    int Ring = 0; // ring thickness c

    // Disc behind the ring, from (c, c) to (W - c + 2, H - c + 2); only when
    // the gauge's colour differs from the form's.
    bool HasDisc = false;
    QRect DiscRect;

    // All three arcs run along the ellipse inscribed in ArcRect.
    QRect ArcRect;
    int OutlinePen = 0;
    int TrackPen = 0; // the value arc uses the same width
    static constexpr int kOutlineStart = -226;
    static constexpr int kOutlineSweep = 272;
    static constexpr int kTrackStart = -225;
    static constexpr int kTrackSweep = 270;
    int ValueSweep = 0; // 0: no value arc

    int TrackBarva = 0; // the form's colour lightened by 90 %, 0x00BBGGRR

    // The text's rectangle, right and bottom edges included.
    QRect TextRect;
};

// The gauge for a model box of aWidth x aHeight at zoom aMeritko. A range
// without width (aMax == aMin) has no value arc.
TSpeedGaugeGeometry ComputeSpeedGauge(int aWidth, int aHeight, int aMeritko, int aMin, int aMax, int aPosition,
                                      int aBarva, int aFormBarva);
TSpeedGaugeGeometry ComputeSpeedGauge(const TTFSpeedProgressBar& aGauge, int aMeritko);

// Lightens a colour (0x00BBGGRR) by aPercent: each channel v becomes
// v + (255 - v) * aPercent / 100, rounded with halves up.
int LightenBarva(int aBarva, int aPercent);
