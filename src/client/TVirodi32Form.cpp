/*
 * Assembles the terminal's main window from its parts and wires them together. The constructor
 * must fill the default services, make the parts, connect actions, link and parts, and only then
 * run FormCreate, which opens the ports and connects to the server. Which panel shows is kept in
 * the link's TShownFormState: ActivatePanel changes it, and ShowPanelsFor copies it into the
 * widgets' enabled and visible flags, also when the state's Changed signal fires. Every close
 * passes FormCloseQuery, which may show the exit-password panel instead of closing. The destructor
 * cuts the link's connections before releasing the devices.
 */
#include "client/TVirodi32Form.h"

#include "client/ProgramVersion.h"
#include "client/TExitPassPanel.h"
#include "client/TFormPresenter.h"
#include "client/TScreenshot.h"
#include "client/TServerLink.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "client/TWindowLayout.h"
#include "client/TWindowResize.h"
#include "devices/TAudioSoundSink.h"
#include "devices/TCameraPanel.h"
#include "devices/TCameraSourceQt.h"
#include "devices/TSignPad.h"
#include "devices/TSounds.h"
#include "devices/TTerminalSerialDevices.h"
#include "form/TTermForm.h"
#include "support/TDotazNaAdresuIPForm.h"
#include "support/TMonitor.h"
#include "ui/TFormScrollBox.h"
#include "ui/TFormTouchStyle.h"
#include "ui/TOfflineBand.h"
#include "ui/TVirtualKeyboardPanels.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Zoom changes in steps of 25, where 100 is the original size. For example, 100 becomes 125 or 75.
constexpr int MeritkoStep = 25;
// The service technician's code: closes the program whatever exit password is set.
const QString ServiceExitCode = u"482716"_s;

