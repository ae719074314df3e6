#include "ui/TFormTouchStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The dynamic property that marks a form area and holds its touch size.
constexpr const char* kTouchSizeProperty = "virodiTouchSize";

bool InComboBox(const QWidget* aWidget)
{
    for (const QWidget* w = aWidget; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w)) {
            return true;
        }
    }
    return false;
}

// Rectangle [aLeft, aLeft + aWidth) in the logical (left-to-right) layout of
// aOption's control, turned to the screen's direction.
QRect Visual(const QStyleOption* aOption, int aLeft, int aTop, int aWidth, int aHeight)
{
    return QStyle::visualRect(aOption->direction, aOption->rect, QRect(aLeft, aTop, aWidth, aHeight));
}

} // namespace

TFormTouchStyle::TFormTouchStyle(QStyle* aBase)
    : QProxyStyle(aBase ? aBase : QStyleFactory::create(QApplication::style()->name()))
{
    setObjectName(QStringLiteral("FormTouchStyle"));
}

TFormTouchStyle* TFormTouchStyle::Install()
{
    if (auto* own = qobject_cast<TFormTouchStyle*>(QApplication::style())) {
        return own;
    }
    auto* style = new TFormTouchStyle();
    QApplication::setStyle(style);
    return style;
}

int TFormTouchStyle::TouchSize(int aMeritko, int aPPI, QSize aTerminal)
{
    const double density = aPPI > 0 ? aPPI / 96.0 : 1.0;
    const int shortSide = std::min(aTerminal.width(), aTerminal.height());
    const int longSide = std::max(aTerminal.width(), aTerminal.height());
    const double terminal = std::clamp(std::min(double(shortSide) / kBaseShortSide, double(longSide) / kBaseLongSide),
                                       1.0, kMaxTerminalFactor);
    const double size = kTouchSize * std::max(density, terminal) * std::max(aMeritko, 1) / 100.0;
    // A tiny tolerance: 34 x 1.5 is 51, not 50.999...
    return std::max(1, int(size + 1e-9));
}

void TFormTouchStyle::SetTouchSize(QWidget* aArea, int aSize)
{
    if (!aArea || aArea->property(kTouchSizeProperty).toInt() == aSize) {
        return;
    }
    aArea->setProperty(kTouchSizeProperty, aSize > 0 ? QVariant(aSize) : QVariant());
    // The style object stays the same, but what it answers has changed:
    // every widget of the area measures and lays itself out again.
    QList<QWidget*> widgets = aArea->findChildren<QWidget*>();
    widgets.prepend(aArea);
    for (QWidget* widget : std::as_const(widgets)) {
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(widget, &change);
        widget->updateGeometry();
    }
}

int TFormTouchStyle::TouchSizeOf(const QWidget* aWidget)
{
    for (const QWidget* w = aWidget; w; w = w->parentWidget()) {
        const QVariant size = w->property(kTouchSizeProperty);
        if (size.isValid()) {
            return size.toInt();
        }
    }
    return 0;
}

int TFormTouchStyle::pixelMetric(PixelMetric aMetric, const QStyleOption* aOption, const QWidget* aWidget) const
{
    const int base = QProxyStyle::pixelMetric(aMetric, aOption, aWidget);
    switch (aMetric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_HeaderMarkSize:
        break;
    default:
        return base;
    }
    const int touch = TouchSizeOf(aWidget);
    if (touch <= 0) {
        return base;
    }
    switch (aMetric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return touch;
    case PM_HeaderMarkSize:
        return SortMarkerSize(touch);
    default:
        return IndicatorSize(touch);
    }
}

QSize TFormTouchStyle::sizeFromContents(ContentsType aType, const QStyleOption* aOption, const QSize& aSize,
                                        const QWidget* aWidget) const
{
    QSize size = QProxyStyle::sizeFromContents(aType, aOption, aSize, aWidget);
    switch (aType) {
    case CT_MenuItem:        // a row of a combo box's list drawn as a menu (list style)
    case CT_ItemViewItem:    // a row of an editable combo box's list
    case CT_HeaderSection: { // a list view's column header
        // Only the lists of combo boxes: a list view's rows keep the height
        // the form gives them.
        if (aType != CT_HeaderSection && !InComboBox(aWidget)) {
            break;
        }
        if (const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
            menuItem && menuItem->menuItemType == QStyleOptionMenuItem::Separator) {
            break;
        }
        const int touch = TouchSizeOf(aWidget);
        if (touch > 0) {
            size.setHeight(std::max(size.height(), touch));
        }
        break;
    }
    default:
        break;
    }
    return size;
}

QRect TFormTouchStyle::subControlRect(ComplexControl aControl, const QStyleOptionComplex* aOption,
                                      SubControl aSubControl, const QWidget* aWidget) const
{
    const QRect base = QProxyStyle::subControlRect(aControl, aOption, aSubControl, aWidget);
    if (aControl != CC_SpinBox && aControl != CC_ComboBox) {
        return base;
    }
    const int touch = TouchSizeOf(aWidget);
    if (touch <= 0) {
        return base;
    }
    const QRect r = aOption->rect;
    // The button never takes more than half of a narrow control.
    const int button = std::min(touch, r.width() / 2);

    if (aControl == CC_SpinBox) {
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(aOption);
        if (!spin || spin->buttonSymbols == QAbstractSpinBox::NoButtons) {
            return base;
        }
        // The frame the style keeps around the buttons.
        const QRect up = QProxyStyle::subControlRect(CC_SpinBox, aOption, SC_SpinBoxUp, aWidget);
        const int frame = std::max(0, up.top() - r.top());
        const int x = r.width() - frame - button;
        const int centre = r.height() / 2;
        switch (aSubControl) {
        case SC_SpinBoxUp:
            return Visual(aOption, r.left() + x, r.top() + frame, button, centre - frame);
        case SC_SpinBoxDown:
            return Visual(aOption, r.left() + x, r.top() + centre, button, r.height() - centre - frame);
        case SC_SpinBoxEditField:
            return Visual(aOption, r.left() + frame, r.top() + frame, std::max(0, x - frame - 1),
                          r.height() - 2 * frame);
        default:
            return base;
        }
    }

    // Combo boxes, and date pickers drawn as one.
    const QRect field = QProxyStyle::subControlRect(CC_ComboBox, aOption, SC_ComboBoxEditField, aWidget);
    const int frame = std::max(0, field.top() - r.top());
    switch (aSubControl) {
    case SC_ComboBoxArrow: {
        const QRect arrow = QProxyStyle::subControlRect(CC_ComboBox, aOption, SC_ComboBoxArrow, aWidget);
        // The style's own overhang above and below the control stays.
        return Visual(aOption, r.left() + r.width() - button, arrow.top(), button, arrow.height());
    }
    case SC_ComboBoxEditField:
        return Visual(aOption, r.left() + frame, r.top() + frame, std::max(0, r.width() - button - 2 * frame),
                      r.height() - 2 * frame);
    default:
        return base;
    }
}
