#pragma once

#include "form/TTerminalInfo.h"

#include <QSet>
#include <QString>

#include <memory>

class TBrowserItem;
class TDemoJazyk;
class TTermForm;
class TTFBrowser;

// The orders browser of the tour: a list of production orders that the
// server keeps whole, sorts on header clicks and sends a page at a time.
//
// Columns (system names): Zakazka (key, "Z00001" ...), Vyrobek (text),
// Mnozstvi (number), Termin (date), Barva (colour swatch) and Stav_RB (the
// row's background colour, never shown). The rows are the same for every
// terminal and every run, so that a test can count on them.
namespace OrderForms {

// The browser form with aPocet orders, aStrankovani rows a page, sorted by
// the order number; orders in aHotovo are marked done (green rows).
std::unique_ptr<TTermForm> Zakazky(const TTerminalInfo& aTerminal, int aPocet, int aStrankovani,
                                   const QSet<QString>& aHotovo);
// The detail of one order; its Storno button (and Esc) goes back.
std::unique_ptr<TTermForm> Detail(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const TTFBrowser& aBrowser,
                                  const TBrowserItem& aRow);
// Marks an order done: its row turns green.
void OznacHotovo(TBrowserItem& aRow);
// Sorts by the order number again, ascending, alone.
void VychoziRazeni(TTFBrowser& aBrowser);

} // namespace OrderForms
