/*
 * Checks TStrIniFile, an INI document held in memory as sections of raw lines. Text enters through
 * the constructor, SetString or LoadFromFile, all of which parse it and clear the change flag. The
 * Write methods, WriteSectionValues, EraseSection, EraseSections, DeleteKey and Clear set the
 * flag. GetString writes each section back as its header, its lines and a blank line, every line
 * ending in CR LF. Values are escaped on writing and unescaped on reading, names match by Unicode
 * upper case, and lookups stop at the first matching section and key.
 */
#include "net/TStrIniFile.h"

#include "common/QtPrinters.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Ends every line with CR LF, the last one included, the form GetString writes.
QString Lines(const QStringList& lines)
{
    QString s;
    for (const QString& l : lines) {
        s += l + u"\r\n"_s;
    }
    return s;
}

// Gives a section's stored lines with their escapes, joined by '|' so that a whole section
// compares as one string.
QString Stored(const TStrIniFile& ini, const QString& section)
{
    QStringList lines;
    ini.ReadSectionValues(section, lines);
    return lines.join(u'|');
}

} // namespace

// What parsing keeps, as GetString writes it back.
TEST(TStrIniFile, ParsesAndWritesBack)
{
    // Names and headers are trimmed but values keep their blanks. A lone CR, and CR CR LF, each
    // end one line. A bare LF inside a line is stored as blank, backslash, n, so the text stays on
    // one line.
    struct Case
    {
        const char* what;
        QString text;
        QString written;
    };
    const Case cases[] = {
        {"empty text", u""_s, u""_s},
        {"header only", u"[Hlavicka]\r\nInstanceName=A\r\n"_s, u"[Hlavicka]\r\nInstanceName=A\r\n\r\n"_s},
        {"text before the first header is dropped", u"x=1\r\nfree\r\n[A]\r\nk=v"_s, u"[A]\r\nk=v\r\n\r\n"_s},
        {"an empty section is kept", u"[A]\r\n[B]\r\nk=v\r\n"_s, u"[A]\r\n\r\n[B]\r\nk=v\r\n\r\n"_s},
        {"duplicate sections are both kept", u"[A]\r\nk=1\r\n[a]\r\nk=2\r\n"_s,
         u"[A]\r\nk=1\r\n\r\n[a]\r\nk=2\r\n\r\n"_s},
        {"header and name trimmed, value kept", u" \t[ Objekt1 ]\t\r\n  Sirka = 10 \r\n"_s,
         u"[Objekt1]\r\nSirka= 10 \r\n\r\n"_s},
        {"comments and blank lines dropped", u"[A]\r\n; note\r\n  ;x=1\r\n\r\n \t \r\nk=v\r\n"_s,
         u"[A]\r\nk=v\r\n\r\n"_s},
        {"free lines kept trimmed", u"[A]\r\n  free text \t\r\n"_s, u"[A]\r\nfree text\r\n\r\n"_s},
        {"empty name", u"[A]\r\n = x\r\n"_s, u"[A]\r\n= x\r\n\r\n"_s},
        {"brackets with = inside make a header", u"[a=b]\r\n"_s, u"[a=b]\r\n\r\n"_s},
        {"an empty header name", u"[ ]\r\nk=v\r\n"_s, u"[]\r\nk=v\r\n\r\n"_s},
        {"half a bracket is a free line", u"[A]\r\n[B\r\n]\r\n"_s, u"[A]\r\n[B\r\n]\r\n\r\n"_s},
        {"CR alone and CR CR LF end lines", u"[A]\ra=1\r\rb=2\r\r\nc=3"_s, u"[A]\r\na=1\r\nb=2\r\nc=3\r\n\r\n"_s},
        {"a bare line feed joins two lines", u"[A]\r\na=1\nb=2\r\n"_s, u"[A]\r\na=1 \\nb=2\r\n\r\n"_s},
        {"a bare line feed alone is kept escaped", u"[A]\r\n\n\r\n"_s, u"[A]\r\n\\n\r\n\r\n"_s},
        {"blanks before = with a bare line feed", u"[A]\r\n x \t= 1\n2\r\n"_s, u"[A]\r\nx= 1 \\n2\r\n\r\n"_s},
        {"NUL ends the text", u"[A]\r\nk=v\0w\r\n[B]\r\n"_s, u"[A]\r\nk=v\r\n\r\n"_s},
    };
    // Parsing never sets the change flag, and parsing GetString's output again must give the same
    // text, so the written form is stable.
    for (const Case& c : cases) {
        const TStrIniFile ini(c.text);
        EXPECT_EQ(ini.GetString(), c.written) << c.what;
        EXPECT_FALSE(ini.BylaZmenaDat()) << c.what;
        const TStrIniFile again(ini.GetString());
        EXPECT_EQ(again.GetString(), c.written) << c.what << " (parsed again)";
    }
}

