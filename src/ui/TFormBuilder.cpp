/*
 * Turns the shown form model into controls on the form panel and later lays the same controls out
 * again at a new zoom. BuildFormControls walks the model's objects in list order and asks each
 * object's TFormType home to create (full build) or find (re-layout) its control, then place it.
 * Context hands that home the shared settings, the control registry and the default/cancel button
 * lists. Painting stays off on the whole window from start to end. The panel's event filter turns
 * unclaimed Enter/Esc into button clicks and reports clicks on the bare panel.
 */
#include "ui/TFormBuilder.h"

#include "form/TTFButton.h"
#include "form/TTermForm.h"
#include "ui/BarvaColor.h"
#include "ui/TFormBuildContext.h"
#include "ui/TFormButton.h"
#include "ui/TFormControlEvents.h"
#include "ui/TFormType.h"
#include "ui/TFormTypeButton.h"
#include "ui/TFormValueRefresh.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// The value refresh gets a reference to this builder. The filter is installed at once, so keys and
// clicks on the panel are seen before any build.
TFormBuilder::TFormBuilder(QWidget* aPanelForm, QScrollArea* aScrollBoxPanel, QObject* aParent)
    : QObject(aParent), FPanelForm(aPanelForm), FScrollBoxPanel(aScrollBoxPanel), FEvents(new TFormControlEvents(this)),
      FValues(std::make_unique<TFormValueRefresh>(*this))
{
    // Enter and Esc that no control took reach the panel: they press the
    // form's default and cancel buttons.
    FPanelForm->installEventFilter(this);
}

TFormBuilder::~TFormBuilder() = default;

void TFormBuilder::SetServerVersion(int aVerze, int aPodVerze)
{
    FServerVerze = aVerze;
    FServerPodVerze = aPodVerze;
}

TFormBuildContext TFormBuilder::Context(bool aFullBuild)
{
    TFormBuildContext context;
    context.PanelForm = FPanelForm;
    context.Form = FTermForm;
    // Without a form, the panel colour and the label transparency test both use the default
    // colour.
    context.FormBarva = FTermForm ? FTermForm->Barva : TTermForm::kDefaultBarva;
    context.Meritko = FMeritko;
    context.FontMeritko = FMeritko;
    // The builder itself is the zoom provider, so controls that read the zoom later see SetMeritko
    // changes.
    context.Zoom = this;
    context.ServerVerze = FServerVerze;
    context.ServerPodVerze = FServerPodVerze;
    context.MonitorPPI = FMonitorPPI;
    context.SignPad = FSignPad;
    context.Controls = &FControls;
    context.Events = FEvents;
    context.DefaultButtons = &FDefaultButtons;
    context.CancelButtons = &FCancelButtons;
    context.FullBuild = aFullBuild;
    return context;
}

QWidget* TFormBuilder::ControlOf(const TTFObject& aObj) const
{
    const TFormControlKind kind = TFormType::KindOf(aObj);
    // An object whose type gets no control kind is never looked up.
    return kind == fckNone ? nullptr : FControls.Find(aObj.ID, kind);
}

QWidget* TFormBuilder::FormControlAt(QWidget* aWidget) const
{
    // Climbs until the parent is the panel; a widget outside the panel, or the panel itself,
    // climbs past the window to null.
    while (aWidget && aWidget->parentWidget() != FPanelForm) {
        aWidget = aWidget->parentWidget();
    }
    return (aWidget && TFormControlRegistry::ControlKind(aWidget) != fckNone) ? aWidget : nullptr;
}

void TFormBuilder::BuildFormControls(bool OnlyRelayout)
{
    if (FK_VirtKlavesnice == 1 || FK_VirtKlavesnice == 3) {
        Q_EMIT HideVirtualKeyboards();
    }
    QWidget* window = FPanelForm->window();
    window->setUpdatesEnabled(false);

    bool showPanel = false;
    if (!OnlyRelayout) {
        DestroyControls();
        SetControlColour(*FPanelForm, QPalette::Window,
                         BarvaToColor(FTermForm ? FTermForm->Barva : TTermForm::kDefaultBarva));
        FPanelForm->setAutoFillBackground(true);
        Q_EMIT EscToExitChanged(FTermForm && FTermForm->EscToExit);
        // Controls made on a hidden panel appear together when it is shown
        // again, instead of being shown one by one.
        showPanel = !FPanelForm->isHidden();
        if (showPanel) {
            FPanelForm->hide();
        }
    } else {
        // Only a re-layout calls StoreFormValues here; a full build destroys the old controls
        // instead.
        FValues->StoreFormValues(0, sdtNic, QString(), 0, QString(), true);
    }

    TFormBuildContext context = Context(!OnlyRelayout);
    if (FTermForm) {
        for (int i = 0; i < FTermForm->Count(); ++i) {
            TTFObject* obj = FTermForm->getObj(i);
            const TFormType* type = TFormType::Of(obj->Typ);
            if (!type) {
                continue;
            }
            // A re-layout creates nothing. An object whose control is not found, or whose type has
            // no home, is skipped.
            QWidget* control = OnlyRelayout ? FControls.Find(obj->ID, type->Kind(*obj)) : type->Create(*obj, context);
            if (control) {
                type->Place(*control, *obj, context);
            }
        }
    }
    // Set only by a keypad being placed, so a form without one clears the flag.
    FExist_toKeyboard = context.Exist_toKeyboard;
    if (showPanel) {
        FPanelForm->show();
    }

    // The panel size needs every control placed and the panel shown.
    SizeFormPanel();
    if (!OnlyRelayout) {
        Q_EMIT ActivatePanelDue();
    }
    FValues->TimerSysLabelTimer();
    window->setUpdatesEnabled(true);
    Q_EMIT FormBuilt(OnlyRelayout);
}

