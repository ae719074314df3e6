#pragma once

#include "form/TScannerDataType.h"

#include <QObject>
#include <QString>

class QWidget;

// What the window needs from the form presentation: building the shown form
// on the form panel, refreshing its values, ending it with an action, the
// application-wide key hook and the input of the devices. The window calls
// these at the points of its own life (start-up, every layout, every panel
// switch, the link's and the devices' signals) and connects the signals
// below; the form builder, value refresh and input handling implement them.
//
// Whether the form may still answer is the link's form state: every action
// is dropped unless the form waits for the operator.
class TFormPresentation : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormPresentation)

public:
    using QObject::QObject;
    ~TFormPresentation() override = default;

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
    // size, −1 for Esc); nothing happens unless the form waits for the operator.
    virtual void SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam, int ExitCode,
                                const QString& ScannerData) = 0;

    // The window has just switched panels (form, camera or exit password)
    // after the form state: focus, keyboards, automatic refresh and devices
    // follow here.
    virtual void PanelActivated() = 0;

    // A code from the barcode scanner (or its emulator), a user chip and a
    // data device message end the shown form when it asks for that device
    // (Scanner, UserChip, ComData) and waits for the operator; otherwise
    // they are dropped. A scan brings the window to the front.
    virtual void ScannerInput(TScannerDataType TypKodu, const QString& Kod) = 0;
    virtual void UserChipInput(const QString& Kod) = 0;
    // The message goes to the server as hexadecimal text: two upper-case
    // digits per character, from the low 8 bits of its code.
    virtual void ComDataInput(const QString& Data) = 0;

    // The camera panel has closed and the form panel is active again: the
    // button that opened it gets the focus back, and a confirmed picture
    // (aExitParam) answers the form with the action -3.
    virtual void CameraPanelClosed(bool aConfirmed, const QString& aExitParam) = 0;

Q_SIGNALS:
    // Full build: the form allows Esc (ActionEscToExit enabled) or not.
    void EscToExitChanged(bool aEnabled);
    // A full build stands: the form panel becomes the active panel, unless
    // the exit-password panel is up.
    void FormPanelDue();
    // A camera button of the waiting form was pressed: the camera panel
    // becomes the active panel and the capture starts for that button.
    void CameraPanelDue(QWidget* aActivatingButton);
    // A scan, chip or data message came while the shown form does not ask
    // for that device or is no longer waiting: it was not sent.
    void DeviceInputRefused();
};
