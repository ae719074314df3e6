#pragma once

#include "devices/TTypBarCodePrefix.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The terminal's settings, gathered at start-up from Virodi32.ini and the
// command line. The defaults below are those of a terminal with an empty
// settings file and no switches.
struct TClientSettings
{
    // Server and login.
    QString K_IP;
    int K_Port = 22425;
    QString K_User;
    QString K_Heslo;
    QString K_Pracoviste;
    QString K_Databaze;
    // Guards leaving the program; empty means no password.
    QString K_ExitPass;

    // Form area at zoom 100 in pixels of this monitor; 0 is the default size
    // (taken over from the server later), -1 the whole monitor.
    int K_Width = 0;
    int K_Height = 0;
    bool K_Menu = true;
    bool K_EmulaceScaneru = true;
    bool K_StatusBar = true;
    bool K_FullScreen = false;
    int K_Meritko = 100;      // zoom in per cent
    int K_VirtKlavesnice = 1; // on-screen keyboard mode 0 to 3

    // Serial devices: port names and rates.
    QString K_ComScanner;
    int K_BaudRateScanner = 9600;
    TTypBarCodePrefix K_TypBarCodePrefix = bcpAimID_CodeID;
    QString K_ComUserChip;
    int K_BaudRateUserChip = 9600;
    QString K_ComData;
    int K_BaudRateComData = 9600;
    // A port that cannot be opened, or that disappears (a USB scanner
    // unplugged), is opened again every 2 s; off: opened once at start-up.
    bool K_ComReopen = true;

    // Sounds of the terminal: the form's own and the refusal of a scan.
    bool K_Zvuk = true;
    // The key a keyboard-wedge scanner sends before each code ("Ctrl+B");
    // empty: no wedge scanner, keys are keys.
    QString K_WedgePrefix;

    // No size was configured: the size the server announces in its InitClient
    // message becomes the form size.
    bool FPrevzitRozmerOknaZeServeru = false;

    bool operator==(const TClientSettings&) const = default;
};

class TMonitor;

// What the command line asks for.
enum class TCommandLineResult
{
    Run,     // start the terminal
    ShowHelp // show CommandLineHelpText() and end without connecting
};

// The settings file this program reads: Virodi32.ini beside the executable,
// or for an installed program the machine's or the user's (TInstallLayout).
QString SettingsFileName();

// The settings file's content read into a fresh record: every key missing
// from it keeps its default. Width and Height are meant at the density of
// the PPI key (default: the monitor's) and are converted to the monitor.
TClientSettings ReadSettingsText(const QByteArray& bytes, const TMonitor& monitor);
// A missing or unreadable file gives all defaults, silently.
TClientSettings ReadSettingsFile(const QString& fileName, const TMonitor& monitor);

// Finds "/name" or "-name" (any letter case) in params; the first match wins.
// value is the next parameter with blanks trimmed, or empty when the switch is
// the last parameter.
bool FindSwitch(const QStringList& params, QStringView name, QString& value);

// Applies the switches of params (without the program's name) over the
// settings file's values. With "?" nothing is applied; the address and the
// exit password are cleared so that nothing connects and nothing asks for a
// password, and the caller shows the help and ends.
TCommandLineResult ReadCommandLine(const QStringList& params, TClientSettings& settings, const TMonitor& monitor);

// Checks and completes the gathered settings: port, default and whole-monitor
// sizes, zoom range, serial rates and port conflicts.
void NormalizeSettings(TClientSettings& settings, const TMonitor& monitor);

// The settings file, then the command line, then NormalizeSettings.
TCommandLineResult GatherSettings(const QString& fileName, const QStringList& params, const TMonitor& monitor,
                                  TClientSettings& settings);

// The switches, one per line, lines separated by a single CR.
QString CommandLineHelpText();

// "--version" among the parameters: the program prints VersionText() on
// standard output and ends at once, without a window, so that a script on a
// console without a display can ask.
bool AsksForVersion(const QStringList& params);
// "ZR Virodi32 6.27", then on a line of its own the Qt version the program runs on.
QString VersionText();
