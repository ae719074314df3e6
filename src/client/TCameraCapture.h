#pragma once

class QWidget;

// The camera panel's capture as a form's camera button starts it: the
// window has just made the camera panel the active panel for the button;
// the capture begins in its no-picture state. Confirming a picture answers
// the form with the action -3; going back returns to the form panel.
class TCameraCapture
{
public:
    virtual ~TCameraCapture() = default;

    // aActivatingButton: the form button that opened the panel; it gets the
    // focus back when the panel closes.
    virtual void StartCapture(QWidget* aActivatingButton) = 0;
};
