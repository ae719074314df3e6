/*
 * Tests how client settings are built: a settings text is read over default values, command-line
 * switches are read over that result, and NormalizeSettings corrects what is left. GatherSettings
 * runs the three steps on a real file. Each expected value is built by applying a change lambda to
 * fresh settings, so a case names only the fields it expects to differ. Two fixed monitors with
 * known size and density decide how sizes given at another density are scaled.
 */
#include "client/TClientSettings.h"

#include "ClientPrinters.h"
#include "common/QtPrinters.h"

#include "support/TMonitorFixed.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TChange = std::function<void(TClientSettings&)>;

// 144 is one and a half times 96, so a size given at 96 grows by 3/2 on Monitor144; for example,
// 240 becomes 360.
const TMonitorFixed Monitor96(1280, 800, 96);
const TMonitorFixed Monitor144(1920, 1200, 144);

// Starts from default-constructed settings and then applies change, so the result differs from the
// defaults only where change writes.
TClientSettings Changed(const TChange& change)
{
    TClientSettings s;
    change(s);
    return s;
}

// Splits at single spaces and drops empty pieces, so several spaces between switches give no empty
// parameters; no test value can contain a space.
QStringList Params(const char* commandLine)
{
    return QString::fromUtf8(commandLine).split(u' ', Qt::SkipEmptyParts);
}

// --- Settings file ---------------------------------------------------------

TEST(ReadSettingsFile, EveryKeyReachesItsField)
{
    // Several values carry stray blanks or quotes. IP and WedgePrefix come back trimmed, while
    // ExitPass loses its quotes but keeps the blanks inside them. BarCodePrefix=1 maps to
    // bcpAimID.
    const QByteArray file = "[Pripojeni]\n"
                            "IP= 10.0.0.5 \nPort=2000\nUser=mistr\nPassword=tajne\nPracoviste=L1\nDatabaze=VYROBA\n"
                            "[Nastaveni]\n"
                            "ExitPass=\" konec \"\nWidth=800\nHeight=600\nMenu=0\nEmulaceScaneru=0\nStatusBar=0\n"
                            "FullScreen=1\nMeritko=150\nVirtKlavesnice=3\n"
                            "ComScanner=COM1\nBaudRateScanner=19200\nBarCodePrefix=1\n"
                            "ComUserChip=COM2\nBaudRateUserChip=4800\nComData=COM3\nBaudRateComData=115200\n"
                            "ComReopen=0\nZvuk=0\nWedgePrefix= Ctrl+B \n";
    const TClientSettings expected = Changed([](TClientSettings& s) {
        s.K_IP = u"10.0.0.5"_s;
        s.K_Port = 2000;
        s.K_User = u"mistr"_s;
        s.K_Heslo = u"tajne"_s;
        s.K_Pracoviste = u"L1"_s;
        s.K_Databaze = u"VYROBA"_s;
        s.K_ExitPass = u" konec "_s; // trimmed only when normalised
        s.K_Width = 800;
        s.K_Height = 600;
        s.K_Menu = false;
        s.K_EmulaceScaneru = false;
        s.K_StatusBar = false;
        s.K_FullScreen = true;
        s.K_Meritko = 150;
        s.K_VirtKlavesnice = 3;
        s.K_ComScanner = u"COM1"_s;
        s.K_BaudRateScanner = 19200;
        s.K_TypBarCodePrefix = bcpAimID;
        s.K_ComUserChip = u"COM2"_s;
        s.K_BaudRateUserChip = 4800;
        s.K_ComData = u"COM3"_s;
        s.K_BaudRateComData = 115200;
        s.K_ComReopen = false;
        s.K_Zvuk = false;
        s.K_WedgePrefix = u"Ctrl+B"_s;
    });
    // With no PPI key, sizes are taken at the monitor's own density, so on Monitor96 the 800 and
    // 600 arrive unscaled.
    EXPECT_EQ(ReadSettingsText(file, Monitor96), expected);
}

