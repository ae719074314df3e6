#include "client/TFormPresenter.h"

#include "client/TCameraCapture.h"
#include "client/TClientSettings.h"
#include "client/TExitPassPanel.h"
#include "client/TServerLink.h"
#include "client/TTerminalDevices.h"
#include "client/TViewActions.h"
#include "client/TVirodi32Form.h"
#include "client/TVirtualKeyboard.h"
#include "form/TTFButton.h"
#include "form/TTermForm.h"
#include "support/TMonitor.h"
#include "ui/TAppMessageHook.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormScrollBox.h"
#include "ui/TFormValueRefresh.h"
#include "ui/TFormWheelScroll.h"
#include "ui/TMyDrawBox.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>
#include <limits>

namespace {

// The automatic refresh interval in milliseconds: at least one second, and
// no more than a timer can count.
int AutoRefreshMs(int aSeconds)
{
    const qint64 ms = static_cast<qint64>(std::max(aSeconds, 1)) * 1000;
    return static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

bool KeyboardHiddenOnEveryAction(int aMode)
{
    return aMode == 1 || aMode == 3;
}

// A control that can take the focus now: shown (once its window is),
// enabled, and one that takes the focus at all.
bool CanFocus(const QWidget* aControl)
{
    return aControl->isEnabled() && aControl->isVisibleTo(aControl->window()) && aControl->focusPolicy() != Qt::NoFocus;
}

} // namespace

TFormPresenter::TFormPresenter(TVirodi32Form& aWindow)
    : FWindow(aWindow), FBuilder(new TFormBuilder(aWindow.PanelForm(), aWindow.ScrollBoxPanel(), this)),
      FHook(new TAppMessageHook(*FBuilder, &aWindow, this)),
      FWheel(new TFormWheelScroll(aWindow.ScrollBoxPanel(), aWindow.PanelForm(), this))
{
    FAutoRefreshTimer.setSingleShot(true);
    connect(&FAutoRefreshTimer, &QTimer::timeout, this, &TFormPresenter::AutoRefreshTimerTimer);

    TFormBuilder* b = FBuilder;
    connect(b, &TFormBuilder::ButtonClicked, this, &TFormPresenter::FormButtonClick);
    connect(b, &TFormBuilder::ComboChanged, this, &TFormPresenter::FormComboChange);
    connect(b, &TFormBuilder::ListViewAction, this, [this](int aExitObjID, const QString& aExitParam, int aExitCode) {
        SendFormAction(aExitObjID, sdtNic, aExitParam, aExitCode, QString());
    });
    connect(b, &TFormBuilder::HideVirtualKeyboards, this,
            [this] { FWindow.Keyboard().ShowVirtualKeyboard(false, nullptr); });
    connect(b, &TFormBuilder::EscToExitChanged, FWindow.Actions().ActionEscToExit, &QAction::setEnabled);
    connect(b, &TFormBuilder::ActivatePanelDue, this, [this] {
        if (!FWindow.PanelExitPass()->isEnabled()) {
            FWindow.ActivatePanel(FWindow.PanelForm());
        }
    });
    connect(b, &TFormBuilder::FormBuilt, this, [this](bool aOnlyRelayout) {
        // The build has switched painting on again.
        if (!aOnlyRelayout) {
            FPaintingSuspended = false;
        }
    });
    connect(FHook, &TAppMessageHook::FormAction, this,
            [this](int aExitObjID) { SendFormAction(aExitObjID, sdtNic, QString(), 0, QString()); });

    // A lost connection brings no new form: the operator must see the
    // window again (the state, the exit buttons).
    connect(&FWindow.Link(), &TServerLink::StavClientaChanged, this, [this](TStavClienta aState) {
        if (aState != scConnect) {
            ResumePainting();
        }
    });
}

TFormPresenter::~TFormPresenter()
{
    FHook->Remove();
}

// --- The window's contract ---------------------------------------------------------------

void TFormPresenter::InstallAppMessageHook()
{
    FHook->Install();
}

void TFormPresenter::RemoveAppMessageHook()
{
    FHook->Remove();
}

void TFormPresenter::TakeWindowSettings()
{
    const TServerLink& link = FWindow.Link();
    const TClientSettings& settings = FWindow.Settings();
    FBuilder->SetTermForm(link.TermForm());
    FBuilder->SetMeritko(FWindow.Meritko());
    FBuilder->SetK_Width(settings.K_Width);
    FBuilder->SetK_VirtKlavesnice(settings.K_VirtKlavesnice);
    FBuilder->SetServerVersion(link.ServerVerze(), link.ServerPodVerze());
    FBuilder->SetMonitorPPI(GetMonitorPPI(FWindow.Monitor()));
    FBuilder->SetSignPad(FWindow.Devices().SignPad());
}

void TFormPresenter::BuildFormControls(bool OnlyRelayout)
{
    TakeWindowSettings();
    FBuilder->BuildFormControls(OnlyRelayout);
}

void TFormPresenter::RefreshFormControls()
{
    TakeWindowSettings();
    if (const TTermForm* refresh = FWindow.Link().TermFormPrepare()) {
        FBuilder->Values().RefreshFormControls(*refresh);
    }
}

void TFormPresenter::SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam,
                                    int ExitCode, const QString& ScannerData)
{
    // Answered already, or another panel is up.
    if (!FWindow.FormPanelEnabled()) {
        return;
    }
    TTermForm* form = FWindow.Link().TermForm();
    if (!form) {
        return;
    }
    FAutoRefreshTimer.stop();
    if (ExitObjID == -5) {
        // The refreshed form replaces this one without the operator seeing
        // the change happen.
        SuspendPainting();
    }
    FBuilder->SetTermForm(form);
    FBuilder->Values().StoreFormValues(ExitObjID, ScannerDataType, ExitParam, ExitCode, ScannerData);
    FWindow.PanelForm()->setEnabled(false);
    FWindow.Devices().EnabledEmulator(false);
    CancelSignPadRequest();
    FWindow.Link().SendTermMsg(mtDataForm, form->GenerujTermData(), false);
    if (KeyboardHiddenOnEveryAction(FWindow.Settings().K_VirtKlavesnice)) {
        FWindow.Keyboard().ShowVirtualKeyboard(false, nullptr);
    }
}