// The stored text after "=" and what ReadString makes of it.
TEST(TStrIniFile, ReadsValuesUnescaped)
{
    // Blank, backslash, n reads as CR LF, and two backslashes read as one. A backslash and n with
    // no blank before them stay as they are, and so does a lone backslash, so "a \n \n" gives two
    // CR LFs while "\n" alone reads unchanged.
    struct Case
    {
        QString stored;
        QString read;
    };
    const Case cases[] = {
        {u" 10 "_s, u" 10 "_s},         {u"a \\nb"_s, u"a\r\nb"_s},
        {u"\\\\n"_s, u"\\n"_s},   // backslash, backslash, n reads back as backslash, n
        {u" \\\\n"_s, u" \\n"_s}, // the blank belongs to no line break here
        {u"x \\n\\\\"_s, u"x\r\n\\"_s}, {u"\\"_s, u"\\"_s},
        {u"\\\\\\"_s, u"\\\\"_s},       {u"a \\n \\n"_s, u"a\r\n\r\n"_s},
        {u"\\n"_s, u"\\n"_s},           {u"a=b=c"_s, u"a=b=c"_s},
    };
    for (const Case& c : cases) {
        // ReadString and the static UnescapeValue must agree on every stored form.
        const TStrIniFile ini(u"[S]\r\nK="_s + c.stored + u"\r\n"_s);
        EXPECT_EQ(ini.ReadString(u"S"_s, u"K"_s, u"def"_s), c.read) << c.stored.toStdString();
        EXPECT_EQ(TStrIniFile::UnescapeValue(c.stored), c.read) << c.stored.toStdString();
    }
}

// A written value, the line stored for it, and what reads back from the same
// instance and after the text went through GetString and SetString.
TEST(TStrIniFile, WrittenValuesRoundTrip)
{
    // Lone surrogates, alone and in reversed order, must pass through storing and parsing
    // unchanged.
    const QString loneHigh(QChar(0xD800));
    const QString loneLow(QChar(0xDFFF));
    const QString scrambled = loneHigh + u"x"_s + loneLow;
    struct Case
    {
        QString value;
        QString stored;
        QString read;
        QString reparsed;
    };
    // CR LF and a lone CR are both stored as blank, backslash, n and read back as CR LF, and
    // backslashes are doubled. A bare LF is stored raw, so the same instance reads it back as LF.
    // Parsing the text again turns that LF into the joining escape, and it then reads as CR LF.
    const Case cases[] = {
        {u""_s, u"K="_s, u""_s, u""_s},
        {u"a\r\nb"_s, u"K=a \\nb"_s, u"a\r\nb"_s, u"a\r\nb"_s},
        {u"a\rb"_s, u"K=a \\nb"_s, u"a\r\nb"_s, u"a\r\nb"_s},
        {u"a\nb"_s, u"K=a\nb"_s, u"a\nb"_s, u"a\r\nb"_s}, // a bare line feed, CR LF once reparsed
        {u"\\n"_s, u"K=\\\\n"_s, u"\\n"_s, u"\\n"_s},
        {u"C:\\data\\"_s, u"K=C:\\\\data\\\\"_s, u"C:\\data\\"_s, u"C:\\data\\"_s},
        {u"x \\n"_s, u"K=x \\\\n"_s, u"x \\n"_s, u"x \\n"_s},
        {u"  blanks  "_s, u"K=  blanks  "_s, u"  blanks  "_s, u"  blanks  "_s},
        {u"Šířka \U0001F600"_s, u"K=Šířka \U0001F600"_s, u"Šířka \U0001F600"_s, u"Šířka \U0001F600"_s},
        {scrambled, u"K="_s + scrambled, scrambled, scrambled},
    };
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(u"S"_s, u"K"_s, c.value);
        EXPECT_EQ(Stored(ini, u"S"_s), c.stored);
        EXPECT_EQ(ini.ReadString(u"S"_s, u"K"_s, u"def"_s), c.read);
        const TStrIniFile copy(ini.GetString());
        EXPECT_EQ(copy.ReadString(u"S"_s, u"K"_s, u"def"_s), c.reparsed) << c.value.toStdString();
    }
}