// Non-modal and deleted when closed, so the caller is not blocked.
void ShowErrorBox(QWidget* parent, const QString& text)
{
    // Shown and left: whoever reports the error goes on at once.
    auto* box =
        new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box->setObjectName(u"ErrorMessageBox"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

// FillDefaultServices runs first because MakeParts passes on ShowError, CursorPos and
// AskScreenshotFile. FormCreate runs last because it starts the connection, and every signal must
// be connected by then.
TVirodi32Form::TVirodi32Form(const TClientSettings& settings, TServerLink& link, const TMonitor& monitor,
                             TVirodi32FormServices services, QWidget* parent)
    : QMainWindow(parent, TWindowLayout::WindowedFlags), FSettings(settings), FLink(link), FMonitor(monitor),
      FServices(std::move(services))
{
    setObjectName(u"Virodi32Form"_s);
    FillDefaultServices();
    MakeParts();
    ConnectActions();
    ConnectLink();
    ConnectParts();
    FormCreate();
}

TVirodi32Form::~TVirodi32Form()
{
    // FormDestroy first disconnects the link and form state from this window, so nothing they emit
    // during teardown reaches it.
    FormDestroy();
}

void TVirodi32Form::FillDefaultServices()
{
    // Only these four services get defaults here. An empty Make factory is handled in MakeParts by
    // falling back to the built-in part.
    if (!FServices.AskServerAddress) {
        FServices.AskServerAddress = &TDotazNaAdresuIPForm::go;
    }
    if (!FServices.AskScreenshotFile) {
        FServices.AskScreenshotFile = &TScreenshot::AskFileNameWithDialog;
    }
    if (!FServices.ShowError) {
        FServices.ShowError = &ShowErrorBox;
    }
    if (!FServices.CursorPos) {
        FServices.CursorPos = [] { return QCursor::pos(); };
    }
}

void TVirodi32Form::MakeParts()
{
    // One style for the application; it makes the form area touch-sized.
    TFormTouchStyle::Install();
    // The controls must exist before the layout, the resizing and the presentation, which all take
    // references to them.
    FControls = std::make_unique<TSystemControls>(this);
    setCentralWidget(FControls->ClientArea);
    // The window takes exactly the size of the form, however small.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    FActions = std::make_unique<TViewActions>(*this);
    // FLayout needs the controls and actions, and FResize needs FLayout, so this order is fixed.
    FLayout = std::make_unique<TWindowLayout>(*this, *FControls, *FActions, FSettings, FMonitor);
    FResize =
        std::make_unique<TWindowResize>(*this, *FLayout, *FControls, FSettings, FLink, FMonitor, FServices.CursorPos);
    FScreenshot = std::make_unique<TScreenshot>(FServices.AskScreenshotFile, FServices.ShowError);

    // Calls the factory with the given arguments when it is set. Otherwise it yields nullptr, and
    // the built-in part is made below.
    const auto make = [](const auto& factory, auto&&... args) {
        return factory ? factory(std::forward<decltype(args)>(args)...) : nullptr;
    };
    FKeyboard = make(FServices.MakeKeyboard);
    if (!FKeyboard) {
        // The keyboard reads full-screen mode, client size and the current form through these
        // lambdas each time it is used. This is why FActions, FLayout and FLink only need to exist
        // by then.
        FKeyboard = std::make_unique<TVirtualKeyboardPanels>(
            FControls->ClientArea, FKeyboardPlacement, FSettings.K_VirtKlavesnice,
            [this] { return FActions->ActionShowFullScreen->isChecked(); }, [this] { return FLayout->ClientSize(); },
            [this] { return FLink.TermForm(); });
    }
    FSerialDevices = make(FServices.MakeSerialDevices);
    if (!FSerialDevices) {
        TComPorts::TConfig ports;
        ports.Scanner = {FSettings.K_ComScanner, FSettings.K_BaudRateScanner};
        ports.UserChip = {FSettings.K_ComUserChip, FSettings.K_BaudRateUserChip};
        ports.Data = {FSettings.K_ComData, FSettings.K_BaudRateComData};
        ports.BarCodePrefix = FSettings.K_TypBarCodePrefix;
        ports.Reopen = FSettings.K_ComReopen;
        FSerialDevices =
            std::make_unique<TTerminalSerialDevices>(ports, FSettings.K_WedgePrefix, FMonitor, this,
                                                     [this](const QString& text) { FServices.ShowError(this, text); });
    }
    FSoundSink = make(FServices.MakeSoundSink);
    if (!FSoundSink) {
        FSoundSink = std::make_unique<TAudioSoundSink>();
    }
    // FSounds gets a raw pointer to the sink owned by FSoundSink, together with the sound setting.
    FSounds = std::make_unique<TSounds>(FSoundSink.get(), FSettings.K_Zvuk);
    FStatusFlash.setSingleShot(true);
    // When a flash ends, panel 3 gets back the last connection text saved in FStavText.
    connect(&FStatusFlash, &QTimer::timeout, this, [this] { StatusPanel(3)->setText(FStavText); });
    FSignPad = make(FServices.MakeSignPad);
    if (!FSignPad) {
        // The pad maker's library is looked for beside the program only.
        FSignPad = std::make_unique<TSignPad>(QCoreApplication::applicationDirPath());
    }
    // A custom camera factory receives the camera panel it draws on.
    FCamera = make(FServices.MakeCamera, FControls->PanelCamera);
    if (!FCamera) {
        FCamera = std::make_unique<TCameraPanel>(FControls->PanelCamera, std::make_unique<TCameraSourceQt>());
    }
    FPresentation = make(FServices.MakePresentation, *FControls->ScrollBoxPanel);
    if (!FPresentation) {
        // The presentation is made last because it takes references to the keyboard, serial
        // devices and sign pad made above, and asks FLayout for the zoom when needed.
        FPresentation = std::make_unique<TFormPresenter>(
            *this, *FControls->ScrollBoxPanel, FLink, FSettings, FMonitor, [this] { return FLayout->Meritko(); },
            *FKeyboard, *FSerialDevices, *FSignPad);
    }
}

void TVirodi32Form::FormCreate()
{
    FPresentation->InstallAppMessageHook();
    FSignPad->CreateSignPad();

    setWindowTitle(QString(kProgramTitle));
    // Panel 0 shows the program's version as v<version>.<subversion>.
    StatusPanel(0)->setText(u"v%1.%2"_s.arg(kProgramVerze).arg(kProgramPodVerze));
    ApplyServerTexts();

    FKeyboardPlacement.Keyboard.FPrvniZobrazeni = true;
    FKeyboardPlacement.KeyboardNum.FPrvniZobrazeni = true;
    FKeyboard->ShowVirtualKeyboard(false, nullptr);

    // Zoom, emulator, status bar and full-screen settings are applied before the first
    // UpdateLayout(true), so the first layout already centres with them.
    FLayout->SetMeritko(FSettings.K_Meritko);
    FActions->SetEmulScanerEnabled(FSettings.K_EmulaceScaneru);
    FActions->ActionShowStatusBar->setChecked(FSettings.K_StatusBar);
    FActions->ActionShowFullScreen->setChecked(FSettings.K_FullScreen);
    // About is enabled only when a ShowAboutWindow service was supplied.
    FActions->ActionOProgramu->setEnabled(bool(FServices.ShowAboutWindow));

    UpdateLayout(true);

    // The camera and exit-password panels start disabled and hidden.
    ShowPanelsFor(FLink.FormState().State());

    // Ports open and the connection starts only now, after every part and signal is in place.
    FSerialDevices->OpenComPorts();
    FLink.ConnectToServer(FSettings.K_IP, FSettings.K_Port);
}

void TVirodi32Form::FormDestroy()
{
    QObject::disconnect(&FLink, nullptr, this, nullptr);
    QObject::disconnect(&FLink.FormState(), nullptr, this, nullptr);
    FPresentation->RemoveAppMessageHook();
    FSerialDevices->CloseScannerEmulator();
    FSerialDevices->KillEmulator();
    FSerialDevices->CloseComPorts();
    // Saves the keyboard placement while the keyboard part still exists.
    SaveKeyboardPlacement(FKeyboardPlacement);
    FSignPad->FreeSignPad();
    FLink.DeleteReceivedFilesAtExit();
}

void TVirodi32Form::ConnectActions()
{
    TViewActions& a = *FActions;
    TSystemControls& c = *FControls;
    connect(a.ActionSaveScreen, &QAction::triggered, this, &TVirodi32Form::ActionSaveScreenExecute);
    // Konec goes through closeEvent, so FormCloseQuery may ask for the exit password first.
    connect(a.ActionKonec, &QAction::triggered, this, &QWidget::close);
    connect(a.ActionOProgramu, &QAction::triggered, this, [this] {
        if (FServices.ShowAboutWindow) {
            FServices.ShowAboutWindow(this);
        }
    });
    // The emulator action goes straight to the serial devices, without passing through this
    // window.
    connect(a.ActionEmulScaner, &QAction::triggered, FSerialDevices.get(), &TSerialDevices::ShowScannerEmulator);
    connect(a.ActionZoomPlus, &QAction::triggered, this, &TVirodi32Form::ActionZoomPlusExecute);
    connect(a.ActionZoomMinus, &QAction::triggered, this, &TVirodi32Form::ActionZoomMinusExecute);
    connect(a.ActionZoom100, &QAction::triggered, this, &TVirodi32Form::ActionZoom100Execute);
    connect(a.ActionRotace, &QAction::triggered, this, &TVirodi32Form::ActionRotaceExecute);
    // The two toggles have already changed their check mark.
    connect(a.ActionShowStatusBar, &QAction::triggered, this, [this] { UpdateLayout(false); });
    connect(a.ActionShowFullScreen, &QAction::triggered, this, [this] { UpdateLayout(false); });
    connect(a.ActionEscToExit, &QAction::triggered, this, &TVirodi32Form::ActionEscToExitExecute);

    // Triggering the checkable action toggles full screen and then relays out, just as the menu
    // entry does.
    connect(c.SpeedButtonNavratZFullScreenu, &QToolButton::clicked, a.ActionShowFullScreen, &QAction::trigger);
    connect(c.ButtonX, &QPushButton::clicked, this, &TVirodi32Form::ButtonUkoncitAppClick);
    // Both close buttons go through close(), and so through the exit-password check.
    connect(c.ButtonUkoncitApp, &QPushButton::clicked, this, &TVirodi32Form::ButtonUkoncitAppClick);
    connect(c.SpeedButtonKeyboard, &QToolButton::clicked, this, [this] { FKeyboard->SpeedButtonKeyboardClick(); });
    connect(c.PanelExitPass, &TExitPassPanel::ButtonExitPassOKClicked, this, &TVirodi32Form::ButtonExitPassOKClick);
    connect(c.PanelExitPass, &TExitPassPanel::ButtonExitPassZpetClicked, this, &TVirodi32Form::ButtonExitPassZpetClick);
    connect(c.PanelExitPass, &TExitPassPanel::EditDoubleClicked, this,
            [this](QWidget* edit) { FKeyboard->ShowVirtualKeyboard(true, edit); });
    connect(c.PanelExitPass, &TExitPassPanel::PanelClicked, this, [this] { FKeyboard->PanelFormClick(); });

#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // When the session is ending, WMQueryEndSession closes the window without asking for the
        // exit password.
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { WMQueryEndSession(); });
    }
#endif
}