void TFormPresenter::PanelActivated(QWidget* panel)
{
    Q_UNUSED(panel);
    const bool formActive = FWindow.FormPanelEnabled();
    TTermForm* form = FWindow.Link().TermForm();
    FWindow.Devices().EnabledEmulator(formActive && form && form->Scanner);
    CancelSignPadRequest();

    const int mode = FWindow.Settings().K_VirtKlavesnice;
    if (FWindow.CameraPanelEnabled() || KeyboardHiddenOnEveryAction(mode)) {
        FWindow.Keyboard().ShowVirtualKeyboard(false, nullptr);
    } else if (mode == 2) {
        FWindow.Keyboard().ShowVirtualKeyboard(true, nullptr);
    }

    // Back on the form the automatic refresh counts a full interval again.
    FAutoRefreshTimer.stop();
    if (!formActive || !form) {
        return;
    }
    FAutoRefreshTimer.setInterval(AutoRefreshMs(form->AutoRefreshInterval));
    if (form->AutoRefreshInterval > 0) {
        FAutoRefreshTimer.start();
    }

    form->SetNextFocus(0);
    QWidget* control = FBuilder->FindFormControl(form->AktivniObjID, fckNone);
    if (control && CanFocus(control)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

// --- Control events ----------------------------------------------------------------------

void TFormPresenter::FormButtonClick(QWidget* Sender, int ID)
{
    const TTermForm* form = FWindow.Link().TermForm();
    const TTFButton* button = form ? form->getButtonID(ID) : nullptr;
    if (button && button->Camera()) {
        if (!FWindow.FormPanelEnabled()) {
            return;
        }
        // Nothing is sent yet: the camera panel answers when the picture is confirmed.
        FCamera_AktivacniButton = Sender;
        FWindow.ActivatePanel(FWindow.PanelCamera());
        FWindow.Camera().StartCapture(Sender);
        return;
    }
    SendFormAction(ID, sdtNic, QString(), 0, QString());
}

void TFormPresenter::FormComboChange(QComboBox* Sender, int ID)
{
    Q_UNUSED(Sender);
    SendFormAction(ID, sdtNic, QString(), 0, QString());
}

void TFormPresenter::AutoRefreshTimerTimer()
{
    FAutoRefreshTimer.stop();
    SendFormAction(-5, sdtNic, QString(), 0, QString());
}

void TFormPresenter::CancelSignPadRequest()
{
    FWindow.Devices().HideDotazNaPodpis(false);
    const QList<QWidget*> controls = FBuilder->Controls().Controls();
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<TMyDrawBox*>(control); box && box->SignPadActive()) {
            box->SetSignPadActive(false);
        }
    }
}

// --- Painting ------------------------------------------------------------------------------

void TFormPresenter::SuspendPainting()
{
    FWindow.setUpdatesEnabled(false);
    FPaintingSuspended = true;
}

void TFormPresenter::ResumePainting()
{
    if (FPaintingSuspended) {
        FPaintingSuspended = false;
        FWindow.setUpdatesEnabled(true);
    }
}