// Monitor refers to one of the file-scope monitors, which outlive every instantiated case.
struct TFileCase
{
    const char* Name;
    const TMonitor& Monitor;
    QByteArray File;
    TChange Expected; // applied to the defaults
};

// gtest prints the parameter through this overload, so a failure names the case instead of dumping
// its bytes.
void PrintTo(const TFileCase& c, std::ostream* os)
{
    *os << c.Name;
}

class SettingsFileValues : public testing::TestWithParam<TFileCase>
{
};

TEST_P(SettingsFileValues, ReadOverDefaults)
{
    const TFileCase& c = GetParam();
    // A case whose Expected changes nothing asserts that the text left every field at its default.
    EXPECT_EQ(ReadSettingsText(c.File, c.Monitor), Changed(c.Expected));
}

// Integers accept 0x and $ hex prefixes ($7D is 125). A value with a space, a percent sign or
// letters keeps the default. Booleans are true for any non-zero integer, even -1, and false for
// 0x0. A BarCodePrefix number outside the known set becomes bcpNone, but a non-numeric one keeps
// the default. The last lambda turns each Name into the gtest case suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileValues,
    testing::Values(TFileCase{"Empty", Monitor96, "", [](TClientSettings&) {}},
                    TFileCase{"NamesInAnyCase", Monitor96, "[PRIPOJENI]\nip=h\nPORT=7\n[nastaveni]\nmeritko=75\n",
                              [](TClientSettings& s) {
                                  s.K_IP = u"h"_s;
                                  s.K_Port = 7;
                                  s.K_Meritko = 75;
                              }},
                    TFileCase{"QuotedTextsTrimmed", Monitor96, "[Pripojeni]\nUser=\" jan \"\nIP=' srv '\n",
                              [](TClientSettings& s) {
                                  s.K_User = u"jan"_s;
                                  s.K_IP = u"srv"_s;
                              }},
                    TFileCase{"HexIntegers", Monitor96, "[Pripojeni]\nPort=0x57A9\n[Nastaveni]\nMeritko=$7D\n",
                              [](TClientSettings& s) {
                                  s.K_Port = 0x57A9;
                                  s.K_Meritko = 125;
                              }},
                    TFileCase{"MalformedIntegersKeepDefaults", Monitor96,
                              "[Pripojeni]\nPort=22 425\n[Nastaveni]\nMeritko=100%\nMenu=ano\nFullScreen=x\n",
                              [](TClientSettings&) {}},
                    TFileCase{"AnyNonZeroIsTrue", Monitor96, "[Nastaveni]\nFullScreen=-1\nMenu=0x0\n",
                              [](TClientSettings& s) {
                                  s.K_FullScreen = true;
                                  s.K_Menu = false;
                              }},
                    TFileCase{"UnknownBarCodePrefixIsNone", Monitor96, "[Nastaveni]\nBarCodePrefix=7\n",
                              [](TClientSettings& s) { s.K_TypBarCodePrefix = bcpNone; }},
                    TFileCase{"NonNumericBarCodePrefixIsDefault", Monitor96, "[Nastaveni]\nBarCodePrefix=AIM\n",
                              [](TClientSettings&) {}},
                    TFileCase{"SizeAtMonitorDensityByDefault", Monitor144, "[Nastaveni]\nWidth=480\nHeight=640\n",
                              [](TClientSettings& s) {
                                  // Without PPI, 480 and 640 are read as Monitor144 pixels and
                                  // stay unchanged.
                                  s.K_Width = 480;
                                  s.K_Height = 640;
                              }},
                    TFileCase{"SizeAt96ScaledTo144", Monitor144, "[Nastaveni]\nPPI=96\nWidth=241\nHeight=320\n",
                              [](TClientSettings& s) {
                                  s.K_Width = 361; // 361.5 truncated
                                  // 320 * 144 / 96 = 480. In the following cases a PPI below one
                                  // counts as one, so Width=3 becomes 3 * 96 = 288 and Height=0
                                  // stays 0. PPI=1 with Width=2147483647 saturates at the int
                                  // maximum instead of wrapping.
                                  s.K_Height = 480;
                              }},
                    TFileCase{"PpiBelowOneCountsAsOne", Monitor96, "[Nastaveni]\nPPI=-5\nWidth=3\nHeight=0\n",
                              [](TClientSettings& s) { s.K_Width = 288; }},
                    TFileCase{"HugeSizeDoesNotWrap", Monitor96, "[Nastaveni]\nPPI=1\nWidth=2147483647\n",
                              [](TClientSettings& s) { s.K_Width = 2147483647; }},
                    TFileCase{"WholeMonitorAtSameDensity", Monitor96, "[Nastaveni]\nPPI=96\nWidth=-1\nHeight=-1\n",
                              [](TClientSettings& s) {
                                  // When PPI equals the monitor's density, -1 scales to -1 and
                                  // survives. In the next case, PPI=144 on Monitor96 gives -1 * 96
                                  // / 144 = -0.67, truncated to 0, and the result equals the
                                  // defaults.
                                  s.K_Width = -1;
                                  s.K_Height = -1;
                              }},
                    TFileCase{"WholeMonitorAtHigherDensityTruncatesToZero", Monitor96,
                              "[Nastaveni]\nPPI=144\nWidth=-1\nHeight=-1\n", [](TClientSettings&) {}}),
    [](const testing::TestParamInfo<TFileCase>& info) { return std::string(info.param.Name); });

