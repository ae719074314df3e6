/*
 * Builds the client's settings in three steps that GatherSettings runs in order: the settings file
 * through TPrivateProfile, then command-line switches that override single fields, then
 * NormalizeSettings, which brings values into range and settles conflicts. The order matters:
 * sizes of 0 or -1, ExitPass trimming, baud rates and port clashes are settled only in the last
 * step, after both sources have been read. The file also supplies the help and version texts.
 */
#include "client/TClientSettings.h"

#include "client/ClientLog.h"
#include "client/ProgramVersion.h"
#include "client/TPrivateProfile.h"
#include "devices/DevicesLog.h"
#include "devices/TWedgeScanner.h"
#include "net/ValueText.h"
#include "support/TInstallLayout.h"
#include "support/TMonitor.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Used whenever the port is out of range after both sources have been read.
constexpr int DefaultPort = 22425;
constexpr int DefaultBaudRate = 9600;
// A rate at or below 0, or above this, falls back to DefaultBaudRate.
constexpr int MaxBaudRate = 256000;
// Far beyond any settings file; a larger one is not read at all.
constexpr qint64 MaxSettingsFileSize = 16 * 1024 * 1024;

QString Trimmed(const QString& s)
{
    return TPrivateProfile::TrimBlanks(s).toString();
}

// Values other than 1 and 2 mean no prefix.
TTypBarCodePrefix BarCodePrefixFrom(int value)
{
    switch (value) {
    case bcpAimID:
        return bcpAimID;
    case bcpAimID_CodeID:
        return bcpAimID_CodeID;
    default:
        return bcpNone;
    }
}

int NormalizedBaudRate(int rate)
{
    // 0 gives 9600, 115200 stays, and 300000 gives 9600.
    return rate <= 0 || rate > MaxBaudRate ? DefaultBaudRate : rate;
}

