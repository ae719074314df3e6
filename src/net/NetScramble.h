#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringView>

#include <array>

// Scrambling of terminal-message text. Not a cipher: it keeps form scripts
// and term data from being read off the wire at a glance, and every server
// and terminal shares the ten fixed key entries.
//
// Scrambled text: U+0001, ten characters with the random part of the key
// (entries 5 to 14, drawn anew for every message from 0 to 30000), then one
// character per plain character:
//     scrambled[i] = plain[i] + key[i mod 20] + (i mod 37)   (mod 65536)
// Scrambled characters take any 16-bit value, surrogate halves included, so
// the text is handled as plain code units and never validated.
namespace NetScramble {

inline constexpr char16_t kMarker = u'\x0001';
inline constexpr qsizetype kKeySize = 20;
inline constexpr qsizetype kRandomFirst = 5;
inline constexpr qsizetype kRandomCount = 10;
inline constexpr quint16 kRandomMax = 30000;
// The key index repeats every 20 characters and the position term every 37:
// the combined offset repeats every 740.
inline constexpr qsizetype kPeriod = 740;
inline constexpr qsizetype kHeaderSize = 1 + kRandomCount;

using TRandomKey = std::array<quint16, kRandomCount>;

// The whole key: the fixed entries around the random part.
std::array<quint16, kKeySize> MakeKey(const TRandomKey& random);

// Does the text start like a scrambled text (U+0001 and a whole key)?
bool IsScrambledMsgText(QStringView text);

} // namespace NetScramble

// An empty text stays empty; any other text of n characters becomes 11 + n.
QString ScrambleMsgText(QStringView text, QRandomGenerator& random);
QString ScrambleMsgText(QStringView text);
QString ScrambleMsgText(QStringView text, const NetScramble::TRandomKey& random);

// The plain form of a scrambled text; any other text is returned unchanged.
// An rvalue that is not shared is unscrambled in place.
QString UnscrambleMsgText(QString text);
