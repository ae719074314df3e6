/*
 * Paints a progress bar and computes its filled part. Each setter stores its value and schedules a
 * repaint, and nothing is cached, so BarRect derives the filled rectangle from the present size
 * and range at every paint. paintEvent draws background, bar, border and text in that order, so
 * the border and text lie over the bar.
 */
#include "ui/TFormProgressBar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TFormProgressBar::TFormProgressBar(QWidget* aParent) : QWidget(aParent)
{
    // paintEvent fills the whole rect with FBackground first, so Qt need not erase the widget
    // before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TFormProgressBar::SetBackgroundColor(const QColor& aColor)
{
    FBackground = aColor;
    update();
}

void TFormProgressBar::SetBarColor(const QColor& aColor)
{
    FBarColor = aColor;
    update();
}

void TFormProgressBar::SetText(const QString& aText)
{
    FText = aText;
    update();
}

void TFormProgressBar::SetOrientation(Qt::Orientation aOrientation)
{
    FOrientation = aOrientation;
    update();
}

void TFormProgressBar::SetMin(double aValue)
{
    FMin = aValue;
    update();
}

void TFormProgressBar::SetMax(double aValue)
{
    FMax = aValue;
    update();
}

void TFormProgressBar::SetPosition(double aValue)
{
    FPosition = aValue;
    update();
}

QRect TFormProgressBar::BarRect() const
{
    const QRect inner = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    // A range with FMax not above FMin, or a box no larger than the border, fills nothing.
    if (inner.isEmpty() || !(FMax > FMin)) {
        return {};
    }
    // Example: range 0 to 100, position 25, inner width 196 gives fraction 0.25 and a bar 49
    // pixels wide.
    const double fraction = std::clamp((FPosition - FMin) / (FMax - FMin), 0.0, 1.0);
    if (FOrientation == Qt::Horizontal) {
        const int w = static_cast<int>(std::lround(inner.width() * fraction));
        return QRect(inner.left(), inner.top(), w, inner.height());
    }
    const int h = static_cast<int>(std::lround(inner.height() * fraction));
    // A standing bar grows upward from the inner bottom: inner top 2, height 96 gives bottom 97,
    // and fraction 0.5 gives h 48 at top 50.
    return QRect(inner.left(), inner.bottom() + 1 - h, inner.width(), h);
}

void TFormProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), FBackground);
    const QRect bar = BarRect();
    if (!bar.isEmpty()) {
        painter.fillRect(bar, FBarColor);
    }
    // The border: shadow on the top and left, light on the bottom and right.
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, kBorderWidth, dark);
    painter.fillRect(0, 0, kBorderWidth, h, dark);
    painter.fillRect(0, h - kBorderWidth, w, kBorderWidth, light);
    painter.fillRect(w - kBorderWidth, 0, kBorderWidth, h, light);
    if (!FText.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth),
                         Qt::AlignCenter | Qt::TextSingleLine, FText);
    }
}
