#pragma once

#include <QString>

#include <array>

class QSettings;

// The categories of diagnostic-log entries; the number is what a writer
// passes with an entry. Numbers outside 0 ... 6 are never logged.
enum TLogKategorie
{
    lkPrichoziData = 0, // incoming data
    lkPrichoziMsg = 1,  // incoming messages
    lkOdchoziData = 2,  // outgoing data
    lkOdchoziMsg = 3,   // outgoing messages
    lkPing = 4,
    lkSystem = 5, // send errors, restarts, connections
    lkZbytek = 6, // everything else
};

// The machine-wide settings of the diagnostic log, shared by every program of
// the system on the machine (the server and its terminals): whether and where
// to log, which categories, and the translators' check mode of the
// dictionary.
//
// They live in the key Software\Borvek\ZODozuzo\Logovani of the local machine
// on Windows; elsewhere in the system-wide settings of organisation "Borvek",
// application "ZODozuzo", group "Logovani" (on Linux
// /etc/xdg/Borvek/ZODozuzo.conf). Every value is decimal text read as an
// integer, any non-zero value meaning on; a missing store or value gives the
// default (off, no file).
struct TLogSettings
{
    static constexpr int kKategorii = 7;
    // The value names of the categories, in category order.
    static constexpr std::array<const char16_t*, kKategorii> kKategorieNames{
        {u"PrichoziData", u"PrichoziMsg", u"OdchoziData", u"OdchoziMsg", u"Ping", u"System", u"Zbytek"}};
    static inline const QString kGroup = QStringLiteral("Logovani");

    bool Logovat = false;
    // The file name template: the date, the run's identifier and a counter are
    // inserted before its extension.
    QString LogFile;
    std::array<bool, kKategorii> Kategorie{};
    bool KontrolaPrekladu = false;

    // A category that is switched on (false for numbers outside 0 ... 6).
    bool IsOn(int aKategorie) const { return aKategorie >= 0 && aKategorie < kKategorii && Kategorie[aKategorie]; }

    // Reads the group "Logovani" of any settings store.
    static TLogSettings Read(QSettings& aStore);
    // Reads the machine-wide store described above.
    static TLogSettings ReadMachineStore();
    // Where ReadMachineStore looks, for messages to the administrator.
    static QString MachineStoreLocation();
};
