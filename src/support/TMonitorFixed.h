#pragma once

#include "support/TMonitor.h"

// A monitor with fixed figures, for tests and the fuzzers: no screen needed.
class TMonitorFixed final : public TMonitor
{
public:
    TMonitorFixed(int width, int height, int ppi, QRect workArea = QRect())
        : FGeometry(0, 0, width, height), FWorkArea(workArea.isNull() ? FGeometry : workArea), FPPI(ppi)
    {
    }

    int PixelsPerInch() const override { return FPPI; }
    QRect Geometry() const override { return FGeometry; }
    QRect WorkArea() const override { return FWorkArea; }

private:
    QRect FGeometry;
    QRect FWorkArea;
    int FPPI;
};