bool SamePort(const QString& a, const QString& b)
{
    // Empty names never clash, so two unset ports do not clear each other; "com3" and "COM3" do
    // clash.
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString SettingsFileName()
{
    return TInstallLayout::ForThisProgram().SettingsFile();
}

TClientSettings ReadSettingsText(const QByteArray& bytes, const TMonitor& monitor)
{
    const TPrivateProfile ini(bytes);
    // Every key missing from the file keeps the value a default-constructed TClientSettings has.
    const TClientSettings d; // the defaults
    TClientSettings s;

    // Only these fields are trimmed here; the COM port names are read raw and trimmed during
    // normalization.
    const auto text = [&](QStringView section, QStringView key, const QString& def) {
        return Trimmed(ini.ReadString(section, key, def));
    };
    s.K_IP = text(u"Pripojeni", u"IP", d.K_IP);
    s.K_Port = ini.ReadInteger(u"Pripojeni", u"Port", d.K_Port);
    s.K_User = text(u"Pripojeni", u"User", d.K_User);
    s.K_Heslo = text(u"Pripojeni", u"Password", d.K_Heslo);
    s.K_Pracoviste = text(u"Pripojeni", u"Pracoviste", d.K_Pracoviste);
    s.K_Databaze = text(u"Pripojeni", u"Databaze", d.K_Databaze);

    // Trimmed only by NormalizeSettings, after the command line.
    s.K_ExitPass = ini.ReadString(u"Nastaveni", u"ExitPass", d.K_ExitPass);
    // The file's sizes are taken at the file's PPI, at least 1 and by default the monitor's own,
    // then scaled to this monitor.
    const int ppi = std::max(1, ini.ReadInteger(u"Nastaveni", u"PPI", GetMonitorPPI(monitor)));
    // A missing Width or Height is read as 0, which normalization turns into the default size
    // chosen by the server.
    s.K_Width = ScaleToMonitorPPI(monitor, ini.ReadInteger(u"Nastaveni", u"Width", 0), ppi);
    s.K_Height = ScaleToMonitorPPI(monitor, ini.ReadInteger(u"Nastaveni", u"Height", 0), ppi);
    s.K_Menu = ini.ReadBool(u"Nastaveni", u"Menu", d.K_Menu);
    s.K_EmulaceScaneru = ini.ReadBool(u"Nastaveni", u"EmulaceScaneru", d.K_EmulaceScaneru);
    s.K_StatusBar = ini.ReadBool(u"Nastaveni", u"StatusBar", d.K_StatusBar);
    s.K_FullScreen = ini.ReadBool(u"Nastaveni", u"FullScreen", d.K_FullScreen);
    s.K_Meritko = ini.ReadInteger(u"Nastaveni", u"Meritko", d.K_Meritko);
    s.K_VirtKlavesnice = ini.ReadInteger(u"Nastaveni", u"VirtKlavesnice", d.K_VirtKlavesnice);

    s.K_ComScanner = ini.ReadString(u"Nastaveni", u"ComScanner", d.K_ComScanner);
    s.K_BaudRateScanner = ini.ReadInteger(u"Nastaveni", u"BaudRateScanner", d.K_BaudRateScanner);
    // An unknown number becomes bcpNone.
    s.K_TypBarCodePrefix = BarCodePrefixFrom(ini.ReadInteger(u"Nastaveni", u"BarCodePrefix", d.K_TypBarCodePrefix));
    s.K_ComUserChip = ini.ReadString(u"Nastaveni", u"ComUserChip", d.K_ComUserChip);
    s.K_BaudRateUserChip = ini.ReadInteger(u"Nastaveni", u"BaudRateUserChip", d.K_BaudRateUserChip);
    s.K_ComData = ini.ReadString(u"Nastaveni", u"ComData", d.K_ComData);
    s.K_BaudRateComData = ini.ReadInteger(u"Nastaveni", u"BaudRateComData", d.K_BaudRateComData);
    s.K_ComReopen = ini.ReadBool(u"Nastaveni", u"ComReopen", d.K_ComReopen);
    s.K_Zvuk = ini.ReadBool(u"Nastaveni", u"Zvuk", d.K_Zvuk);
    s.K_WedgePrefix = text(u"Nastaveni", u"WedgePrefix", d.K_WedgePrefix);
    return s;
}

TClientSettings ReadSettingsFile(const QString& fileName, const TMonitor& monitor)
{
    // The operator sees nothing of this; the administrator finds it in the log.
    QFile file(fileName);
    QByteArray bytes;
    // A missing file, one that cannot be opened and one that is too large all give empty bytes, so
    // every default applies.
    if (!file.exists()) {
        qCInfo(lcClient).noquote() << u"no settings file %1: the defaults apply"_s.arg(fileName);
    } else if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcClient).noquote() << u"settings file %1 cannot be read (%2): the defaults apply"_s.arg(
            fileName, file.errorString());
    } else {
        // Reading one byte past the limit shows an oversized file without reading the rest of it.
        bytes = file.read(MaxSettingsFileSize + 1);
        if (bytes.size() > MaxSettingsFileSize) {
            qCWarning(lcClient).noquote() << u"settings file %1 is larger than %2 bytes: the defaults apply"_s.arg(
                fileName, QString::number(MaxSettingsFileSize));
            bytes.clear();
        } else {
            qCInfo(lcClient).noquote() << u"settings read from %1"_s.arg(fileName);
        }
    }
    return ReadSettingsText(bytes, monitor);
}

// Matches "/name" or "-name" ignoring case; the exact length keeps "-P" from matching "-PPI". The
// first occurrence wins, and the value is the next parameter, trimmed even if it is another
// switch: "-u -x" gives the user "-x". A switch at the end has an empty value.
bool FindSwitch(const QStringList& params, QStringView name, QString& value)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QString& p = params[i];
        if (p.size() == name.size() + 1 && (p[0] == u'/' || p[0] == u'-') &&
            QStringView(p).sliced(1).compare(name, Qt::CaseInsensitive) == 0) {
            value = i + 1 < params.size() ? Trimmed(params[i + 1]) : QString();
            return true;
        }
    }
    value.clear();
    return false;
}

