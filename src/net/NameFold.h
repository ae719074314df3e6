#pragma once

#include <QStringView>
#include <QtGlobal>

// Case-insensitive matching of section and key names.
//
// Two names match when their upper-case forms are equal, every code point
// upper-cased by Unicode's one-to-one mapping: Šířka matches ŠÍŘKA, not just
// the letters A to Z. Nothing else is folded (blanks count, "ß" stays "ß").
// Names are taken as UTF-16 code units exactly as they came: a surrogate
// pair is one code point, an unpaired surrogate stands for itself.
//
// Nothing here allocates; plain ASCII takes a fast path.
namespace NameFold {

// The upper-case form of one code point.
char32_t Upper(char32_t c);

// A hash of the upper-case form: names that match have the same hash.
quint32 Hash(QStringView name);

// True when the two names match.
bool Equal(QStringView a, QStringView b);

} // namespace NameFold
