// virodi-soak: a long shift in a few minutes. Plays the server for a real
// terminal process, sends it thousands of different forms with refreshes
// between them, and prints the terminal's resident memory as it goes.
//
//   virodi-soak [--forms 10000] [--every 250] [--pause 30] [--seed 4711]
//               [--client build/bin/virodi32] [--wrap "heaptrack -o out"] [--kill]
//
// The terminal runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise, with settings and temporary files in a folder of its own.

#include "TSoakServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <signal.h>

using namespace Qt::StringLiterals;

namespace {

struct TMemory
{
    double RssMB = 0;  // resident set
    double AnonMB = 0; // of it the process's own memory: heap and stacks, no mapped files
};

// Linux: VmRSS and RssAnon of /proc/<pid>/status.
TMemory ReadMemory(qint64 aPid)
{
    // If the status file cannot be opened, e.g. because the process is gone, both values stay 0.
    TMemory memory;
    QFile status(u"/proc/%1/status"_s.arg(aPid));
    if (!status.open(QIODevice::ReadOnly)) {
        return memory;
    }
    // Lines look like "VmRSS:   204800 kB". simplified() collapses the spaces, so the number is
    // the second field, and dividing by 1024 gives MB: 204800 kB becomes 200.0.
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == "VmRSS:") {
            memory.RssMB = parts[1].toDouble() / 1024;
        } else if (parts.size() >= 2 && parts[0] == "RssAnon:") {
            memory.AnonMB = parts[1].toDouble() / 1024;
        }
    }
    return memory;
}

void Print(const QString& aLine)
{
    // Flushes every row so a reader sees it at once.
    std::fputs(qPrintable(aLine + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Sends a terminal thousands of forms and prints its resident memory."_s);
    parser.addHelpOption();
    const QCommandLineOption forms(u"forms"_s, u"Forms to send."_s, u"n"_s, u"10000"_s);
    const QCommandLineOption every(u"every"_s, u"Forms between two memory readings."_s, u"n"_s, u"250"_s);
    const QCommandLineOption pause(u"pause"_s, u"Milliseconds between two forms."_s, u"ms"_s, u"30"_s);
    const QCommandLineOption seed(u"seed"_s, u"Seed of the forms."_s, u"n"_s, u"4711"_s);
    const QCommandLineOption client(u"client"_s, u"The terminal program."_s, u"path"_s,
                                    QCoreApplication::applicationDirPath() + u"/virodi32"_s);
    const QCommandLineOption wrap(u"wrap"_s, u"A command the terminal runs under (heaptrack, valgrind)."_s,
                                  u"command"_s);
    const QCommandLineOption kill(u"kill"_s, u"End the terminal with SIGKILL at the end, so that a heap profiler "
                                             u"reports everything it still holds as not freed."_s);
    parser.addOptions({forms, every, pause, seed, client, wrap, kill});
    parser.process(app);

    TSoakServer::TOptions options;
    // toInt gives 0 on bad text, so qMax keeps at least one form and one form per reading, and a
    // pause of at least 0. A bad seed becomes 0.
    options.Forms = qMax(1, parser.value(forms).toInt());
    options.SyncEvery = qMax(1, parser.value(every).toInt());
    options.PauseMs = qMax(0, parser.value(pause).toInt());
    options.Seed = parser.value(seed).toUInt();

    TSoakServer server(options);
    // Listens on the local host at a port the system chooses; the terminal is told that port
    // below.
    if (!server.Listen()) {
        Print(u"cannot listen on 127.0.0.1"_s);
        return 2;
    }

    // The folder and all its content are removed when scratch is destroyed at the end of main.
    QTemporaryDir scratch;
    const QDir folder(scratch.path());
    for (const QString& sub : {u"config"_s, u"runtime"_s, u"tmp"_s}) {
        folder.mkpath(sub);
    }
    // The runtime folder is limited to its owner.
    QFile::setPermissions(folder.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s)) {
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    }
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, folder.filePath(u"runtime"_s));
    environment.insert(u"TMPDIR"_s, folder.filePath(u"tmp"_s));

    // The wrapper command is split on spaces without quoting. Its first word becomes the program
    // started, and the terminal path follows as an argument; without --wrap the terminal path
    // itself is taken first.
    QStringList command = parser.value(wrap).split(u' ', Qt::SkipEmptyParts);
    command << parser.value(client) << u"-s"_s << u"127.0.0.1"_s << u"-p"_s << QString::number(server.Port()) << u"-w"_s
            << u"760"_s << u"-h"_s << u"560"_s;
    QProcess terminal;
    terminal.setProcessEnvironment(environment);
    terminal.setProcessChannelMode(QProcess::ForwardedChannels);
    terminal.start(command.takeFirst(), command);
    if (!terminal.waitForStarted()) {
        Print(u"cannot start the terminal: "_s + terminal.errorString());
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    double baseline = -1; // anonymous memory after the first thousand forms
    int exitCode = 0;
    Print(u"forms\trss_mb\tanon_mb\tseconds"_s);
    QObject::connect(&server, &TSoakServer::Synced, &app, [&](int aForms) {
        // The pid the terminal announced is preferred, because under a wrapper processId is the
        // wrapper's.
        const qint64 pid = server.TerminalPid() > 0 ? server.TerminalPid() : terminal.processId();
        const TMemory m = ReadMemory(pid);
        Print(u"%1\t%2\t%3\t%4"_s.arg(aForms)
                  .arg(m.RssMB, 0, 'f', 1)
                  .arg(m.AnonMB, 0, 'f', 1)
                  .arg(double(clock.elapsed()) / 1000, 0, 'f', 0));
        // The baseline is the first reading at or past form 1000: with --every 250 that is form
        // 1000, with 300 it is form 1200. The growth printed at the last form is RSS then minus
        // RSS at the baseline.
        if (aForms >= 1000 && baseline < 0) {
            baseline = m.RssMB;
        }
        if (aForms == options.Forms && baseline >= 0) {
            Print(u"growth after form 1000: %1 MB"_s.arg(m.RssMB - baseline, 0, 'f', 1));
        }
    });
    QObject::connect(&server, &TSoakServer::Finished, &app, [&] {
        // With --kill the terminal gets SIGKILL instead of an exit request, and the finished
        // handler then ends the run.
        if (parser.isSet(kill) && server.TerminalPid() > 0) {
            ::kill(pid_t(server.TerminalPid()), SIGKILL);
            return;
        }
        // Asks the terminal to exit and kills it if it is still running 30 seconds later.
        server.ExitClient();
        QTimer::singleShot(30000, &terminal, [&] { terminal.kill(); });
    });
    QObject::connect(&server, &TSoakServer::Disconnected, &app,
                     [&] { QTimer::singleShot(30000, &terminal, [&] { terminal.kill(); }); });
    QObject::connect(&terminal, &QProcess::finished, &app, [&](int aCode, QProcess::ExitStatus aStatus) {
        // With --kill any ending is expected. Otherwise a crash or a non-zero code gives exit code
        // 1, and a crash is printed as -1.
        if (!parser.isSet(kill) && (aStatus != QProcess::NormalExit || aCode != 0)) {
            Print(u"the terminal ended with %1"_s.arg(aStatus == QProcess::NormalExit ? aCode : -1));
            exitCode = 1;
        }
        // The run ends only when the terminal process ends.
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return exitCode;
}
