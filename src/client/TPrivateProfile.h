#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A settings file read the way the Windows private-profile functions read
// it, so that a Virodi32.ini written for the original terminals reads the same:
// - lines end with CR, LF or CR LF; a line "[name]" opens a section, a line
//   "key=value" belongs to the section above it, lines starting with ";" and
//   lines before the first section are ignored;
// - section and key names match without regard to case; of repeated sections
//   only the first counts, of repeated keys in it the first;
// - blanks around names and values are removed, a value enclosed in double or
//   single quotation marks loses them, and at most 2047 characters are read;
// - backslashes are ordinary characters (no escapes).
// The file is UTF-8, or UTF-16 with a byte-order mark.
class TPrivateProfile
{
public:
    static constexpr qsizetype MaxValueLength = 2047;

    TPrivateProfile() = default;
    explicit TPrivateProfile(const QByteArray& bytes);

    QString ReadString(QStringView section, QStringView key, const QString& def) const;
    // Integers as in INI text: decimal, or hexadecimal after "$" or "0x".
    // Anything else gives def.
    int ReadInteger(QStringView section, QStringView key, int def) const;
    // An integer, 0 meaning false.
    bool ReadBool(QStringView section, QStringView key, bool def) const;

    // Removes blanks and control characters from both ends.
    static QStringView TrimBlanks(QStringView s);

private:
    struct TEntry
    {
        QString Key;
        QString Value;
    };
    struct TSection
    {
        QString Name;
        std::vector<TEntry> Entries;
    };

    const QString* FindValue(QStringView section, QStringView key) const;

    std::vector<TSection> FSections;
};
