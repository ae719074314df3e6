#pragma once

#include "client/TClientSettings.h"
#include "client/TShownFormState.h"
#include "client/TVirodi32FormServices.h"
#include "form/TScannerDataType.h"
#include "net/TStavClienta.h"
#include "ui/TKeyboardPlacement.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class QLabel;
class QTimer;
class TCameraCapture;
class TExitPassPanel;
class TFormPresentation;
class TFormScrollBox;
class TMonitor;
class TScreenshot;
class TSerialDevices;
class TServerLink;
class TSignPadDevice;
class TSoundSink;
class TSounds;
class TSystemControls;
class TViewActions;
class TVirtualKeyboard;
class TWindowLayout;
class TWindowResize;

// The terminal's one main window: the wiring board of the client.
//
// It owns the parts and connects them; each part gets in its constructor
// only what it works with and reports back with signals, and none of them
// knows this class. The parts: the fixed controls (form area, status bar,
// panels, buttons), the actions and menu, the layout (which keeps the zoom),
// the operator's resizing, the screenshot, the form presentation (builder,
// value refresh, input handling), the on-screen keyboard, the serial devices
// with the scanner emulator, the signature pad and the camera panel. The
// server link belongs to the caller and outlives the window.
//
// What stays here is what belongs to the window itself: the start-up and
// shutdown sequences, the panel switches (ActivatePanel) after the link's
// form state, the zoom and rotation actions, and leaving the program with the
// exit password.
class TVirodi32Form final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVirodi32Form)

public:
    // settings: gathered and normalised before the window is made. The
    // constructor runs the start-up sequence (FormCreate), the destructor the
    // shutdown sequence (FormDestroy).
    TVirodi32Form(const TClientSettings& settings, TServerLink& link, const TMonitor& monitor,
                  TVirodi32FormServices services = {}, QWidget* parent = nullptr);
    ~TVirodi32Form() override;

    // --- Parts ---------------------------------------------------------------
    // K_Width and K_Height change with the layout, the server, rotation and resizing.
    const TClientSettings& Settings() const { return FSettings; }
    TSystemControls& Controls() const { return *FControls; }
    TViewActions& Actions() const { return *FActions; }
    TFormPresentation& Presentation() const { return *FPresentation; }
    TSerialDevices& SerialDevices() const { return *FSerialDevices; }
    TScreenshot& Screenshot() const { return *FScreenshot; }

    // The form area and the panel the form's controls go on.
    TFormScrollBox* ScrollBoxPanel() const;
    QWidget* PanelForm() const;
    QWidget* PanelCamera() const;
    TExitPassPanel* PanelExitPass() const;
    // Status bar: 0 the version, 1 the zoom, 2 the form size, 3 the connection.
    QLabel* StatusPanel(int index) const;

    // --- Layout and view -----------------------------------------------------------
    // Zoom in per cent, 50 to 400.
    int Meritko() const;
    // Recomputes the window from K_Width, K_Height, the zoom, full screen and
    // the status bar; ends with the re-layout of the form's controls.
    void UpdateLayout(bool centre);
    bool InterniResizeForm() const;
    // A size change has been announced and no form has arrived since.
    bool PozadavekNaResizeForm() const;
    QTimer* TimerResize() const;

    void ActionZoomPlusExecute();
    void ActionZoomMinusExecute();
    void ActionZoom100Execute();
    void ActionRotaceExecute();
    void ActionSaveScreenExecute();
    void ActionEscToExitExecute();

    // --- Panels and actions on the form ------------------------------------------
    // Makes PanelForm, PanelCamera or PanelExitPass the active panel. The
    // form panel shows the form as it is: waiting, or answered.
    void ActivatePanel(QWidget* panel);
    // Ends the shown form through the form presentation.
    void SendFormAction(int ExitObjID);

    // --- Device input (through the form presentation) --------------------------------
    void ScannerInput(TScannerDataType TypKodu, const QString& Kod);
    void UserChipInput(const QString& Kod);
    void ComDataInput(const QString& Data);

    // The shown form waits for the operator (the form panel is enabled).
    bool FormPanelEnabled() const;
    // The camera panel is up.
    bool CameraPanelEnabled() const;

    // --- Leaving the program -----------------------------------------------------
    // Whether the window may close now (see closeEvent).
    bool FormCloseQuery();
    void ButtonExitPassOKClick();
    void ButtonExitPassZpetClick();
    void ButtonUkoncitAppClick();
    // The session ends (shutdown, log-off): close without the exit password.
    void WMQueryEndSession();
    bool UkonceniAplikace() const { return FUkonceniAplikace; }

    // Asks for the server address when none is known (the window became active).
    void FormActivate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MakeParts();
    void FormCreate();
    void FormDestroy();
    void ConnectActions();
    void ConnectLink();
    void ConnectParts();
    void FillDefaultServices();
    void AskForServerAddress();
    // The panels follow the form state: the form area with the form panel
    // (enabled only while the form waits), the camera panel or the
    // exit-password panel.
    void ShowPanelsFor(TFormState state);
    // Back from the camera panel to the form without a picture.
    void CloseCameraPanel();
    void UpdateEscAction();
    // The form size changed by rotation or the operator's resizing: lay out,
    // tell the server, and answer with object 0 so that it sends the form
    // again for the new size.
    void AnnounceFormSize();
    void ApplyServerTexts();
    void SetStavClienta(TStavClienta state, const QString& statusText);
    // A scan, chip or data message came that the shown form does not take.
    void DeviceInputRefused();
    // A text in the connection's status panel for ms, then the state again.
    void FlashStatus(const QString& text, int ms);

    TClientSettings FSettings;
    TServerLink& FLink;
    const TMonitor& FMonitor;
    TVirodi32FormServices FServices;
    TKeyboardPlacement FKeyboardPlacement;

    std::unique_ptr<TSystemControls> FControls;
    std::unique_ptr<TViewActions> FActions;
    std::unique_ptr<TWindowLayout> FLayout;
    std::unique_ptr<TWindowResize> FResize;
    std::unique_ptr<TScreenshot> FScreenshot;
    std::unique_ptr<TVirtualKeyboard> FKeyboard;
    std::unique_ptr<TSerialDevices> FSerialDevices;
    std::unique_ptr<TSoundSink> FSoundSink;
    std::unique_ptr<TSounds> FSounds;
    // "Kód nebyl přijat" or a refused message stands in the state panel for
    // a while, then the connection's state comes back.
    static constexpr int kRefusedCodeStatusMs = 3000;
    static constexpr int kRefusedMessageStatusMs = 15000;
    QTimer FStatusFlash;
    QString FStavText;
    std::unique_ptr<TSignPadDevice> FSignPad;
    std::unique_ptr<TCameraCapture> FCamera;
    std::unique_ptr<TFormPresentation> FPresentation;

    bool FUkonceniAplikace = false;
    bool FBylo_WMQueryEndSession = false;
    bool FExitClientSent = false;
    bool FDotazNaAdresuBezi = false;
};