TEST(ReadSettingsFile, MissingFileGivesDefaults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary directory is empty, so this name does not exist and the reader falls back to
    // default settings instead of failing.
    EXPECT_EQ(ReadSettingsFile(dir.filePath(u"Virodi32.ini"_s), Monitor96), TClientSettings());
    // A folder where the file should be cannot be read either.
    EXPECT_EQ(ReadSettingsFile(dir.path(), Monitor96), TClientSettings());
}

// --- Command line ----------------------------------------------------------

TEST(FindSwitch, MatchesSlashOrDashInAnyCaseFirstWins)
{
    // The s switch appears twice, with different prefixes and letter cases; -f sits last, so it
    // has no value to take.
    const QStringList params = {u"-S"_s, u" first "_s, u"/s"_s, u"second"_s, u"-IDPRAC"_s, u"L2"_s, u"-f"_s};
    QString value;
    EXPECT_TRUE(FindSwitch(params, u"s", value));
    // The first match wins over the later /s, and its value comes back trimmed.
    EXPECT_EQ(value, u"first"_s);
    EXPECT_TRUE(FindSwitch(params, u"IdPrac", value));
    EXPECT_EQ(value, u"L2"_s);
    EXPECT_TRUE(FindSwitch(params, u"F", value));
    // A switch with nothing after it is still found, with an empty value.
    EXPECT_EQ(value, QString());
    // A parameter without a leading dash or slash is never a switch, even when it spells the name.
    EXPECT_FALSE(FindSwitch(params, u"first", value));
    // Neither a double dash nor a bare name counts as a switch.
    EXPECT_FALSE(FindSwitch({u"--s"_s, u"x"_s, u"s"_s, u"y"_s}, u"s", value));
    EXPECT_FALSE(FindSwitch({}, u"s", value));
}

// What the settings file gave before the command line is read.
TClientSettings FromFile()
{
    // These values differ from what the command-line cases set, so a case that expects no change
    // shows that no switch reached those fields.
    return Changed([](TClientSettings& s) {
        s.K_IP = u"file-host"_s;
        s.K_FullScreen = true;
        s.K_Width = 800;
        s.K_Height = 600;
        s.K_Meritko = 150;
        s.K_Port = 2000;
        s.K_VirtKlavesnice = 2;
        s.K_BaudRateScanner = 19200;
        s.K_BaudRateUserChip = 4800;
        s.K_BaudRateComData = 115200;
        s.K_TypBarCodePrefix = bcpAimID;
    });
}

