/*
 * Fills a TObjListOfRecOfZmeny with the terminal's change history, one AddChengeLog call per
 * entry, in the order written here. Each call passes a major and minor version, a flag, the
 * entry's text, and a year, month and day. Per the comment inside the function, the flag separates
 * lines customers see (true) from internal notes (false). New versions go at the top, and the
 * entries of one version stay next to each other.
 */
#include "support/ClientChangeLog.h"

#include "support/TObjListOfRecOfZmeny.h"

using namespace Qt::StringLiterals;

void ClientChangeLog(TObjListOfRecOfZmeny& Z)
{
    // Newest first. Internal notes stay out of what customers see.
    Z.AddChengeLog(6, 12, true, u"Podpisová podložka: podpis se přenáší ve vyšším rozlišení."_s, 2020, 4, 22);
    // One version may carry several entries; here version 6.12 has a public line and an internal
    // one with the flag false, both with the same date.
    Z.AddChengeLog(6, 12, false, u"Sestavení: nové podepisování instalačního balíčku."_s, 2020, 4, 22);
    Z.AddChengeLog(6, 11, true, u"Graf: popisky os se i na malém displeji zobrazují celé."_s, 2020, 1, 16);
    // An entry of several lines joins them with "\r\n" inside one literal instead of making
    // separate calls.
    Z.AddChengeLog(6, 10, true,
                   u"Automatická obnova formuláře v intervalu, který určí server.\r\n"
                   u"Během obnovy se údaje zadané obsluhou neztratí."_s,
                   2019, 10, 4);
    Z.AddChengeLog(6, 9, true, u"Kamera: snímek lze před odesláním potvrdit nebo zahodit."_s, 2019, 6, 12);
    Z.AddChengeLog(6, 8, true, u"Čtení čárových kódů GS1 DataMatrix a GS1 QR."_s, 2019, 1, 31);
    // From here to the end of the list, every entry passes zeros as its year, month and day,
    // unlike the dated entries above it.
    Z.AddChengeLog(6, 7, true, u"Kruhový ukazatel rychlosti s barevným pásmem hodnot."_s, 0, 0, 0);
    Z.AddChengeLog(6, 6, true, u"Seznam lze řadit podle více sloupců (Shift, Ctrl)."_s, 0, 0, 0);
    Z.AddChengeLog(6, 5, true, u"Uložení obrazovky do souboru JPEG (Ctrl+S)."_s, 0, 0, 0);
    Z.AddChengeLog(6, 4, true, u"Heslo pro ukončení programu."_s, 0, 0, 0);
    Z.AddChengeLog(6, 3, true, u"Otočení obrazovky pro terminály na výšku."_s, 0, 0, 0);
    Z.AddChengeLog(6, 2, true, u"Režim celé obrazovky s tlačítkem pro návrat."_s, 0, 0, 0);
    Z.AddChengeLog(6, 1, true, u"Emulátor čtečky čárových kódů pro zkoušky bez zařízení."_s, 0, 0, 0);
    // Version 6.0 is a three-line entry, its lines joined by "\r\n" like the other multi-line
    // entries.
    Z.AddChengeLog(6, 0, true,
                   u"Nová komunikace se serverem: velké formuláře se přenášejí rychleji.\r\n"
                   u"Po výpadku sítě se spojení obnoví samo.\r\n"
                   u"Stav spojení ukazuje stavový řádek."_s,
                   0, 0, 0);
    // Version 5.9, like 6.12, pairs a public line with an internal note whose flag is false.
    Z.AddChengeLog(5, 9, true, u"Klávesnice na obrazovce pro dotykové terminály."_s, 0, 0, 0);
    Z.AddChengeLog(5, 9, false, u"Ladicí výpisy klávesnice odstraněny."_s, 0, 0, 0);
    Z.AddChengeLog(5, 8, true, u"Číselná klávesnice přímo ve formuláři."_s, 0, 0, 0);
    Z.AddChengeLog(5, 7, true, u"Pole pro heslo a PIN zobrazují hvězdičky."_s, 0, 0, 0);
    Z.AddChengeLog(5, 6, true, u"Výběr data z kalendáře."_s, 0, 0, 0);
    Z.AddChengeLog(5, 5, true, u"Zadání času ve tvaru hh:mm."_s, 0, 0, 0);
    Z.AddChengeLog(5, 4, true, u"Rozbalovací seznamy, do kterých lze i psát."_s, 0, 0, 0);
    Z.AddChengeLog(5, 3, true, u"Víceřádkové poznámky."_s, 0, 0, 0);
    Z.AddChengeLog(5, 2, true, u"Zaškrtávací políčka s větší plochou pro dotyk."_s, 0, 0, 0);
    Z.AddChengeLog(5, 1, true, u"Obrázky na tlačítkách (PNG, JPEG, GIF)."_s, 0, 0, 0);
    // The version-5.0 entry is another multi-line text with "\r\n" between its lines.
    Z.AddChengeLog(5, 0, true,
                   u"Formuláře se přizpůsobí rozlišení terminálu.\r\n"
                   u"Písmo se zvětšuje spolu s lupou."_s,
                   0, 0, 0);
    Z.AddChengeLog(4, 6, true, u"Lupa od 50 do 400 %."_s, 0, 0, 0);
    Z.AddChengeLog(4, 5, true, u"Stavový řádek s verzí, lupou a velikostí formuláře."_s, 0, 0, 0);
    Z.AddChengeLog(4, 4, true, u"Soubory ze serveru lze otevřít nebo vytisknout."_s, 0, 0, 0);
    Z.AddChengeLog(4, 3, true, u"Přijaté soubory se při ukončení programu smažou."_s, 0, 0, 0);
    Z.AddChengeLog(4, 2, true, u"Čtečka čipů obsluhy na sériovém portu."_s, 0, 0, 0);
    Z.AddChengeLog(4, 1, true, u"Datové zařízení (například váha) na sériovém portu."_s, 0, 0, 0);
    Z.AddChengeLog(4, 0, true, u"Tři sériová zařízení současně."_s, 0, 0, 0);
    Z.AddChengeLog(3, 5, true, u"Čtečky s prefixem AIM a s identifikátorem kódu."_s, 0, 0, 0);
    Z.AddChengeLog(3, 4, true, u"Čárové kódy EAN 8, EAN 13 a Code 39."_s, 0, 0, 0);
    Z.AddChengeLog(3, 3, true, u"Čárové kódy Code 128 a EAN 128."_s, 0, 0, 0);
    Z.AddChengeLog(3, 2, true, u"Seznam se stránkováním."_s, 0, 0, 0);
    Z.AddChengeLog(3, 1, true, u"Barevné řádky seznamu podle stavu záznamu."_s, 0, 0, 0);
    Z.AddChengeLog(3, 0, true, u"Seznam s výběrem řádku dvojím poklepáním."_s, 0, 0, 0);
    Z.AddChengeLog(2, 3, true, u"Ukazatel průběhu s vlastním textem."_s, 0, 0, 0);
    Z.AddChengeLog(2, 2, true, u"Systémové popisky s datem a časem."_s, 0, 0, 0);
    Z.AddChengeLog(2, 1, true, u"Klávesové zkratky tlačítek."_s, 0, 0, 0);
    Z.AddChengeLog(2, 0, true, u"Tlačítka, vstupní pole a popisky podle definice ze serveru."_s, 0, 0, 0);
    Z.AddChengeLog(1, 6, true, u"Odpověď se po obnovení spojení odešle znovu."_s, 0, 0, 0);
    // The oldest entry comes last, which keeps the list in its newest-first order.
    Z.AddChengeLog(1, 5, true, u"První verze terminálu."_s, 0, 0, 0);
}