void TVirodi32Form::ConnectLink()
{
    connect(&FLink, &TServerLink::StavClientaChanged, this, &TVirodi32Form::SetStavClienta);
    // The terminal stays connected, but whoever waits for the form or file
    // the server sent must learn why it never comes.
    connect(&FLink, &TServerLink::MessageRefused, this,
            [this](const QString& statusText) { FlashStatus(statusText, kRefusedMessageStatusMs); });
    // Raised so that it stays above the form area and any panel that covers it.
    connect(&FLink, &TServerLink::ExitButtonDue, this, [this] {
        FControls->ButtonUkoncitApp->show();
        FControls->ButtonUkoncitApp->raise();
    });
    connect(&FLink, &TServerLink::ServerTextsChanged, this, &TVirodi32Form::ApplyServerTexts);
    // The server's form size replaces the configured one, and the window relays out and centres
    // around it.
    connect(&FLink, &TServerLink::ServerFormSize, this, [this](int width, int height) {
        FSettings.K_Width = width;
        FSettings.K_Height = height;
        UpdateLayout(true);
    });
    connect(&FLink, &TServerLink::ServerRejected, this, [this] { FControls->LabelNepodporovanyZODozuzo->show(); });
    // While the server is out of reach the stale form lies under a band that
    // says so; the next form takes it away.
    TOfflineBand* band = FControls->OfflineBand;
    // scConnect removes the band; every other state shows it.
    connect(&FLink, &TServerLink::StavClientaChanged, band, [band](TStavClienta state) {
        if (state == scConnect) {
            band->Connected();
        } else {
            band->ConnectionLost();
        }
    });
    connect(&FLink, &TServerLink::ConnectAttempt, band, &TOfflineBand::ConnectAttempt);
    // Connected before the form handler below, so the band gets FormArrived before the new form's
    // controls are built.
    connect(&FLink, &TServerLink::ShowForm, band, &TOfflineBand::FormArrived);
    connect(&FLink, &TServerLink::ServerRejected, band, &TOfflineBand::Stop);
    // Closing closes the connection: never from inside the link's read handling.
    connect(&FLink, &TServerLink::ExitClientReceived, this, &QWidget::close, Qt::QueuedConnection);
    connect(&FLink, &TServerLink::FormDefinitionReceived, this, [this] { FResize->FormDefinitionReceived(); });
    // Builds the received form's controls, then plays the form's sound if a form is present.
    connect(&FLink, &TServerLink::ShowForm, this, [this] {
        FPresentation->BuildFormControls(false);
        if (const TTermForm* form = FLink.TermForm()) {
            FSounds->PlayZvuk(form->Zvuk);
        }
    });
    connect(&FLink, &TServerLink::RefreshForm, this, [this] { FPresentation->RefreshFormControls(); });
    connect(&FLink, &TServerLink::ErrorOccurred, this,
            [this](const QString& text) { FServices.ShowError(this, text); });
    // A form-state change made anywhere, including by the session, updates the panels.
    connect(&FLink.FormState(), &TShownFormState::Changed, this, &TVirodi32Form::ShowPanelsFor);
}