struct TCommandCase
{
    const char* Name;
    const char* CommandLine;
    TChange Expected; // applied to FromFile()
};

void PrintTo(const TCommandCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CommandLineSwitches : public testing::TestWithParam<TCommandCase>
{
};

TEST_P(CommandLineSwitches, ReplaceSettingsFileValues)
{
    const TCommandCase& c = GetParam();
    TClientSettings settings = FromFile();
    // ReadCommandLine edits settings in place and reports Run because no case asks for help.
    EXPECT_EQ(ReadCommandLine(Params(c.CommandLine), settings, Monitor96), TCommandLineResult::Run);
    // Expected starts from the same file values, so only the fields the switches touched differ.
    TClientSettings expected = FromFile();
    c.Expected(expected);
    EXPECT_EQ(settings, expected);
}

// The switches used are -s IP, -p port, -u user, -x password, -f, -m and -b for full screen, menu
// and status bar, -z zoom, -vk K_VirtKlavesnice, and -w, -h and -ppi for size. The first
// occurrence of a switch wins, whatever its prefix or case, and -p 0x10 reads as hex 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineSwitches,
    testing::Values(
        TCommandCase{"None", "", [](TClientSettings&) {}},
        TCommandCase{"ConnectionAndLogin",
                     "-p 0x10 -u mistr -x tajne -IdPrac L1 -IdDB VYROBA -ExitPass konec -ComScanner COM4",
                     [](TClientSettings& s) {
                         s.K_Port = 16;
                         s.K_User = u"mistr"_s;
                         s.K_Heslo = u"tajne"_s;
                         s.K_Pracoviste = u"L1"_s;
                         s.K_Databaze = u"VYROBA"_s;
                         s.K_ExitPass = u"konec"_s;
                         s.K_ComScanner = u"COM4"_s;
                     }},
        TCommandCase{"DashUpperFirst", "-S a /s b", [](TClientSettings& s) { s.K_IP = u"a"_s; }},
        TCommandCase{"SlashLowerFirst", "/s b -S a", [](TClientSettings& s) { s.K_IP = u"b"_s; }},
        TCommandCase{"FullScreenAsLastParameterIsOff", "-s h -f",
                     [](TClientSettings& s) {
                         // -f is last, so its value is empty, and an empty value turns full screen
                         // off even though the file turned it on.
                         s.K_IP = u"h"_s;
                         s.K_FullScreen = false;
                     }},
        TCommandCase{"OnlyOneSwitchesFlagsOn", "-f 1 -m yes -b 0",
                     [](TClientSettings& s) {
                         // Only the exact value 1 turns a flag on; "yes" and "0" both turn it off.
                         s.K_FullScreen = true;
                         s.K_Menu = false;
                         s.K_StatusBar = false;
                     }},
        TCommandCase{"SwitchTakesNextParameterEvenIfASwitch", "-x -u",
                     [](TClientSettings& s) {
                         // A switch always takes the next parameter as its value, so -x consumes
                         // "-u", and the -u left at the end gets an empty value.
                         s.K_Heslo = u"-u"_s;
                         s.K_User = QString(); // -u is last
                     }},
        TCommandCase{"NonNumericValuesTakeDefaults",
                     "-p abc -z abc -vk abc -BaudRateScanner abc -BaudRateUserChip - -BaudRateComData 9k "
                     "-BarCodePrefix abc",
                     [](TClientSettings& s) {
                         // Non-numeric values give fixed fallbacks, not the file's values: port 0,
                         // zoom 100, K_VirtKlavesnice 1, 9600 for each baud rate and
                         // bcpAimID_CodeID. A lone "-" and "9k" are non-numeric too. Per the next
                         // case, a BarCodePrefix number of 3 becomes bcpNone.
                         s.K_Port = 0;
                         s.K_Meritko = 100;
                         s.K_VirtKlavesnice = 1;
                         s.K_BaudRateScanner = 9600;
                         s.K_BaudRateUserChip = 9600;
                         s.K_BaudRateComData = 9600;
                         s.K_TypBarCodePrefix = bcpAimID_CodeID;
                     }},
        TCommandCase{"BarCodePrefixOutOfRangeIsNone", "-barcodeprefix 3",
                     [](TClientSettings& s) { s.K_TypBarCodePrefix = bcpNone; }},
        TCommandCase{"SizeAtMonitorDensity", "-w 320 -h 240",
                     [](TClientSettings& s) {
                         // Without -ppi, -w and -h are read at Monitor96's density and kept as
                         // given.
                         s.K_Width = 320;
                         s.K_Height = 240;
                     }},
        TCommandCase{"SizeAtGivenDensity", "-ppi 48 -w 320 -h 241",
                     [](TClientSettings& s) {
                         // -ppi 48 on a 96 monitor doubles sizes: 320 * 96 / 48 = 640 and 241 * 2
                         // = 482. In the following cases, -ppi alone leaves the file's 800x600
                         // untouched, -ppi 0 counts as one (2 * 96 = 192), a non-numeric -ppi uses
                         // the monitor's density, and a non-numeric -w gives 0.
                         s.K_Width = 640;
                         s.K_Height = 482;
                     }},
        TCommandCase{"DensityAloneLeavesFileSize", "-ppi 48", [](TClientSettings&) {}},
        TCommandCase{"DensityBelowOneCountsAsOne", "-ppi 0 -w 2", [](TClientSettings& s) { s.K_Width = 192; }},
        TCommandCase{"NonNumericDensityIsMonitors", "-ppi x -w 100", [](TClientSettings& s) { s.K_Width = 100; }},
        TCommandCase{"NonNumericSizeIsZero", "-w wide", [](TClientSettings& s) { s.K_Width = 0; }}),
    [](const testing::TestParamInfo<TCommandCase>& info) { return std::string(info.param.Name); });

