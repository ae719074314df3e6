#include "ui/TFormBevel.h"

#include <QPainter>

namespace {

// The outline of r as two strokes: first colour on the top and left edges,
// second colour on the right and bottom edges.
void BevelRect(QPainter& aPainter, const QRect& r, const QColor& aFirst, const QColor& aSecond)
{
    aPainter.setPen(aFirst);
    aPainter.drawLine(r.left(), r.bottom(), r.left(), r.top());
    aPainter.drawLine(r.left(), r.top(), r.right(), r.top());
    aPainter.setPen(aSecond);
    aPainter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    aPainter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
}

void BevelLine(QPainter& aPainter, const QColor& aColor, int x1, int y1, int x2, int y2)
{
    aPainter.setPen(aColor);
    aPainter.drawLine(x1, y1, x2, y2);
}

} // namespace

TFormBevel::TFormBevel(QWidget* aParent) : QWidget(aParent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFormBevel::SetBevel(TShape aShape, bool aLowered)
{
    FShape = aShape;
    FLowered = aLowered;
    update();
}

void TFormBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Lowered: shadow above and left, light below and right; raised the reverse.
    const QColor first = FLowered ? dark : light;
    const QColor second = FLowered ? light : dark;
    const int w = width();
    const int h = height();
    switch (FShape) {
    case Box:
        BevelRect(painter, QRect(0, 0, w, h), first, second);
        break;
    case Frame:
        // Two nested outlines, one pixel apart: a groove when lowered, a ridge when raised.
        BevelRect(painter, QRect(0, 0, w - 1, h - 1), first, first);
        BevelRect(painter, QRect(1, 1, w - 1, h - 1), second, second);
        break;
    case TopLine:
        BevelLine(painter, first, 0, 0, w - 1, 0);
        BevelLine(painter, second, 0, 1, w - 1, 1);
        break;
    case BottomLine:
        BevelLine(painter, first, 0, h - 2, w - 1, h - 2);
        BevelLine(painter, second, 0, h - 1, w - 1, h - 1);
        break;
    case LeftLine:
        BevelLine(painter, first, 0, 0, 0, h - 1);
        BevelLine(painter, second, 1, 0, 1, h - 1);
        break;
    case RightLine:
        BevelLine(painter, first, w - 2, 0, w - 2, h - 1);
        BevelLine(painter, second, w - 1, 0, w - 1, h - 1);
        break;
    }
}
