#include "ui/TMyDrawBox.h"

#include "form/TPicture.h"
#include "form/TTFDrawBox.h"
#include "ui/TZoomProvider.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

// The screen pixel under a pointer position that may carry a fraction (touch).
QPoint ScreenPixel(const QPointF& aPos)
{
    return QPoint(qFloor(aPos.x()), qFloor(aPos.y()));
}

} // namespace

TMyDrawBox::TMyDrawBox(QWidget* aParent, TTFDrawBox* aTFDrawBox, const TZoomProvider* aZoom)
    : QWidget(aParent), FTFDrawBox(aTFDrawBox), FZoom(aZoom)
{
    NewBitmap(aTFDrawBox ? aTFDrawBox->Width() : 1, aTFDrawBox ? aTFDrawBox->Height() : 1);
    SetSignPadActive(false);
}

void TMyDrawBox::NewBitmap(int aWidth, int aHeight)
{
    // A signature needs a few hundred pixels; a form that asks for a box of
    // tens of thousands must not make the terminal allocate gigabytes. Strokes
    // beyond the bitmap are simply clipped.
    constexpr int kMaxSide = 4096;
    FBitmap = QImage(std::clamp(aWidth, 1, kMaxSide), std::clamp(aHeight, 1, kMaxSide), QImage::Format_RGB32);
    FBitmap.fill(Qt::white);
    FPenPos = QPoint(0, 0);
    FProportional = false;
    update();
}

void TMyDrawBox::SetSignPadActive(bool aValue)
{
    if (aValue != FSignPadActive) {
        setEnabled(!aValue && FBylaZmena != tzSignPad);
    }
    FSignPadActive = aValue;
    if (FButtonSignPad) {
        FButtonSignPad->setText(aValue ? kCaptionDeactivate : kCaptionActivate);
    }
}

bool TMyDrawBox::SetSign(const QByteArray& aStream)
{
    TPicture picture;
    if (!picture.LoadFromBytes(aStream)) {
        return false;
    }
    return SetSign(picture.Image());
}

bool TMyDrawBox::SetSign(const QImage& aPicture)
{
    if (aPicture.isNull()) {
        return false;
    }
    FBitmap = aPicture.convertToFormat(QImage::Format_RGB32);
    FProportional = true;
    FBylaZmena = tzSignPad;
    update();
    return true;
}

void TMyDrawBox::StoreDrawing() const
{
    if (!FTFDrawBox) {
        return;
    }
    if (FBylaZmena == tzNe) {
        FTFDrawBox->ClearImage();
    } else {
        (void)FTFDrawBox->SetImageFromBitmap(FBitmap);
    }
}

QPoint TMyDrawBox::ToModel(const QPoint& aPos) const
{
    // A zoom below 1 % never occurs; it must not divide by zero either.
    const qint64 zoom = std::max(1, FZoom ? FZoom->Meritko() : 100);
    return QPoint(static_cast<int>(aPos.x() * qint64{100} / zoom), static_cast<int>(aPos.y() * qint64{100} / zoom));
}

void TMyDrawBox::DrawBoxMouseDown(Qt::MouseButtons aButtons, const QPoint& aPos)
{
    if (isEnabled() && (aButtons & Qt::LeftButton)) {
        FPenPos = ToModel(aPos);
    }
}

void TMyDrawBox::DrawBoxMouseMove(Qt::MouseButtons aButtons, const QPoint& aPos)
{
    if (!isEnabled() || !(aButtons & Qt::LeftButton)) {
        return;
    }
    const QPoint to = ToModel(aPos);
    {
        QPainter canvas(&FBitmap);
        canvas.setPen(QPen(Qt::black, 1, Qt::SolidLine));
        canvas.drawLine(FPenPos, to);
    }
    FPenPos = to;
    FBylaZmena = tzRucni;
    update();
}

void TMyDrawBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (!FProportional) {
        canvas.drawImage(rect(), FBitmap);
        return;
    }
    // The pad's picture keeps its proportions, scaled to fit and centred.
    const QSize fitted = FBitmap.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, true);
    canvas.drawImage(target, FBitmap);
}

void TMyDrawBox::mousePressEvent(QMouseEvent* event)
{
    DrawBoxMouseDown(event->buttons(), ScreenPixel(event->position()));
}

void TMyDrawBox::mouseMoveEvent(QMouseEvent* event)
{
    DrawBoxMouseMove(event->buttons(), ScreenPixel(event->position()));
}
