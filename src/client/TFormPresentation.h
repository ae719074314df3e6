#pragma once

#include "form/TScannerDataType.h"

#include <QString>

class QWidget;

// What the window needs from the form presentation: building the shown form
// on the form panel, refreshing its values, ending it with an action, and the
// application-wide key hook. The window calls these at the points of its own
// life (start-up, every layout, every panel switch, the link's signals); the
// form builder, value refresh and input handling implement them.
class TFormPresentation
{
public:
    virtual ~TFormPresentation() = default;

    // Start-up: the key hook goes in front of the application's handler.
    virtual void InstallAppMessageHook() = 0;
    // Shutdown: the previous handler comes back.
    virtual void RemoveAppMessageHook() = 0;

    // Full build of the shown form (false) after the link swapped a received
    // form in, or re-layout of its controls at the current zoom (true) as
    // the last step of every window layout.
    virtual void BuildFormControls(bool OnlyRelayout) = 0;
    // A partial refresh has been read into the spare form: apply it.
    virtual void RefreshFormControls() = 0;

    // Ends the shown form with an action (object 0 after a change of the form
    // size, −1 for Esc); nothing happens while the form panel is disabled.
    virtual void SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam, int ExitCode,
                                const QString& ScannerData) = 0;

    // The window has just switched to `panel` (form, camera or exit password)
    // and set the panels' enabled and visible states and the Esc action:
    // focus, keyboards, automatic refresh and devices follow here.
    virtual void PanelActivated(QWidget* panel) = 0;
};
