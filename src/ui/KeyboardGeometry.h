#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the on-screen keyboard panels go. Pure arithmetic on rectangles in the
// main window's client coordinates, so that every placement rule can be
// checked without a window.

// Which keyboard panel is on screen.
enum TKeyboardKind
{
    kkNone,    // both hidden
    kkFull,    // PanelKeyboard: letters and the numeric block
    kkNumeric, // PanelKeyboardNum: the numeric pad alone
};

// What ShowVirtualKeyboard is asked, with the state it decides on.
struct TKeyboardRequest
{
    bool Show = false;
    int Mode = 1;            // K_VirtKlavesnice, 0 to 3
    bool FullScreen = false; // keyboards exist only in full screen
    // The control served, in client coordinates; none for the free keyboard
    // (the keyboard button, mode 2).
    std::optional<QRect> Control;
    // The control is a form edit box of a numeric input type.
    bool NumericControl = false;
    QSize Client;      // the main window's client area
    QRect Keyboard;    // PanelKeyboard as it stands (placement loaded)
    QRect KeyboardNum; // PanelKeyboardNum as it stands
};

// What ShowVirtualKeyboard does.
struct TKeyboardPlan
{
    TKeyboardKind Shown = kkNone;
    QRect Geometry; // of the shown panel
    bool CloseVisible = false;
    // FKlavesniceAktivovanaForControl: leaving the control hides the keyboard.
    bool ForControl = false;

    bool operator==(const TKeyboardPlan&) const = default;
};

// Whether a request shows a keyboard at all: not when hiding, in mode 0 (or
// below) or outside full screen.
bool KeyboardWanted(bool aShow, int aMode, bool aFullScreen);

// The whole decision of ShowVirtualKeyboard once the stored placement is
// loaded: which panel, its close button, and where it goes.
//
// The panel is first kept in the window (centred across when it sticks out
// sideways, pulled up from below, never above the top). A panel lower than
// half the client height then goes beside the control: below it with a gap
// of 10 pixels when it fits there, else above it (its bottom edge the
// control's height plus 10 above the control), the numeric pad aligned with
// the control's left edge and the full keyboard centred on the control. A
// panel placed so is kept inside the window once more, so that no key ends
// up out of the operator's reach; it then still does not cover the control.
TKeyboardPlan PlanVirtualKeyboard(const TKeyboardRequest& aRequest);

// The panel dragged by its move strip from aMouseDown to aMouse (both in the
// strip's own coordinates): it follows the pointer.
QRect MovedKeyboardPanel(const QRect& aPanel, QPoint aMouseDown, QPoint aMouse);

// The panel dragged by its size grip at the top-right corner: right makes it
// wider, up makes it taller with the bottom edge staying put. Never smaller
// than aMinimum, so that a panel cannot shrink to something nobody can grab.
QRect ResizedKeyboardPanel(const QRect& aPanel, QPoint aMouseDown, QPoint aMouse, QSize aMinimum);

// The width of the full keyboard's numeric block: a fifth of the panel's
// client width, truncated.
int NumericBlockWidth(int aPanelClientWidth);
