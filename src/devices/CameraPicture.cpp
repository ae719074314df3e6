/*
 * Makes the pictures the camera panel sends: a placeholder when there is no image, a frame scaled
 * to the sending size, and JPEG bytes turned into hex text.
 */
#include "devices/CameraPicture.h"

#include "form/TPicture.h"

#include <QFont>
#include <QPainter>

using namespace Qt::StringLiterals;

QImage CameraPlaceholder()
{
    QImage picture(kCameraPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter canvas(&picture);
    QFont font(u"Tahoma"_s);
    // 30 points on the 96-DPI screens the picture was first made for.
    font.setPixelSize(40);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    canvas.drawText(QRect(QPoint(320, 240), kCameraPictureSize), Qt::AlignLeft | Qt::AlignTop, u":-)"_s);
    return picture;
}

QImage CameraStill(const QImage& aFrame)
{
    if (aFrame.isNull()) {
        return {};
    }
    // Proportions are kept inside 640 x 480: a 1920 x 1080 frame becomes 640 x 360.
    const QSize size = aFrame.size().scaled(kCameraPictureSize, Qt::KeepAspectRatio);
    // Without expandedTo, a frame as thin as 10000 x 1 would scale to 640 x 0.
    return aFrame.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QString CameraExitParam(const QImage& aPicture)
{
    return QString::fromLatin1(TPicture::Encode(aPicture, tgfJPG).toHex().toUpper());
}
