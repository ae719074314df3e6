#include "client/TVirodi32Form.h"

#include "client/TCameraCaptureNone.h"
#include "client/TExitPassPanel.h"
#include "client/TFormPresenter.h"
#include "client/TScreenshot.h"
#include "client/TSystemControls.h"
#include "client/TTerminalDevicesNone.h"
#include "client/TViewActions.h"
#include "client/TVirtualKeyboardNone.h"
#include "client/TWindowLayout.h"
#include "client/TWindowResize.h"
#include "form/TTermForm.h"
#include "support/TDotazNaAdresuIPForm.h"
#include "ui/TFormScrollBox.h"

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

constexpr int MinMeritko = 50;
constexpr int MaxMeritko = 400;
constexpr int MeritkoStep = 25;
// The service technician's code: closes the program whatever exit password is set.
const QString ServiceExitCode = u"482716"_s;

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

TVirodi32Form::TVirodi32Form(const TClientSettings& settings, TServerLink& link, const TMonitor& monitor,
                             TVirodi32FormServices services, QWidget* parent)
    : QMainWindow(parent, WindowedFlags), FSettings(settings), FLink(link), FMonitor(monitor),
      FServices(std::move(services))
{
    setObjectName(u"Virodi32Form"_s);
    FillDefaultServices();

    FControls = std::make_unique<TSystemControls>(this);
    setCentralWidget(FControls->ClientArea);
    // The window takes exactly the size of the form, however small.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    FActions = std::make_unique<TViewActions>(*this);
    FLayout = std::make_unique<TWindowLayout>(*this);
    FResize = std::make_unique<TWindowResize>(*this, *FLayout);
    FScreenshot = std::make_unique<TScreenshot>(FServices.AskScreenshotFile, FServices.ShowError);

    FPresentation =
        FServices.MakePresentation ? FServices.MakePresentation(*this) : std::make_unique<TFormPresenter>(*this);
    FKeyboard = FServices.MakeKeyboard ? FServices.MakeKeyboard(*this) : std::make_unique<TVirtualKeyboardNone>();
    FDevices = FServices.MakeDevices ? FServices.MakeDevices(*this) : std::make_unique<TTerminalDevicesNone>();
    FCamera = FServices.MakeCamera ? FServices.MakeCamera(*this) : std::make_unique<TCameraCaptureNone>();

    ConnectActions();
    ConnectLink();
    FormCreate();
}

TVirodi32Form::~TVirodi32Form()
{
    FormDestroy();
}

void TVirodi32Form::FillDefaultServices()
{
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

void TVirodi32Form::FormCreate()
{
    FPresentation->InstallAppMessageHook();
    FDevices->CreateSignPad();
    FLink.SetSessionHost(this);

    setWindowTitle(u"ZR Virodi32"_s);
    StatusPanel(0)->setText(u"v%1.%2"_s.arg(6).arg(27));
    ApplyServerTexts();

    FKeyboardPlacement.Keyboard.FPrvniZobrazeni = true;
    FKeyboardPlacement.KeyboardNum.FPrvniZobrazeni = true;
    FKeyboard->ShowVirtualKeyboard(false, nullptr);

    SetMeritko(FSettings.K_Meritko);
    FActions->SetEmulScanerEnabled(FSettings.K_EmulaceScaneru);
    FActions->ActionShowStatusBar->setChecked(FSettings.K_StatusBar);
    FActions->ActionShowFullScreen->setChecked(FSettings.K_FullScreen);
    FActions->ActionOProgramu->setEnabled(bool(FServices.ShowAboutWindow));

    UpdateLayout(true);

    for (QWidget* panel : {PanelCamera(), static_cast<QWidget*>(PanelExitPass())}) {
        panel->setEnabled(false);
        panel->hide();
    }

    FDevices->OpenComPorts();
    FLink.ConnectToServer(FSettings.K_IP, FSettings.K_Port);
}

void TVirodi32Form::FormDestroy()
{
    QObject::disconnect(&FLink, nullptr, this, nullptr);
    FLink.SetSessionHost(nullptr);
    FPresentation->RemoveAppMessageHook();
    FDevices->CloseScannerEmulator();
    FDevices->CloseComPorts();
    SaveKeyboardPlacement(FKeyboardPlacement);
    FDevices->FreeSignPad();
    FLink.DeleteReceivedFilesAtExit();
}

void TVirodi32Form::ConnectActions()
{
    TViewActions& a = *FActions;
    TSystemControls& c = *FControls;
    connect(a.ActionSaveScreen, &QAction::triggered, this, &TVirodi32Form::ActionSaveScreenExecute);
    connect(a.ActionKonec, &QAction::triggered, this, &QWidget::close);
    connect(a.ActionOProgramu, &QAction::triggered, this, [this] {
        if (FServices.ShowAboutWindow) {
            FServices.ShowAboutWindow(this);
        }
    });
    connect(a.ActionEmulScaner, &QAction::triggered, this, [this] { FDevices->ShowScannerEmulator(); });
    connect(a.ActionZoomPlus, &QAction::triggered, this, &TVirodi32Form::ActionZoomPlusExecute);
    connect(a.ActionZoomMinus, &QAction::triggered, this, &TVirodi32Form::ActionZoomMinusExecute);
    connect(a.ActionZoom100, &QAction::triggered, this, &TVirodi32Form::ActionZoom100Execute);
    connect(a.ActionRotace, &QAction::triggered, this, &TVirodi32Form::ActionRotaceExecute);
    // The two toggles have already changed their check mark.
    connect(a.ActionShowStatusBar, &QAction::triggered, this, [this] { UpdateLayout(false); });
    connect(a.ActionShowFullScreen, &QAction::triggered, this, [this] { UpdateLayout(false); });
    connect(a.ActionEscToExit, &QAction::triggered, this, &TVirodi32Form::ActionEscToExitExecute);

    connect(c.SpeedButtonNavratZFullScreenu, &QToolButton::clicked, a.ActionShowFullScreen, &QAction::trigger);
    connect(c.ButtonX, &QPushButton::clicked, this, &TVirodi32Form::ButtonUkoncitAppClick);
    connect(c.ButtonUkoncitApp, &QPushButton::clicked, this, &TVirodi32Form::ButtonUkoncitAppClick);
    connect(c.SpeedButtonKeyboard, &QToolButton::clicked, this, [this] { FKeyboard->SpeedButtonKeyboardClick(); });
    connect(c.PanelExitPass, &TExitPassPanel::ButtonExitPassOKClicked, this, &TVirodi32Form::ButtonExitPassOKClick);
    connect(c.PanelExitPass, &TExitPassPanel::ButtonExitPassZpetClicked, this, &TVirodi32Form::ButtonExitPassZpetClick);
    connect(c.PanelExitPass, &TExitPassPanel::EditDoubleClicked, this,
            [this](QWidget* edit) { FKeyboard->ShowVirtualKeyboard(true, edit); });

#ifndef QT_NO_SESSIONMANAGER
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { WMQueryEndSession(); });
    }
