#pragma once

// Form IDs, object IDs and system names of the demo server's guided tour.
//
// They are the contract with whatever drives a terminal through the tour
// (tests, scripted demos): a control is found by its ID in the answer and by
// its system name in a refresh. Every form is laid out on a 240 x 320 canvas
// and scaled by the writer to the terminal's announced screen.
namespace DemoIds {

// Objects every form of the tour shares.
inline constexpr int kTitulek = 1; // title label, system name "Titulek"
inline constexpr int kZprava = 2;  // message line, system name "Zprava"

// The server's standard buttons used by the tour.
inline constexpr int kBtnOK = 60001;
inline constexpr int kBtnStorno = 60004;
inline constexpr int kBtnPrev = 60008;
inline constexpr int kBtnNext = 60009;

// The wait-message form the terminal shows only when nothing follows it soon.
inline constexpr int kFormCekej = 1000001;

namespace Login {
inline constexpr int kForm = 100;
inline constexpr int kJmeno = 21;       // edit, text: user name (required)
inline constexpr int kHeslo = 22;       // edit, password
inline constexpr int kPin = 23;         // edit, numeric PIN (digits only, may be empty)
inline constexpr int kDatumSmeny = 24;  // edit, date dd.mm.yyyy
inline constexpr int kZacatek = 25;     // edit, time hh:nn
inline constexpr int kZapamatovat = 26; // check box: the next login offers the user name
inline constexpr int kJazyk = 27;       // combo box: the language of the forms after the login
// OK (60001, default) logs in; Storno (60004, cancel) and Esc clear the form.
} // namespace Login

namespace Menu {
inline constexpr int kForm = 200;
inline constexpr int kUzivatel = 3; // label: who is logged in
inline constexpr int kCas = 4;      // system label, date and time
inline constexpr int kCara = 5;     // line under the title
inline constexpr int kRamecek = 6;  // bevel around the buttons
inline constexpr int kOddelovac = 7;
// Buttons with pictures; hot keys F1 ... F8 (virtual keys 112 ... 119).
inline constexpr int kZakazky = 201;   // F1 orders browser
inline constexpr int kSkenovani = 202; // F2 scanning
inline constexpr int kUkazatele = 203; // F3 indicators
inline constexpr int kPodpis = 204;    // F4 signature
inline constexpr int kSoubory = 205;   // F5 files
inline constexpr int kVstupy = 206;    // F6 memo, combo boxes, keypad
inline constexpr int kOdhlasit = 207;  // F7 log out
inline constexpr int kKonec = 208;     // F8 exit terminal (ExitClient)
inline constexpr int kInfo = 209;      // hot key object F9: server information in the message line
inline constexpr int kFirstHotKey = 112;
inline constexpr int kInfoHotKey = 120;
} // namespace Menu

namespace Orders {
inline constexpr int kForm = 300;
inline constexpr int kBrowser = 301; // system name "Zakazky"
inline constexpr int kStrana = 302;  // label "Strana": "page/pages"
// Popup menu commands (the answer's ExitCode with ExitObjID 301).
inline constexpr int kCmdDetail = 3001;
inline constexpr int kCmdHotovo = 3002; // marks the focused order done (green row)
inline constexpr int kCmdRazeni = 3003; // back to the order of the keys
// Header click: ExitCode 1001; double click: ExitCode 0; paging 60008/60009; back 60004.
inline constexpr int kDetailForm = 310;
inline constexpr int kDetailVyrobek = 311;
inline constexpr int kDetailMnozstvi = 312;
inline constexpr int kDetailTermin = 313;
inline constexpr int kDetailBarva = 314; // label whose background is the order's colour
} // namespace Orders

namespace Scan {
inline constexpr int kForm = 400; // Scanner, UserChip and ComData on
inline constexpr int kPokyn = 401;
inline constexpr int kCip = 402;        // last chip (-4)
inline constexpr int kData = 403;       // last data-device message (-6)
inline constexpr int kEmulator = 404;   // "F12 opens the scanner emulator"
inline constexpr int kResultForm = 410; // after a scan (-2); takes further scans itself
inline constexpr int kSymbologie = 411;
inline constexpr int kKod = 412;
inline constexpr int kKodZbozi = 413;
inline constexpr int kSarze = 414;
inline constexpr int kSerie = 415;
inline constexpr int kExpirace = 416;
inline constexpr int kMnozstvi = 417;
inline constexpr int kUmisteni = 418;
inline constexpr int kZnovu = 419; // back to the scanning form
} // namespace Scan

namespace Indicators {
inline constexpr int kForm = 500;        // refreshed every second while shown
inline constexpr int kPrubeh = 501;      // progress bar, horizontal
inline constexpr int kZasoba = 502;      // progress bar, vertical
inline constexpr int kRychlost = 503;    // round gauge
inline constexpr int kPodil = 504;       // pie chart
inline constexpr int kSmeny = 505;       // vertical bar chart
inline constexpr int kLinky = 506;       // horizontal bar chart
inline constexpr int kAktualizace = 507; // label with the refresh time
inline constexpr int kAutoObnova = 508;  // button: the automatic refresh form
inline constexpr int kAutoForm = 510;    // AutoRefreshInterval; answers -5
inline constexpr int kPocet = 511;
inline constexpr int kCas = 512;
inline constexpr int kCyklus = 513;
} // namespace Indicators

namespace Signature {
inline constexpr int kForm = 600; // OK (60001) saves, Storno (60004) back
inline constexpr int kPokyn = 601;
inline constexpr int kPodpis = 602; // draw box
inline constexpr int kSmazat = 603; // clears the box
} // namespace Signature

namespace Files {
inline constexpr int kForm = 700;
inline constexpr int kPokyn = 701;
inline constexpr int kOtevrit = 702; // sends a text file with Akce "Open"
} // namespace Files

namespace Inputs {
inline constexpr int kForm = 800;       // OK (60001) takes the values, Storno (60004) back
inline constexpr int kPoznamka = 801;   // memo
inline constexpr int kSmena = 802;      // combo box, list style, answers on change
inline constexpr int kPracoviste = 803; // combo box, editable; items follow the shift
inline constexpr int kPocet = 804;      // edit, integer
inline constexpr int kKlavesnice = 805; // on-form keypad
} // namespace Inputs

} // namespace DemoIds
