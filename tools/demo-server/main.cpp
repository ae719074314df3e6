// virodi-demo-server: a server peer for the terminal client, leading every
// terminal that connects through a guided tour of what a terminal can do.

#include "demo-server/TDemoServer.h"

#include "support/TInstallLayout.h"
#include "support/TLogSettings.h"
#include "support/TTerminationSignal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTime>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Writes one line in the local 8-bit encoding and flushes at once, so each line reaches a pipe as
// soon as it is printed.
void Print(FILE* aStream, const QString& aLine)
{
    const QByteArray bytes = (aLine + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), aStream);
    std::fflush(aStream);
}

// Parses option aName as an integer within aMin to aMax, inclusive. On a non-number or an
// out-of-range value it prints the range and the raw text and returns false, leaving aValue
// untouched; for example "--port 70000" fails against 0 to 65535.
bool ReadInt(const QCommandLineParser& aParser, const QString& aName, int aMin, int aMax, int& aValue)
{
    bool ok = false;
    const int value = aParser.value(aName).toInt(&ok);
    if (!ok || value < aMin || value > aMax) {
        Print(stderr, u"--%1: a number from %2 to %3 is expected, not \"%4\""_s.arg(aName).arg(aMin).arg(aMax).arg(
                          aParser.value(aName)));
        return false;
    }
    aValue = value;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"virodi-demo-server"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Demo server for the ZR Virodi32 terminal client. It prints \"listening on <address>:<port>\" "
        u"once it listens, then one log line per event and per answer of a terminal."_s);
    parser.addHelpOption();
    const QCommandLineOption listen(u"listen"_s, u"Address to listen on (default 127.0.0.1)."_s, u"address"_s,
                                    u"127.0.0.1"_s);
    const QCommandLineOption port(u"port"_s, u"TCP port (default 22425; 0 takes a free port)."_s, u"port"_s,
                                  QString::number(TDemoServer::kDefaultPort));
    const QCommandLineOption workDir(u"work-dir"_s, u"Folder for the signatures (default the current folder)."_s,
                                     u"folder"_s);
    const QCommandLineOption slow(u"slow-form-delay"_s,
                                  u"Pause in ms between the wait message and a slow form (default 400; "
                                  u"0 sends both at once)."_s,
                                  u"ms"_s, u"400"_s);
    const QCommandLineOption refresh(
        u"refresh-interval"_s, u"Refresh period of the indicator form in ms (default 1000)."_s, u"ms"_s, u"1000"_s);
    const QCommandLineOption autoRefresh(
        u"auto-refresh"_s, u"AutoRefreshInterval of the automatic refresh form in s (default 2)."_s, u"s"_s, u"2"_s);
    const QCommandLineOption logSettings(
        u"log-settings"_s,
        u"The diagnostic log's settings from this file (group [Logovani]) instead of the machine's own (%1)."_s.arg(
            TLogSettings::MachineStoreLocation()),
        u"file"_s);
    parser.addOptions({listen, port, workDir, slow, refresh, autoRefresh, logSettings});
    parser.process(app);

    TDemoServerOptions options;
    // setAddress takes only a literal IPv4 or IPv6 address, so a host name is rejected here with
    // exit code 2.
    if (!options.Address.setAddress(parser.value(listen))) {
        Print(stderr, u"--listen: \"%1\" is no IP address"_s.arg(parser.value(listen)));
        return 2;
    }
    int value = 0;
    // names().first() is the option's long name, e.g. "port", used both to look the value up and
    // in the error text. A port of 0 is accepted.
    if (!ReadInt(parser, port.names().first(), 0, 65535, value)) {
        return 2;
    }
    // The range check above makes the cast to quint16 lossless.
    options.Port = quint16(value);
    // The checks run left to right and stop at the first failure, so only one error is printed.
    // Each one writes straight into the options on success.
    if (!ReadInt(parser, slow.names().first(), 0, 60000, options.SlowFormDelayMs) ||
        !ReadInt(parser, refresh.names().first(), 100, 3600000, options.Tour.RefreshIntervalMs) ||
        !ReadInt(parser, autoRefresh.names().first(), 1, 3600, options.Tour.AutoRefreshSeconds)) {
        return 2;
    }
    // A relative --work-dir is resolved against the current folder now, so the signature folder is
    // fixed from here on.
    options.Tour.WorkFolder = QDir(parser.isSet(workDir) ? parser.value(workDir) : QDir::currentPath()).absolutePath();
    // The log settings are read once, now; the dictionaries lie beside the program.
    if (parser.isSet(logSettings)) {
        // A path that is not an existing file is refused before QSettings reads it.
        if (!QFileInfo(parser.value(logSettings)).isFile()) {
            Print(stderr, u"--log-settings: \"%1\" is no file"_s.arg(parser.value(logSettings)));
            return 2;
        }
        QSettings store(parser.value(logSettings), QSettings::IniFormat);
        options.Log = TLogSettings::Read(store);
    } else {
        options.Log = TLogSettings::ReadMachineStore();
    }
    // Its dictionaries: in Lang beside the program, or installed in share/virodi32/Lang.
    options.ProgramFolder = TInstallLayout::ForThisProgram().LangParentFolder();

    TDemoServer server(options);
    // Connected before Listen, so every line the server emits from then on is printed with a
    // millisecond timestamp.
    QObject::connect(&server, &TDemoServer::LogLine, &app, [](const QString& line) {
        Print(stdout, QTime::currentTime().toString(u"HH:mm:ss.zzz "_s) + line);
    });
    QString error;
    // Exit code 1 for a failure to listen, as against 2 for bad options.
    if (!server.Listen(&error)) {
        Print(stderr, u"cannot listen on %1:%2: %3"_s.arg(options.Address.toString()).arg(options.Port).arg(error));
        return 1;
    }
    Print(stdout, u"signatures go to "_s + QDir::toNativeSeparators(options.Tour.WorkFolder));
    const TLogSettings& log = options.Log;
    QStringList kategorie;
    // Collects, by index, the names of the categories that are switched on.
    for (int i = 0; i < TLogSettings::kKategorii; ++i) {
        if (log.IsOn(i)) {
            kategorie << QString::fromUtf16(TLogSettings::kKategorieNames[std::size_t(i)]);
        }
    }
    // The log counts as on only when logging is enabled, at least one category is on and a file
    // name is set.
    if (log.Logovat && !kategorie.isEmpty() && !log.LogFile.trimmed().isEmpty()) {
        Print(stdout, u"diagnostic log (%1) to %2"_s.arg(kategorie.join(u", "_s),
                                                         QDir::toNativeSeparators(server.Diag().CurrentFileName())));
    } else {
        Print(stdout, u"diagnostic log off"_s);
    }
    Print(stdout, u"dictionaries in "_s + QDir::toNativeSeparators(server.Jazyky().LangFolder()));
    // Asked to end (Ctrl+C, kill): the terminals' connections are closed on the way out.
    TTerminationSignal termination;
    QObject::connect(&termination, &TTerminationSignal::Received, &app, [&server](int signal) {
        Print(stdout, QTime::currentTime().toString(u"HH:mm:ss.zzz "_s) + u"signal %1: stopping"_s.arg(signal));
        // Close runs before quit, while the event loop still exists.
        server.Close();
        QCoreApplication::quit();
    });
    return app.exec();
}