TEST(TStrIniFile, NamesMatchByUnicodeUpperCase)
{
    // Deseret letters lie outside the 16-bit range, so matching must upper-case whole code points,
    // not single code units.
    const QString deseretLower = u"\U00010428"_s; // its upper case is U+10400
    const QString deseretUpper = u"\U00010400"_s;
    // A lone surrogate has no case and must match only itself.
    const QString lone(QChar(0xDC00));
    struct Case
    {
        QString stored;
        QString asked;
        bool found;
    };
    const Case cases[] = {
        {u"Sirka"_s, u"SIRKA"_s, true},
        {u"Šířka"_s, u"ŠÍŘKA"_s, true},
        {u"ŠÍŘKA"_s, u"šířka"_s, true},
        {u"Žluťoučký kůň"_s, u"ŽLUŤOUČKÝ KŮŇ"_s, true},
        {u"Straße"_s, u"STRASSE"_s, false}, // one character to one character only
        {u"Sirka"_s, u"Sirka "_s, false},   // blanks count
        {u"Sirka"_s, u"Širka"_s, false},
        {deseretLower, deseretUpper, true},
        {u"x"_s + lone, u"X"_s + lone, true},
        {u"x"_s + lone, u"X"_s + QChar(0xDC01), false},
        {u"Objekt12345678"_s, u"OBJEKT12345678"_s, true},
        {u"Objekt12345678"_s, u"OBJEKT12345679"_s, false},
    };
    // Section and key both take the stored name, and reads, ValueExists and SectionExists use the
    // asked one, so all three lookups must agree on each pair.
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(c.stored, c.stored, u"v"_s);
        EXPECT_EQ(ini.ReadString(c.asked, c.asked, u"-"_s) == u"v"_s, c.found) << c.asked.toStdString();
        EXPECT_EQ(ini.ValueExists(c.stored, c.asked), c.found) << c.asked.toStdString();
        EXPECT_EQ(ini.SectionExists(c.asked), c.found) << c.asked.toStdString();
    }
}

TEST(TStrIniFile, LookupsFindTheFirstDuplicate)
{
    // Two Sirka keys differ only in case, and so do the two section headers.
    TStrIniFile ini(Lines({u"[Objekt1]"_s, u"Sirka=10"_s, u"sirka=20"_s, u"[OBJEKT1]"_s, u"Vyska=5"_s}));
    // The first match wins for both: Sirka gives 10, and Vyska, which sits in the second section,
    // is not found through the first.
    EXPECT_EQ(ini.ReadInteger(u"objekt1"_s, u"SIRKA"_s, -1), 10);
    EXPECT_EQ(ini.ReadInteger(u"Objekt1"_s, u"Vyska"_s, -1), -1);

    // Writing replaces the first matching line and stores the key under the name given now, so
    // "Sirka=10" becomes "SIRKA=11".
    ini.WriteString(u"OBJEKT1"_s, u"SIRKA"_s, u"11"_s);
    EXPECT_EQ(Stored(ini, u"Objekt1"_s), u"SIRKA=11|sirka=20"_s);

    // Removing the first of two makes the second one found.
    ini.DeleteKey(u"Objekt1"_s, u"Sirka"_s);
    EXPECT_EQ(ini.ReadInteger(u"Objekt1"_s, u"Sirka"_s, -1), 20);
    // EraseSection removes only the first matching section, which lets the second one answer.
    ini.EraseSection(u"Objekt1"_s);
    EXPECT_EQ(ini.ReadInteger(u"Objekt1"_s, u"Vyska"_s, -1), 5);
    EXPECT_EQ(ini.GetString(), u"[OBJEKT1]\r\nVyska=5\r\n\r\n"_s);
}

TEST(TStrIniFile, IntegersAndBooleans)
{
    struct Case
    {
        QString value;
        int integer;
        qint64 int64;
        bool boolean; // default false
    };
    const Case cases[] = {
        {u"10"_s, 10, 10, true},
        {u"  -10"_s, -10, -10, true},
        {u"+7"_s, 7, 7, true},
        {u"10 "_s, -7, -7, false},
        {u""_s, -7, -7, false},
        {u"0"_s, 0, 0, false},
        {u"2"_s, 2, 2, true},
        {u"True"_s, -7, -7, false},
        {u"$1F"_s, 31, 31, true},
        {u"-$10"_s, -16, -16, true},
        {u"0x1f"_s, 31, 31, true},
        {u"0X10"_s, 16, 16, true},
        {u"0x"_s, -7, -7, false},
        {u" 0x10"_s, -7, -7, false}, // "0x" counts only at the very start
        {u"-0x10"_s, -7, -7, false},
        {u"$FFFFFFFF"_s, -1, 0xFFFFFFFFLL, true},
        {u"$000000001"_s, 1, 1, true},
        {u"$100000000"_s, -7, 0x100000000LL, false}, // Booleans are read as 32-bit integers
        {u"2147483647"_s, 2147483647, 2147483647, true},
        {u"2147483648"_s, -7, 2147483648LL, false},
        {u"-2147483648"_s, INT_MIN, -2147483648LL, true},
        {u"9223372036854775807"_s, -7, 9223372036854775807LL, false},
        {u"9223372036854775808"_s, -7, -7, false},
        {u"$FFFFFFFFFFFFFFFF"_s, -7, -1, false},
        {u"1e3"_s, -7, -7, false},
    };
    // Leading blanks and a sign are accepted, a trailing blank is not, and "$" hex takes a sign
    // while "0x" hex does not. ReadInteger wraps 32-bit hex, so $FFFFFFFF gives -1 where ReadInt64
    // gives 4294967295. Decimal text outside the signed range, and hex wider than the type, give
    // the default. ReadBool reads a 32-bit integer: nonzero is true, 0 is false, and any other
    // text gives the default.
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(u"S"_s, u"K"_s, c.value);
        EXPECT_EQ(ini.ReadInteger(u"S"_s, u"K"_s, -7), c.integer) << c.value.toStdString();
        EXPECT_EQ(ini.ReadInt64(u"S"_s, u"K"_s, -7), c.int64) << c.value.toStdString();
        EXPECT_EQ(ini.ReadBool(u"S"_s, u"K"_s, false), c.boolean) << c.value.toStdString();
    }
    TStrIniFile ini;
    // A missing key gives the default, true here.
    EXPECT_TRUE(ini.ReadBool(u"S"_s, u"missing"_s, true));
    ini.WriteBool(u"S"_s, u"B"_s, true);
    ini.WriteInteger(u"S"_s, u"I"_s, -5);
    ini.WriteInt64(u"S"_s, u"L"_s, -9223372036854775807LL - 1);
    // Booleans are written as 1, and the smallest 64-bit value survives writing.
    EXPECT_EQ(Stored(ini, u"S"_s), u"B=1|I=-5|L=-9223372036854775808"_s);
}

