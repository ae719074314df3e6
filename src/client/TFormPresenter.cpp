/*
 * Puts the form presentation together from a form builder, an application key hook and a wheel
 * scroller, all created as children of the presenter. Builder control events, sign-pad hotspots,
 * the automatic refresh timer and device input all lead to SendFormAction. It acts only while the
 * link's form state waits: it stores the form's values, marks the form answered and sends the form
 * data to the server. Before each build or refresh, TakeSettings copies the link's current form,
 * the zoom, the settings, the server version and the monitor PPI into the builder. Window painting
 * is suspended for an automatic refresh and resumed by the next full build or by a connection
 * state other than scConnect.
 */
#include "client/TFormPresenter.h"

#include "client/TClientSettings.h"
#include "client/TServerLink.h"
#include "devices/TSerialDevices.h"
#include "devices/TSignPadDevice.h"
#include "form/TTFButton.h"
#include "form/TTermForm.h"
#include "support/TMonitor.h"
#include "ui/TAppMessageHook.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormControlEvents.h"
#include "ui/TFormScrollBox.h"
#include "ui/TFormValueRefresh.h"
#include "ui/TFormWheelScroll.h"
#include "ui/TMyDrawBox.h"
#include "ui/TVirtualKeyboard.h"

#include <QComboBox>

#include <algorithm>
#include <limits>

