#pragma once

#include <QPixmap>

// The terminal's own icon (a hand terminal with a scanned code), drawn at
// any size: the about window's logo.
QPixmap Virodi32Icon(int aSize);
