/*
 * Owns the full and the numeric keyboard panels over the client area and decides when and where
 * each shows. Every request goes through ShowVirtualKeyboard, which builds a TKeyboardRequest from
 * the mode, full-screen state, client size and the control, and applies the plan that
 * PlanVirtualKeyboard returns. Panel geometry is shared with the settings through FPlacement:
 * loaded on a panel's first showing and written back after each showing or move.
 * FKlavesniceAktivovanaForControl records that the keyboard came up for a control, so that leaving
 * the control hides it again.
 */
#include "ui/TVirtualKeyboardPanels.h"

#include "form/TTFEdit.h"
#include "form/TTFMemo.h"
#include "form/TTermForm.h"
#include "ui/KeyboardGeometry.h"
#include "ui/TFormControlRegistry.h"
#include "ui/TKeyboardPanel.h"
#include "ui/TKeyboardPlacement.h"

#include <QToolButton>
#include <QWidget>

namespace {

// Input types typed on the numeric pad.
bool NumericType(TTypVstupu aTyp)
{
    return aTyp == tvPinHeslo || aTyp == tvInteger || aTyp == tvDecimal || aTyp == tvPhone;
}

QRect RectOf(const TKeyboardPanelPlacement& aPlacement)
{
    return QRect(aPlacement.Left, aPlacement.Top, aPlacement.Width, aPlacement.Height);
}

void Keep(TKeyboardPanelPlacement& aPlacement, const QRect& aGeometry)
{
    aPlacement.Left = aGeometry.left();
    aPlacement.Top = aGeometry.top();
    aPlacement.Width = aGeometry.width();
    aPlacement.Height = aGeometry.height();
}

// The object ID a form control carries; 0 for any other widget (the
// exit-password edit).
int TagOf(const QWidget* aControl)
{
    // A null widget gives 0, so callers' tag > 0 tests skip the form lookup.
    return aControl ? TFormControlRegistry::ControlTag(aControl) : 0;
}

} // namespace

TVirtualKeyboardPanels::TVirtualKeyboardPanels(QWidget* aClientArea, TKeyboardPlacement& aPlacement,
                                               int aK_VirtKlavesnice, std::function<bool()> aFullScreen,
                                               std::function<QSize()> aClientSize,
                                               std::function<const TTermForm*()> aTermForm, QObject* aParent)
    : QObject(aParent), FClientArea(aClientArea), FPlacement(aPlacement), FK_VirtKlavesnice(aK_VirtKlavesnice),
      FFullScreen(std::move(aFullScreen)), FClientSize(std::move(aClientSize)), FTermForm(std::move(aTermForm)),
      FPanelKeyboard(new TKeyboardPanel(kkFull, aClientArea)),
      FPanelKeyboardNum(new TKeyboardPanel(kkNumeric, aClientArea))
{
    // Both panels share the handlers: either close button hides both, and a moved or resized panel
    // has its geometry stored.
    for (TKeyboardPanel* panel : {FPanelKeyboard.get(), FPanelKeyboardNum.get()}) {
        connect(panel, &TKeyboardPanel::CloseClicked, this, &TVirtualKeyboardPanels::SpeedButtonKey_CloseClick);
        connect(panel, &TKeyboardPanel::PlacementChanged, this, &TVirtualKeyboardPanels::StorePlacement);
    }
}

TVirtualKeyboardPanels::~TVirtualKeyboardPanels() = default;

TKeyboardPanel* TVirtualKeyboardPanels::PanelKeyboard() const
{
    return FPanelKeyboard;
}

TKeyboardPanel* TVirtualKeyboardPanels::PanelKeyboardNum() const
{
    return FPanelKeyboardNum;
}

