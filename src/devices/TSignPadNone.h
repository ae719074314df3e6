#pragma once

#include "devices/TSignPadDevice.h"

// No signature pad driver: a pad that is never ready. Signature boxes are
// then drawn on by hand only, at their full height and without a pad button.
class TSignPadNone final : public TSignPadDevice
{
public:
    void CreateSignPad() override {}
    void FreeSignPad() override {}
    bool Ready() const override { return false; }
    void HideDotazNaPodpis(bool) override {}
};
