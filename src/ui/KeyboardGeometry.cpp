#include "ui/KeyboardGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A panel that left the window (dragged out, or the window got smaller) comes
// back whole: centred across when it sticks out sideways, pulled up when it
// sticks out below, never above the top.
QRect KeepInWindow(QRect aPanel, QSize aClient)
{
    if (aPanel.left() < 0 || aPanel.left() + aPanel.width() > aClient.width()) {
        aPanel.moveLeft((aClient.width() - aPanel.width()) / 2);
    }
    if (aPanel.top() + aPanel.height() > aClient.height()) {
        aPanel.moveTop(aClient.height() - aPanel.height());
    }
    if (aPanel.top() < 0) {
        aPanel.moveTop(0);
    }
    return aPanel;
}

QRect BesideControl(QRect aPanel, QSize aClient, const QRect& aControl, bool aNumeric)
{
    const int height = aPanel.height();
    const QPoint p = aControl.topLeft();
    if (height < aClient.height() - aControl.height() - p.y()) {
        aPanel.moveTop(p.y() + aControl.height() + 10);
    } else if (height < p.y()) {
        aPanel.moveTop(p.y() - height - aControl.height() - 10);
    }
    if (aNumeric) {
        aPanel.moveLeft(std::max(0, p.x()));
    } else {
        const double centred = p.x() + aControl.width() / 2.0 - aPanel.width() / 2.0;
        aPanel.moveLeft(static_cast<int>(std::trunc(std::max(0.0, centred))));
    }
    // Centred on a control near the right edge, or above a control just
    // below the keyboard's height, the panel would leave the screen with its
    // keys; push it back in. Below the control it already fits, and above
    // it ends no lower than before, so the control stays uncovered.
    if (aPanel.right() >= aClient.width()) {
        aPanel.moveLeft(std::max(0, aClient.width() - aPanel.width()));
    }
    if (aPanel.top() < 0) {
        aPanel.moveTop(0);
    }
    return aPanel;
}

} // namespace

bool KeyboardWanted(bool aShow, int aMode, bool aFullScreen)
{
    return aShow && aMode > 0 && aFullScreen;
}

TKeyboardPlan PlanVirtualKeyboard(const TKeyboardRequest& aRequest)
{
    TKeyboardPlan plan;
    if (!KeyboardWanted(aRequest.Show, aRequest.Mode, aRequest.FullScreen)) {
        return plan;
    }
    plan.ForControl = aRequest.Control.has_value();
    const bool numeric = aRequest.Control && aRequest.NumericControl;
    plan.Shown = numeric ? kkNumeric : kkFull;
    plan.CloseVisible = aRequest.Mode != 2;
    QRect panel = KeepInWindow(numeric ? aRequest.KeyboardNum : aRequest.Keyboard, aRequest.Client);
    if (aRequest.Control && panel.height() < aRequest.Client.height() / 2) {
        panel = BesideControl(panel, aRequest.Client, *aRequest.Control, numeric);
    }
    plan.Geometry = panel;
    return plan;
}

QRect MovedKeyboardPanel(const QRect& aPanel, QPoint aMouseDown, QPoint aMouse)
{
    return aPanel.translated(aMouse - aMouseDown);
}

QRect ResizedKeyboardPanel(const QRect& aPanel, QPoint aMouseDown, QPoint aMouse, QSize aMinimum)
{
    const int width = std::max(aMinimum.width(), aPanel.width() + aMouse.x() - aMouseDown.x());
    const int height = std::max(aMinimum.height(), aPanel.height() + aMouseDown.y() - aMouse.y());
    return QRect(aPanel.left(), aPanel.top() + aPanel.height() - height, width, height);
}

int NumericBlockWidth(int aPanelClientWidth)
{
    return aPanelClientWidth / 5;
}