void TFormBuilder::DestroyControls()
{
    // Without this each destroyed control that holds the focus would pass it
    // on to the next one, and so on through the whole form.
    QWidget* focus = FPanelForm->window()->focusWidget();
    if (focus && FPanelForm->isAncestorOf(focus)) {
        focus->clearFocus();
    }
    // The lists are emptied before the controls go, so HandleDialogKey never walks buttons of the
    // old form.
    FDefaultButtons.clear();
    FCancelButtons.clear();
    FControls.DestroyAll();
}

void TFormBuilder::PlaceControl(QWidget* Control, int Left, int Top, int Width, int Height, bool HasFont,
                                int TextHeight)
{
    // A fresh non-build context at the current zoom does the scaling; its returned cell height
    // sizes the glyph.
    const int cellHeight = Context(false).PlaceControl(Control, Left, Top, Width, Height, HasFont, TextHeight);
    auto* button = qobject_cast<TFormButton*>(Control);
    // The button's tag is its object ID, which finds its model among the form's buttons; other
    // controls get no glyph.
    const TTFButton* model = button && FTermForm ? FTermForm->getButtonID(ControlTag(button)) : nullptr;
    if (model) {
        TFormTypeButton::PlaceGlyph(*button, *model, cellHeight);
    }
}

void TFormBuilder::SizeFormPanel()
{
    const int z = FMeritko;
    const int formHeight = FTermForm ? FTermForm->GetMaxHeight(true, false) : 0;
    QWidget* viewport = FScrollBoxPanel->viewport();
    // The panel is never shorter than the viewport. Example: viewport 600, form 500 at zoom 150
    // gives 750.
    const int panelHeight = std::max(viewport->height(), TFormBuildContext::Scale(formHeight, z));
    // Example: K_Width 640 at zoom 150 gives a client width of 960.
    const int clientWidth = FK_Width > 0 ? TFormBuildContext::Scale(FK_Width, z) : FPanelForm->width();
    FPanelForm->resize(std::max(1, clientWidth), std::max(1, panelHeight));
    // The panel's height decides whether the vertical bar shows; the box then
    // grows or shrinks by it so that its client width stays the form's width.
    if (FK_Width > 0) {
        // The box shows or hides its bar in a queued call: let it happen now.
        QCoreApplication::sendPostedEvents(FScrollBoxPanel, QEvent::MetaCall);
        // Example: client 960, and the viewport shrinks to 943 when the bar appears: the box grows
        // by 17.
        const int delta = clientWidth - viewport->width();
        if (delta != 0) {
            FScrollBoxPanel->resize(FScrollBoxPanel->width() + delta, FScrollBoxPanel->height());
        }
    }
    // Recorded after sizing, so it reads 0 until the first build ends.
    FMeritkoVygenerovano = z;
    FScrollBoxPanel->verticalScrollBar()->setValue(0);
}

bool TFormBuilder::HandleDialogKey(QKeyEvent* aEvent)
{
    // Enter on the numeric keypad counts as plain Enter; any other modifier leaves the key alone.
    const Qt::KeyboardModifiers modifiers = aEvent->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    const QList<QPointer<TFormButton>>* candidates = nullptr;
    if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter) {
        candidates = &FDefaultButtons;
    } else if (aEvent->key() == Qt::Key_Escape) {
        candidates = &FCancelButtons;
    } else {
        return false;
    }
    // Returning true consumes the key; with no usable button it passes on.
    for (const QPointer<TFormButton>& button : *candidates) {
        if (button && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool TFormBuilder::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A key press reaching the panel is one no control accepted.
    if (aWatched == FPanelForm && aEvent->type() == QEvent::KeyPress) {
        return HandleDialogKey(static_cast<QKeyEvent*>(aEvent));
    }
    if (aWatched == FPanelForm && aEvent->type() == QEvent::MouseButtonRelease) {
        // A click on a control that passes it on arrives here too: only the
        // panel's free area counts.
        const auto* mouse = static_cast<QMouseEvent*>(aEvent);
        const QPoint pos = mouse->position().toPoint();
        // childAt returns null only over the panel's free area.
        if (mouse->button() == Qt::LeftButton && FPanelForm->rect().contains(pos) && !FPanelForm->childAt(pos)) {
            Q_EMIT PanelFormClicked();
        }
    }
    // Mouse events are only watched, never consumed.
    return false;
}