TCommandLineResult ReadCommandLine(const QStringList& params, TClientSettings& settings, const TMonitor& monitor)
{
    QString v;
    // Help returns before any other switch is read.
    if (FindSwitch(params, u"?", v)) {
        settings.K_IP.clear();
        settings.K_ExitPass.clear();
        return TCommandLineResult::ShowHelp;
    }

    const auto text = [&](QStringView name, QString& field) {
        if (FindSwitch(params, name, v)) {
            field = v;
        }
    };
    // def is what StrToIntDef falls back to for a value it cannot read: "-p abc" gives port 0,
    // which normalization then replaces with 22425.
    const auto integer = [&](QStringView name, int& field, int def) {
        if (FindSwitch(params, name, v)) {
            field = ValueText::StrToIntDef(v, def);
        }
    };
    // Only "1" switches on: "-f" without a value, at the end, means off.
    const auto flag = [&](QStringView name, bool& field) {
        if (FindSwitch(params, name, v)) {
            field = v == u"1";
        }
    };

    text(u"S", settings.K_IP);
    integer(u"P", settings.K_Port, 0);
    text(u"U", settings.K_User);
    text(u"X", settings.K_Heslo);
    text(u"IdPrac", settings.K_Pracoviste);
    text(u"IdDB", settings.K_Databaze);

    // A density on the command line applies to the command line's sizes only.
    int ppi = GetMonitorPPI(monitor);
    if (FindSwitch(params, u"PPI", v)) {
        ppi = std::max(1, ValueText::StrToIntDef(v, ppi));
    }
    if (FindSwitch(params, u"W", v)) {
        settings.K_Width = ScaleToMonitorPPI(monitor, ValueText::StrToIntDef(v, 0), ppi);
    }
    if (FindSwitch(params, u"H", v)) {
        settings.K_Height = ScaleToMonitorPPI(monitor, ValueText::StrToIntDef(v, 0), ppi);
    }

    integer(u"Z", settings.K_Meritko, 100);
    flag(u"F", settings.K_FullScreen);
    flag(u"M", settings.K_Menu);
    flag(u"B", settings.K_StatusBar);

    text(u"ComScanner", settings.K_ComScanner);
    integer(u"BaudRateScanner", settings.K_BaudRateScanner, DefaultBaudRate);
    // A value that cannot be read selects bcpAimID_CodeID.
    if (FindSwitch(params, u"BarCodePrefix", v)) {
        settings.K_TypBarCodePrefix = BarCodePrefixFrom(ValueText::StrToIntDef(v, bcpAimID_CodeID));
    }
    text(u"ComUserChip", settings.K_ComUserChip);
    integer(u"BaudRateUserChip", settings.K_BaudRateUserChip, DefaultBaudRate);
    text(u"ComData", settings.K_ComData);
    integer(u"BaudRateComData", settings.K_BaudRateComData, DefaultBaudRate);

    text(u"ExitPass", settings.K_ExitPass);
    integer(u"VK", settings.K_VirtKlavesnice, 1);
    return TCommandLineResult::Run;
}