TEST(TStrIniFile, Floats)
{
    struct Case
    {
        QString value;
        double read; // default 99
    };
    const Case cases[] = {
        {u"1,5"_s, 1.5},  {u" 1.5 "_s, 1.5}, {u"1.5\r\n"_s, 1.5}, {u"-2,25E-1"_s, -0.225},
        {u"1e3"_s, 1000}, {u".5"_s, 0.5},    {u"5."_s, 5},        {u"1,5.0"_s, 99},
        {u""_s, 99},      {u"   "_s, 99},    {u"inf"_s, 99},      {u"nan"_s, 99},
        {u"0x1p3"_s, 99}, {u"1e400"_s, 99},  {u"1 000"_s, 99},    {u"1e"_s, 99},
    };
    // Either a comma or a dot works as the decimal mark, and blanks and line ends around the
    // number are ignored. Mixed marks, inf, nan, hex floats, doubles that overflow, inner blanks
    // and a bare exponent all give the default.
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(u"S"_s, u"F"_s, c.value);
        EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S"_s, u"F"_s, 99), c.read) << c.value.toStdString();
    }
    TStrIniFile ini;
    // WriteFloat uses a dot, which ReadFloat reads back.
    ini.WriteFloat(u"S"_s, u"F"_s, 1234.5);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"F"_s, QString()), u"1234.5"_s);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(u"S"_s, u"F"_s, 0), 1234.5);
}

TEST(TStrIniFile, DateTimes)
{
    // Gives the day count that a reader should return for a calendar time.
    const auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return DateTimeUtil::FromQDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)));
    };
    // A default with a fraction, so that the date and time parts of a failed read can be told
    // apart.
    const double def = -12345.25;
    struct Case
    {
        QString value;
        double dateTime;
    };
    const Case cases[] = {
        {u"20261212"_s, at(2026, 12, 12)},
        {u"20261212 13:45:07"_s, at(2026, 12, 12, 13, 45, 7)},
        {u"20261212T13:45:07.123"_s, at(2026, 12, 12, 13, 45, 7, 123)},
        {u"12:30:00"_s, 0.5 + 30.0 / 1440}, // a time alone lies on the zero date
        {u"18991229 12:00:00"_s, -1.5},     // before the zero date the time still counts forward
        {u"00011212"_s, at(1, 12, 12)},
        {u"   11212"_s, at(1, 12, 12)},  // each field is read as an integer
        {u"20261212 13:45:07.1"_s, def}, // 19 characters
        {u"2026121213:45:07"_s, def},
        {u"20260230"_s, def},
        {u"00001212"_s, def},
        {u"40001212"_s, def},
        {u"20261312"_s, def},
        {u"20261200"_s, def},
        {u"20261212 24:00:00"_s, def},
        {u"20261212 23:60:00"_s, def},
        {u"12:30:99"_s, def},
        {u"2026121x"_s, def},
        {u""_s, def},
    };
    // Accepted forms are a date alone, a date and time joined by a blank or T with optional
    // milliseconds, and a time alone. Each field must be a real calendar value, so day 30 of
    // February, month 13, day 0, years 0 and 4000, hour 24 and minute 60 all fail. For example,
    // 12:30:00 is 0.5 + 30/1440, about 0.5208 of a day.
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(u"S"_s, u"D"_s, c.value);
        EXPECT_DOUBLE_EQ(ini.ReadDateTime(u"S"_s, u"D"_s, def), c.dateTime) << c.value.toStdString();
        // ReadDate keeps the whole days and ReadTime the remainder, and a default is split the
        // same way: -12345.25 gives -12345 and -0.25, and -1.5 gives -1 and -0.5.
        EXPECT_DOUBLE_EQ(ini.ReadDate(u"S"_s, u"D"_s, def), std::trunc(c.dateTime)) << c.value.toStdString();
        EXPECT_DOUBLE_EQ(ini.ReadTime(u"S"_s, u"D"_s, def), c.dateTime - std::trunc(c.dateTime))
            << c.value.toStdString();
    }

    TStrIniFile ini;
    const double when = at(2026, 3, 4, 5, 6, 7);
    ini.WriteDate(u"S"_s, u"D"_s, when);
    ini.WriteDateTime(u"S"_s, u"DT"_s, when);
    ini.WriteTime(u"S"_s, u"T"_s, when);
    // All three take the same day count; WriteDate keeps only the date and WriteTime only the
    // time.
    EXPECT_EQ(Stored(ini, u"S"_s), u"D=20260304|DT=20260304 05:06:07|T=05:06:07"_s);
    EXPECT_DOUBLE_EQ(ini.ReadDateTime(u"S"_s, u"DT"_s, 0), when);
}

