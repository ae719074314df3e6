#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The pictures the camera panel sends: at most 640 x 480, as JPEG in
// hexadecimal in the ExitParam of the action -3.

// The size a camera picture is sent at.
inline constexpr QSize kCameraPictureSize{640, 480};

// The picture sent when the terminal has no working camera: 640 x 480,
// white, ":-)" in black at (320, 240).
QImage CameraPlaceholder();

// A still from a camera frame, scaled to fit 640 x 480 with its proportions
// kept; null for a null frame.
QImage CameraStill(const QImage& aFrame);

// aPicture as JPEG (the form model's JPEG encoder at its quality), two
// upper-case hexadecimal digits per byte.
QString CameraExitParam(const QImage& aPicture);