#endif
}

void TVirodi32Form::ConnectLink()
{
    connect(&FLink, &TServerLink::StavClientaChanged, this, &TVirodi32Form::SetStavClienta);
    connect(&FLink, &TServerLink::ExitButtonDue, this, [this] {
        FControls->ButtonUkoncitApp->show();
        FControls->ButtonUkoncitApp->raise();
    });
    connect(&FLink, &TServerLink::ServerTextsChanged, this, &TVirodi32Form::ApplyServerTexts);
    connect(&FLink, &TServerLink::ServerFormSize, this, [this](int width, int height) {
        FSettings.K_Width = width;
        FSettings.K_Height = height;
        UpdateLayout(true);
    });
    connect(&FLink, &TServerLink::ServerRejected, this, [this] { FControls->LabelNepodporovanyZODozuzo->show(); });
    // Closing closes the connection: never from inside the link's read handling.
    connect(&FLink, &TServerLink::ExitClientReceived, this, &QWidget::close, Qt::QueuedConnection);
    connect(&FLink, &TServerLink::FormDefinitionReceived, this, [this] { FResize->FormDefinitionReceived(); });
    connect(&FLink, &TServerLink::ShowForm, this, [this] { FPresentation->BuildFormControls(false); });
    connect(&FLink, &TServerLink::RefreshForm, this, [this] { FPresentation->RefreshFormControls(); });
    connect(&FLink, &TServerLink::ErrorOccurred, this,
            [this](const QString& text) { FServices.ShowError(this, text); });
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
    return (index >= 0 && index < 4) ? FControls->StatusPanel(index) : nullptr;
}

// --- Layout and view ------------------------------------------------------------------

void TVirodi32Form::SetMeritko(int meritko)
{
    FMeritko = std::clamp(meritko, MinMeritko, MaxMeritko);
}

void TVirodi32Form::UpdateLayout(bool centre)
{
    FLayout->UpdateLayout(centre);
}

void TVirodi32Form::ArrangeSystemControls()
{
    FLayout->ArrangeSystemControls();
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
    SetMeritko(std::min(MaxMeritko, FMeritko + MeritkoStep));
    UpdateLayout(false);
}

void TVirodi32Form::ActionZoomMinusExecute()
{
    SetMeritko(std::max(MinMeritko, FMeritko - MeritkoStep));
    UpdateLayout(false);
}

void TVirodi32Form::ActionZoom100Execute()
{
    SetMeritko(100);
    UpdateLayout(false);
}