TEST(TStrIniFile, BinaryValues)
{
    struct Case
    {
        QString stored;
        QByteArray bytes;
    };
    const Case cases[] = {
        {u"0A1b"_s, QByteArray("\x0A\x1B", 2)},
        {u"0A1"_s, QByteArray("\x0A", 1)},        // an odd digit is ignored
        {u"0AZZ1B"_s, QByteArray("\x0A\0\0", 3)}, // from a bad digit on, zeros
        {u"G0"_s, QByteArray("\0", 1)},
        {u"A"_s, QByteArray()},
        {u""_s, QByteArray()},
    };
    // Digits come in pairs of either case. An odd last digit is dropped, and from the first bad
    // pair on, every pair gives a zero byte. Bytes are appended after what the array held, and the
    // return value counts only the appended bytes.
    for (const Case& c : cases) {
        const TStrIniFile ini(u"[S]\r\nB="_s + c.stored + u"\r\n"_s);
        QByteArray value("pre");
        EXPECT_EQ(ini.ReadBinaryStream(u"S"_s, u"B"_s, value), c.bytes.size()) << c.stored.toStdString();
        EXPECT_EQ(value, "pre" + c.bytes) << c.stored.toStdString();
    }

    TStrIniFile ini;
    QBuffer source;
    source.setData(QByteArray("\x00\x7F\x80\xFF\xAB", 5));
    source.open(QIODevice::ReadOnly);
    // Writing starts at the device's current position, so the first byte is skipped, and the
    // digits come out in upper case.
    source.seek(1);
    ini.WriteBinaryStream(u"S"_s, u"B"_s, source);
    EXPECT_EQ(ini.ReadString(u"S"_s, u"B"_s, QString()), u"7F80FFAB"_s);

    QBuffer target;
    target.open(QIODevice::ReadWrite);
    target.write("xyz");
    // Reading into a device writes at its position, so "x" stays, "yz" is overwritten and the
    // buffer grows.
    target.seek(1);
    EXPECT_EQ(ini.ReadBinaryStream(u"S"_s, u"B"_s, target), 4);
    EXPECT_EQ(target.data(), QByteArray("x\x7F\x80\xFF\xAB", 5));
}

