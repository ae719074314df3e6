#pragma once

#include "form/TScannerDataType.h"
#include "form/TTerminalInfo.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDemoJazyk;
class TTermForm;

// The forms of the guided tour, built in code as server form models (the
// orders browser and the indicators have their own files). IDs and system
// names are those of DemoIds.h.
namespace TourForms {

// The wait message the terminal shows only when the next form is slow.
std::unique_ptr<TTermForm> Cekej(const TTerminalInfo& aTerminal);

// User name, password, PIN, shift date and start time, the language,
// remember-me; OK and Storno, Esc allowed. aJmeno pre-fills the user name
// (remembered), aJazyk the language.
std::unique_ptr<TTermForm> Login(const TTerminalInfo& aTerminal, const QString& aJmeno, const QString& aZprava,
                                 bool aChyba, const QString& aJazyk);

// Buttons with pictures and hot keys F1 ... F8, a hot key object F9, the
// date and time, a line and bevels.
std::unique_ptr<TTermForm> Menu(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const QString& aUzivatel,
                                const QString& aZprava);

// Scanner, chip reader and data device on; the last chip and data message.
std::unique_ptr<TTermForm> Skenovani(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const QString& aCip,
                                     const QString& aData);
// What the barcode decoder finds in a scanned code; takes further scans.
std::unique_ptr<TTermForm> VysledekSkenu(const TTerminalInfo& aTerminal, const TDemoJazyk& J, TScannerDataType aTyp,
                                         const QString& aKod);
// A code as it can be shown: group separators and other control characters
// as <GS> and <xx>.
QString CitelnyKod(const QString& aKod);

std::unique_ptr<TTermForm> Podpis(const TTerminalInfo& aTerminal);
std::unique_ptr<TTermForm> Soubory(const TTerminalInfo& aTerminal);

// Memo, a list combo box that answers on change, an editable combo box whose
// items follow the shift, a number and the on-form keypad.
std::unique_ptr<TTermForm> Vstupy(const TTerminalInfo& aTerminal, const TDemoJazyk& J);
// The workplaces of a shift by its place in the list (the editable combo
// box's items); workplaces keep their names in every language.
QStringList Pracoviste(int aSmena);

} // namespace TourForms