void TVirodi32Form::ActionRotaceExecute()
{
    // While an answer is on its way the form is not rotated.
    if (!FormPanelEnabled()) {
        return;
    }
    std::swap(FSettings.K_Width, FSettings.K_Height);
    UpdateLayout(false);
    FLink.SendStartClient();
    SendFormAction(0);
}

void TVirodi32Form::ActionSaveScreenExecute()
{
    // The form area itself, also in full screen where it is centred.
    FScreenshot->Save(this, FControls->ClientArea, FControls->ScrollBoxPanel->geometry());
}

void TVirodi32Form::ActionEscToExitExecute()
{
    if (CameraPanelEnabled()) {
        ActivatePanel(PanelForm());
        return;
    }
    if (isActiveWindow()) {
        SendFormAction(-1);
    }
}

// --- Panels ---------------------------------------------------------------------------

void TVirodi32Form::ActivatePanel(QWidget* panel)
{
    TSystemControls& c = *FControls;
    const bool form = panel == c.PanelForm;
    c.ScrollBoxPanel->setEnabled(form);
    c.ScrollBoxPanel->setVisible(form);
    c.PanelForm->setEnabled(form);
    c.PanelForm->setVisible(form);
    for (QWidget* other : {static_cast<QWidget*>(c.PanelCamera), static_cast<QWidget*>(c.PanelExitPass)}) {
        const bool active = panel == other;
        other->setEnabled(active);
        other->setVisible(active);
    }
    // The close buttons stay reachable over every panel.
    c.ButtonX->raise();
    c.ButtonUkoncitApp->raise();
    UpdateEscAction();
    FPresentation->PanelActivated(panel);
}

void TVirodi32Form::UpdateEscAction()
{
    const TTermForm* form = FLink.TermForm();
    FActions->ActionEscToExit->setEnabled(CameraPanelEnabled() ||
                                          (FormPanelEnabled() && form != nullptr && form->EscToExit));
}

void TVirodi32Form::SendFormAction(int ExitObjID)
{
    FPresentation->SendFormAction(ExitObjID, sdtNic, QString(), 0, QString());
}

// --- Device input ----------------------------------------------------------------------

void TVirodi32Form::ScannerInput(TScannerDataType TypKodu, const QString& Kod)
{
    const TTermForm* form = FLink.TermForm();
    if (Kod.isEmpty() || !form || !form->Scanner || !FormPanelEnabled()) {
        return;
    }
    FPresentation->SendFormAction(-2, TypKodu, QString(), 0, Kod);
    // The operator scanned at the terminal: it comes to the front for the answer.
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void TVirodi32Form::UserChipInput(const QString& Kod)
{
    const TTermForm* form = FLink.TermForm();
    if (Kod.isEmpty() || !form || !form->UserChip || !FormPanelEnabled()) {
        return;
    }
    FPresentation->SendFormAction(-4, sdtNic, QString(), 0, Kod);
}

void TVirodi32Form::ComDataInput(const QString& Data)
{
    const TTermForm* form = FLink.TermForm();
    if (Data.isEmpty() || !form || !form->ComData || !FormPanelEnabled()) {
        return;
    }
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString hex;
    hex.reserve(Data.size() * 2);
    for (const QChar c : Data) {
        hex += QChar(digits[(c.unicode() >> 4) & 0xF]);
        hex += QChar(digits[c.unicode() & 0xF]);
    }
    FPresentation->SendFormAction(-6, sdtNic, hex, 0, QString());
}

bool TVirodi32Form::FormPanelEnabled() const
{
    return FControls->PanelForm->isEnabled();
}

bool TVirodi32Form::CameraPanelEnabled() const
{
    return FControls->PanelCamera->isEnabled();
}

// --- Connection state -------------------------------------------------------------------

void TVirodi32Form::SetStavClienta(TStavClienta state, const QString& statusText)
{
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
    if (!FUkonceniAplikace && !FBylo_WMQueryEndSession &&
        (PanelExitPass()->isEnabled() || !FSettings.K_ExitPass.isEmpty())) {
        ActivatePanel(PanelExitPass());
        PanelExitPass()->ClearAndFocus();
        return false;
    }
    FUkonceniAplikace = true;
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
    if (heslo == FSettings.K_ExitPass || heslo == ServiceExitCode) {
        FUkonceniAplikace = true;
        close();
        return;
    }
    PanelExitPass()->ClearAndFocus();
    PanelExitPass()->PauseInput();
}

void TVirodi32Form::ButtonExitPassZpetClick()
{
    ActivatePanel(PanelForm());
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
    FBylo_WMQueryEndSession = true;
    close();
    FBylo_WMQueryEndSession = false;
}

void TVirodi32Form::FormActivate()
{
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
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TVirodi32Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void TVirodi32Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FResize->WindowResized(*event);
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