void TVirtualKeyboardPanels::ShowVirtualKeyboard(bool Show, QWidget* Control)
{
    if (!FClientArea || !FPanelKeyboard || !FPanelKeyboardNum) {
        return;
    }
    TKeyboardRequest request;
    request.Show = Show;
    request.Mode = FK_VirtKlavesnice;
    request.FullScreen = FFullScreen && FFullScreen();
    // When the mode or full-screen state wants no keyboard, the control flag is cleared as well,
    // so that a later focus exit does not hide a keyboard again.
    if (!KeyboardWanted(request.Show, request.Mode, request.FullScreen)) {
        FKlavesniceAktivovanaForControl = false;
        HideBoth();
        return;
    }
    // A client size from the callback that is empty falls back to the client area's own size.
    request.Client = FClientSize ? FClientSize() : FClientArea->size();
    if (request.Client.isEmpty()) {
        request.Client = FClientArea->size();
    }
    // Runs before the panels' geometry is read, so that a panel shown for the first time starts
    // from its stored placement.
    LoadPlacement(request.Client);
    if (Control) {
        // The control's position in client-area coordinates: mapped directly for a descendant,
        // otherwise through global coordinates.
        const QPoint p = FClientArea->isAncestorOf(Control)
                             ? Control->mapTo(FClientArea, QPoint(0, 0))
                             : FClientArea->mapFromGlobal(Control->mapToGlobal(QPoint(0, 0)));
        request.Control = QRect(p, Control->size());
        request.NumericControl = NumericEdit(Control);
    }
    request.Keyboard = FPanelKeyboard->geometry();
    request.KeyboardNum = FPanelKeyboardNum->geometry();

    const TKeyboardPlan plan = PlanVirtualKeyboard(request);
    FKlavesniceAktivovanaForControl = plan.ForControl;
    TKeyboardPanel* shown = plan.Shown == kkNumeric ? FPanelKeyboardNum.get() : FPanelKeyboard.get();
    TKeyboardPanel* other = shown == FPanelKeyboard ? FPanelKeyboardNum.get() : FPanelKeyboard.get();
    // The other panel is hidden first so that at most one keyboard shows.
    other->hide();
    shown->CloseButton()->setVisible(plan.CloseVisible);
    shown->setGeometry(plan.Geometry);
    shown->show();
    // Over the form area and anything laid over it since.
    shown->raise();
    StorePlacement();
}

void TVirtualKeyboardPanels::SpeedButtonKeyboardClick()
{
    // Acts as a toggle: any visible panel makes the button hide the keyboard, otherwise the full
    // keyboard shows where it was.
    const bool visible =
        (FPanelKeyboard && !FPanelKeyboard->isHidden()) || (FPanelKeyboardNum && !FPanelKeyboardNum->isHidden());
    ShowVirtualKeyboard(!visible, nullptr);
}

void TVirtualKeyboardPanels::PanelFormClick()
{
    // Only modes 1 and 3 hide the keyboard on a click on the bare panel.
    if (FK_VirtKlavesnice == 1 || FK_VirtKlavesnice == 3) {
        ShowVirtualKeyboard(false, nullptr);
    }
}

void TVirtualKeyboardPanels::SpeedButtonKey_CloseClick()
{
    HideBoth();
}

void TVirtualKeyboardPanels::EditDblClick(QWidget* Sender)
{
    ShowVirtualKeyboard(true, Sender);
}

void TVirtualKeyboardPanels::MemoDblClick(QWidget* Sender)
{
    ShowVirtualKeyboard(true, Sender);
}

void TVirtualKeyboardPanels::EditEnter(QWidget* Sender)
{
    const TTermForm* form = FTermForm ? FTermForm() : nullptr;
    const int tag = TagOf(Sender);
    const TTFEdit* edit = form && tag > 0 ? form->getEditID(tag) : nullptr;
    // The keyboard comes up by itself only for an edit box of the current form, found by its tag,
    // that asks for it or that mode 3 covers.
    if (!edit || !AutoKeyboardWanted(edit->AutoKeyboard)) {
        return;
    }
    // Already there in the wanted kind: it stays where it is.
    const TKeyboardPanel* wanted = NumericType(edit->TypVstupu) ? FPanelKeyboardNum.get() : FPanelKeyboard.get();
    // If the other kind is showing, ShowVirtualKeyboard swaps it for the wanted one.
    if (wanted && wanted->isHidden()) {
        ShowVirtualKeyboard(true, Sender);
    }
}

