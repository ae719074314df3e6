#pragma once

#include <QSize>

class QWidget;

namespace DialogFit {

// Sizes a window of the system's own (about, change history) from its design
// size and minimum, but never beyond the available area of the screen it will
// show on: a 240 x 320 terminal must still see the window's buttons. A
// maximum height of 0 means none.
void FitToScreen(QWidget& aWindow, QWidget* aOwner, QSize aDesign, QSize aMinimum, int aMaxHeight = 0);

} // namespace DialogFit
