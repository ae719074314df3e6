#pragma once

class QWidget;

// The on-screen keyboards as the window uses them: shown (fitting `control`,
// or the full keyboard when there is none) or hidden, and the keyboard
// button of full-screen mode.
class TVirtualKeyboard
{
public:
    virtual ~TVirtualKeyboard() = default;

    virtual void ShowVirtualKeyboard(bool Show, QWidget* Control) = 0;
    virtual void SpeedButtonKeyboardClick() = 0;
};
