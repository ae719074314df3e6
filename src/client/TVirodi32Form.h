#pragma once

#include "client/TClientSettings.h"
#include "client/TKeyboardPlacement.h"
#include "client/TServerLink.h"
#include "client/TVirodi32FormServices.h"
#include "form/TScannerDataType.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QTimer;
class TCameraCapture;
class TExitPassPanel;
class TFormScrollBox;
class TMonitor;
class TScreenshot;
class TSystemControls;
class TViewActions;
class TWindowLayout;
class TWindowResize;

// The terminal's one main window. It frames the shown form in the form area
// (ScrollBoxPanel with PanelForm), lays itself out from the form size and the
// zoom, offers the view actions (zoom, rotation, full screen, status bar,
// screenshot), follows the operator's resizing and guards leaving the program
// with the exit password.
//
// It owns and wires the parts: the fixed controls, the actions, the layout,
// the resize handling, the screenshot, and the parts of later subsystems
// (form presentation, on-screen keyboard, devices). The server link belongs
// to the caller and outlives the window.
class TVirodi32Form final : public QMainWindow, public TSessionHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVirodi32Form)

public:
    // The border of the window mode: title bar with system menu, minimise
    // and close buttons, no maximise button.
    static constexpr Qt::WindowFlags WindowedFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                     Qt::WindowCloseButtonHint;

    // settings: gathered and normalised before the window is made. The
    // constructor runs the start-up sequence (FormCreate), the destructor the
    // shutdown sequence (FormDestroy).
    TVirodi32Form(const TClientSettings& settings, TServerLink& link, const TMonitor& monitor,
                  TVirodi32FormServices services = {}, QWidget* parent = nullptr);
    ~TVirodi32Form() override;

    // --- Parts ---------------------------------------------------------------
    const TClientSettings& Settings() const { return FSettings; }
    // K_Width and K_Height change with the layout, the server, rotation and resizing.
    TClientSettings& Settings() { return FSettings; }
    TServerLink& Link() const { return FLink; }
    const TMonitor& Monitor() const { return FMonitor; }
    TSystemControls& Controls() const { return *FControls; }
    TViewActions& Actions() const { return *FActions; }
    TFormPresentation& Presentation() const { return *FPresentation; }
    TVirtualKeyboard& Keyboard() const { return *FKeyboard; }
    TTerminalDevices& Devices() const { return *FDevices; }
    TCameraCapture& Camera() const { return *FCamera; }
    TKeyboardPlacement& KeyboardPlacement() { return FKeyboardPlacement; }
    // The mouse pointer in screen coordinates.
    QPoint CursorPos() const { return FServices.CursorPos(); }

    // The form area and the panel the form's controls go on.
    TFormScrollBox* ScrollBoxPanel() const;
    QWidget* PanelForm() const;
    QWidget* PanelCamera() const;
    TExitPassPanel* PanelExitPass() const;
    // Status bar: 0 the version, 1 the zoom, 2 the form size, 3 the connection.
    QLabel* StatusPanel(int index) const;

    // --- Layout and view -----------------------------------------------------------
    // Zoom in per cent, 50 to 400.
    int Meritko() const { return FMeritko; }
    void SetMeritko(int meritko);
    // Recomputes the window from K_Width, K_Height, the zoom, full screen and
    // the status bar; ends with the re-layout of the form's controls.
    void UpdateLayout(bool centre);
    void ArrangeSystemControls();
    bool InterniResizeForm() const;
    // A size change has been announced and no form has arrived since.
    bool PozadavekNaResizeForm() const;
    QTimer* TimerResize() const;
    TScreenshot& Screenshot() const { return *FScreenshot; }

    void ActionZoomPlusExecute();
    void ActionZoomMinusExecute();
    void ActionZoom100Execute();
    void ActionRotaceExecute();
    void ActionSaveScreenExecute();
    void ActionEscToExitExecute();

    // --- Panels and actions on the form ------------------------------------------
    // Makes PanelForm, PanelCamera or PanelExitPass the active panel.
    void ActivatePanel(QWidget* panel);
    // Ends the shown form through the form presentation.
    void SendFormAction(int ExitObjID);

    // --- Device input ------------------------------------------------------------
    // A code from the barcode scanner (or its emulator), a user chip and a
    // data device message end the shown form when it asks for that device
    // (Scanner, UserChip, ComData) and waits for the operator; otherwise
    // they are dropped. A scan brings the window to the front.
    void ScannerInput(TScannerDataType TypKodu, const QString& Kod);
    void UserChipInput(const QString& Kod);
    // The message goes to the server as hexadecimal text: two upper-case
    // digits per character, from the low 8 bits of its code.
    void ComDataInput(const QString& Data);

    bool FormPanelEnabled() const override;
    bool CameraPanelEnabled() const override;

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
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();
    void ConnectActions();
    void ConnectLink();
    void FillDefaultServices();
    void AskForServerAddress();
    void UpdateEscAction();
    void ApplyServerTexts();
    void SetStavClienta(TStavClienta state, const QString& statusText);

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
    std::unique_ptr<TFormPresentation> FPresentation;
    std::unique_ptr<TVirtualKeyboard> FKeyboard;
    std::unique_ptr<TTerminalDevices> FDevices;
    std::unique_ptr<TCameraCapture> FCamera;

    int FMeritko = 100;
    bool FUkonceniAplikace = false;
    bool FBylo_WMQueryEndSession = false;
    bool FExitClientSent = false;
    bool FDotazNaAdresuBezi = false;
};
