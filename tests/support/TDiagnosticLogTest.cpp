// The diagnostic log: file names, the entry format, switching, exclusive
// files and writers in several threads.

#include "support/TDiagnosticLog.h"

#include "common/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// A fixed start time and identifier; kID is what NewInstanceID gives for kTime with the number 7.
const QDateTime kTime(QDate(2024, 1, 31), QTime(8, 15, 0, 123));
const QString kID = u"ZR20240131081500123T7"_s;

// Settings with logging on, the given file template and all seven categories on, so each test
// switches off only what it tests.
TLogSettings AllOn(const QString& aTemplate)
{
    TLogSettings s;
    s.Logovat = true;
    s.LogFile = aTemplate;
    s.Kategorie.fill(true);
    return s;
}

QStringList Files(const QString& aFolder)
{
    // Only files are listed, sorted by name, so comparisons do not depend on directory order.
    return QDir(aFolder).entryList(QDir::Files, QDir::Name);
}

QString Read(const QString& aPath)
{
    QFile file(aPath);
    // A file that cannot be opened reads as a marker text, which then shows in the failure output.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<unreadable>"_s;
}

TEST(TDiagnosticLog, FileNamesPutTheSuffixBeforeTheExtensionOfTheFileOnly)
{
    const struct
    {
        QString Template;
        int Counter;
        QString Expected;
    } cases[] = {
        {u"C:\\Log\\term"_s, 0, u"C:\\Log\\term_20240131_ZR20240131081500123T7_00"_s},
        {u"C:\\Log.d\\term"_s, 0, u"C:\\Log.d\\term_20240131_ZR20240131081500123T7_00"_s},
        {u"C:\\Log\\term.log"_s, 3, u"C:\\Log\\term_20240131_ZR20240131081500123T7_03.log"_s},
        {u"/var/log/zr.d/term"_s, 0, u"/var/log/zr.d/term_20240131_ZR20240131081500123T7_00"_s},
        {u"/var/log/term.v2.log"_s, 12, u"/var/log/term.v2_20240131_ZR20240131081500123T7_12.log"_s},
        {u"D:term"_s, 0, u"D:term_20240131_ZR20240131081500123T7_00"_s},
        {u"logs.d/"_s, 0, u"logs.d/_20240131_ZR20240131081500123T7_00"_s},
        {u"term.log"_s, 123, u"term_20240131_ZR20240131081500123T7_123.log"_s},
    };
    // The suffix date_identifier_counter goes before the extension of the file-name part only; a
    // dot in a folder name is ignored. The counter has at least two digits, so 3 becomes 03 and
    // 123 stays 123.
    for (const auto& c : cases) {
        EXPECT_EQ(TDiagnosticLog::FileName(c.Template, kTime.date(), kID, c.Counter), c.Expected)
            << c.Template.toStdString();
    }
}

TEST(TDiagnosticLog, TheInstanceIdentifierNamesTheStartToTheMillisecondAndANumberUpTo999)
{
    EXPECT_EQ(TDiagnosticLog::NewInstanceID(kTime, 7), kID);
    EXPECT_EQ(TDiagnosticLog::NewInstanceID(QDateTime(QDate(2024, 12, 1), QTime(23, 5, 9, 4)), 999),
              u"ZR20241201230509004T999"_s);
    // Seventeen digits hold the date and the time to the millisecond; the number after T runs from
    // 0 to 999 with no leading zeros.
    const QRegularExpression form(u"^ZR\\d{17}T(0|[1-9]\\d{0,2})$"_s);
    for (int i = 0; i < 50; ++i) {
        const QString id = TDiagnosticLog::NewInstanceID();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
    }
}