TEST(ReadCommandLine, QuestionMarkAsksForHelpAndAppliesNothing)
{
    // Both a lone -? and a /? placed among other switches ask for help, wherever they stand.
    for (const char* commandLine : {"-?", "-s host -w 100 /? -x pw"}) {
        TClientSettings settings = FromFile();
        // Set here so the check shows that asking for help returns ExitPass to the value FromFile
        // has.
        settings.K_ExitPass = u"konec"_s;
        // ShowHelp means that none of -s, -w or -x is applied.
        EXPECT_EQ(ReadCommandLine(Params(commandLine), settings, Monitor96), TCommandLineResult::ShowHelp)
            << commandLine;
        TClientSettings expected = FromFile();
        expected.K_IP.clear(); // nothing connects and nothing asks for a password
        EXPECT_EQ(settings, expected) << commandLine;
    }
}

TEST(CommandLineHelpText, TwentySevenLinesJoinedByCarriageReturns)
{
    const QString help = CommandLineHelpText();
    EXPECT_FALSE(help.contains(u'\n'));
    const QStringList lines = help.split(u'\r');
    // The text is split on carriage returns only; a non-empty last piece shows the text does not
    // end with a separator.
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[0], u"*** ZRVirodi32 ***"_s);
    EXPECT_EQ(lines[1], QString());
    // Some lines keep a trailing blank, and the comparison is exact to the last character.
    EXPECT_EQ(lines[2], u"-s server "_s);
    EXPECT_EQ(lines[16], u"-vk 0/1/2/3   ... rezim zobrazeni virtualni klavesnice"_s);
    EXPECT_EQ(lines[22],
              u"-BarCodePrefix 0/1/2  ... typ prefixu caroveho kodu: 0=zadny, 1=AIM_ID, 2=AIM_ID+CODE_ID "_s);
    EXPECT_EQ(lines[26], u"-BaudRateComData RychlostComPortu "_s);
}

// --- Normalisation ---------------------------------------------------------

