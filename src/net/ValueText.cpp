/*
 * Reads and writes the locale-independent text forms of integers, floats, dates, times and binary
 * data. Every integer reader goes through ParseInteger, which bounds the value to 32 or 64 bits.
 * The date-time reader pads its input to one fixed layout and reads each field with the 32-bit
 * integer reader before DateTimeUtil encodes it. Floats are checked against a strict grammar
 * before std::from_chars converts an ASCII copy. FloatToStr rewrites Qt's exponent into the
 * server's style.
 */
#include "net/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ValueText {

namespace {

// Gives the value of one hexadecimal digit in either case, or -1 for any other character; each
// caller treats -1 as the end of valid input.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Parses an integer of at most `bits` bits: leading spaces, an optional sign,
// then decimal digits, or hexadecimal digits after "$". A text longer than two
// characters that begins with "0x" or "0X" counts as beginning with "$".
// Hexadecimal values wrap into the signed range the way the server's runtime
// does ("$FFFFFFFF" is -1 as 32 bits).
bool ParseInteger(QStringView text, int bits, qint64& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The "0x" prefix counts only at the very start and also skips the space and sign steps. So
    // "-0x1" and " 0x1" are read as decimal and rejected, and "0x" alone is rejected too.
    const bool zeroX = n > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
    if (zeroX) {
        i = 2;
    }
    while (!zeroX && i < n && text[i] == u' ') {
        ++i;
    }
    bool negative = false;
    if (!zeroX && i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = zeroX;
    if (!zeroX && i < n && text[i] == u'$') {
        hex = true;
        ++i;
    }
    // An empty text, or a sign or "$" with nothing after it, is rejected here.
    if (i >= n) {
        return false;
    }
    quint64 acc = 0;
    if (hex) {
        const quint64 limit = bits == 32 ? 0xFFFFFFFFULL : ~0ULL;
        for (; i < n; ++i) {
            const int d = HexDigit(text[i]);
            // The test runs before the shift: once acc exceeds limit >> 4, another digit would
            // pass the limit. For 32 bits "$100000000" is rejected, but leading zeros pass because
            // acc stays 0.
            if (d < 0 || acc > (limit >> 4)) {
                return false;
            }
            acc = (acc << 4) | static_cast<quint64>(d);
        }
        // For 32 bits the value is reinterpreted as signed and then sign-extended: "$FFFFFFFF"
        // gives acc 0xFFFFFFFF, then qint32 -1. A leading "-" negates that result, so "-$FFFFFFFF"
        // reads as 1.
        const quint64 v = bits == 32 ? static_cast<quint64>(static_cast<qint64>(static_cast<qint32>(acc))) : acc;
        value = static_cast<qint64>(negative ? 0 - v : v);
        return true;
    }
    // The magnitude limit is one larger for negative numbers, so "-2147483648" and the 64-bit
    // minimum both parse.
    const quint64 limit = bits == 32 ? (negative ? 2147483648ULL : 2147483647ULL)
                                     : (negative ? 9223372036854775808ULL : 9223372036854775807ULL);
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9') {
            return false;
        }
        const quint64 d = u - u'0';
        // This tests acc * 10 + d <= limit without overflowing. With limit 2147483647, acc
        // 214748364 and d 8 are rejected because (2147483647 - 8) / 10 is 214748363; d 7 passes.
        if (acc > (limit - d) / 10) {
            return false;
        }
        acc = acc * 10 + d;
    }
    // The negation is done in unsigned arithmetic, so the magnitude 9223372036854775808 never
    // passes through a signed negation.
    value = negative ? static_cast<qint64>(0 - acc) : static_cast<qint64>(acc);
    return true;
}

// Always writes exactly two decimal digits; the callers pass months, days and clock fields, all
// below 100.
void AppendTwo(QString& s, int v)
{
    s += QChar(u'0' + v / 10);
    s += QChar(u'0' + v % 10);
}

} // namespace

bool TryStrToInt64(QStringView text, qint64& value)
{
    return ParseInteger(text, 64, value);
}

bool TryStrToInt(QStringView text, int& value)
{
    qint64 v = 0;
    if (!ParseInteger(text, 32, v)) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

qint64 StrToInt64Def(QStringView text, qint64 def)
{
    qint64 v = 0;
    return ParseInteger(text, 64, v) ? v : def;
}

int StrToIntDef(QStringView text, int def)
{
    int v = 0;
    return TryStrToInt(text, v) ? v : def;
}

QStringView TrimControls(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20) {
        ++b;
    }
    while (e > b && text[e - 1].unicode() <= 0x20) {
        --e;
    }
    return text.sliced(b, e - b);
}