void TVirtualKeyboardPanels::MemoEnter(QWidget* Sender)
{
    const TTermForm* form = FTermForm ? FTermForm() : nullptr;
    const int tag = TagOf(Sender);
    const TTFMemo* memo = form && tag > 0 ? form->getMemoID(tag) : nullptr;
    // A memo always takes the full keyboard.
    if (memo && AutoKeyboardWanted(memo->AutoKeyboard) && FPanelKeyboard && FPanelKeyboard->isHidden()) {
        ShowVirtualKeyboard(true, Sender);
    }
}

void TVirtualKeyboardPanels::EditExit(QWidget*)
{
    // A keyboard that the user brought up stays when the focus leaves the control.
    if (FKlavesniceAktivovanaForControl) {
        ShowVirtualKeyboard(false, nullptr);
    }
}

void TVirtualKeyboardPanels::MemoExit(QWidget*)
{
    if (FKlavesniceAktivovanaForControl) {
        ShowVirtualKeyboard(false, nullptr);
    }
}

bool TVirtualKeyboardPanels::Exist_toKeyboard() const
{
    const TTermForm* form = FTermForm ? FTermForm() : nullptr;
    if (!form) {
        return false;
    }
    // Scans every object of the form on each call.
    for (int i = 0; i < form->Count(); ++i) {
        if (form->getObj(i)->Typ == toKeyboard) {
            return true;
        }
    }
    return false;
}

bool TVirtualKeyboardPanels::NumericEdit(const QWidget* aControl) const
{
    const TTermForm* form = FTermForm ? FTermForm() : nullptr;
    const int tag = TagOf(aControl);
    const TTFEdit* edit = form && tag > 0 ? form->getEditID(tag) : nullptr;
    return edit && NumericType(edit->TypVstupu);
}

bool TVirtualKeyboardPanels::AutoKeyboardWanted(bool aAutoKeyboard) const
{
    // In mode 3 every edit box and memo gets the keyboard automatically unless the form has its
    // own keyboard object.
    return aAutoKeyboard || (FK_VirtKlavesnice == 3 && !Exist_toKeyboard());
}

void TVirtualKeyboardPanels::HideBoth()
{
    for (TKeyboardPanel* panel : {FPanelKeyboard.get(), FPanelKeyboardNum.get()}) {
        if (panel) {
            panel->hide();
        }
    }
}

void TVirtualKeyboardPanels::LoadPlacement(QSize aClient)
{
    // FPrvniZobrazeni marks a panel not placed yet; once both have been shown, the stored
    // placement is not loaded again.
    const bool fullFirst = FPlacement.Keyboard.FPrvniZobrazeni;
    const bool numFirst = FPlacement.KeyboardNum.FPrvniZobrazeni;
    if (!fullFirst && !numFirst) {
        return;
    }
    LoadKeyboardPlacement(FPlacement, aClient);
    if (fullFirst) {
        FPanelKeyboard->setGeometry(RectOf(FPlacement.Keyboard));
    }
    if (numFirst) {
        FPanelKeyboardNum->setGeometry(RectOf(FPlacement.KeyboardNum));
    }
}

void TVirtualKeyboardPanels::StorePlacement()
{
    // Panels not shown yet keep what the settings hold.
    if (FPanelKeyboard && !FPlacement.Keyboard.FPrvniZobrazeni) {
        Keep(FPlacement.Keyboard, FPanelKeyboard->geometry());
    }
    if (FPanelKeyboardNum && !FPlacement.KeyboardNum.FPrvniZobrazeni) {
        Keep(FPlacement.KeyboardNum, FPanelKeyboardNum->geometry());
    }
}