void TVirodi32Form::ConnectParts()
{
    TWindowLayout* layout = FLayout.get();
    // When the layout limits the form size, the new size is passed to the link.
    connect(layout, &TWindowLayout::FormSizeLimited, this,
            [this](int width, int height) { FLink.SetFormSize(width, height); });
    connect(layout, &TWindowLayout::VirtualKeyboardDue, this,
            [this](bool show) { FKeyboard->ShowVirtualKeyboard(show, nullptr); });
    // After each layout, the band takes the current zoom and the form's controls are rebuilt with
    // true.
    connect(layout, &TWindowLayout::LaidOut, this, [this] {
        FControls->OfflineBand->SetMeritko(Meritko());
        FPresentation->BuildFormControls(true);
    });
    connect(FResize.get(), &TWindowResize::FormSizeChanged, this, &TVirodi32Form::AnnounceFormSize);

    TFormPresentation* presentation = FPresentation.get();
    // The presentation switches Esc on or off to suit the shown form.
    connect(presentation, &TFormPresentation::EscToExitChanged, FActions->ActionEscToExit, &QAction::setEnabled);
    connect(presentation, &TFormPresentation::DeviceInputRefused, this, &TVirodi32Form::DeviceInputRefused);
    connect(presentation, &TFormPresentation::FormPanelDue, this, [this] {
        // A form that arrives under the exit-password panel waits there.
        if (FLink.FormState().State() != fsExitPass) {
            ActivatePanel(PanelForm());
        }
    });
    connect(presentation, &TFormPresentation::CameraPanelDue, this, [this](QWidget* button) {
        // The form state switches to fsCamera before the capture starts for the pressing button.
        ActivatePanel(PanelCamera());
        FCamera->StartCapture(button);
    });

    connect(FCamera.get(), &TCameraCapture::PictureConfirmed, this, [this](const QString& exitParam) {
        // A confirmed picture returns to the form. The presentation gets true and the picture's
        // exit parameter.
        ActivatePanel(PanelForm());
        FPresentation->CameraPanelClosed(true, exitParam);
    });
    connect(FCamera.get(), &TCameraCapture::Cancelled, this, [this] { CloseCameraPanel(); });
    connect(FSignPad.get(), &TSignPadDevice::Error, this,
            [this](const QString& text) { FServices.ShowError(this, text); });

    TSerialDevices* devices = FSerialDevices.get();
    connect(devices, &TSerialDevices::ScanReceived, this, &TVirodi32Form::ScannerInput);
    connect(devices, &TSerialDevices::UserChipReceived, this, &TVirodi32Form::UserChipInput);
    connect(devices, &TSerialDevices::ComDataReceived, this, &TVirodi32Form::ComDataInput);
}