bool TryStrToFloat(QStringView text, double& value)
{
    text = TrimControls(text);
    const qsizetype b = 0;
    const qsizetype e = text.size();
    if (b == e) {
        return false;
    }
    // The grammar is checked here, not left to the converter, which would
    // also take "inf", "nan" and hexadecimal floats. "," counts as ".".
    std::string ascii;
    char small[64];
    char* out = small;
    // The ASCII copy is never longer than the trimmed text, since each accepted character writes
    // at most one byte. Texts over 64 characters get a heap buffer instead of the stack one.
    if (e - b > static_cast<qsizetype>(sizeof small)) {
        ascii.resize(static_cast<size_t>(e - b));
        out = ascii.data();
    }
    char* const start = out;
    qsizetype i = b;
    const auto peek = [&](qsizetype k) { return k < e ? text[k].unicode() : char16_t(0); };
    const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    // A "+" is dropped because std::from_chars does not accept a leading plus.
    if (peek(i) == u'+' || peek(i) == u'-') {
        if (peek(i) == u'-') {
            *out++ = '-';
        }
        ++i;
    }
    int digits = 0;
    while (isDigit(peek(i))) {
        *out++ = static_cast<char>(peek(i++));
        ++digits;
    }
    if (peek(i) == u'.' || peek(i) == u',') {
        *out++ = '.';
        ++i;
        while (isDigit(peek(i))) {
            *out++ = static_cast<char>(peek(i++));
            ++digits;
        }
    }
    // At least one digit is needed before or after the point: ".5" and "5." pass, but "." and "-"
    // alone do not.
    if (digits == 0) {
        return false;
    }
    if (peek(i) == u'e' || peek(i) == u'E') {
        *out++ = 'e';
        ++i;
        if (peek(i) == u'+' || peek(i) == u'-') {
            *out++ = static_cast<char>(peek(i++));
        }
        int expDigits = 0;
        while (isDigit(peek(i))) {
            *out++ = static_cast<char>(peek(i++));
            ++expDigits;
        }
        // An "e" must be followed by digits: "1e" and "1e+" are rejected.
        if (expDigits == 0) {
            return false;
        }
    }
    // Anything left over, such as a second point or a letter, rejects the whole text.
    if (i != e) {
        return false;
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(start, out, v);
    // Out-of-range input such as "1e999" makes from_chars report an error, and any non-finite
    // result is refused as well.
    if (ec != std::errc() || end != out || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

double StrToFloatDef(QStringView text, double def)
{
    double v = 0;
    return TryStrToFloat(text, v) ? v : def;
}

QString FloatToStr(double value)
{
    // NaN is the only value that compares unequal to itself.
    if (!std::isfinite(value)) {
        return value != value ? QStringLiteral("NAN") : (value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF"));
    }
    // Negative zero compares equal to 0.0, so it is also written as "0".
    if (value == 0.0) {
        return QStringLiteral("0");
    }
    QString s = QString::number(value, 'g', 15);
    const qsizetype ePos = s.indexOf(u'e');
    if (ePos < 0) {
        return s;
    }
    // Qt writes "1e+20" and "1e-05"; the server's runtime writes "1E20" and "1E-5".
    QString mantissa = s.left(ePos);
    QStringView exp = QStringView(s).mid(ePos + 1);
    bool negative = false;
    if (!exp.isEmpty() && (exp[0] == u'+' || exp[0] == u'-')) {
        negative = exp[0] == u'-';
        exp = exp.mid(1);
    }
    while (exp.size() > 1 && exp[0] == u'0') {
        exp = exp.mid(1);
    }
    return mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exp.toString();
}

QString DateToStr(TDateTime value)
{
    const QDate d = DateTimeUtil::ToQDate(value);
    if (!d.isValid()) {
        return QString();
    }
    // The year is zero-padded to four digits, so year 999 gives "0999"; the whole result is always
    // eight characters.
    QString s = QString::number(d.year()).rightJustified(4, u'0');
    AppendTwo(s, d.month());
    AppendTwo(s, d.day());
    return s;
}

QString TimeToStr(TDateTime value)
{
    const QTime t = DateTimeUtil::ToQTime(value);
    if (!t.isValid()) {
        return QString();
    }
    QString s;
    s.reserve(8);
    AppendTwo(s, t.hour());
    s += u':';
    AppendTwo(s, t.minute());
    s += u':';
    AppendTwo(s, t.second());
    return s;
}

QString DateTimeToStr(TDateTime value)
{
    // If either part is invalid, that part is empty and the separating space stays.
    return DateToStr(value) + u' ' + TimeToStr(value);
}

// The text is brought to the full layout "yyyymmdd?hh:nn:ss.zzz" (21
// characters; the ninth may be anything): a time alone gets the zero date in
// front, a date alone midnight, a date and time without milliseconds ".000".
// Each field is then read as an integer and checked against its range.
bool TryStrToDateTime(QStringView text, bool timeAlone, TDateTime& value)
{
    // Every accepted length (8, 17 or 21) fills all 21 units: for example, 9 + 8 + 4 for a time
    // alone and 8 + 13 for a date alone.
    char16_t t[21];
    const qsizetype n = text.size();
    const auto copy = [&t](qsizetype at, QStringView part) {
        std::copy(part.utf16(), part.utf16() + part.size(), t + at);
    };
    // This test runs before the plain 8-character branch. With timeAlone, "12:30:00" is a time;
    // without it, the same text is taken as a date and rejected once the fields are read.
    if (timeAlone && n == 8 && text[2] == u':') {
        copy(0, u"18991230 ");
        copy(9, text);
        copy(17, u".000");
    } else if (n == 8) {
        copy(0, text);
        copy(8, u" 00:00:00.000");
    } else if (n == 17) {
        copy(0, text);
        copy(17, u".000");
    } else if (n == 21) {
        copy(0, text);
    } else {
        return false;
    }
    // The separators are checked before any field is read; the ninth character is never checked,
    // so "yyyymmddThh:nn:ss" is accepted.
    if (t[11] != u':' || t[14] != u':' || t[17] != u'.') {
        return false;
    }
    const QStringView full(t, 21);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    // Each field is read by TryStrToInt, so a sign or a leading space inside a field passes: a
    // month of "+5" reads as 5.
    if (!TryStrToInt(full.sliced(0, 4), y) || !TryStrToInt(full.sliced(4, 2), mo) ||
        !TryStrToInt(full.sliced(6, 2), d) || !TryStrToInt(full.sliced(9, 2), h) ||
        !TryStrToInt(full.sliced(12, 2), mi) || !TryStrToInt(full.sliced(15, 2), se) ||
        !TryStrToInt(full.sliced(18, 3), ms)) {
        return false;
    }
    // These are coarse ranges only: the day is checked against 31 whatever the month, and the time
    // fields are not checked before the DateTimeUtil calls.
    if (y < 1 || y > 3999 || mo < 1 || mo > 12 || d < 1 || d > 31) {
        return false;
    }
    TDateTime date = 0;
    TDateTime time = 0;
    if (!DateTimeUtil::TryEncodeTime(h, mi, se, ms, time) || !DateTimeUtil::TryEncodeDate(y, mo, d, date)) {
        return false;
    }
    // Before the zero date the date value is negative, so the time is subtracted and moves the
    // value away from zero: date -1 with time 0.25 gives -1.25.
    value = date >= 0 ? date + time : date - time;
    return true;
}

TDateTime StrToDateTimeDef(QStringView text, TDateTime def, bool timeAlone)
{
    TDateTime v = 0;
    return TryStrToDateTime(text, timeAlone, v) ? v : def;
}

QString BinToHex(const QByteArray& bytes)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // The result is sized once at two characters per byte, and the high nibble is written first.
    QString s(bytes.size() * 2, Qt::Uninitialized);
    QChar* out = s.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(kDigits[b >> 4]);
        *out++ = QChar(kDigits[b & 0x0F]);
    }
    return s;
}

QByteArray HexToBin(QStringView text)
{
    // For example, "41ZZ42" gives three bytes, 0x41, 0 and 0, and "414" gives one byte, its last
    // character ignored.
    const qsizetype count = text.size() / 2;
    QByteArray bytes(count, '\0');
    for (qsizetype i = 0; i < count; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            break;
        }
        bytes[i] = static_cast<char>((hi << 4) | lo);
    }
    return bytes;
}

} // namespace ValueText
