/*
 * Draws each menu icon as an antialiased kVelikost-pixel square on a transparent background and
 * encodes it as PNG bytes. Kresli holds the shapes for each TIkona value in fixed pixel
 * coordinates that assume a 24-pixel square. Nakresli wraps that drawing in an image and PNG
 * encoding. Png builds all kPocet icons on its first call and afterwards returns references into
 * that static array.
 */
#include "demo-server/DemoIcons.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace DemoIcons {

namespace {

void Kresli(QPainter& p, TIkona aIkona)
{
    const QColor modra(0, 64, 128);
    const QColor zelena(0, 140, 60);
    const QColor cervena(200, 30, 30);
    // Default pen for shapes that set none of their own; ikKlavesy, ikOdchod and ikVypnout replace
    // it, ikOdchod only after drawing its door.
    p.setPen(QPen(modra, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (aIkona) {
    case ikSeznam:
        for (int y = 5; y <= 19; y += 7) {
            p.fillRect(3, y - 1, 3, 3, zelena);
            p.drawLine(9, y, 21, y);
        }
        break;
    case ikCarovyKod: {
        // Bars of the listed widths are separated by 1-pixel gaps, starting at x = 3.
        int x = 3;
        for (const int w : {2, 1, 3, 1, 2, 1, 1, 3, 2}) {
            p.fillRect(x, 4, w, 16, Qt::black);
            x += w + 1;
        }
        break;
    }
    case ikGraf:
        p.fillRect(4, 12, 4, 9, modra);
        p.fillRect(10, 6, 4, 15, zelena);
        p.fillRect(16, 9, 4, 12, cervena);
        p.drawLine(2, 21, 22, 21);
        break;
    case ikPodpis: {
        QPainterPath path(QPointF(3, 16));
        path.cubicTo(6, 4, 9, 22, 12, 12);
        path.cubicTo(14, 6, 17, 20, 21, 12);
        p.drawPath(path);
        p.drawLine(3, 20, 21, 20);
        break;
    }
    case ikSoubor: {
        const QPolygon sheet({QPoint(5, 3), QPoint(14, 3), QPoint(19, 8), QPoint(19, 21), QPoint(5, 21)});
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        p.drawPolyline(QPolygon({QPoint(14, 3), QPoint(14, 8), QPoint(19, 8)}));
        p.drawLine(8, 12, 16, 12);
        p.drawLine(8, 16, 16, 16);
        break;
    }
    case ikKlavesy:
        p.setPen(QPen(modra, 1));
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Only the bottom-right key of the 3 by 3 grid is filled green. Each cell is 5
                // pixels with a 6-pixel step, so the grid spans 3 to 20.
                p.setBrush(r == 2 && c == 2 ? zelena : QColor(Qt::white));
                p.drawRect(3 + c * 6, 3 + r * 6, 5, 5);
            }
        }
        break;
    case ikOdchod:
        p.drawRect(4, 3, 9, 18);
        p.setPen(QPen(cervena, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(9, 12, 21, 12);
        p.drawPolyline(QPolygon({QPoint(17, 8), QPoint(21, 12), QPoint(17, 16)}));
        break;
    case ikVypnout:
        p.setPen(QPen(cervena, 2.5, Qt::SolidLine, Qt::RoundCap));
        // Qt angles are in sixteenths of a degree. The arc starts at 120° and sweeps 300° to 60°,
        // leaving a 60° gap at the top for the stroke drawn next.
        p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);
        p.drawLine(12, 2, 12, 12);
        break;
    }
}

QByteArray Nakresli(TIkona aIkona)
{
    // ARGB32 with a transparent fill, so only the drawn shapes are opaque in the PNG.
    QImage image(kVelikost, kVelikost, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        Kresli(p, aIkona);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

const QByteArray& Png(TIkona aIkona)
{
    // The lambda runs once, on the first call, and C++ makes this static initialisation
    // thread-safe. Index i is cast back to TIkona, so the enum must run 0 to kPocet-1 in order.
    static const std::array<QByteArray, kPocet> ikony = [] {
        std::array<QByteArray, kPocet> all;
        for (int i = 0; i < kPocet; ++i) {
            all[std::size_t(i)] = Nakresli(static_cast<TIkona>(i));
        }
        return all;
    }();
    // There is no range check, so aIkona must be a TIkona value. The returned reference lives as
    // long as the program.
    return ikony[std::size_t(aIkona)];
}

} // namespace DemoIcons