TEST(TStrIniFile, SectionOperations)
{
    TStrIniFile ini(Lines({u"[Objekt1]"_s, u"Typ=Label"_s, u"free line"_s, u"Text=a \\nb"_s, u"=empty name"_s,
                           u"[Prazdna]"_s, u"[Objekt2]"_s, u"Typ=Edit"_s, u"[Objekt1]"_s, u"Typ=Other"_s}));
    // The list is replaced, not added to.
    QStringList list{u"stale"_s};
    ini.ReadSection(u"OBJEKT1"_s, list);
    // Every line yields a name; free lines and lines with an empty name yield an empty one.
    EXPECT_EQ(list, QStringList({u"Typ"_s, u""_s, u"Text"_s, u""_s}));
    ini.ReadSection(u"missing"_s, list);
    EXPECT_TRUE(list.isEmpty());
    ini.ReadSections(list);
    // Empty and duplicate sections are listed in text order.
    EXPECT_EQ(list, QStringList({u"Objekt1"_s, u"Prazdna"_s, u"Objekt2"_s, u"Objekt1"_s}));
    ini.ReadSectionValues(u"objekt1"_s, list);
    // Lines come back as stored, escapes included.
    EXPECT_EQ(list, QStringList({u"Typ=Label"_s, u"free line"_s, u"Text=a \\nb"_s, u"=empty name"_s}));

    EXPECT_TRUE(ini.SectionExists(u"Objekt2"_s));
    EXPECT_FALSE(ini.SectionExists(u"Prazdna"_s)); // an empty section counts as missing
    EXPECT_FALSE(ini.SectionExists(u"missing"_s));
    EXPECT_TRUE(ini.ValueExists(u"Objekt1"_s, u"TEXT"_s));
    EXPECT_FALSE(ini.ValueExists(u"Objekt1"_s, u"free line"_s));
    // "=empty name" carries an empty name, so the empty key exists in Objekt1 but not in Objekt2.
    EXPECT_TRUE(ini.ValueExists(u"Objekt1"_s, u""_s));
    EXPECT_FALSE(ini.ValueExists(u"Objekt2"_s, u""_s));
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u""_s, u"-"_s), u"empty name"_s);
    // A header of blanks trims to an empty name, which a null QString matches.
    EXPECT_EQ(TStrIniFile(u"[ ]\r\n=v\r\n"_s).ReadString(QString(), QString(), u"-"_s), u"v"_s);

    // Lines are replaced as given, neither escaped nor checked, and found again.
    ini.WriteSectionValues(u"Objekt2"_s, {u"Typ=Button"_s, u"x\r\ny=1"_s, u"Sirka=30"_s});
    EXPECT_EQ(ini.ReadInteger(u"Objekt2"_s, u"Sirka"_s, -1), 30);
    // A line with CR LF inside stays one line, so its whole text before "=" is the key.
    EXPECT_EQ(ini.ReadString(u"Objekt2"_s, u"x\r\ny"_s, u"-"_s), u"1"_s);
    EXPECT_EQ(ini.ReadString(u"Objekt2"_s, u"Typ"_s, u"-"_s), u"Button"_s);
    // WriteSectionValues on a missing section appends a new one at the end.
    ini.WriteSectionValues(u"Nova"_s, {u"a=1"_s});
    ini.ReadSections(list);
    EXPECT_EQ(list.last(), u"Nova"_s);
}

TEST(TStrIniFile, EraseSectionsByPrefix)
{
    const QString text =
        Lines({u"[Obj1]"_s, u"a=1"_s, u"[obj2]"_s, u"a=1"_s, u"[Hlavicka]"_s, u"a=1"_s, u"[Obj3]"_s, u"a=1"_s});
    struct Case
    {
        QString prefix;
        bool rovnaSePrefixu;
        QStringList left;
    };
    const Case cases[] = {
        {u"Obj"_s, true, {u"obj2"_s, u"Hlavicka"_s}}, // case counts
        {u"Obj"_s, false, {u"Obj1"_s, u"Obj3"_s}},
        {u""_s, true, {}},
        {u""_s, false, {}},
        {u"Obj1x"_s, true, {u"Obj1"_s, u"obj2"_s, u"Hlavicka"_s, u"Obj3"_s}},
    };
    // With rovnaSePrefixu true, sections whose names start with the prefix are erased; with false,
    // those whose names do not. Case counts, an empty prefix erases every section either way, and
    // a prefix that no name starts with erases nothing when true.
    for (const Case& c : cases) {
        TStrIniFile ini(text);
        ini.EraseSections(c.prefix, c.rovnaSePrefixu);
        QStringList left;
        ini.ReadSections(left);
        EXPECT_EQ(left, c.left) << c.prefix.toStdString() << ' ' << c.rovnaSePrefixu;
        // Lookups must agree with the listing once sections are gone.
        EXPECT_EQ(ini.ReadInteger(u"obj2"_s, u"a"_s, 0) == 1, c.left.contains(u"obj2"_s));
    }
}

