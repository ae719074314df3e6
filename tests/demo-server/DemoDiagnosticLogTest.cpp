// The demo server's message traffic in the diagnostic log, by category, as
// an administrator switches it on.

#include "DemoServerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// One log entry: the context and text of its head line, and its data lines decoded back to
// characters.
struct TEntry
{
    QString Context; // without the brackets
    QString Text;
    QString Data; // the dumped codes read back
};

// The entries of every log file ("demo_...") in the folder.
QList<TEntry> ReadLog(const QString& aFolder)
{
    // Head line: date, time with milliseconds, process and thread ids, an optional "[context]",
    // then three spaces and the text; capture 1 is the context, capture 2 the text.
    static const QRegularExpression head(
        u"^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ProcId:\\d+ MainThrID:\\d+ CurrThrId:\\d+"
        "(?: \\[([^\\]]*)\\])?   (.*)$"_s);
    QList<TEntry> entries;
    for (const QString& name : QDir(aFolder).entryList({u"demo_*"_s}, QDir::Files, QDir::Name)) {
        QFile file(aFolder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        // Each file must begin with the UTF-8 byte order mark, which mid(3) strips below.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
        // Entries are separated by an empty CRLF line; each entry's first line is the head, and
        // any further lines are its data dump.
        for (const QString& block : QString::fromUtf8(bytes.mid(3)).split(u"\r\n\r\n"_s, Qt::SkipEmptyParts)) {
            QStringList lines = block.split(u"\r\n"_s);
            const QRegularExpressionMatch m = head.match(lines.takeFirst());
            EXPECT_TRUE(m.hasMatch()) << block.toStdString();
            TEntry entry{m.captured(1), m.captured(2), QString()};
            for (QString line : std::as_const(lines)) {
                // Drops the trailing " :N..M" suffix so only codes remain on the line.
                line.remove(QRegularExpression(u" :\\d+\\.\\.\\d+$"_s));
                for (const QString& code : line.split(u' ', Qt::SkipEmptyParts)) {
                    // Each space-separated number is one UTF-16 code; e.g. "68 97" reads back as
                    // "Da".
                    entry.Data += QChar(char16_t(code.toInt()));
                }
            }
            entries << entry;
        }
    }
    return entries;
}

// An empty prefix matches anything, including an entry with no context.
bool Has(const QList<TEntry>& aEntries, const QString& aContextStart, const QString& aTextStart)
{
    return std::any_of(aEntries.begin(), aEntries.end(), [&](const TEntry& e) {
        return e.Context.startsWith(aContextStart) && e.Text.startsWith(aTextStart);
    });
}

class DemoDiagnosticLog : public DemoServerFixture
{
protected:
    // Logging goes to demo.log in the temporary folder; the listed categories are switched on and
    // the others are left as they were.
    void SwitchOn(std::initializer_list<TLogKategorie> aKategorie)
    {
        FOptions.Log.Logovat = true;
        FOptions.Log.LogFile = FLogs.filePath(u"demo.log"_s);
        for (const TLogKategorie k : aKategorie) {
            FOptions.Log.Kategorie[k] = true;
        }
    }

    // A terminal pings, logs in with a password and leaves.
    void Traffic()
    {
        auto terminal = NewTerminal();
        terminal->SendRaw(mtPing, QString());
        SetEdit(*terminal, DemoIds::Login::kHeslo, u"tajne"_s);
        LogIn(*terminal, u"Novák"_s);
        terminal->Disconnect();
        // The server logs the disconnect after the terminal has gone, so the files are read only
        // once that line is there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Logged(u"T1 disconnected"_s); }, TTestTerminal::kWaitMs));
    }

    QTemporaryDir FLogs;
};

TEST_F(DemoDiagnosticLog, EveryCategoryOnGivesTheWholeConversation)
{
    SwitchOn({lkPrichoziData, lkPrichoziMsg, lkOdchoziData, lkOdchoziMsg, lkPing, lkSystem, lkZbytek});
    Traffic();
    const QList<TEntry> log = ReadLog(FLogs.path());
    // Each pair is a context prefix and a text prefix; an empty context matches an entry with any
    // context or none.
    const struct
    {
        QString Context, Text;
    } expected[] = {
        {QString(), u"listening on 127.0.0.1:"_s},
        {u"127.0.0.1:"_s, u"connection from 127.0.0.1:"_s},
        {u"127.0.0.1:"_s, u"in StartClient"_s},
        {u"T1"_s, u"out InitClient"_s},
        {u"T1"_s, u"out DefForm #1: form 100"_s},
        {u"T1"_s, u"ping received"_s},
        {u"T1"_s, u"in DataForm #1: form 100 exit 60001/0 focus"_s},
        {u"T1"_s, u"T1 login: Novák"_s},
        {u"T1"_s, u"out DefForm #2: form 200"_s},
        {u"T1"_s, u"T1 disconnected"_s},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(Has(log, e.Context, e.Text)) << e.Text.toStdString();
    }
    // The answer's data, dumped: the name is there, the password is not.
    const auto answer = std::find_if(log.begin(), log.end(), [](const TEntry& e) {
        return e.Text.startsWith(u"in DataForm #1"_s) && !e.Data.isEmpty();
    });
    ASSERT_NE(answer, log.end());
    // answer is the first "in DataForm #1" entry that carries dumped data.
    EXPECT_TRUE(answer->Data.contains(u"[DataForm]"_s));
    EXPECT_TRUE(answer->Data.contains(u"Data=Novák"_s));
    // The password field is dumped masked, and neither the text nor the data of any entry holds
    // the typed password.
    EXPECT_TRUE(answer->Data.contains(u"Data=***"_s));
    for (const TEntry& e : log) {
        EXPECT_FALSE(e.Data.contains(u"tajne"_s) || e.Text.contains(u"tajne"_s)) << e.Text.toStdString();
    }
    // The forms went out whole.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const TEntry& e) {
        return e.Text.startsWith(u"out DefForm #2"_s) && e.Data.contains(u"[DefForm]"_s);
    }));
}

