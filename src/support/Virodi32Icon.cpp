/*
 * Renders a fixed inline SVG into a square transparent pixmap of the requested size. The 64×64
 * viewBox is scaled to fill the whole pixmap.
 */
#include "support/Virodi32Icon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr char kSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">
  <rect x="10" y="3" width="44" height="58" rx="7" fill="#1f4580"/>
  <rect x="15" y="8" width="34" height="26" rx="2" fill="#e9f1fb"/>
  <g fill="#1f4580">
    <rect x="18" y="12" width="2" height="18"/><rect x="21.5" y="12" width="1" height="18"/>
    <rect x="24" y="12" width="3" height="18"/><rect x="28.5" y="12" width="1" height="18"/>
    <rect x="31" y="12" width="2" height="18"/><rect x="34.5" y="12" width="3" height="18"/>
    <rect x="39" y="12" width="1" height="18"/><rect x="41.5" y="12" width="2" height="18"/>
    <rect x="45" y="12" width="1" height="18"/>
  </g>
  <rect x="13" y="20" width="38" height="2" fill="#e23b2e"/>
  <g fill="#a9c1e4">
    <rect x="16" y="39" width="8" height="6" rx="1.5"/><rect x="28" y="39" width="8" height="6" rx="1.5"/>
    <rect x="40" y="39" width="8" height="6" rx="1.5"/><rect x="16" y="49" width="8" height="6" rx="1.5"/>
    <rect x="28" y="49" width="8" height="6" rx="1.5"/>
  </g>
  <rect x="40" y="49" width="8" height="6" rx="1.5" fill="#4caf50"/>
</svg>)";

} // namespace

QPixmap Virodi32Icon(int aSize)
{
    QPixmap pixmap(aSize, aSize);
    // The pixmap stays transparent wherever the drawing leaves it uncovered.
    pixmap.fill(Qt::transparent);
    // sizeof − 1 leaves out the literal's terminating zero. fromRawData does not copy, which holds
    // here because kSvg is static.
    QSvgRenderer renderer(QByteArray::fromRawData(kSvg, sizeof(kSvg) - 1));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With no target rectangle given, the drawing is scaled to the painter's whole device, an
    // aSize × aSize square.
    renderer.render(&painter);
    return pixmap;
}
