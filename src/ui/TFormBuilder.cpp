#include "ui/TFormBuilder.h"

#include "form/TTFButton.h"
#include "form/TTFLine.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TFormButton.h"
#include "ui/TFormChart.h"
#include "ui/TFormControlFactory.h"
#include "ui/TFormValueRefresh.h"
#include "ui/TMyDrawBox.h"
#include "ui/TMyListView.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr const char* kDropDownHooked = "virodiDropDownHooked";

// A model coordinate or size at zoom aZ, truncated toward zero and kept
// within what a widget can take.
int Scale(int aValue, int aZ)
{
    const qint64 scaled = static_cast<qint64>(aValue) * aZ / 100;
    return static_cast<int>(std::clamp<qint64>(scaled, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The form control a watched widget belongs to: itself, or its parent for
// the helper widgets the builder watches (a memo's viewport, a calendar's
// drop-down).
QWidget* OwnerControl(QWidget* aWidget)
{
    if (TFormControlRegistry::ControlKind(aWidget) != fckNone) {
        return aWidget;
    }
    return aWidget->parentWidget();
}

int TextHeightOf(const TTFObject& aObj)
{
    return aObj.TextX ? aObj.TextX->Height() : 0;
}

} // namespace

TFormBuilder::TFormBuilder(QWidget* aPanelForm, QScrollArea* aScrollBoxPanel, QObject* aParent)
    : QObject(aParent), FPanelForm(aPanelForm), FScrollBoxPanel(aScrollBoxPanel),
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

int TFormBuilder::ChartPointSize(int aTextHeight) const
{
    const double points = aTextHeight * static_cast<double>(FMeritko) / 100.0 * 72.0 / FMonitorPPI;
    return std::max(1, static_cast<int>(std::min(points, 10000.0)));
}

QWidget* TFormBuilder::ControlOf(const TTFObject& aObj) const
{
    const TFormControlKind kind = FormControlKindOf(aObj);
    return kind == fckNone ? nullptr : FControls.Find(aObj.ID, kind);
}

QWidget* TFormBuilder::FormControlAt(QWidget* aWidget) const
{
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
        TFormControlFactory::SetColour(*FPanelForm, QPalette::Window,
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
        FValues->StoreFormValues(0, sdtNic, QString(), 0, QString(), true);
    }

    FExist_toKeyboard = false;
    if (FTermForm) {
        TFormControlFactory factory(*this);
        for (int i = 0; i < FTermForm->Count(); ++i) {
            TTFObject* obj = FTermForm->getObj(i);
            QWidget* control = OnlyRelayout ? ControlOf(*obj) : factory.Create(*obj);
            if (control) {
                PlaceObject(control, *obj, !OnlyRelayout);
            }
        }
    }
    if (showPanel) {
        FPanelForm->show();
    }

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
    FDefaultButtons.clear();
    FCancelButtons.clear();
    FControls.DestroyAll();
}

void TFormBuilder::PlaceObject(QWidget* aControl, const TTFObject& aObj, bool aFullBuild)
{
    const int textHeight = TextHeightOf(aObj);
    switch (aObj.Typ) {
    case toLine:
        PlaceLine(aControl, aObj);
        return;
    case toDrawBox:
        if (auto* box = qobject_cast<TMyDrawBox*>(aControl)) {
            PlaceDrawBox(box, aObj);
        }
        return;
    case toKeyboard:
        FExist_toKeyboard = true;
        PlaceControl(aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), true,
                     static_cast<int>(aObj.Height() / 4.0 * 0.7 - 4));
        return;
    case toBevel:
    case toImage:
    case toSpeedProgressBar:
        PlaceControl(aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height());
        return;
    case toChart:
        PlaceControl(aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height());
        if (auto* chart = qobject_cast<TFormChart*>(aControl)) {
            chart->SetLegendAndAxisPointSize(ChartPointSize(textHeight));
        }
        return;
    case toBrowser:
        PlaceControl(aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), true, textHeight);
        if (auto* list = qobject_cast<TMyListView*>(aControl)) {
            list->PlaceColumns(FMeritko);
            if (aFullBuild) {
                list->ScrollFocusedIntoView();
            }
        }
        return;
    default:
        PlaceControl(aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), true, textHeight);
        return;
    }
}

void TFormBuilder::PlaceLine(QWidget* aControl, const TTFObject& aObj)
{
    const auto* line = dynamic_cast<const TTFLine*>(&aObj);
    if (!line) {
        return;
    }
    const int l = aObj.Left();
    const int t = aObj.Top();
    const int w = aObj.Width();
    const int h = aObj.Height();
    const int sila = line->Sila;
    switch (line->TypLine) {
    case tlTopLine:
        PlaceControl(aControl, l, t, w, sila);
        break;
    case tlBottomLine:
        PlaceControl(aControl, l, t + h - sila, w, sila);
        break;
    case tlLeftLine:
        PlaceControl(aControl, l, t, sila, h);
        break;
    case tlRightLine:
        PlaceControl(aControl, l + w - sila, t, sila, h);
        break;
    default:
        aControl->setVisible(false);
        break;
    }
}

void TFormBuilder::PlaceDrawBox(TMyDrawBox* aBox, const TTFObject& aObj)
{
    const int h = aObj.Height();
    QAbstractButton* button = aBox->ButtonSignPad();
    PlaceControl(aBox, aObj.Left(), aObj.Top(), aObj.Width(), button ? static_cast<int>(h * 0.9) : h);
    if (button) {
        PlaceControl(button, aObj.Left(), aObj.Top() + static_cast<int>(h * 0.9), aObj.Width(),
                     static_cast<int>(h * 0.1), true, static_cast<int>(h * 0.1 * 0.5));
    }
}

