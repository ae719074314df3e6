#pragma once

#include "client/TFormPresentation.h"

#include <QPointer>
#include <QTimer>

#include <functional>

class QComboBox;
class TAppMessageHook;
class TFormBuilder;
class TFormScrollBox;
class TFormWheelScroll;
class TMonitor;
class TMyDrawBox;
class TServerLink;
class TSerialDevices;
class TSignPadDevice;
class TVirtualKeyboard;
struct TClientSettings;

// The shown form on the main window: the form builder on the form panel, the
// value refresh, and everything that ends a form.
//
// Every answer leaves through SendFormAction: button clicks, hot keys and
// Enter on a list (through the key hook), a combo box with EventOnChangeData,
// a list view's header click, double click or menu command, Esc, the
// automatic refresh, the devices and the camera panel. The link's form state
// lets a form answer only once: an answer makes it answered, and only the
// next form waits for the operator again.
//
// It reads the settings (form width, keyboard mode), the zoom and the
// server's version at every build; panel switches are the window's, asked
// for with FormPanelDue and CameraPanelDue.
class TFormPresenter final : public TFormPresentation
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormPresenter)

public:
    // aMainWindow: the window whose activity lets keys through and whose
    // painting an automatic refresh suspends. aMeritko gives the zoom. All
    // references must outlive the presenter.
    TFormPresenter(QWidget& aMainWindow, TFormScrollBox& aScrollBoxPanel, TServerLink& aLink,
                   const TClientSettings& aSettings, const TMonitor& aMonitor, std::function<int()> aMeritko,
                   TVirtualKeyboard& aKeyboard, TSerialDevices& aDevices, TSignPadDevice& aSignPad,
                   QObject* aParent = nullptr);
    ~TFormPresenter() override;

    // --- The window's contract -------------------------------------------------------
    void InstallAppMessageHook() override;
    void RemoveAppMessageHook() override;
    void BuildFormControls(bool OnlyRelayout) override;
    void RefreshFormControls() override;
    void SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam, int ExitCode,
                        const QString& ScannerData) override;
    void PanelActivated() override;
    void ScannerInput(TScannerDataType TypKodu, const QString& Kod) override;
    void UserChipInput(const QString& Kod) override;
    void ComDataInput(const QString& Data) override;
    void CameraPanelClosed(bool aConfirmed, const QString& aExitParam) override;

    // --- Control events ----------------------------------------------------------------
    // A push button: a camera button opens the camera panel, any other answers.
    void FormButtonClick(QWidget* Sender, int ID);
    // A list-style combo box with EventOnChangeData has a new selection.
    void FormComboChange(QComboBox* Sender, int ID);
    void AutoRefreshTimerTimer();
    // Ends a running signature-pad request without a picture; every
    // signature box stops waiting for the pad.
    void CancelSignPadRequest();
    // The pad button of a signature box: hands the box over to the pad, or,
    // pressed again while the box waits, takes it back without a picture.
    void SignPadButtonClick(TMyDrawBox* Sender);
    // A button touched on the pad: "OK" fills the waiting box with the pad's
    // picture, "Zpět" releases it, "Smazat" only clears the pad.
    void SignPadMessage(int aHotSpot);

    TFormBuilder& Builder() const { return *FBuilder; }
    TAppMessageHook& Hook() const { return *FHook; }
    const QTimer& AutoRefreshTimer() const { return FAutoRefreshTimer; }
    // The form button that opened the camera panel last.
    QWidget* Camera_AktivacniButton() const { return FCamera_AktivacniButton; }

private:
    void TakeSettings();
    void SuspendPainting();
    void ResumePainting();
    void HideKeyboardsOnEveryAction();

    QWidget& FMainWindow;
    TServerLink& FLink;
    const TClientSettings& FSettings;
    const TMonitor& FMonitor;
    std::function<int()> FMeritko;
    TVirtualKeyboard& FKeyboard;
    TSerialDevices& FDevices;
    TSignPadDevice& FSignPad;
    TFormBuilder* FBuilder;   // child
    TAppMessageHook* FHook;   // child
    TFormWheelScroll* FWheel; // child
    QTimer FAutoRefreshTimer;
    QPointer<QWidget> FCamera_AktivacniButton;
    // An automatic refresh froze the window until the next form is built.
    bool FPaintingSuspended = false;
};
