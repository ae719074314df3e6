/*
 * Holds each fixed text of the guided tour as a constant that pairs a dictionary message number
 * with its Czech wording, plus the kVsechny array that lists them all. TDemoJazyk looks a text up
 * by MsgNo and falls back to the Czech wording from Text() when there is no dictionary or no
 * entry. The numbers come in blocks of related screens, such as 5001 to 5024 for waiting and
 * login, 5030 to 5043 for the main menu and 5050 to 5067 for scanning. Because every constant is
 * constexpr and holds only a number and a pointer to a literal, the header can be included
 * anywhere without any setup at run time.
 */
#pragma once

#include <QString>

#include <array>

// A text of the guided tour: its message number in the server's dictionaries
// (Lang/cesky.lns, Lang/english.lns) and its Czech wording, which is the
// default when a dictionary has no text for the number. Texts with "%s" and
// "%d" are formats.
struct TDemoText
{
    // The key into the dictionaries. It is the only thing that ties a constant to its translated
    // wording, so changing it silently switches to another text or back to the Czech fallback.
    int MsgNo;
    // Points to a UTF-16 string literal with static lifetime, so constants can be copied freely.
    // The constants also land in std::tuple and std::array elsewhere.
    const char16_t* Cesky;

    // Builds a new QString on every call rather than caching one.
    QString Text() const { return QString::fromUtf16(Cesky); }
};