TEST(TDiagnosticLog, AnEntryDumpsItsDataTwentyCodesToALineWithTheirRanges)
{
    const QString head = u"31.01.2024 08:15:00.123 ProcId:4711 MainThrID:100 CurrThrId:101"_s;
    // Character i of data45 has code 64 + i. Each code is written in decimal, padded to three
    // digits, and followed by a space.
    auto codes = [](int aFrom, int aTo) {
        QString line;
        for (int i = aFrom; i <= aTo; ++i) {
            line += QString::number(64 + i).rightJustified(3, u'0') + u' ';
        }
        return line;
    };
    QString data45;
    for (int i = 1; i <= 45; ++i) {
        data45 += QChar(char16_t(64 + i));
    }
    const struct
    {
        const char* Name;
        QString Context, Text, Data, Expected;
    } cases[] = {
        {"no data: the line and an empty one", QString(), u"Ping"_s, QString(), head + u"   Ping\r\n\r\n"_s},
        {"a context in brackets", u"T1"_s, u"DataForm #3"_s, QString(), head + u" [T1]   DataForm #3\r\n\r\n"_s},
        {"45 characters: two full lines with ranges and five codes", QString(), u"x"_s, data45,
         head + u"   x\r\n"_s + codes(1, 20) + u" :1..20\r\n"_s + codes(21, 40) + u" :21..40\r\n"_s + codes(41, 45) +
             u"\r\n\r\n"_s},
        {"40 characters end with their range and the empty line", QString(), u"x"_s, data45.left(40),
         head + u"   x\r\n"_s + codes(1, 20) + u" :1..20\r\n"_s + codes(21, 40) + u" :21..40\r\n\r\n"_s},
        {"codes of four digits and of one", QString(), u"x"_s, u"\u04D2\u0007"_s,
         head + u"   x\r\n1234 007 \r\n\r\n"_s},
    };
    for (const auto& c : cases) {
        // The process and thread identifiers are passed in, so the header matches head exactly.
        EXPECT_EQ(TDiagnosticLog::FormatEntry(kTime, 4711, 100, 101, c.Context, c.Text, c.Data), c.Expected) << c.Name;
    }
}

TEST(TDiagnosticLog, NothingIsWrittenUnlessLoggingTheCategoryAndAFileAreOn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"term.log"_s);
    const struct
    {
        const char* Name;
        TLogSettings Settings;
        int Kategorie;
    } cases[] = {
        {"logging off",
         [&] {
             TLogSettings s = AllOn(file);
             s.Logovat = false;
             return s;
         }(),
         lkSystem},
        {"every category off",
         [&] {
             TLogSettings s = AllOn(file);
             s.Kategorie.fill(false);
             return s;
         }(),
         lkSystem},
        {"the category off",
         [&] {
             TLogSettings s = AllOn(file);
             s.Kategorie[lkPing] = false;
             return s;
         }(),
         lkPing},
        {"a category above 6", AllOn(file), 7},
        {"a negative category", AllOn(file), -1},
        {"a blank template", AllOn(u"  \t "_s), lkSystem},
    };
    for (const auto& c : cases) {
        // The injected clock fixes the time, so the file name that would be written is known.
        TDiagnosticLog log(c.Settings, kID, [] { return kTime; });
        log.Write(u"text"_s, u"data"_s, c.Kategorie, u"T1"_s);
        EXPECT_FALSE(log.IsOn(c.Kategorie)) << c.Name;
        // Not even an empty file may appear when an entry is refused.
        EXPECT_EQ(Files(dir.path()), QStringList()) << c.Name;
    }
}

TEST(TDiagnosticLog, EntriesGoToOneFileThatStartsWithTheByteOrderMark)
{
    QTemporaryDir dir;
    TDiagnosticLog log(AllOn(dir.filePath(u"term.log"_s)), kID, [] { return kTime; });
    log.Write(u"Přihlášení"_s, QString(), lkZbytek, u"T1"_s);
    log.Write(u"druhý"_s, u"Ž"_s, lkSystem);
    // Template term.log with kTime, kID and counter 0.
    const QString name = u"term_20240131_ZR20240131081500123T7_00.log"_s;
    ASSERT_EQ(Files(dir.path()), QStringList{name});
    EXPECT_EQ(log.CurrentFileName(), dir.filePath(name));

    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count("\xEF\xBB\xBF"), 1) << "the mark only once, at the start";
    const QString text = QString::fromUtf8(bytes.mid(3));
    const QStringList entries = text.split(u"\r\n\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 2) << text.toStdString();
    EXPECT_TRUE(entries[0].endsWith(u" [T1]   Přihlášení"_s)) << entries[0].toStdString();
    // The data "Ž" dumps as its decimal code 381, on a line of its own after the text.
    EXPECT_TRUE(entries[1].endsWith(u"   druhý\r\n381 "_s)) << entries[1].toStdString();
}

