#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// A form colour (0x00BBGGRR, red in the low byte) as a colour to paint with.
//
// Plain colours have a zero high byte. A high byte of 0xFF (or 0x80) marks a
// system colour whose low byte is the Windows colour index (button face,
// window, highlight, ...): it takes the matching colour of the application
// palette, the window colour for an index without one. Any other value uses
// its low three bytes. The result is always fully opaque.
QColor BarvaToColor(int aBarva);

// Sets one colour role of a control's palette (its active, inactive and
// disabled groups alike).
void SetControlColour(QWidget& aControl, QPalette::ColorRole aRole, const QColor& aColour);
