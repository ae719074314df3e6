#pragma once

#include "client/TFormPresentation.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QComboBox;
class TAppMessageHook;
class TFormBuilder;
class TFormWheelScroll;
class TVirodi32Form;

// The shown form on the main window: the form builder on the window's form
// panel, the value refresh, and everything that ends a form.
//
// Every answer leaves through SendFormAction: button clicks, hot keys and
// Enter on a list (through the key hook), a combo box with EventOnChangeData,
// a list view's header click, double click or menu command, Esc, the
// automatic refresh and the devices. The form panel's enabled state is what
// lets a form answer only once: an answer disables it, the next form build
// enables it again (ActivatePanel).
//
// It reads the window's settings (zoom, form width, keyboard mode) at every
// build and uses the window's parts for the keyboards, the devices and the
// camera panel; those parts may come after it in the window's construction.
class TFormPresenter final : public QObject, public TFormPresentation
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormPresenter)

public:
    explicit TFormPresenter(TVirodi32Form& aWindow);
    ~TFormPresenter() override;

    // --- The window's contract -------------------------------------------------------
    void InstallAppMessageHook() override;
    void RemoveAppMessageHook() override;
    void BuildFormControls(bool OnlyRelayout) override;
    void RefreshFormControls() override;
    void SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam, int ExitCode,
                        const QString& ScannerData) override;
    void PanelActivated(QWidget* panel) override;

    // --- Control events ----------------------------------------------------------------
    // A push button: a camera button opens the camera panel, any other answers.
    void FormButtonClick(QWidget* Sender, int ID);
    // A list-style combo box with EventOnChangeData has a new selection.
    void FormComboChange(QComboBox* Sender, int ID);
    void AutoRefreshTimerTimer();
    // Ends a running signature-pad request without a picture; every
    // signature box stops waiting for the pad.
    void CancelSignPadRequest();

    TFormBuilder& Builder() const { return *FBuilder; }
    TAppMessageHook& Hook() const { return *FHook; }
    const QTimer& AutoRefreshTimer() const { return FAutoRefreshTimer; }
    // The form button that opened the camera panel last.
    QWidget* Camera_AktivacniButton() const { return FCamera_AktivacniButton; }

private:
    void TakeWindowSettings();
    void SuspendPainting();
    void ResumePainting();

    TVirodi32Form& FWindow;
    TFormBuilder* FBuilder;   // child
    TAppMessageHook* FHook;   // child
    TFormWheelScroll* FWheel; // child
    QTimer FAutoRefreshTimer;
    QPointer<QWidget> FCamera_AktivacniButton;
    // An automatic refresh froze the window until the next form is built.
    bool FPaintingSuspended = false;
};