// --- Parts --------------------------------------------------------------------------

TFormScrollBox* TVirodi32Form::ScrollBoxPanel() const
{
    return FControls->ScrollBoxPanel;
}

QWidget* TVirodi32Form::PanelForm() const
{
    return FControls->PanelForm;
}

QWidget* TVirodi32Form::PanelCamera() const
{
    return FControls->PanelCamera;
}

TExitPassPanel* TVirodi32Form::PanelExitPass() const
{
    return FControls->PanelExitPass;
}

QLabel* TVirodi32Form::StatusPanel(int index) const
{
    // Returns null for any index outside 0 to 3.
    return (index >= 0 && index < 4) ? FControls->StatusPanel(index) : nullptr;
}

// --- Layout and view ------------------------------------------------------------------

int TVirodi32Form::Meritko() const
{
    return FLayout->Meritko();
}

void TVirodi32Form::UpdateLayout(bool centre)
{
    // What Qt draws at fixed sizes in the form area (scroll bar, arrows, list
    // rows) grows with the zoom and the terminal before the area is measured.
    TFormTouchStyle::SetTouchSize(
        FControls->ScrollBoxPanel,
        TFormTouchStyle::TouchSize(Meritko(), GetMonitorPPI(FMonitor), QSize(FSettings.K_Width, FSettings.K_Height)));
    FLayout->UpdateLayout(centre);
}

