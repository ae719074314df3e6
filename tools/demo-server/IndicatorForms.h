#pragma once

#include "form/TTerminalInfo.h"

#include <QString>

#include <memory>

class TDemoJazyk;
class TTermForm;

// The indicator forms of the tour: progress bars, the round gauge and the
// three kinds of chart, refreshed from the server, and a form that asks the
// terminal to answer by itself at an interval.
namespace IndicatorForms {

// The objects a refresh of the indicator form carries, by system name.
inline const QString kRefreshList = QStringLiteral("Prubeh,Zasoba,Rychlost,Podil,Smeny,Linky,Aktualizace");

std::unique_ptr<TTermForm> Ukazatele(const TTerminalInfo& aTerminal, const TDemoJazyk& J);
// Sets every indicator to its value at refresh number aTik: the values move
// with every tick and repeat, so that the same tick always shows the same.
void Nastav(TTermForm& aForm, const TDemoJazyk& J, int aTik);

// AutoRefreshInterval aSekundy: the terminal answers with -5 by itself.
std::unique_ptr<TTermForm> AutoObnova(const TTerminalInfo& aTerminal, const TDemoJazyk& J, int aSekundy);
void NastavAutoObnovu(TTermForm& aForm, const TDemoJazyk& J, int aPocet);

} // namespace IndicatorForms