TEST_F(DemoDiagnosticLog, OnlyTheCategoriesSwitchedOnAreWritten)
{
    SwitchOn({lkSystem});
    Traffic();
    const QList<TEntry> log = ReadLog(FLogs.path());
    ASSERT_FALSE(log.isEmpty());
    // With only the system category on, each entry is a listening, connection or disconnect line,
    // and none carries data.
    for (const TEntry& e : log) {
        EXPECT_TRUE(e.Text.startsWith(u"listening"_s) || e.Text.startsWith(u"connection from"_s) ||
                    e.Text.contains(u"disconnected"_s))
            << e.Text.toStdString();
        EXPECT_TRUE(e.Data.isEmpty());
    }
}

TEST_F(DemoDiagnosticLog, WithLoggingOffNoFileIsMade)
{
    SwitchOn({lkPrichoziData, lkPrichoziMsg, lkOdchoziData, lkOdchoziMsg, lkPing, lkSystem, lkZbytek});
    // Every category is on but Logovat is off, so the folder must stay empty.
    FOptions.Log.Logovat = false;
    Traffic();
    EXPECT_EQ(QDir(FLogs.path()).entryList(QDir::Files), QStringList());
}

// The program takes the settings from a file as an administrator writes them
// (the README's example), says where the log goes, and writes it.
TEST_F(DemoDiagnosticLog, TheProgramReadsItsSettingsAndSaysWhereTheLogGoes)
{
    const QString settings = FLogs.filePath(u"Logovani.conf"_s);
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only PrichoziMsg and System are switched on in the settings file.
        file.write("[Logovani]\nLogovat=1\nLogFile=" + FLogs.filePath(u"demo.log"_s).toUtf8() +
                   "\nPrichoziMsg=1\nSystem=1\n");
    }
    QProcess program;
    program.setProgram(QStringLiteral(VIRODI_DEMO_SERVER_EXE));
    program.setArguments({u"--port"_s, u"0"_s, u"--work-dir"_s, FDir.path(), u"--log-settings"_s, settings});
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    QString out;
    // The listening port is read later from this same collected output.
    ASSERT_TRUE(WaitForOutput(program, out, u"diagnostic log"_s)) << out.toStdString();
    const QRegularExpression listening(u"listening on 127\\.0\\.0\\.1:(\\d+)"_s);
    // The program names the categories that are on and the log path, which starts with "demo_"
    // beside the configured demo.log.
    EXPECT_TRUE(out.contains(u"diagnostic log (PrichoziMsg, System) to "_s + FLogs.filePath(u"demo_"_s)))
        << out.toStdString();

    // Port 0 let the program choose, so the number comes from its "listening on" line.
    TTestTerminal terminal(quint16(listening.match(out).captured(1).toUInt()));
    ASSERT_TRUE(terminal.Connect());
    terminal.SendStartClient();
    ASSERT_TRUE(terminal.Next());
    ASSERT_TRUE(terminal.NextForm());
    LogIn(terminal, u"Novák"_s);
    // Ending the program must still log its closing and the terminal's disconnect.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(TTestTerminal::kWaitMs));

    const QList<TEntry> log = ReadLog(FLogs.path());
    EXPECT_TRUE(Has(log, u"T1"_s, u"in DataForm #1: form 100"_s));
    EXPECT_TRUE(Has(log, QString(), u"closing"_s));
    EXPECT_TRUE(Has(log, u"T1"_s, u"T1 disconnected"_s));
    // Outgoing messages were not switched on, so no "out" entry of T1 may appear.
    EXPECT_FALSE(Has(log, u"T1"_s, u"out "_s));

    // Settings that are not there are no settings.
    QProcess wrong;
    wrong.start(QStringLiteral(VIRODI_DEMO_SERVER_EXE),
                {u"--port"_s, u"0"_s, u"--log-settings"_s, FLogs.filePath(u"none.conf"_s)});
    ASSERT_TRUE(wrong.waitForFinished(TTestTerminal::kWaitMs));
    // A settings path that does not exist makes the program exit with code 2.
    EXPECT_EQ(wrong.exitCode(), 2);
}

} // namespace
