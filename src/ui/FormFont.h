#pragma once

#include <QColor>
#include <QFont>

class QWidget;
class TTxtParam;

// Fonts of form texts.
//
// Every form text is drawn in "Tahoma"; where that face is not installed (a
// Linux terminal) the request falls back to an installed sans face (DejaVu
// Sans on Debian). The server gives font sizes as cell heights in pixels: the
// character height including the internal leading, which is what
// QFontMetrics::height() reports. All functions here are for the GUI thread.

// Font cell height of a text of model height aTextHeight at zoom aMeritko
// (percent): max(1, trunc((aTextHeight + 3) * aMeritko / 100)).
int ScaledCellHeight(int aTextHeight, int aMeritko);

// The largest pixel size at which aFont's QFontMetrics::height() is at most
// aCellHeight (1 when even pixel size 1 is taller). Cached per face, style and
// cell height.
int PixelSizeForCellHeight(const QFont& aFont, int aCellHeight);

// Sets aFont's pixel size so that its cell height is aCellHeight (or the
// nearest below it; never less than pixel size 1).
void SetFontCellHeight(QFont& aFont, int aCellHeight);

// Face "Tahoma" and the bold, italic and underline flags of TextX; with
// SetHeight also the cell height ScaledCellHeight(TextX.Height(), Meritko).
// A QFont has no colour: see TextParamColor and the widget overload.
void ApplyTextParam(const TTxtParam& TextX, QFont& Font, bool SetHeight = false, int Meritko = 100);

// As above on the control's font, and TextX's colour as the control's text
// colour (window text, text and button text of the active and inactive
// palette groups; disabled controls keep the style's greyed text).
void ApplyTextParam(const TTxtParam& TextX, QWidget& Control, bool SetHeight = false, int Meritko = 100);

// The text colour of TextX.
QColor TextParamColor(const TTxtParam& TextX);