// A terminal with a size and a user, so that each case shows its own change.
TClientSettings Configured()
{
    return Changed([](TClientSettings& s) {
        s.K_Width = 800;
        s.K_Height = 600;
        s.K_User = u"mistr"_s;
        s.K_Heslo = u"tajne"_s;
    });
}

struct TNormalizeCase
{
    const char* Name;
    const TMonitor& Monitor;
    TChange Before; // applied to Configured()
    TChange After;  // applied to the result of Before
};

void PrintTo(const TNormalizeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class NormalizeSettingsCases : public testing::TestWithParam<TNormalizeCase>
{
};

TEST_P(NormalizeSettingsCases, Normalise)
{
    const TNormalizeCase& c = GetParam();
    // The same Configured state feeds both sides, so After lists only what NormalizeSettings must
    // change.
    TClientSettings settings = Configured();
    c.Before(settings);
    TClientSettings expected = settings;
    c.After(expected);
    NormalizeSettings(settings, c.Monitor);
    EXPECT_EQ(settings, expected);
}

// Used where a case needs no setup or expects no change.
const TChange Nothing = [](TClientSettings&) {};

// Ports from 1 through 65535 are kept; 0, negatives and 65536 fall back to 22425. ExitPass loses
// blanks and tabs at both ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeSettingsCases,
    testing::Values(
        TNormalizeCase{"AlreadyNormal", Monitor96, Nothing, Nothing},
        TNormalizeCase{"PortZero", Monitor96, [](TClientSettings& s) { s.K_Port = 0; },
                       [](TClientSettings& s) { s.K_Port = 22425; }},
        TNormalizeCase{"PortNegative", Monitor96, [](TClientSettings& s) { s.K_Port = -3; },
                       [](TClientSettings& s) { s.K_Port = 22425; }},
        TNormalizeCase{"PortBeyondSixteenBits", Monitor96, [](TClientSettings& s) { s.K_Port = 65536; },
                       [](TClientSettings& s) { s.K_Port = 22425; }},
        TNormalizeCase{"PortHighestKept", Monitor96, [](TClientSettings& s) { s.K_Port = 65535; }, Nothing},
        TNormalizeCase{"ExitPassTrimmed", Monitor96, [](TClientSettings& s) { s.K_ExitPass = u" \tkonec "_s; },
                       [](TClientSettings& s) { s.K_ExitPass = u"konec"_s; }},
        TNormalizeCase{"WidthZeroGivesDefaultSizeFromServer", Monitor96, [](TClientSettings& s) { s.K_Width = 0; },
                       [](TClientSettings& s) {
                           // Width 0 gives the 240x320 default and sets
                           // FPrevzitRozmerOknaZeServeru, whatever value Height held.
                           s.K_Width = 240;
                           s.K_Height = 320;
                           s.FPrevzitRozmerOknaZeServeru = true;
                       }},
        TNormalizeCase{"DefaultSizeScaledToMonitor", Monitor144, [](TClientSettings& s) { s.K_Height = 0; },
                       [](TClientSettings& s) {
                           // The 240x320 default scales by 144 / 96 to 360x480.
                           s.K_Width = 360;
                           s.K_Height = 480;
                           s.FPrevzitRozmerOknaZeServeru = true;
                       }},
        TNormalizeCase{"HeightMinusOneGivesWholeMonitor", Monitor144, [](TClientSettings& s) { s.K_Height = -1; },
                       [](TClientSettings& s) {
                           // -1 in either dimension replaces both dimensions with the whole
                           // monitor, here Monitor144's 1920x1200.
                           s.K_Width = 1920;
                           s.K_Height = 1200;
                       }},
        TNormalizeCase{"ZeroWinsOverMinusOne", Monitor96,
                       [](TClientSettings& s) {
                           s.K_Width = 0;
                           s.K_Height = -1;
                       },
                       [](TClientSettings& s) {
                           // When one side is 0 and the other is -1, the 0 rule applies. In the
                           // next cases, other negative sizes such as -96 are left alone,
                           // K_Meritko is clamped to 50..400, and an empty user clears the
                           // password.
                           s.K_Width = 240;
                           s.K_Height = 320;
                           s.FPrevzitRozmerOknaZeServeru = true;
                       }},
        TNormalizeCase{"OtherNegativeSizesLeftToLayout", Monitor96, [](TClientSettings& s) { s.K_Width = -96; },
                       Nothing},
        TNormalizeCase{"ZoomRaisedTo50", Monitor96, [](TClientSettings& s) { s.K_Meritko = 49; },
                       [](TClientSettings& s) { s.K_Meritko = 50; }},
        TNormalizeCase{"ZoomCutTo400", Monitor96, [](TClientSettings& s) { s.K_Meritko = 401; },
                       [](TClientSettings& s) { s.K_Meritko = 400; }},
        TNormalizeCase{"NoUserNoPassword", Monitor96, [](TClientSettings& s) { s.K_User.clear(); },
                       [](TClientSettings& s) { s.K_Heslo.clear(); }},
        TNormalizeCase{"PortNamesTrimmedRatesChecked", Monitor96,
                       [](TClientSettings& s) {
                           // Port names are trimmed. Rates of 300000 and 0 become 9600, while
                           // 256000 is kept.
                           s.K_ComScanner = u" COM1 "_s;
                           s.K_BaudRateScanner = 300000;
                           s.K_BaudRateUserChip = 0;
                           s.K_BaudRateComData = 256000;
                       },
                       [](TClientSettings& s) {
                           s.K_ComScanner = u"COM1"_s;
                           // A negative rate, as the next case shows, also becomes 9600.
                           s.K_BaudRateScanner = 9600;
                           s.K_BaudRateUserChip = 9600;
                       }},
        TNormalizeCase{"NegativeRate", Monitor96, [](TClientSettings& s) { s.K_BaudRateComData = -9600; },
                       [](TClientSettings& s) { s.K_BaudRateComData = 9600; }},
        TNormalizeCase{"ChipReaderOnScannerPort", Monitor96,
                       [](TClientSettings& s) {
                           s.K_ComScanner = u"COM1"_s;
                           // Port names are compared ignoring case and surrounding blanks. The
                           // chip reader loses a port it shares with the scanner, and its field is
                           // cleared rather than trimmed.
                           s.K_ComUserChip = u" com1"_s;
                       },
                       [](TClientSettings& s) { s.K_ComUserChip.clear(); }},
        TNormalizeCase{"DataDeviceOnScannerPort", Monitor96,
                       [](TClientSettings& s) {
                           s.K_ComScanner = u"/dev/ttyS0"_s;
                           // Device paths compare without regard to case as well.
                           s.K_ComData = u"/DEV/TTYS0"_s;
                       },
                       [](TClientSettings& s) { s.K_ComData.clear(); }},
        TNormalizeCase{"DataDeviceOnChipReaderPort", Monitor96,
                       [](TClientSettings& s) {
                           s.K_ComUserChip = u"COM2"_s;
                           // The data device also yields its port to the chip reader.
                           s.K_ComData = u"com2"_s;
                       },
                       [](TClientSettings& s) { s.K_ComData.clear(); }},
        TNormalizeCase{"AllOnOnePortScannerKeepsIt", Monitor96,
                       [](TClientSettings& s) {
                           // With all three devices on one port, only the scanner keeps it.
                           s.K_ComScanner = u"COM1"_s;
                           s.K_ComUserChip = u"COM1"_s;
                           s.K_ComData = u"Com1"_s;
                       },
                       [](TClientSettings& s) {
                           s.K_ComUserChip.clear();
                           s.K_ComData.clear();
                       }},
        TNormalizeCase{"WedgePrefixWithCtrlKept", Monitor96, [](TClientSettings& s) { s.K_WedgePrefix = u"Ctrl+B"_s; },
                       Nothing},
        TNormalizeCase{"WedgePrefixThatIsTypingIsOff", Monitor96,
                       [](TClientSettings& s) { s.K_WedgePrefix = u"F12"_s; },
                       [](TClientSettings& s) { s.K_WedgePrefix.clear(); }},
        TNormalizeCase{"WedgePrefixTheTerminalUsesIsOff", Monitor96,
                       [](TClientSettings& s) { s.K_WedgePrefix = u"Ctrl+S"_s; },
                       [](TClientSettings& s) { s.K_WedgePrefix.clear(); }},
        TNormalizeCase{"DistinctPortsKept", Monitor96,
                       [](TClientSettings& s) {
                           // Distinct ports all stay. In the cases above, WedgePrefix keeps Ctrl+B
                           // but is cleared for F12 and for Ctrl+S.
                           s.K_ComScanner = u"COM1"_s;
                           s.K_ComUserChip = u"COM2"_s;
                           s.K_ComData = u"COM3"_s;
                       },
                       Nothing}),
    [](const testing::TestParamInfo<TNormalizeCase>& info) { return std::string(info.param.Name); });

