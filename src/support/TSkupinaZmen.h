#pragma once

#include "support/TObjListOfRecOfZmeny.h"

#include <QString>

#include <vector>

// A titled group of change records: one per program in the about window's
// history (the terminal shows its own).
struct TSkupinaZmen
{
    QString Skupina;
    TObjListOfRecOfZmeny Zmeny;
};

// The groups the about window shows, owned by whoever holds the list.
using TObjListOfSkupinaZmen = std::vector<TSkupinaZmen>;