bool TVirodi32Form::InterniResizeForm() const
{
    return FLayout->InterniResizeForm();
}

bool TVirodi32Form::PozadavekNaResizeForm() const
{
    return FResize->PozadavekNaResizeForm();
}

QTimer* TVirodi32Form::TimerResize() const
{
    return FResize->TimerResize();
}

void TVirodi32Form::ActionZoomPlusExecute()
{
    // Example: 100 becomes 125, and the layout is redone in place without centring.
    FLayout->SetMeritko(Meritko() + MeritkoStep);
    UpdateLayout(false);
}

void TVirodi32Form::ActionZoomMinusExecute()
{
    FLayout->SetMeritko(Meritko() - MeritkoStep);
    UpdateLayout(false);
}

void TVirodi32Form::ActionZoom100Execute()
{
    FLayout->SetMeritko(100);
    UpdateLayout(false);
}

void TVirodi32Form::ActionRotaceExecute()
{
    // While an answer is on its way the form is not rotated.
    if (!FormPanelEnabled()) {
        return;
    }
    // Swaps the form's sides, so 800 by 600 becomes 600 by 800, and announces the new size.
    std::swap(FSettings.K_Width, FSettings.K_Height);
    AnnounceFormSize();
}

void TVirodi32Form::AnnounceFormSize()
{
    // Relays out, sends the start message again, then sends the eoNovyRozmer form action.
    // FResize's FormSizeChanged also leads here.
    UpdateLayout(false);
    FLink.SendStartClient();
    SendFormAction(TTermForm::eoNovyRozmer);
}

void TVirodi32Form::ActionSaveScreenExecute()
{
    // The form area itself, also in full screen where it is centred.
    FScreenshot->Save(this, FControls->ClientArea, FControls->ScrollBoxPanel->geometry());
}

void TVirodi32Form::ActionEscToExitExecute()
{
    // Esc first closes an open camera panel. Otherwise it sends eoEsc only while this window is
    // the active one.
    if (CameraPanelEnabled()) {
        CloseCameraPanel();
        return;
    }
    if (isActiveWindow()) {
        SendFormAction(TTermForm::eoEsc);
    }
}

// --- Panels ---------------------------------------------------------------------------

void TVirodi32Form::CloseCameraPanel()
{
    // "Zpět" and Esc alike: back on the form, nothing sent, the camera
    // button has the focus again.
    ActivatePanel(PanelForm());
    // false with an empty parameter sends nothing for the camera.
    FPresentation->CameraPanelClosed(false, QString());
}

void TVirodi32Form::ActivatePanel(QWidget* panel)
{
    TShownFormState& state = FLink.FormState();
    // Any panel other than the camera or the exit-password panel counts as the form panel.
    // ShowForm then returns the form as waiting or answered, according to whether it was answered.
    if (panel == PanelCamera()) {
        state.ShowCamera();
    } else if (panel == PanelExitPass()) {
        state.ShowExitPass();
    } else {
        state.ShowForm();
    }
    // Called directly because Changed fires only when the state really changes. Re-activating the
    // same panel still refreshes the widgets, the Esc action and the presentation.
    ShowPanelsFor(state.State());
    UpdateEscAction();
    FPresentation->PanelActivated();
}