void TFormBuilder::PlaceControl(QWidget* Control, int Left, int Top, int Width, int Height, bool HasFont,
                                int TextHeight)
{
    if (!Control) {
        return;
    }
    const int z = FMeritko;
    int cellHeight = 0;
    if (HasFont) {
        // Heights computed from a box (keypad, pad button) are held to the
        // model's largest text height, as every text height of a form is.
        cellHeight = ScaledCellHeight(std::min(TextHeight, TTxtParam::kMaxHeight), z);
        // Controls made with their text parameters have the size already.
        const int pixelSize = PixelSizeForCellHeight(Control->font(), cellHeight);
        if (Control->font().pixelSize() != pixelSize) {
            QFont font = Control->font();
            font.setPixelSize(pixelSize);
            Control->setFont(font);
        }
    }
    Control->setGeometry(Scale(Left, z), Scale(Top, z), std::max(1, Scale(Width, z)), std::max(1, Scale(Height, z)));
    if (auto* button = qobject_cast<TFormButton*>(Control)) {
        PlaceGlyph(button, cellHeight);
    }
}

void TFormBuilder::PlaceGlyph(TFormButton* aButton, int aCellHeight)
{
    const TTFButton* model = FTermForm ? FTermForm->getButtonID(ControlTag(aButton)) : nullptr;
    if (!model || model->PictureIsEmpty()) {
        return;
    }
    const int textHeight = aCellHeight > 0 ? aCellHeight : aButton->fontMetrics().height();
    const QImage& picture = model->Picture.Image();
    const QSize size = TFormButton::GlyphSizeFor(picture.size(), aButton->size(), textHeight, aButton->GlyphOnTop());
    aButton->SetGlyph(size.isEmpty()
                          ? QPixmap()
                          : QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TFormBuilder::SizeFormPanel()
{
    const int z = FMeritko;
    const int formHeight = FTermForm ? FTermForm->GetMaxHeight(true, false) : 0;
    QWidget* viewport = FScrollBoxPanel->viewport();
    const int panelHeight = std::max(viewport->height(), Scale(formHeight, z));
    const int clientWidth = FK_Width > 0 ? Scale(FK_Width, z) : FPanelForm->width();
    FPanelForm->resize(std::max(1, clientWidth), std::max(1, panelHeight));
    // The panel's height decides whether the vertical bar shows; the box then
    // grows or shrinks by it so that its client width stays the form's width.
    if (FK_Width > 0) {
        // The box shows or hides its bar in a queued call: let it happen now.
        QCoreApplication::sendPostedEvents(FScrollBoxPanel, QEvent::MetaCall);
        const int delta = clientWidth - viewport->width();
        if (delta != 0) {
            FScrollBoxPanel->resize(FScrollBoxPanel->width() + delta, FScrollBoxPanel->height());
        }
    }
    FMeritkoVygenerovano = z;
    FScrollBoxPanel->verticalScrollBar()->setValue(0);
}

void TFormBuilder::DatePickerDropDown(QDateEdit* Sender)
{
    QCalendarWidget* calendar = Sender ? Sender->calendarWidget() : nullptr;
    if (!calendar) {
        return;
    }
    QWidget* dropDown = calendar->window();
    if (dropDown == Sender->window()) {
        return; // not in its drop-down (yet)
    }
    dropDown->resize(calendar->minimumSizeHint() + QSize(10, 10));
}

bool TFormBuilder::HandleDialogKey(QKeyEvent* aEvent)
{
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
    const QEvent::Type type = aEvent->type();
    if (aWatched == FPanelForm) {
        if (type == QEvent::KeyPress && HandleDialogKey(static_cast<QKeyEvent*>(aEvent))) {
            return true;
        }
        return false;
    }
    if (type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn && type != QEvent::FocusOut &&
        type != QEvent::MouseButtonPress && type != QEvent::KeyPress && type != QEvent::Show) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(aWatched);
    if (!widget) {
        return false;
    }
    QWidget* control = OwnerControl(widget);
    switch (TFormControlRegistry::ControlKind(control)) {
    case fckEdit:
        if (type == QEvent::MouseButtonDblClick) {
            Q_EMIT EditDblClick(control);
        } else if (type == QEvent::FocusIn) {
            Q_EMIT EditEnter(control);
        } else if (type == QEvent::FocusOut) {
            Q_EMIT EditExit(control);
        }
        break;
    case fckMemo:
        if (type == QEvent::MouseButtonDblClick) {
            Q_EMIT MemoDblClick(control);
        } else if (type == QEvent::FocusIn && widget == control) {
            Q_EMIT MemoEnter(control);
        } else if (type == QEvent::FocusOut && widget == control) {
            Q_EMIT MemoExit(control);
        }
        break;
    case fckDateTimePicker:
        if (auto* picker = qobject_cast<QDateEdit*>(control)) {
            if (widget != control && type == QEvent::Show) {
                DatePickerDropDown(picker);
            } else if (widget == control && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) &&
                       !picker->property(kDropDownHooked).toBool()) {
                // The drop-down is made on first use: watch it from then on.
                picker->setProperty(kDropDownHooked, true);
                picker->calendarWidget()->window()->installEventFilter(this);
            }
        }
        break;
    default:
        break;
    }
    return false;
}
