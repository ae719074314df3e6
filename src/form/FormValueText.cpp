/*
 * Converts values to and from the texts the form objects keep: numbers in fixed six-decimal form
 * with the trailing zeros trimmed, lines split at any line break and joined with CR LF, and bytes
 * from a byte array or a variant list.
 */
#include "form/FormValueText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace FormValueText {

QString FloatToText(double value)
{
    if (!std::isfinite(value)) {
        return u"0"_s;
    }
    QString s = QString::number(value, 'f', 6);
    if (s.contains(u'.')) {
        qsizetype end = s.size();
        // Here the text contains a point, so the loop stops at the point at the latest and never
        // runs below index 0. 2.500000 trims to 2.5, and 2.000000 to 2.
        while (s[end - 1] == u'0') {
            --end;
        }
        if (s[end - 1] == u'.') {
            --end;
        }
        s.truncate(end);
    }
    // -0.0000001 rounds to "-0".
    return s == u"-0"_s ? u"0"_s : s;
}

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines << text.mid(start, i - start).toString();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines << text.mid(start).toString();
    }
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line + u"\r\n"_s;
    }
    return text;
}

QByteArray BytesFromVariant(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        return value.toByteArray();
    }
    QByteArray bytes;
    if (value.canConvert<QVariantList>()) {
        const QVariantList list = value.toList();
        bytes.reserve(list.size());
        for (const QVariant& b : list) {
            // The char cast keeps only each element's low eight bits, so 256 becomes 0.
            bytes.append(static_cast<char>(b.toInt()));
        }
    }
    return bytes;
}

} // namespace FormValueText
