#pragma once

#include "client/TCameraCapture.h"

// No camera panel yet: the panel comes up empty, nothing is captured and
// nothing can be confirmed; Esc leads back to the form. The camera panel
// replaces this when it exists.
class TCameraCaptureNone final : public TCameraCapture
{
public:
    void StartCapture(QWidget*) override {}
};
