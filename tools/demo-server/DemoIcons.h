#pragma once

#include <QByteArray>

// The pictures of the main menu's buttons: small PNG files drawn in code, so
// that the demo needs no files beside it. Shapes only, no text: drawing text
// would need a GUI application, and the server runs without one.
namespace DemoIcons {

enum TIkona
{
    ikSeznam,    // orders: a list
    ikCarovyKod, // scanning: barcode stripes
    ikGraf,      // indicators: bars
    ikPodpis,    // signature: a pen stroke
    ikSoubor,    // files: a sheet with a folded corner
    ikKlavesy,   // inputs: keys
    ikOdchod,    // log out: an arrow leaving a door
    ikVypnout,   // exit: the power sign
};

inline constexpr int kPocet = 8;
inline constexpr int kVelikost = 24;

// The PNG file of an icon, kVelikost pixels square; drawn once, then cached.
const QByteArray& Png(TIkona aIkona);

} // namespace DemoIcons
