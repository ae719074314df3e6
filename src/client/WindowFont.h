#pragma once

#include <QFont>

// The face "Tahoma" at a cell height in pixels (the character height with its
// internal leading, QFontMetrics::height()): the largest pixel size whose cell
// is not taller, at least pixel size 1. Where Tahoma is not installed the
// request falls back to DejaVu Sans. For the GUI thread.
QFont TahomaOfCellHeight(int cellHeight, bool bold = false);