void TVirodi32Form::ShowPanelsFor(TFormState state)
{
    TSystemControls& c = *FControls;
    // fsWaiting shows and enables the form. fsAnswered shows it with the form panel disabled.
    // fsCamera shows only the camera panel, and fsExitPass only the password panel.
    const bool formShown = state == fsWaiting || state == fsAnswered;
    c.ScrollBoxPanel->setEnabled(formShown);
    c.ScrollBoxPanel->setVisible(formShown);
    c.PanelForm->setEnabled(state == fsWaiting);
    c.PanelForm->setVisible(formShown);
    c.PanelCamera->setEnabled(state == fsCamera);
    c.PanelCamera->setVisible(state == fsCamera);
    c.PanelExitPass->setEnabled(state == fsExitPass);
    c.PanelExitPass->setVisible(state == fsExitPass);
    // The close buttons stay reachable over every panel.
    c.ButtonX->raise();
    c.ButtonUkoncitApp->raise();
}

void TVirodi32Form::UpdateEscAction()
{
    const TTermForm* form = FLink.TermForm();
    // Esc is enabled when the camera panel is up, or when a waiting form exists with EscToExit
    // set. With no form and no camera it is disabled.
    FActions->ActionEscToExit->setEnabled(CameraPanelEnabled() ||
                                          (FormPanelEnabled() && form != nullptr && form->EscToExit));
}

void TVirodi32Form::SendFormAction(int ExitObjID)
{
    // Sends the form action with no scanner type and empty values.
    FPresentation->SendFormAction(ExitObjID, sdtNic, QString(), 0, QString());
}

bool TVirodi32Form::FormPanelEnabled() const
{
    // Only a waiting form counts as enabled; an answered one does not.
    return FLink.FormState().Waiting();
}

bool TVirodi32Form::CameraPanelEnabled() const
{
    return FLink.FormState().State() == fsCamera;
}

// --- Device input ----------------------------------------------------------------------

void TVirodi32Form::ScannerInput(TScannerDataType TypKodu, const QString& Kod)
{
    FPresentation->ScannerInput(TypKodu, Kod);
}

void TVirodi32Form::UserChipInput(const QString& Kod)
{
    FPresentation->UserChipInput(Kod);
}

void TVirodi32Form::ComDataInput(const QString& Data)
{
    FPresentation->ComDataInput(Data);
}

// --- Connection state -------------------------------------------------------------------

void TVirodi32Form::DeviceInputRefused()
{
    // The code is not sent, but the operator must know that his scan went
    // nowhere: he would otherwise wait for an answer that never comes.
    FlashStatus(u"Kód nebyl přijat"_s, kRefusedCodeStatusMs);
    FSounds->PlayRefused();
}

void TVirodi32Form::FlashStatus(const QString& text, int ms)
{
    // Repeated flashes restart the timer, so the last one decides when panel 3 gets the connection
    // text back.
    StatusPanel(3)->setText(text);
    FStatusFlash.start(ms);
}

void TVirodi32Form::SetStavClienta(TStavClienta state, const QString& statusText)
{
    FStavText = statusText;
    // Stopped so that a pending flash cannot overwrite the new connection text. Only scConnect and
    // scDisconnect change the buttons; any other state leaves them as they are.
    FStatusFlash.stop();
    StatusPanel(3)->setText(statusText);
    if (state == scConnect) {
        FControls->ButtonX->hide();
        FControls->ButtonUkoncitApp->hide();
    } else if (state == scDisconnect) {
        FControls->ButtonX->show();
        FControls->ButtonX->raise();
    }
}

void TVirodi32Form::ApplyServerTexts()
{
    const TServerTexts& texts = FLink.Texts();
    FControls->ButtonUkoncitApp->setText(texts.FMsg_KonecKlient);
    FControls->PanelExitPass->SetCaptions(texts.FMsg_OK, texts.FMsg_Zpet);
}

// --- Leaving the program ------------------------------------------------------------------

