#pragma once

#include "net/TStrIniFile.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

// Names of enumeration values as form scripts and term data carry them.
//
// Reading a name is forgiving: blanks and control characters around it are
// dropped and letter case is ignored; a text that names no value gives the
// enumeration's first value (or a fallback the caller chooses).
namespace EnumNames {

// Position of the first name equal to text after trimming and upper-casing,
// or fallback (the first value when fallback itself is no value). Names are
// plain ASCII; a number is never taken for a value's position.
int IndexOf(QStringView text, const QStringView* names, int count, int fallback);

// The text without characters up to U+0020 at both ends.
QStringView TrimControls(QStringView text);

// Equality that ignores the case of the ASCII letters A-Z only: system names
// typed by form authors match "Delka" and "DELKA", never "Délka" and "DÉLKA".
bool SameTextAscii(QStringView a, QStringView b);

} // namespace EnumNames

// The script names of one enumeration whose values run from 0 to N - 1.
template <typename E, std::size_t N>
class TEnumNames
{
public:
    constexpr explicit TEnumNames(std::array<QStringView, N> names) : FNames(names) {}

    static constexpr int Count() { return static_cast<int>(N); }

    // The written name; empty for a value outside the enumeration.
    QString Name(E value) const
    {
        const int i = static_cast<int>(value);
        return (i >= 0 && i < Count()) ? FNames[static_cast<std::size_t>(i)].toString() : QString();
    }

    E Value(QStringView text) const { return Value(text, static_cast<E>(0)); }
    E Value(QStringView text, E fallback) const
    {
        return static_cast<E>(EnumNames::IndexOf(text, FNames.data(), Count(), static_cast<int>(fallback)));
    }

    // A missing key keeps current; a text that names no value gives the first one.
    E Read(const TStrIniFile& INI, const QString& section, const QString& key, E current) const
    {
        return Value(INI.ReadString(section, key, Name(current)));
    }
    void Write(TStrIniFile& INI, const QString& section, const QString& key, E value) const
    {
        INI.WriteString(section, key, Name(value));
    }

private:
    std::array<QStringView, N> FNames;
};