TEST(TDiagnosticLog, AFileThatCannotBeCreatedLosesTheEntryQuietly)
{
    QTemporaryDir dir;
    // The folder does not exist. The log does not create it, so the entry is dropped without an
    // error.
    TDiagnosticLog log(AllOn(dir.filePath(u"missing/folder/term.log"_s)), kID, [] { return kTime; });
    log.Write(u"lost"_s, QString(), lkSystem);
    EXPECT_FALSE(QDir(dir.filePath(u"missing"_s)).exists());
    EXPECT_EQ(Files(dir.path()), QStringList());
}

#if !defined(Q_OS_WIN)
// Another writer holds the file open without sharing: the log takes the next
// free number, and stays with it.
TEST(TDiagnosticLog, TheCounterSkipsAFileAnotherWriterHolds)
{
    QTemporaryDir dir;
    TDiagnosticLog log(AllOn(dir.filePath(u"term.log"_s)), kID, [] { return kTime; });
    const QString first = TDiagnosticLog::FileName(dir.filePath(u"term.log"_s), kTime.date(), kID, 0);
    const QString second = TDiagnosticLog::FileName(dir.filePath(u"term.log"_s), kTime.date(), kID, 1);
    log.Write(u"one"_s, QString(), lkSystem);

    const int held = ::open(QFile::encodeName(first).constData(), O_RDWR);
    ASSERT_GE(held, 0);
    // An exclusive non-blocking lock on the first file stands for another writer holding it, so
    // the next write must move on to counter 1.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    log.Write(u"two"_s, QString(), lkSystem);
    ::close(held);
    // After the lock is released, writing still stays on the second file, because the counter only
    // moves forward.
    log.Write(u"three"_s, QString(), lkSystem);

    EXPECT_EQ(Files(dir.path()).size(), 2);
    EXPECT_TRUE(Read(first).contains(u"one"_s));
    EXPECT_FALSE(Read(first).contains(u"two"_s));
    EXPECT_TRUE(Read(second).contains(u"two"_s));
    EXPECT_TRUE(Read(second).contains(u"three"_s)) << "the counter never goes back";
    EXPECT_EQ(log.CurrentFileName(), second);
}
#endif

// A new day starts a new file under the same counter.
TEST(TDiagnosticLog, ANewDayStartsANewFile)
{
    QTemporaryDir dir;
    // now is captured by reference, so moving it a day changes the time the log sees on its next
    // write.
    QDateTime now = kTime;
    TDiagnosticLog log(AllOn(dir.filePath(u"term"_s)), kID, [&] { return now; });
    log.Write(u"one"_s, QString(), lkSystem);
    now = now.addDays(1);
    log.Write(u"two"_s, QString(), lkSystem);
    // A template without an extension gives names that end with the counter.
    EXPECT_EQ(Files(dir.path()),
              QStringList({u"term_20240131_"_s + kID + u"_00"_s, u"term_20240201_"_s + kID + u"_00"_s}));
}

class TWriter : public QThread
{
public:
    TWriter(TDiagnosticLog& aLog, QString aName) : FLog(aLog), FName(std::move(aName)) {}

    void run() override
    {
        for (int i = 0; i < 1000; ++i) {
            // Data long enough for entries of several lines.
            FLog.Write(u"%1 %2"_s.arg(FName).arg(i), FName.repeated(9), lkPrichoziData, FName);
        }
    }

private:
    TDiagnosticLog& FLog;
    QString FName;
};

