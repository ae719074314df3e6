/*
 * Shows one picture, keeping a pixmap copy scaled to PictureRect's size. SetPicture and resizes
 * drop that copy, and paintEvent rebuilds it whenever its size differs from the target. Targets
 * over the pixel cap are scaled while drawing instead, on every paint.
 */
#include "ui/TFormImage.h"

#include <QPainter>

namespace {

// Larger scaled copies are not kept: 16 megapixels cover any terminal screen.
constexpr qint64 kMaxCachedPixels = 4096 * 4096;

} // namespace

TFormImage::TFormImage(QWidget* aParent) : QWidget(aParent) {}

void TFormImage::SetPicture(const QImage& aPicture)
{
    FPicture = aPicture;
    FScaled = QPixmap();
    update();
}

QRect TFormImage::PictureRect() const
{
    if (FPicture.isNull() || width() <= 0 || height() <= 0) {
        return {};
    }
    const QSize size = FPicture.size().scaled(this->size(), Qt::KeepAspectRatio);
    // Keeps at least one pixel on each side. A 1000x10 picture in a 50x50 box scales to 50x0,
    // which becomes 50x1.
    return QRect(QPoint(0, 0), size.expandedTo(QSize(1, 1)));
}

void TFormImage::paintEvent(QPaintEvent*)
{
    const QRect target = PictureRect();
    if (target.isEmpty()) {
        return;
    }
    QPainter painter(this);
    // For example, a 5000x4000 target is 20 million pixels, over the 16.7 million cap, so it is
    // never cached.
    if (qint64(target.width()) * target.height() > kMaxCachedPixels) {
        // A picture blown up beyond any screen: scale only what is painted.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, FPicture);
        return;
    }
    // A null FScaled has an empty size, so the first paint after a change always rebuilds it.
    if (FScaled.size() != target.size()) {
        FScaled = QPixmap::fromImage(FPicture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    painter.drawPixmap(target.topLeft(), FScaled);
}

void TFormImage::resizeEvent(QResizeEvent* event)
{
    FScaled = QPixmap();
    QWidget::resizeEvent(event);
}