namespace DemoTexts {

// Each constant is inline constexpr, so every translation unit that includes the header shares one
// definition.
inline constexpr TDemoText kCekejTitulek{5001, u"Čekejte prosím"};
inline constexpr TDemoText kNacitam{5002, u"Načítám data…"};
inline constexpr TDemoText kPrihlaseni{5010, u"Přihlášení"};
inline constexpr TDemoText kJmeno{5011, u"Jméno"};
inline constexpr TDemoText kHeslo{5012, u"Heslo"};
inline constexpr TDemoText kPin{5013, u"PIN"};
inline constexpr TDemoText kDatumSmeny{5014, u"Datum směny"};
inline constexpr TDemoText kZacatek{5015, u"Začátek"};
inline constexpr TDemoText kZapamatovat{5016, u"Zapamatovat si mě"};
inline constexpr TDemoText kStorno{5017, u"Storno"};
inline constexpr TDemoText kOK{5018, u"OK"};
inline constexpr TDemoText kJazyk{5019, u"Jazyk"};
inline constexpr TDemoText kPrihlaseniZruseno{5020, u"Přihlášení zrušeno."};
inline constexpr TDemoText kZadejteJmeno{5021, u"Zadejte jméno uživatele."};
inline constexpr TDemoText kPinCislice{5022, u"PIN smí obsahovat jen číslice."};
inline constexpr TDemoText kDatumNeplatne{5023, u"Datum směny není platné datum."};
// Takes one string argument, substituted for the single %s.
inline constexpr TDemoText kOdhlasen{5024, u"Uživatel %s byl odhlášen."};
inline constexpr TDemoText kHlavniNabidka{5030, u"Hlavní nabídka"};
inline constexpr TDemoText kPrihlasen{5031, u"Přihlášen: %s"};
// The two %s are filled in the order the arguments are given to Format.
inline constexpr TDemoText kUzivatelSmena{5032, u"%s, směna %s"};
inline constexpr TDemoText kCas{5033, u"Čas"};
inline constexpr TDemoText kF1Zakazky{5034, u"F1 Zakázky"};
inline constexpr TDemoText kF2Skenovani{5035, u"F2 Skenování"};
inline constexpr TDemoText kF3Ukazatele{5036, u"F3 Ukazatele"};
inline constexpr TDemoText kF4Podpis{5037, u"F4 Podpis"};
inline constexpr TDemoText kF5Soubory{5038, u"F5 Soubory"};
inline constexpr TDemoText kF6Vstupy{5039, u"F6 Vstupy"};
inline constexpr TDemoText kF7Odhlasit{5040, u"F7 Odhlásit"};
inline constexpr TDemoText kF8Konec{5041, u"F8 Konec"};
inline constexpr TDemoText kVitejte{5042, u"Vítejte, %s."};
// Four %d placeholders filled in argument order, so a caller must pass four integers.
inline constexpr TDemoText kInfo{5043, u"Demo server, terminál T%d (%d × %d), připojených terminálů: %d."};
inline constexpr TDemoText kSkenovani{5050, u"Skenování"};
inline constexpr TDemoText kSkenovaniPokyn{
    5051, u"Naskenujte čárový kód (GS1-128, GS1 DataMatrix, GS1 QR, EAN-13, Code 39, ITF-14, HIBC, umístění UM …), "
          u"přiložte čip nebo pošlete zprávu z datového zařízení."};
inline constexpr TDemoText kCip{5052, u"Čip: %s"};
// Its number 5135 sits outside the 5050 block next to it, and in kVsechny it is listed before
// kCip.
inline constexpr TDemoText kBezCtecky{5135, u"Bez čtečky: F12 = emulátor"};
inline constexpr TDemoText kData{5053, u"Data: %s"};
inline constexpr TDemoText kZpet{5054, u"Zpět"};
inline constexpr TDemoText kVysledekSkenu{5055, u"Výsledek skenování"};
inline constexpr TDemoText kNeznama{5056, u"(neznámá)"};
inline constexpr TDemoText kSymbologie{5057, u"Symbologie"};
inline constexpr TDemoText kKod{5058, u"Kód"};
inline constexpr TDemoText kZbozi{5059, u"Zboží"};
inline constexpr TDemoText kSarze{5060, u"Šarže"};
inline constexpr TDemoText kSerie{5061, u"Sériové č."};
inline constexpr TDemoText kExpirace{5062, u"Expirace"};
inline constexpr TDemoText kMnozstvi{5063, u"Množství"};
inline constexpr TDemoText kUmisteni{5064, u"Umístění"};
inline constexpr TDemoText kDalsiKod{5065, u"Další kód lze naskenovat rovnou."};
inline constexpr TDemoText kSkenovat{5066, u"Skenovat"};
inline constexpr TDemoText kMenu{5067, u"Menu"};
inline constexpr TDemoText kPodpis{5070, u"Podpis"};
inline constexpr TDemoText kPodpisPokyn{5071, u"Podepište se do rámečku:"};
inline constexpr TDemoText kSmazat{5072, u"Smazat"};
inline constexpr TDemoText kUlozit{5073, u"Uložit"};
inline constexpr TDemoText kRamecekPrazdny{5074, u"Rámeček je prázdný."};
inline constexpr TDemoText kPodpisChybi{5075, u"Podpis chybí, podepište se do rámečku."};
inline constexpr TDemoText kPodpisNelzeUlozit{5076, u"Podpis nelze uložit do %s."};
inline constexpr TDemoText kPodpisUlozen{5077, u"Podpis uložen: %s (%d B)."};
inline constexpr TDemoText kSoubory{5080, u"Soubory"};
inline constexpr TDemoText kSouboryPokyn{5081, u"Server pošle terminálu krátký textový soubor; terminál jej uloží a "
                                               u"otevře programem, který k textovým souborům patří."};
inline constexpr TDemoText kPoslatSoubor{5082, u"Poslat a otevřít soubor"};
inline constexpr TDemoText kSouborOdeslan{5083, u"Odeslán soubor %s (%d B)."};
inline constexpr TDemoText kVstupy{5090, u"Vstupy"};
// The CR LF pairs break the note into three lines. A dictionary marks the same breaks with "%%".
inline constexpr TDemoText kPoznamkaText{5091, u"Poznámka ke směně:\r\nstroj S1 seřízen,\r\nmateriál doplněn."};
inline constexpr TDemoText kSmena{5092, u"Směna"};
inline constexpr TDemoText kPracoviste{5093, u"Pracoviště"};
inline constexpr TDemoText kPocetKusu{5094, u"Počet kusů"};
// Three entries separated by CR LF, in the same form as kPoznamkaText.
inline constexpr TDemoText kSmeny{5095, u"Ranní\r\nOdpolední\r\nNoční"};
inline constexpr TDemoText kKlavesnicePise{5096, u"Klávesnice píše do pole Počet kusů."};
inline constexpr TDemoText kSmenaPracoviste{5097, u"Směna %s: pracoviště podle směny."};
// Mixes one %d with three %s, so the argument types must follow that order.
inline constexpr TDemoText kPoznamkaSouhrn{5098, u"Poznámka: %d ř., směna %s, pracoviště %s, počet %s."};
inline constexpr TDemoText kZakazky{5100, u"Zakázky"};
inline constexpr TDemoText kZakazka{5101, u"Zakázka"};
inline constexpr TDemoText kVyrobek{5102, u"Výrobek"};
inline constexpr TDemoText kTermin{5104, u"Termín"};
// Abbreviated on purpose: OrderForms gives its column a width of only 22.
inline constexpr TDemoText kBarvaSloupec{5105, u"B."};
inline constexpr TDemoText kDetailZakazky{5106, u"Detail zakázky"};
inline constexpr TDemoText kOznacitHotovou{5107, u"Označit jako hotovou"};
inline constexpr TDemoText kVychoziRazeni{5108, u"Výchozí řazení"};
inline constexpr TDemoText kZakazkaTitulek{5110, u"Zakázka %s"};
inline constexpr TDemoText kMaterial{5111, u"Materiál"};
inline constexpr TDemoText kKusu{5112, u"%s ks"};
inline constexpr TDemoText kZakazkaHotova{5113, u"Zakázka je hotová."};
inline constexpr TDemoText kZakazkaSeVyrabi{5114, u"Zakázka se vyrábí."};
inline constexpr TDemoText kUkazatele{5120, u"Ukazatele"};
inline constexpr TDemoText kAutomatickaObnova{5121, u"Automatická obnova"};
inline constexpr TDemoText kVyroba{5122, u"Výroba %s"};
// IndicatorForms fills the %d with the gauge position and shows the result as the speed gauge's
// caption.
inline constexpr TDemoText kKusuZaHodinu{5123, u"%d ks/h"};
inline constexpr TDemoText kDobre{5124, u"Dobré"};
inline constexpr TDemoText kOpravy{5125, u"Opravy"};
inline constexpr TDemoText kZmetky{5126, u"Zmetky"};
// These three single letters, together with the next two, label the bars of the shift chart in
// IndicatorForms, where a narrow chart leaves room for one character.
inline constexpr TDemoText kRanni{5127, u"R"};
inline constexpr TDemoText kOdpoledni{5128, u"O"};
inline constexpr TDemoText kNocni{5129, u"N"};
inline constexpr TDemoText kObnovaKazdouSekundu{5130, u"Obnova každou sekundu."};
inline constexpr TDemoText kObnovaCislo{5131, u"Obnova č. %d, %s"};
inline constexpr TDemoText kAutoObnovaPokyn{
    5132, u"Terminál se sám ozve každé %d\u00A0s; server pokaždé pošle formulář znovu."};
// Takes the refresh count for its %d.
inline constexpr TDemoText kObnoveno{5133, u"Obnoveno: %d×"};
// Takes a time string for its %s. NastavAutoObnovu passes it as HH:mm:ss.
inline constexpr TDemoText kPosledniObnova{5134, u"Poslední obnova: %s"};

// Every text above: the dictionaries must have each of them.
inline constexpr std::array<TDemoText, 99> kVsechny{{
    kCekejTitulek,
    kNacitam,
    kPrihlaseni,
    kJmeno,
    kHeslo,
    kPin,
    kDatumSmeny,
    kZacatek,
    kZapamatovat,
    kStorno,
    kOK,
    kJazyk,
    kPrihlaseniZruseno,
    kZadejteJmeno,
    kPinCislice,
    kDatumNeplatne,
    kOdhlasen,
    kHlavniNabidka,
    kPrihlasen,
    kUzivatelSmena,
    kCas,
    kF1Zakazky,
    kF2Skenovani,
    kF3Ukazatele,
    kF4Podpis,
    kF5Soubory,
    kF6Vstupy,
    kF7Odhlasit,
    kF8Konec,
    kVitejte,
    kInfo,
    kSkenovani,
    kSkenovaniPokyn,
    kBezCtecky,
    kCip,
    kData,
    kZpet,
    kVysledekSkenu,
    kNeznama,
    kSymbologie,
    kKod,
    kZbozi,
    kSarze,
    kSerie,
    kExpirace,
    kMnozstvi,
    kUmisteni,
    kDalsiKod,
    kSkenovat,
    kMenu,
    kPodpis,
    kPodpisPokyn,
    kSmazat,
    kUlozit,
    kRamecekPrazdny,
    kPodpisChybi,
    kPodpisNelzeUlozit,
    kPodpisUlozen,
    kSoubory,
    kSouboryPokyn,
    kPoslatSoubor,
    kSouborOdeslan,
    kVstupy,
    kPoznamkaText,
    kSmena,
    kPracoviste,
    kPocetKusu,
    kSmeny,
    kKlavesnicePise,
    kSmenaPracoviste,
    kPoznamkaSouhrn,
    kZakazky,
    kZakazka,
    kVyrobek,
    kTermin,
    kBarvaSloupec,
    kDetailZakazky,
    kOznacitHotovou,
    kVychoziRazeni,
    kZakazkaTitulek,
    kMaterial,
    kKusu,
    kZakazkaHotova,
    kZakazkaSeVyrabi,
    kUkazatele,
    kAutomatickaObnova,
    kVyroba,
    kKusuZaHodinu,
    kDobre,
    kOpravy,
    kZmetky,
    kRanni,
    kOdpoledni,
    kNocni,
    kObnovaKazdouSekundu,
    kObnovaCislo,
    kAutoObnovaPokyn,
    kObnoveno,
    kPosledniObnova,
}};

} // namespace DemoTexts