namespace {

// The automatic refresh interval in milliseconds: at least one second, and
// no more than a timer can count.
int AutoRefreshMs(int aSeconds)
{
    // The product is taken in 64 bits so it cannot overflow. For example, 0 or a negative number
    // of seconds gives 1000 ms, and 3,000,000 s gives 3,000,000,000, which is clamped to
    // 2,147,483,647.
    const qint64 ms = static_cast<qint64>(std::max(aSeconds, 1)) * 1000;
    return static_cast<int>(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

bool KeyboardHiddenOnEveryAction(int aMode)
{
    // Modes 1 and 3 hide the on-screen keyboard on every action and every panel switch;
    // PanelActivated shows it for mode 2 and leaves mode 0 alone.
    return aMode == 1 || aMode == 3;
}

// A control that can take the focus now: shown (once its window is),
// enabled, and one that takes the focus at all.
bool CanFocus(const QWidget* aControl)
{
    // isVisibleTo the own window, not isVisible, so that a control counts as focusable before the
    // window itself is shown.
    return aControl->isEnabled() && aControl->isVisibleTo(aControl->window()) && aControl->focusPolicy() != Qt::NoFocus;
}

// A data device's message as the server reads it: two upper-case hexadecimal
// digits per character, from the low 8 bits of its code.
QString ComDataHex(const QString& aData)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString hex;
    hex.reserve(aData.size() * 2);
    for (const QChar c : aData) {
        // For example, 'A' (0x41) gives "41". A character above 0xFF keeps only its low byte, so
        // U+010D gives "0D".
        hex += QChar(digits[(c.unicode() >> 4) & 0xF]);
        hex += QChar(digits[c.unicode() & 0xF]);
    }
    return hex;
}

} // namespace

TFormPresenter::TFormPresenter(QWidget& aMainWindow, TFormScrollBox& aScrollBoxPanel, TServerLink& aLink,
                               const TClientSettings& aSettings, const TMonitor& aMonitor,
                               std::function<int()> aMeritko, TVirtualKeyboard& aKeyboard, TSerialDevices& aDevices,
                               TSignPadDevice& aSignPad, QObject* aParent)
    : TFormPresentation(aParent), FMainWindow(aMainWindow), FLink(aLink), FSettings(aSettings), FMonitor(aMonitor),
      FMeritko(std::move(aMeritko)), FKeyboard(aKeyboard), FDevices(aDevices), FSignPad(aSignPad),
      FBuilder(new TFormBuilder(aScrollBoxPanel.PanelForm(), &aScrollBoxPanel, this)),
      FHook(new TAppMessageHook(
          *FBuilder, &aMainWindow, [&state = aLink.FormState()] { return state.Waiting(); }, this)),
      FWheel(new TFormWheelScroll(&aScrollBoxPanel, aScrollBoxPanel.PanelForm(), this))
{
    // Single-shot: it fires once per shown form, and PanelActivated restarts it with a full
    // interval.
    FAutoRefreshTimer.setSingleShot(true);
    connect(&FAutoRefreshTimer, &QTimer::timeout, this, &TFormPresenter::AutoRefreshTimerTimer);

    const TFormControlEvents& events = FBuilder->Events();
    connect(&events, &TFormControlEvents::ButtonClicked, this, &TFormPresenter::FormButtonClick);
    connect(&events, &TFormControlEvents::ComboChanged, this, &TFormPresenter::FormComboChange);
    connect(&events, &TFormControlEvents::SignPadButtonClicked, this, &TFormPresenter::SignPadButtonClick);
    connect(&FSignPad, &TSignPadDevice::HotSpotTouched, this, &TFormPresenter::SignPadMessage);
    connect(&events, &TFormControlEvents::ListViewAction, this,
            [this](int aExitObjID, const QString& aExitParam, int aExitCode) {
                SendFormAction(aExitObjID, sdtNic, aExitParam, aExitCode, QString());
            });
    TVirtualKeyboard* keyboard = &FKeyboard;
    connect(&events, &TFormControlEvents::EditDblClick, this, [keyboard](QWidget* w) { keyboard->EditDblClick(w); });
    connect(&events, &TFormControlEvents::EditEnter, this, [keyboard](QWidget* w) { keyboard->EditEnter(w); });
    connect(&events, &TFormControlEvents::EditExit, this, [keyboard](QWidget* w) { keyboard->EditExit(w); });
    connect(&events, &TFormControlEvents::MemoDblClick, this, [keyboard](QWidget* w) { keyboard->MemoDblClick(w); });
    connect(&events, &TFormControlEvents::MemoEnter, this, [keyboard](QWidget* w) { keyboard->MemoEnter(w); });
    connect(&events, &TFormControlEvents::MemoExit, this, [keyboard](QWidget* w) { keyboard->MemoExit(w); });

    TFormBuilder* b = FBuilder;
    connect(b, &TFormBuilder::HideVirtualKeyboards, this,
            [keyboard] { keyboard->ShowVirtualKeyboard(false, nullptr); });
    connect(b, &TFormBuilder::PanelFormClicked, this, [keyboard] { keyboard->PanelFormClick(); });
    connect(b, &TFormBuilder::EscToExitChanged, this, &TFormPresentation::EscToExitChanged);
    connect(b, &TFormBuilder::ActivatePanelDue, this, &TFormPresentation::FormPanelDue);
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
    connect(&FLink, &TServerLink::StavClientaChanged, this, [this](TStavClienta aState) {
        // Any state other than scConnect, such as a dropped link, brings back painting that an
        // automatic refresh suspended.
        if (aState != scConnect) {
            ResumePainting();
        }
    });
}

TFormPresenter::~TFormPresenter()
{
    // Restores the application's previous handler even when RemoveAppMessageHook was never called.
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

void TFormPresenter::TakeSettings()
{
    // The link swaps received forms in, so the pointer is read again before every build and
    // refresh.
    FBuilder->SetTermForm(FLink.TermForm());
    FBuilder->SetMeritko(FMeritko());
    FBuilder->SetK_Width(FSettings.K_Width);
    FBuilder->SetK_VirtKlavesnice(FSettings.K_VirtKlavesnice);
    FBuilder->SetServerVersion(FLink.ServerVerze(), FLink.ServerPodVerze());
    FBuilder->SetMonitorPPI(GetMonitorPPI(FMonitor));
    FBuilder->SetSignPad(&FSignPad);
}

void TFormPresenter::BuildFormControls(bool OnlyRelayout)
{
    TakeSettings();
    FBuilder->BuildFormControls(OnlyRelayout);
}

void TFormPresenter::RefreshFormControls()
{
    TakeSettings();
    // Without a prepared refresh form nothing is applied.
    if (const TTermForm* refresh = FLink.TermFormPrepare()) {
        FBuilder->Values().RefreshFormControls(*refresh);
    }
}

void TFormPresenter::SendFormAction(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam,
                                    int ExitCode, const QString& ScannerData)
{
    // Answered already, or another panel is up.
    TShownFormState& state = FLink.FormState();
    TTermForm* form = FLink.TermForm();
    // Because of this check, a second action on a form already answered is dropped, such as a scan
    // right after a button press.
    if (!state.Waiting() || !form) {
        return;
    }
    // Stops the pending automatic refresh, so it cannot fire after the form has been answered.
    FAutoRefreshTimer.stop();
    if (ExitObjID == TTermForm::eoAutoRefresh) {
        // The refreshed form replaces this one without the operator seeing
        // the change happen.
        SuspendPainting();
    }
    FBuilder->SetTermForm(form);
    FBuilder->Values().StoreFormValues(ExitObjID, ScannerDataType, ExitParam, ExitCode, ScannerData);
    // Marking the form answered before the data goes out makes any further action on it stop at
    // the check above.
    state.Answer();
    // The scanner emulator stays off until PanelActivated turns it on again for a waiting form
    // that asks for the scanner.
    FDevices.EnabledEmulator(false);
    CancelSignPadRequest();
    FLink.SendTermMsg(mtDataForm, form->GenerujTermData(), false);
    HideKeyboardsOnEveryAction();
}

void TFormPresenter::PanelActivated()
{
    const TShownFormState& state = FLink.FormState();
    const bool formActive = state.Waiting();
    TTermForm* form = FLink.TermForm();
    // The emulator runs only while the form waits and asks for the scanner.
    FDevices.EnabledEmulator(formActive && form && form->Scanner);
    CancelSignPadRequest();

    const int mode = FSettings.K_VirtKlavesnice;
    // The camera panel, or modes 1 and 3, hide the keyboard. Mode 2 shows it with no target
    // control. Mode 0 leaves it as it is.
    if (state.State() == fsCamera || KeyboardHiddenOnEveryAction(mode)) {
        FKeyboard.ShowVirtualKeyboard(false, nullptr);
    } else if (mode == 2) {
        FKeyboard.ShowVirtualKeyboard(true, nullptr);
    }

    // Back on the form the automatic refresh counts a full interval again.
    FAutoRefreshTimer.stop();
    if (!formActive || !form) {
        return;
    }
    // The interval is set even for a zero or negative value, but the timer starts only for a
    // positive one; 30 s, for example, gives 30000 ms.
    FAutoRefreshTimer.setInterval(AutoRefreshMs(form->AutoRefreshInterval));
    if (form->AutoRefreshInterval > 0) {
        FAutoRefreshTimer.start();
    }

    form->SetNextFocus(0);
    QWidget* control = FBuilder->FindFormControl(form->AktivniObjID, fckNone);
    // The form's active object gets the focus only if its control exists and can take it now.
    if (control && CanFocus(control)) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

// --- Device input --------------------------------------------------------------------------

void TFormPresenter::ScannerInput(TScannerDataType TypKodu, const QString& Kod)
{
    const TTermForm* form = FLink.TermForm();
    // An empty code is dropped silently, without DeviceInputRefused.
    if (Kod.isEmpty()) {
        return;
    }
    if (!form || !form->Scanner || !FLink.FormState().Waiting()) {
        Q_EMIT DeviceInputRefused();
        return;
    }
    SendFormAction(TTermForm::eoScanner, TypKodu, QString(), 0, Kod);
    // The operator scanned at the terminal: it comes to the front for the answer.
    if (FMainWindow.isMinimized()) {
        FMainWindow.showNormal();
    }
    FMainWindow.show();
    FMainWindow.raise();
    FMainWindow.activateWindow();
}

void TFormPresenter::UserChipInput(const QString& Kod)
{
    const TTermForm* form = FLink.TermForm();
    if (Kod.isEmpty()) {
        return;
    }
    if (!form || !form->UserChip || !FLink.FormState().Waiting()) {
        Q_EMIT DeviceInputRefused();
        return;
    }
    SendFormAction(TTermForm::eoUserChip, sdtNic, QString(), 0, Kod);
}

void TFormPresenter::ComDataInput(const QString& Data)
{
    const TTermForm* form = FLink.TermForm();
    if (Data.isEmpty()) {
        return;
    }
    if (!form || !form->ComData || !FLink.FormState().Waiting()) {
        Q_EMIT DeviceInputRefused();
        return;
    }
    // Unlike a scan or a chip, the data travels in the exit parameter as hexadecimal text, and the
    // scanner data stays empty.
    SendFormAction(TTermForm::eoComData, sdtNic, ComDataHex(Data), 0, QString());
}

void TFormPresenter::CameraPanelClosed(bool aConfirmed, const QString& aExitParam)
{
    // The button that opened the camera gets the focus back only if it can still take it.
    if (FCamera_AktivacniButton && CanFocus(FCamera_AktivacniButton)) {
        FCamera_AktivacniButton->setFocus(Qt::OtherFocusReason);
    }
    if (aConfirmed) {
        SendFormAction(TTermForm::eoKamera, sdtNic, aExitParam, 0, QString());
    }
}

// --- Control events ----------------------------------------------------------------------

void TFormPresenter::FormButtonClick(QWidget* Sender, int ID)
{
    const TTermForm* form = FLink.TermForm();
    const TTFButton* button = form ? form->getButtonID(ID) : nullptr;
    // A camera button acts only on a waiting form; otherwise the press is dropped without a
    // signal. Every other button goes to SendFormAction, which makes its own check.
    if (button && button->Camera()) {
        if (!FLink.FormState().Waiting()) {
            return;
        }
        // Nothing is sent yet: the camera panel answers when the picture is confirmed.
        FCamera_AktivacniButton = Sender;
        Q_EMIT CameraPanelDue(Sender);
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
    SendFormAction(TTermForm::eoAutoRefresh, sdtNic, QString(), 0, QString());
}

void TFormPresenter::CancelSignPadRequest()
{
    // Withdraws the pad's request and releases every draw box that waits for the pad, so at most
    // one box waits at a time.
    FSignPad.HideDotazNaPodpis(false);
    const QList<QWidget*> controls = FBuilder->Controls().Controls();
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<TMyDrawBox*>(control); box && box->SignPadActive()) {
            box->SetSignPadActive(false);
        }
    }
}

void TFormPresenter::SignPadButtonClick(TMyDrawBox* Sender)
{
    if (!Sender) {
        return;
    }
    const int id = TFormBuilder::ControlTag(Sender);
    // Read before CancelSignPadRequest clears it: pressing a waiting box again only cancels its
    // request, and pressing any other box starts a new request.
    const bool waiting = Sender->SignPadActive();
    CancelSignPadRequest();
    if (!waiting) {
        // The box waits even when the pad did not start (unplugged, or it
        // did not open): the button's caption tells the operator to press
        // it again to sign on the screen.
        FSignPad.ShowDotazNaPodpis(id);
        Sender->SetSignPadActive(true);
    }
}

void TFormPresenter::SignPadMessage(int aHotSpot)
{
    const TTypCallBack answer = FSignPad.CallBack(aHotSpot);
    // Only the OK and Zpět hotspots end a request; other touches change nothing here.
    if (answer != tcbOK && answer != tcbZpet) {
        return;
    }
    // The box the request was for, if it is still on the form and waits.
    auto* box = qobject_cast<TMyDrawBox*>(FBuilder->FindFormControl(FSignPad.IDDrawBox(), fckDrawBox));
    // A box that has left the form, or whose request was cancelled, ignores the pad's answer.
    if (!box || !box->SignPadActive()) {
        return;
    }
    if (answer == tcbOK) {
        // A picture that does not decode leaves the box as it was.
        if (const QByteArray picture = FSignPad.PodpisStream(); !picture.isEmpty()) {
            box->SetSign(picture);
        }
    }
    // OK and Zpět both release the box.
    box->SetSignPadActive(false);
}

void TFormPresenter::HideKeyboardsOnEveryAction()
{
    if (KeyboardHiddenOnEveryAction(FSettings.K_VirtKlavesnice)) {
        FKeyboard.ShowVirtualKeyboard(false, nullptr);
    }
}

// --- Painting ------------------------------------------------------------------------------

void TFormPresenter::SuspendPainting()
{
    FMainWindow.setUpdatesEnabled(false);
    FPaintingSuspended = true;
}

void TFormPresenter::ResumePainting()
{
    // The flag makes repeated calls harmless, and it keeps painting from being switched on when it
    // was never suspended here.
    if (FPaintingSuspended) {
        FPaintingSuspended = false;
        FMainWindow.setUpdatesEnabled(true);
    }
}
