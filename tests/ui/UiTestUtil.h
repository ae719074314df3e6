#pragma once

#include "common/QtPrinters.h"

#include <QColor>
#include <QImage>
#include <QRect>

// Small helpers shared by the tests of the form's controls.
namespace UiTest {

inline QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The bounding box of the pixels in rect that differ from background.
inline QRect InkBox(const QImage& image, const QColor& background, const QRect& rect)
{
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

inline QRect InkBox(const QImage& image, const QColor& background)
{
    return InkBox(image, background, image.rect());
}

} // namespace UiTest
