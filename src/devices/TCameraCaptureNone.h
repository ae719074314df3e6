#pragma once

#include "devices/TCameraCapture.h"

// No camera panel: the panel comes up empty, nothing is captured and nothing
// can be confirmed; Esc leads back to the form.
class TCameraCaptureNone final : public TCameraCapture
{
public:
    using TCameraCapture::TCameraCapture;

    void StartCapture(QWidget*) override {}
};