// --- The three steps together ----------------------------------------------

struct TGatherCase
{
    const char* Name;
    const TMonitor& Monitor;
    QByteArray File;
    const char* CommandLine;
    int Width;
    int Height;
    // The size and flag expected after all three steps.
    bool SizeFromServer;
};

void PrintTo(const TGatherCase& c, std::ostream* os)
{
    *os << c.Name;
}

class GatherSettingsSize : public testing::TestWithParam<TGatherCase>
{
};

TEST_P(GatherSettingsSize, FileThenCommandLineThenNormalise)
{
    const TGatherCase& c = GetParam();
    // The file is written to a temporary directory so that GatherSettings reads it from disk
    // before it applies the command line and normalises.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"Virodi32.ini"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.File);
    file.close();

    TClientSettings settings;
    // Run is expected because no case asks for help.
    EXPECT_EQ(GatherSettings(fileName, Params(c.CommandLine), c.Monitor, settings), TCommandLineResult::Run);
    EXPECT_EQ(settings.K_Width, c.Width);
    EXPECT_EQ(settings.K_Height, c.Height);
    EXPECT_EQ(settings.FPrevzitRozmerOknaZeServeru, c.SizeFromServer);
}

// Width=0 wins over Height=500 and gives the server-size default. At PPI 144 on Monitor96, -1
// truncates to 0 and so also gives the default, while on Monitor144 it stays -1 and fills the
// monitor. A density from the file never scales a command-line size, and the reverse holds too.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatherSettingsSize,
    testing::Values(TGatherCase{"NoSizeAnywhere", Monitor96, "[Nastaveni]\nWidth=0\nHeight=500\n", "", 240, 320, true},
                    TGatherCase{"CommandLineSizeReplacesZero", Monitor96, "[Nastaveni]\nWidth=0\n", "-w 300 -h 400",
                                300, 400, false},
                    TGatherCase{"WholeMonitorAtSameDensity", Monitor96, "[Nastaveni]\nPPI=96\nWidth=-1\nHeight=-1\n",
                                "", 1280, 800, false},
                    TGatherCase{"WholeMonitorAtHigherDensityGivesDefault", Monitor96,
                                "[Nastaveni]\nPPI=144\nWidth=-1\nHeight=-1\n", "", 240, 320, true},
                    TGatherCase{"WholeMonitorOn144", Monitor144, "[Nastaveni]\nPPI=144\nWidth=-1\nHeight=-1\n", "",
                                1920, 1200, false},
                    TGatherCase{"FileDensityNotForCommandLineSize", Monitor96, "[Nastaveni]\nPPI=48\n", "-w 100 -h 100",
                                100, 100, false},
                    TGatherCase{"CommandLineDensityNotForFileSize", Monitor96, "[Nastaveni]\nWidth=100\nHeight=100\n",
                                "-ppi 48", 100, 100, false}),
    [](const testing::TestParamInfo<TGatherCase>& info) { return std::string(info.param.Name); });

} // namespace