bool TVirodi32Form::FormCloseQuery()
{
    // Asks for the exit password unless the program is already ending or the session is closing.
    // It asks when an exit password is set or the password panel is already up. For example, with
    // no password set and the form shown, the window closes at once.
    if (!FUkonceniAplikace && !FBylo_WMQueryEndSession &&
        (FLink.FormState().State() == fsExitPass || !FSettings.K_ExitPass.isEmpty())) {
        ActivatePanel(PanelExitPass());
        PanelExitPass()->ClearAndFocus();
        return false;
    }
    FUkonceniAplikace = true;
    // close() may run more than once, but the exit message is sent and the socket closed only the
    // first time.
    if (!FExitClientSent) {
        FExitClientSent = true;
        FLink.SetUkonceniAplikace(true);
        FLink.SendExitClient();
        FLink.CloseClientSocket();
    }
    return true;
}

void TVirodi32Form::ButtonExitPassOKClick()
{
    const QString heslo = PanelExitPass()->Heslo();
    // Either the configured password or the service code sets FUkonceniAplikace, so the following
    // close passes FormCloseQuery.
    if (heslo == FSettings.K_ExitPass || heslo == ServiceExitCode) {
        FUkonceniAplikace = true;
        close();
        return;
    }
    PanelExitPass()->ClearAndFocus();
    // A wrong password clears the field, gives it the focus, and pauses the panel's input.
    PanelExitPass()->PauseInput();
}

void TVirodi32Form::ButtonExitPassZpetClick()
{
    // Back to the form as it was: an answered form stays answered.
    ActivatePanel(PanelForm());
    // Returning from the exit-password panel checks whether the server's exit message was
    // received.
    if (FLink.ReceiveMsgExitClient()) {
        // The server let the terminal go: it comes back as a new one.
        FLink.ForgetTerminal();
        FLink.ReconnectToServer();
    }
}

void TVirodi32Form::ButtonUkoncitAppClick()
{
    close();
}

void TVirodi32Form::WMQueryEndSession()
{
    // The flag lasts only for this synchronous close, so FormCloseQuery skips the password just
    // this once.
    FBylo_WMQueryEndSession = true;
    close();
    FBylo_WMQueryEndSession = false;
}

void TVirodi32Form::FormActivate()
{
    // Asks for the address only when no IP is configured, no prompt is running and the program is
    // not ending.
    if (!FSettings.K_IP.isEmpty() || FDotazNaAdresuBezi || FUkonceniAplikace) {
        return;
    }
    FDotazNaAdresuBezi = true;
    // Not from inside the activation: the prompt runs an event loop of its own.
    QMetaObject::invokeMethod(this, &TVirodi32Form::AskForServerAddress, Qt::QueuedConnection);
}

void TVirodi32Form::AskForServerAddress()
{
    QString ip = u"127.0.0.1"_s;
    int port = FSettings.K_Port;
    const bool confirmed = FServices.AskServerAddress(this, ip, port);
    if (confirmed) {
        FSettings.K_IP = ip;
        FSettings.K_Port = port;
        FDotazNaAdresuBezi = false;
        FLink.ConnectToServer(ip, port);
        return;
    }
    // Cancelled: the program ends, and nobody is asked for the exit password.
    FSettings.K_ExitPass.clear();
    FDotazNaAdresuBezi = false;
    close();
}

// --- Window events ---------------------------------------------------------------------------

void TVirodi32Form::closeEvent(QCloseEvent* event)
{
    // A false result keeps the window open: the password panel is showing.
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TVirodi32Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The base class handles the event first. Only becoming the active window triggers
    // FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void TVirodi32Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The resizing part gets every window resize after the base class has handled it.
    FResize->WindowResized(*event);
}

void TVirodi32Form::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The resizing part is told of every window move after the base class has handled it.
    FResize->WindowMoved();
}

void TVirodi32Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow; a window coming back from the task bar keeps its layout, and
    // the layout's own re-show after a border change is already laid out.
    if (!event->spontaneous() && !InterniResizeForm()) {
        UpdateLayout(false);
    }
}