// Every change sets the flag, found or not; reading never does; parsing clears it.
TEST(TStrIniFile, ChangeFlag)
{
    using Change = void (*)(TStrIniFile&);
    const Change changes[] = {
        [](TStrIniFile& ini) { ini.Clear(); },
        [](TStrIniFile& ini) { ini.WriteString(u"A"_s, u"k"_s, u"1"_s); },
        [](TStrIniFile& ini) { ini.WriteBool(u"x"_s, u"y"_s, true); },
        [](TStrIniFile& ini) { ini.WriteSectionValues(u"A"_s, {}); },
        [](TStrIniFile& ini) { ini.EraseSection(u"missing"_s); },
        [](TStrIniFile& ini) { ini.EraseSections(u"missing"_s, true); },
        [](TStrIniFile& ini) { ini.DeleteKey(u"A"_s, u"missing"_s); },
        [](TStrIniFile& ini) { ini.DeleteKey(u"missing"_s, u"k"_s); },
    };
    // Erasing or deleting what does not exist, and writing an empty list, still count as changes.
    for (const Change change : changes) {
        TStrIniFile ini(u"[A]\r\nk=1\r\n"_s);
        QStringList list;
        // Reading, listing and GetString must leave the flag clear.
        ini.ReadString(u"A"_s, u"k"_s, QString());
        ini.ReadSection(u"A"_s, list);
        ini.GetString();
        ASSERT_FALSE(ini.BylaZmenaDat());
        change(ini);
        EXPECT_TRUE(ini.BylaZmenaDat());
        // SetString parses anew and clears the flag.
        ini.SetString(u"[B]\r\n"_s);
        EXPECT_FALSE(ini.BylaZmenaDat());
    }
}

// Indexes follow every change: appends, replacements and removals.
TEST(TStrIniFile, ManyWritesAndRemovalsStayFindable)
{
    TStrIniFile ini(Lines({u"[Objekt1]"_s, u"Typ=Label"_s}));
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"Typ"_s, QString()), u"Label"_s); // indexes built
    // 300 sections of 40 keys each, so 12000 writes happen after the indexes exist.
    for (int s = 1; s <= 300; ++s) {
        for (int k = 0; k < 40; ++k) {
            ini.WriteInteger(u"Objekt"_s + QString::number(s), u"Klic"_s + QString::number(k), s * 100 + k);
        }
    }
    // s runs 1, 8, 15 up to 295, so sections with s % 7 == 1 lose Klic5 and those with s % 7 == 2,
    // up to 296, are erased; the names differ in case from how they were written.
    for (int s = 1; s <= 300; s += 7) {
        ini.DeleteKey(u"OBJEKT"_s + QString::number(s), u"klic5"_s);
        ini.EraseSection(u"Objekt"_s + QString::number(s + 1));
    }
    for (int s = 1; s <= 300; ++s) {
        const QString section = u"objekt"_s + QString::number(s);
        const bool erased = s % 7 == 2;
        for (int k = 0; k < 40; ++k) {
            const bool deleted = s % 7 == 1 && k == 5;
            // Lookups use a third spelling, a lower-case section and an upper-case key.
            EXPECT_EQ(ini.ReadInteger(section, u"KLIC"_s + QString::number(k), -1),
                      erased || deleted ? -1 : s * 100 + k)
                << s << ' ' << k;
        }
    }
    // The key parsed at the start stays findable after its section gained 40 keys and lost one.
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"Typ"_s, QString()), u"Label"_s);
}

// The document keeps the caller's text without copying it; the caller's later
// changes, or a borrowed buffer going away, must not reach the document.
TEST(TStrIniFile, KeepsItsOwnText)
{
    QString text = u"[A]\r\nk=value\r\n"_s;
    TStrIniFile shared(text);
    // The caller's string is changed and then emptied after the document took it.
    text[7] = u'X';
    text.clear();

    // The buffer stops before the literal's trailing NUL.
    std::vector<char16_t> buffer(std::begin(u"[B]\r\nk=borrowed\r\n"), std::end(u"[B]\r\nk=borrowed\r\n") - 1);
    TStrIniFile borrowed(
        QString::fromRawData(reinterpret_cast<const QChar*>(buffer.data()), static_cast<qsizetype>(buffer.size())));
    std::fill(buffer.begin(), buffer.end(), u'#');

    EXPECT_EQ(shared.ReadString(u"A"_s, u"k"_s, QString()), u"value"_s);
    EXPECT_EQ(borrowed.ReadString(u"B"_s, u"k"_s, QString()), u"borrowed"_s);
    QStringList lines;
    borrowed.ReadSectionValues(u"B"_s, lines);
    // Lines handed out before Clear stay intact afterwards.
    borrowed.Clear();
    EXPECT_EQ(lines, QStringList{u"k=borrowed"_s});
}

// Scrambled payloads carry any 16-bit value; nothing is lost or normalised.
TEST(TStrIniFile, AnyCodeUnitSurvives)
{
    QString value;
    // The counter runs from 0x0E to 0xFFFF and the loop ends when it wraps to 0. Backslash is left
    // out, and so are the codes below 0x0E, among them NUL, LF and CR, which the parser treats as
    // line or text ends.
    for (char16_t u = 0x0E; u != 0; ++u) {
        if (u != u'\\') {
            value += QChar(u);
        }
    }
    TStrIniFile ini;
    // Section and key names end in lone surrogates.
    ini.WriteString(u"S"_s + QChar(0xDBFF), u"K"_s + QChar(0xD800), value);
    const TStrIniFile copy(ini.GetString());
    EXPECT_EQ(copy.GetString(), ini.GetString());
    // Lower-case names still match, and the value comes back whole after parsing again.
    EXPECT_EQ(copy.ReadString(u"s"_s + QChar(0xDBFF), u"k"_s + QChar(0xD800), QString()), value);
}

