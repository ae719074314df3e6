#pragma once

#include "support/TRecOfZmeny.h"

#include <vector>

// A program's change history, newest first. Only public records go in: the
// history is shown to customers.
class TObjListOfRecOfZmeny
{
public:
    // Adds the record when aVerejna; dated from year, month and day, undated
    // when the year is 0.
    void AddChengeLog(int V, int PodV, bool aVerejna, const QString& P, int aRok, int aMesic, int aDen);

    int Count() const { return int(FZmeny.size()); }
    const TRecOfZmeny& operator[](int aIndex) const { return FZmeny[std::size_t(aIndex)]; }
    std::vector<TRecOfZmeny>::const_iterator begin() const { return FZmeny.begin(); }
    std::vector<TRecOfZmeny>::const_iterator end() const { return FZmeny.end(); }

private:
    std::vector<TRecOfZmeny> FZmeny;
};
