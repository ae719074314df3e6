#include "net/IniText.h"

#include <QStringConverter>

#include <cstring>

namespace IniText {

void AppendEscaped(QString& out, QStringView value)
{
    const char16_t* p = value.utf16();
    const char16_t* const end = p + value.size();
    while (p < end) {
        const char16_t* const special = FindUnit(p, end, u'\\', u'\r');
        out.append(reinterpret_cast<const QChar*>(p), special - p);
        if (special == end) {
            break;
        }
        if (*special == u'\\') {
            out += u"\\\\";
            p = special + 1;
        } else {
            out += u" \\n";
            p = special + (special + 1 < end && special[1] == u'\n' ? 2 : 1);
        }
    }
}

// Reads " \n" as CR LF and then a doubled backslash as one. Both passes run
// left to right without overlaps; since " \n" begins with a blank, none of
// its matches can take a backslash that a pair needs, so one pass serves.
// Text between backslashes is copied in blocks.
QString Unescaped(QStringView raw)
{
    const char16_t* p = raw.utf16();
    const char16_t* const end = p + raw.size();
    const char16_t* bs = FindUnit(p, end, u'\\');
    if (bs == end) {
        return raw.toString();
    }
    QString out(raw.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* w = begin;
    while (bs < end) {
        std::memcpy(w, p, static_cast<size_t>(bs - p) * sizeof(char16_t));
        w += bs - p;
        if (bs + 1 < end && bs[1] == u'n' && bs > raw.utf16() && bs[-1] == u' ') {
            // The blank before was copied as it stood: it becomes the CR.
            w[-1] = u'\r';
            *w++ = u'\n';
            p = bs + 2;
        } else {
            *w++ = u'\\';
            p = bs + (bs + 1 < end && bs[1] == u'\\' ? 2 : 1);
        }
        bs = FindUnit(p, end, u'\\');
    }
    std::memcpy(w, p, static_cast<size_t>(end - p) * sizeof(char16_t));
    w += end - p;
    out.truncate(w - begin);
    return out;
}

QString WithCrLfLineEnds(QString text)
{
    const char16_t* const src = Units(text);
    const qsizetype n = text.size();
    qsizetype lone = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if ((src[i] == u'\r' && (i + 1 == n || src[i + 1] != u'\n')) ||
            (src[i] == u'\n' && (i == 0 || src[i - 1] != u'\r'))) {
            ++lone;
        }
    }
    if (lone == 0) {
        return text;
    }
    QString joined(n + lone, Qt::Uninitialized);
    char16_t* w = reinterpret_cast<char16_t*>(joined.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c == u'\r' || c == u'\n') {
            *w++ = u'\r';
            *w++ = u'\n';
            if (c == u'\r' && i + 1 < n && src[i + 1] == u'\n') {
                ++i;
            }
        } else {
            *w++ = c;
        }
    }
    return joined;
}

QString DecodeFileBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE)(QByteArrayView(bytes).sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringConverter::Utf16BE)(QByteArrayView(bytes).sliced(2));
    }
    return QString::fromLocal8Bit(bytes);
}

} // namespace IniText