TEST(TStrIniFile, Files)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"Virodi32.ini"_s);
    struct Case
    {
        TStrIniFile::TEncoding encoding;
        QByteArray mark;
    };
    // Each Unicode encoding must start the file with its own byte order mark; Ansi writes none.
    const Case cases[] = {
        {TStrIniFile::TEncoding::UTF8, "\xEF\xBB\xBF"},
        {TStrIniFile::TEncoding::UTF16LE, "\xFF\xFE"},
        {TStrIniFile::TEncoding::UTF16BE, "\xFE\xFF"},
        {TStrIniFile::TEncoding::Ansi, ""},
    };
    for (const Case& c : cases) {
        TStrIniFile ini;
        ini.WriteString(u"Nastavení"_s, u"Šířka"_s, u"Žlutá\r\nmodrá"_s);
        // A raw line with a bare LF, written without escaping.
        ini.WriteSectionValues(u"Raw"_s, {u"a=1\nb=2"_s});
        ASSERT_TRUE(ini.SaveToFile(path, c.encoding));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.mark)) << static_cast<int>(c.encoding);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF") && c.mark.isEmpty());

        // The target already holds other data and a pending change, and loading must replace both.
        TStrIniFile loaded(u"[Old]\r\nx=1\r\n"_s);
        loaded.WriteString(u"Old"_s, u"y"_s, u"2"_s);
        ASSERT_TRUE(loaded.LoadFromFile(path));
        EXPECT_FALSE(loaded.BylaZmenaDat());
        EXPECT_EQ(loaded.ReadString(u"NASTAVENÍ"_s, u"šířka"_s, QString()), u"Žlutá\r\nmodrá"_s);
        // In a file a bare line feed ends the line.
        EXPECT_EQ(loaded.ReadInteger(u"Raw"_s, u"b"_s, -1), 2);
        EXPECT_FALSE(loaded.SectionExists(u"Old"_s));
    }
}

TEST(TStrIniFile, FileLineEndsAndFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"mixed.ini"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Line ends mix CR, LF and CR LF, with a blank line between sections.
        file.write("[A]\ra=1\nb=2\r\nc=3\n\n[B]\rd=4");
    }
    TStrIniFile ini(u"[Keep]\r\nk=v\r\n"_s);
    ASSERT_TRUE(ini.LoadFromFile(path));
    // Every line end becomes CR LF in the output, and the blank line is dropped.
    EXPECT_EQ(ini.GetString(), u"[A]\r\na=1\r\nb=2\r\nc=3\r\n\r\n[B]\r\nd=4\r\n\r\n"_s);

    const QString before = ini.GetString();
    ini.WriteString(u"A"_s, u"x"_s, u"1"_s);
    QString error;
    // A failed load fills the error text and leaves both the contents and the change flag as they
    // were.
    EXPECT_FALSE(ini.LoadFromFile(dir.filePath(u"missing.ini"_s), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(ini.BylaZmenaDat());
    EXPECT_EQ(ini.ReadString(u"A"_s, u"x"_s, QString()), u"1"_s);

    error.clear();
    // Saving into a folder that does not exist fails and gives an error text.
    EXPECT_FALSE(ini.SaveToFile(dir.filePath(u"no/such/folder/x.ini"_s), TStrIniFile::TEncoding::UTF8, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ini.LoadFromFile(dir.path(), &error)); // a folder is no file
}

// One instance shared by threads: every operation holds the lock.
TEST(TStrIniFile, SharedBetweenThreads)
{
    TStrIniFile ini(Lines({u"[Hlavicka]"_s, u"PacketID=1"_s}));
    std::vector<std::thread> threads;
    // Four threads each write 2000 times to their own section while reading a shared header.
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ini, t] {
            const QString section = u"Vlakno"_s + QString::number(t);
            for (int i = 0; i < 2000; ++i) {
                ini.WriteInteger(section, u"K"_s + QString::number(i % 50), i);
                if (ini.ReadInteger(u"Hlavicka"_s, u"PacketID"_s, -1) != 1) {
                    ADD_FAILURE() << "header lost";
                    return;
                }
                // Every 100 rounds GetString writes out the whole document while other threads are
                // writing.
                if (i % 100 == 0) {
                    ini.GetString();
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (int t = 0; t < 4; ++t) {
        // i % 50 cycles through the keys, so the last write to K49 is i = 1999.
        EXPECT_EQ(ini.ReadInteger(u"Vlakno"_s + QString::number(t), u"K49"_s, -1), 1999);
    }
}
