/*
 * Parses INI text once into sections of key-value pairs kept in file order, and answers lookups by
 * scanning them in that order; the typed readers all go through ReadString, which strips one pair
 * of matching quotes and caps the length.
 */
#include "client/TPrivateProfile.h"

#include "net/ValueText.h"

#include <QStringDecoder>

namespace {

// Picks the encoding from a leading byte-order mark and drops the mark; text without one is read
// in the local 8-bit encoding.
QString DecodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.sliced(2));
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.sliced(3));
    }
    return QString::fromLocal8Bit(bytes);
}

} // namespace

QStringView TPrivateProfile::TrimBlanks(QStringView s)
{
    return ValueText::TrimControls(s);
}

TPrivateProfile::TPrivateProfile(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
    const qsizetype n = text.size();
    TSection* current = nullptr;
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        // Stops at either CR or LF, so CR LF yields an empty line between them, which the
        // blank-line check then skips.
        while (end < n && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const QStringView line = TrimBlanks(QStringView(text).mid(pos, end - pos));
        pos = end + 1;

        if (line.isEmpty() || line[0] == u';') {
            continue;
        }
        if (line[0] == u'[') {
            // A missing "]" still opens the section; text after "]" is ignored.
            qsizetype close = line.indexOf(u']');
            if (close < 0) {
                close = line.size();
            }
            FSections.push_back({TrimBlanks(line.mid(1, close - 1)).toString(), {}});
            current = &FSections.back();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 skips lines without "=" and lines starting with it, such as "=x"; key lines
        // before any section are dropped too.
        if (!current || eq <= 0) {
            continue;
        }
        const QStringView key = TrimBlanks(line.left(eq));
        if (!key.isEmpty()) {
            current->Entries.push_back({key.toString(), TrimBlanks(line.mid(eq + 1)).toString()});
        }
    }
}

const QString* TPrivateProfile::FindValue(QStringView section, QStringView key) const
{
    for (const TSection& s : FSections) {
        if (s.Name.compare(section, Qt::CaseInsensitive) != 0) {
            continue;
        }
        for (const TEntry& e : s.Entries) {
            if (e.Key.compare(key, Qt::CaseInsensitive) == 0) {
                return &e.Value;
            }
        }
        // Only the first section with a matching name is searched, so a later repeat never
        // supplies a key.
        return nullptr;
    }
    return nullptr;
}

QString TPrivateProfile::ReadString(QStringView section, QStringView key, const QString& def) const
{
    const QString* found = FindValue(section, key);
    if (!found) {
        return def;
    }
    QStringView value = *found;
    // Quotes go only when both ends carry the same mark: "a" gives a, while "a' is kept whole.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
    }
    return value.left(MaxValueLength).toString();
}

int TPrivateProfile::ReadInteger(QStringView section, QStringView key, int def) const
{
    return ValueText::StrToIntDef(ReadString(section, key, QString()), def);
}

bool TPrivateProfile::ReadBool(QStringView section, QStringView key, bool def) const
{
    // A missing key reads as def turned into 1 or 0, so the default survives the integer round
    // trip.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}
