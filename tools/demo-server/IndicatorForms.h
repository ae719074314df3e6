#pragma once

#include "form/TTerminalInfo.h"

#include <QString>

#include <memory>

class TTermForm;

// The indicator forms of the tour: progress bars, the round gauge and the
// three kinds of chart, refreshed from the server, and a form that asks the
// terminal to answer by itself at an interval.
namespace IndicatorForms {

// The objects a refresh of the indicator form carries, by system name.
inline const QString kRefreshList = QStringLiteral("Prubeh,Zasoba,Rychlost,Podil,Smeny,Linky,Aktualizace");

std::unique_ptr<TTermForm> Ukazatele(const TTerminalInfo& aTerminal);
// Sets every indicator to its value at refresh number aTik: the values move
// with every tick and repeat, so that the same tick always shows the same.
void Nastav(TTermForm& aForm, int aTik);

// AutoRefreshInterval aSekundy: the terminal answers with -5 by itself.
std::unique_ptr<TTermForm> AutoObnova(const TTerminalInfo& aTerminal, int aSekundy);
void NastavAutoObnovu(TTermForm& aForm, int aPocet);

} // namespace IndicatorForms