TEST(TDiagnosticLog, WritersInTwoThreadsNeverInterleaveTheirEntries)
{
    QTemporaryDir dir;
    // With no clock or identifier given, the log uses the current time and a fresh identifier.
    TDiagnosticLog log(AllOn(dir.filePath(u"term.log"_s)));
    TWriter a(log, u"alfa"_s);
    TWriter b(log, u"beta"_s);
    a.start();
    b.start();
    ASSERT_TRUE(a.wait(60000));
    ASSERT_TRUE(b.wait(60000));

    const QStringList files = Files(dir.path());
    ASSERT_EQ(files.size(), 1);
    QFile file(dir.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    const QStringList entries = text.split(u"\r\n\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 2000);
    // Captures 1 and 2 are the main and current thread identifiers, 3 is the bracketed context, 4
    // the writer's name and 5 its running number.
    const QRegularExpression form(
        u"^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ProcId:\\d+ MainThrID:(\\d+) CurrThrId:(\\d+) "
        "\\[(alfa|beta)\\]   (alfa|beta) (\\d+)\r\n((\\d{3} ){20} :1\\.\\.20\r\n(\\d{3} ){16})$"_s);
    QMap<QString, int> next{{u"alfa"_s, 0}, {u"beta"_s, 0}};
    QSet<QString> threads;
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = form.match(entry);
        ASSERT_TRUE(m.hasMatch()) << entry.toStdString();
        ASSERT_EQ(m.captured(3), m.captured(4));
        // Each writer's entries in its own order, none lost or doubled.
        ASSERT_EQ(m.captured(5).toInt(), next[m.captured(4)]++) << entry.toStdString();
        EXPECT_NE(m.captured(1), m.captured(2)) << "written outside the main thread";
        threads.insert(m.captured(2));
    }
    // Entries come from exactly two distinct current threads, one per writer.
    EXPECT_EQ(threads.size(), 2);
}

TEST(TLogSettings, ValuesAreDecimalTextAnyNonZeroNumberMeaningOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"store.conf"_s);
    {
        // The block closes the store, which writes it to the file, before it is read back.
        QSettings store(path, QSettings::IniFormat);
        store.beginGroup(u"Logovani"_s);
        store.setValue(u"Logovat"_s, u"1"_s);
        store.setValue(u"LogFile"_s, u"/var/log/zr/term.log"_s);
        store.setValue(u"PrichoziData"_s, u"0"_s);
        store.setValue(u"PrichoziMsg"_s, u"2"_s);
        store.setValue(u"OdchoziData"_s, u"ano"_s);
        store.setValue(u"OdchoziMsg"_s, u"-1"_s);
        // In the order written, "2", "-1" and " 1 " count as on; "0", "ano" and the two missing
        // keys count as off. This gives the expected array below.
        store.setValue(u"Ping"_s, u" 1 "_s);
        // System and Zbytek are missing.
        store.setValue(u"KontrolaPrekladu"_s, u"1"_s);
    }
    QSettings store(path, QSettings::IniFormat);
    const TLogSettings s = TLogSettings::Read(store);
    EXPECT_TRUE(s.Logovat);
    EXPECT_EQ(s.LogFile, u"/var/log/zr/term.log"_s);
    const std::array<bool, 7> expected{false, true, false, true, true, false, false};
    EXPECT_EQ(s.Kategorie, expected);
    EXPECT_TRUE(s.KontrolaPrekladu);

    // A store file that does not exist reads as all defaults: off, an empty template and every
    // category off.
    QSettings empty(dir.filePath(u"none.conf"_s), QSettings::IniFormat);
    const TLogSettings none = TLogSettings::Read(empty);
    EXPECT_FALSE(none.Logovat);
    EXPECT_TRUE(none.LogFile.isEmpty());
    EXPECT_EQ(none.Kategorie, (std::array<bool, 7>{}));
    EXPECT_FALSE(none.KontrolaPrekladu);
}

#if !defined(Q_OS_WIN)
TEST(TLogSettings, TheMachineStoreIsTheSystemWideSettingsOfTheServer)
{
    QTemporaryDir dir;
    // The system-scope settings path is moved to the temporary folder, so ReadMachineStore reads
    // the file written below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path());
    QDir(dir.path()).mkpath(u"Borvek"_s);
    QFile conf(dir.filePath(u"Borvek/ZODozuzo.conf"_s));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Logovani]\nLogovat=1\nLogFile=/tmp/zr.log\nSystem=1\nKontrolaPrekladu=0\n");
    conf.close();

    const TLogSettings s = TLogSettings::ReadMachineStore();
    EXPECT_TRUE(s.Logovat);
    EXPECT_EQ(s.LogFile, u"/tmp/zr.log"_s);
    EXPECT_TRUE(s.IsOn(lkSystem));
    EXPECT_FALSE(s.IsOn(lkPing));
    // The reported location must begin with the path of the file written here.
    EXPECT_TRUE(TLogSettings::MachineStoreLocation().startsWith(dir.filePath(u"Borvek/ZODozuzo.conf"_s)));
}
#endif

} // namespace
