#pragma once

#include "client/TVirtualKeyboard.h"

// No on-screen keyboard: nothing is shown or hidden. The keyboard panels
// replace this when they exist.
class TVirtualKeyboardNone final : public TVirtualKeyboard
{
public:
    void ShowVirtualKeyboard(bool, QWidget*) override {}
    void SpeedButtonKeyboardClick() override {}
};
