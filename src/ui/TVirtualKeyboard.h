#pragma once

class QWidget;

// The on-screen keyboards as the rest of the client uses them: the full
// keyboard and the numeric one, floating over the form area, typing into
// the focused control without ever taking the focus.
//
// The window layout, the panel switches, every answer and the build of a
// form show or hide them through ShowVirtualKeyboard, as the keyboard mode
// (K_VirtKlavesnice, 0 to 3) asks; the form's edit boxes and memos report
// their double clicks and focus changes, so that a keyboard can come up for
// them.
class TVirtualKeyboard
{
public:
    virtual ~TVirtualKeyboard() = default;

    // Show: the keyboard that fits Control (numeric for a numeric edit box),
    // placed near it; without a control the full keyboard where it was.
    // Hide: both keyboards.
    virtual void ShowVirtualKeyboard(bool Show, QWidget* Control) = 0;
    // The keyboard button of full-screen mode.
    virtual void SpeedButtonKeyboardClick() = 0;
    // A click on the bare form panel or exit-password panel (not on a control).
    virtual void PanelFormClick() = 0;

    // A form's edit box or memo was double-clicked, got or lost the focus.
    virtual void EditDblClick(QWidget* Sender) = 0;
    virtual void EditEnter(QWidget* Sender) = 0;
    virtual void EditExit(QWidget* Sender) = 0;
    virtual void MemoDblClick(QWidget* Sender) = 0;
    virtual void MemoEnter(QWidget* Sender) = 0;
    virtual void MemoExit(QWidget* Sender) = 0;
};