void NormalizeSettings(TClientSettings& s, const TMonitor& monitor)
{
    // A port beyond 16 bits would wrap into some other port.
    if (s.K_Port <= 0 || s.K_Port > 65535) {
        s.K_Port = DefaultPort;
    }
    s.K_ExitPass = Trimmed(s.K_ExitPass);

    // A zero in either dimension resets both. The -1 check runs after this one, so Width -1 with
    // Height 0 ends at the default size, not the whole monitor.
    if (s.K_Width == 0 || s.K_Height == 0) {
        s.K_Width = ScaleToMonitorPPI(monitor, 240, 96);
        s.K_Height = ScaleToMonitorPPI(monitor, 320, 96);
        // The server's InitClient then decides the size.
        s.FPrevzitRozmerOknaZeServeru = true;
    }
    if (s.K_Width == -1 || s.K_Height == -1) {
        const QRect whole = monitor.Geometry();
        s.K_Width = whole.width();
        s.K_Height = whole.height();
    }
    // 30 becomes 50 and 500 becomes 400.
    s.K_Meritko = std::clamp(s.K_Meritko, 50, 400);

    // K_Heslo is dropped when no user is set.
    if (s.K_User.isEmpty()) {
        s.K_Heslo.clear();
    }

    s.K_ComScanner = Trimmed(s.K_ComScanner);
    s.K_ComUserChip = Trimmed(s.K_ComUserChip);
    s.K_ComData = Trimmed(s.K_ComData);
    s.K_BaudRateScanner = NormalizedBaudRate(s.K_BaudRateScanner);
    s.K_BaudRateUserChip = NormalizedBaudRate(s.K_BaudRateUserChip);
    s.K_BaudRateComData = NormalizedBaudRate(s.K_BaudRateComData);

    // One port serves one device; the scanner comes first, then the chip reader.
    if (SamePort(s.K_ComScanner, s.K_ComUserChip)) {
        s.K_ComUserChip.clear();
    }
    if (SamePort(s.K_ComScanner, s.K_ComData)) {
        s.K_ComData.clear();
    }
    if (SamePort(s.K_ComUserChip, s.K_ComData)) {
        s.K_ComData.clear();
    }

    // A prefix that is also a key of the terminal or plain typing would eat
    // the operator's keys: such a wedge scanner stays off.
    QString whyNot;
    if (!s.K_WedgePrefix.isEmpty() && !TWedgeScanner::PrefixKey(s.K_WedgePrefix, &whyNot)) {
        qCWarning(lcDevices).noquote() << "WedgePrefix" << s.K_WedgePrefix << "is not used:" << whyNot;
        s.K_WedgePrefix.clear();
    }
}

TCommandLineResult GatherSettings(const QString& fileName, const QStringList& params, const TMonitor& monitor,
                                  TClientSettings& settings)
{
    // Normalization runs even when the command line asks for help.
    settings = ReadSettingsFile(fileName, monitor);
    const TCommandLineResult result = ReadCommandLine(params, settings, monitor);
    NormalizeSettings(settings, monitor);
    return result;
}

QString CommandLineHelpText()
{
    static const char16_t* const lines[] = {
        u"",
        u"-s server ",
        u"-p port ",
        u"-u PrihlasovaciJmeno ",
        u"-x PrihlasovaciHeslo ",
        u"-IdPrac IdentifikacePracoviste ",
        u"-IdDB IdentifikaceDatabaze ",
        u"",
        u"-ExitPass HesloProUkonceniAplikace ",
        u"",
        u"-w sirka ",
        u"-h vyska ",
        u"-ppi hustosta_pixelu ",
        u"-z meritko ",
        u"-f 0/1     ... rezim cele obrazovky ",
        u"-vk 0/1/2/3   ... rezim zobrazeni virtualni klavesnice",
        u"-m 0/1     ... zobrazeni menu ",
        u"-b 0/1     ... zobrazeni spodni informacni listy ",
        u"",
        u"-ComScanner JmenoComPortu ",
        u"-BaudRateScanner RychlostComPortu ",
        u"-BarCodePrefix 0/1/2  ... typ prefixu caroveho kodu: 0=zadny, 1=AIM_ID, 2=AIM_ID+CODE_ID ",
        u"-ComUserChip JmenoComPortu ",
        u"-BaudRateUserChip RychlostComPortu ",
        u"-ComData JmenoComPortu ",
        u"-BaudRateComData RychlostComPortu ",
    };
    // The title line comes first; the lines are joined by a CR alone, not CRLF.
    QStringList joined{u"*** %1 ***"_s.arg(kProgramTyp)};
    for (const char16_t* line : lines) {
        joined.append(QString::fromUtf16(line));
    }
    return joined.join(u'\r');
}

bool AsksForVersion(const QStringList& params)
{
    // Exact and case-sensitive, anywhere on the command line; FindSwitch's '-' and '/' forms do
    // not count.
    return params.contains(u"--version"_s);
}

QString VersionText()
{
    // qVersion gives the Qt version the program runs with, which may differ from the one it was
    // built against.
    return u"%1 %2\nQt %3\n"_s.arg(kProgramTitle, kProgramVersionText, QLatin1StringView(qVersion()));
}
