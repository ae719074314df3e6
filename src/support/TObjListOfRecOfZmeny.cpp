/*
 * Collects the public records of a change history in the order AddChengeLog is called.
 */
#include "support/TObjListOfRecOfZmeny.h"

void TObjListOfRecOfZmeny::AddChengeLog(int V, int PodV, bool aVerejna, const QString& P, int aRok, int aMesic,
                                        int aDen)
{
    if (aVerejna) {
        // Month and day are ignored when the year is 0; an impossible date such as month 13 gives
        // an invalid QDate.
        FZmeny.push_back({V, PodV, aRok == 0 ? QDate() : QDate(aRok, aMesic, aDen), P});
    }
}
