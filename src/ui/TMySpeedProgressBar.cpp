/*
 * Draws the round speed gauge: paintEvent passes the model object and current zoom to the static
 * PaintGauge, which takes every size and angle from ComputeSpeedGauge. It then draws the optional
 * disc, the black outline arc, the pale track, the value arc and finally the centred text, in that
 * order. Nothing is kept between paints.
 */
#include "ui/TMySpeedProgressBar.h"

#include "form/TTFSpeedProgressBar.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"
#include "ui/DrawTextInRect.h"
#include "ui/FormFont.h"
#include "ui/TSpeedGaugeGeometry.h"
#include "ui/TZoomProvider.h"

#include <QPainter>

namespace {

// Angles run clockwise with y downward; Qt counts counter-clockwise in
// sixteenths of a degree.
void DrawArc(QPainter& canvas, const QRect& rect, const QColor& color, int width, int start, int sweep)
{
    // FlatCap makes each arc end exactly at its angles instead of running half a pen width past
    // them.
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    // Both angles are negated for Qt's counter-clockwise sense; start -225 and sweep 270 become
    // 3600 and -4320 sixteenths.
    canvas.drawArc(rect, -start * 16, -sweep * 16);
}

} // namespace

TMySpeedProgressBar::TMySpeedProgressBar(QWidget* aParent, TTFSpeedProgressBar* aSpeedProgressBar,
                                         const TZoomProvider* aZoom)
    : QWidget(aParent), FSpeedProgressBar(aSpeedProgressBar), FZoom(aZoom)
{
    // Left unfilled so the parent's background shows where no disc is drawn.
    setAutoFillBackground(false);
}

void TMySpeedProgressBar::paintEvent(QPaintEvent*)
{
    if (!FSpeedProgressBar || !FZoom) {
        return;
    }
    QPainter canvas(this);
    PaintGauge(canvas, *FSpeedProgressBar, FZoom->Meritko());
}

void TMySpeedProgressBar::PaintGauge(QPainter& aCanvas, const TTFSpeedProgressBar& aGauge, int aMeritko)
{
    const TSpeedGaugeGeometry g = ComputeSpeedGauge(aGauge, aMeritko);
    // PaintGauge is static and paints into any caller's painter, so save and restore keep its
    // antialiasing, pen, brush and font from leaking out.
    aCanvas.save();
    aCanvas.setRenderHint(QPainter::Antialiasing, true);

    if (g.HasDisc) {
        aCanvas.setPen(Qt::NoPen);
        aCanvas.setBrush(BarvaToColor(aGauge.Barva));
        aCanvas.drawEllipse(g.DiscRect);
    }

    using G = TSpeedGaugeGeometry;
    // The outline is drawn first with the wider pen and one degree more at each end, so the track
    // drawn over it leaves a black border all round.
    DrawArc(aCanvas, g.ArcRect, Qt::black, g.OutlinePen, G::kOutlineStart, G::kOutlineSweep);
    DrawArc(aCanvas, g.ArcRect, BarvaToColor(g.TrackBarva), g.TrackPen, G::kTrackStart, G::kTrackSweep);
    if (g.ValueSweep > 0) {
        DrawArc(aCanvas, g.ArcRect, BarvaToColor(aGauge.BarColor), g.TrackPen, G::kTrackStart, g.ValueSweep);
    }

    // Without TextX the text keeps the painter's current font and pen.
    if (aGauge.TextX) {
        QFont font = aCanvas.font();
        ApplyTextParam(*aGauge.TextX, font, true, aMeritko);
        aCanvas.setFont(font);
        aCanvas.setPen(QPen(TextParamColor(*aGauge.TextX)));
    }
    aCanvas.setBrush(Qt::NoBrush);
    TDrawTextOptions options;
    options.Alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    DrawTextInRect(aCanvas, g.TextRect, aGauge.Text, options);
    aCanvas.restore();
}
