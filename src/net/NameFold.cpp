#include "net/NameFold.h"

#include <QChar>
#include <QSysInfo>

#include <cstring>

namespace NameFold {

namespace {

constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ULL;

inline quint64 Mix(quint64 h, quint64 word)
{
    h ^= word;
    h *= kMultiplier;
    return h ^ (h >> 32);
}

inline char16_t AsciiUpper(char16_t c)
{
    return static_cast<unsigned>(c - u'a') < 26u ? static_cast<char16_t>(c - 0x20) : c;
}

// Four ASCII code units in one word: a to z become A to Z. Each 16-bit lane
// holds at most 0x7F, so the additions never carry into the next lane.
inline quint64 AsciiUpper4(quint64 w)
{
    const quint64 atLeastA = w + 0x001F001F001F001FULL; // bit 7 set from 'a' (0x61) on
    const quint64 aboveZ = w + 0x0005000500050005ULL;   // bit 7 set from '{' (0x7B) on
    return w - ((atLeastA & ~aboveZ & 0x0080008000800080ULL) >> 2);
}

// The next code point from [p, end): a surrogate pair counts as one.
inline char32_t NextCodePoint(const char16_t*& p, const char16_t* end)
{
    const char16_t c = *p++;
    if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
        return QChar::surrogateToUcs4(c, *p++);
    }
    return c;
}

// Collects the upper-cased code units four to a word, so that the hash is a
// function of the upper-case text alone, whichever path produced the units.
class TFoldedHash
{
public:
    explicit TFoldedHash(quint64 h, qsizetype units) : FHash(h), FUnits(units) {}

    void Put(char32_t c)
    {
        if (QChar::requiresSurrogates(c)) {
            PutUnit(QChar::highSurrogate(c));
            PutUnit(QChar::lowSurrogate(c));
        } else {
            PutUnit(static_cast<char16_t>(c));
        }
    }

    quint32 Finish()
    {
        if (FFill) {
            FHash = Mix(FHash, FWord);
        }
        quint64 h = Mix(FHash, static_cast<quint64>(FUnits));
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        return static_cast<quint32>(h);
    }

private:
    void PutUnit(char16_t u)
    {
        FWord |= static_cast<quint64>(u) << (16 * FFill);
        ++FUnits;
        if (++FFill == 4) {
            FHash = Mix(FHash, FWord);
            FWord = 0;
            FFill = 0;
        }
    }

    quint64 FHash;
    qsizetype FUnits;
    quint64 FWord = 0;
    int FFill = 0;
};

} // namespace

char32_t Upper(char32_t c)
{
    if (c < 0x80) {
        return static_cast<unsigned>(c - U'a') < 26u ? c - 0x20 : c;
    }
    return QChar::toUpper(c);
}

quint32 Hash(QStringView name)
{
    const char16_t* p = name.utf16();
    const char16_t* const end = p + name.size();
    quint64 h = 0;
    // Whole words of ASCII first; the first word with anything else hands
    // over to the general path, which packs its units the same way (low unit
    // in the low bits, hence little-endian only).
    while (QSysInfo::ByteOrder == QSysInfo::LittleEndian && end - p >= 4) {
        quint64 w;
        std::memcpy(&w, p, sizeof w);
        if (w & 0xFF80FF80FF80FF80ULL) {
            break;
        }
        h = Mix(h, AsciiUpper4(w));
        p += 4;
    }
    TFoldedHash folded(h, p - name.utf16());
    while (p < end) {
        if (*p < 0x80) {
            folded.Put(AsciiUpper(*p++));
        } else {
            folded.Put(QChar::toUpper(NextCodePoint(p, end)));
        }
    }
    return folded.Finish();
}

bool Equal(QStringView a, QStringView b)
{
    if (a.size() == b.size() &&
        (a.isEmpty() || std::memcmp(a.utf16(), b.utf16(), static_cast<size_t>(a.size()) * 2) == 0)) {
        return true;
    }
    const char16_t* p = a.utf16();
    const char16_t* const pe = p + a.size();
    const char16_t* q = b.utf16();
    const char16_t* const qe = q + b.size();
    while (p < pe && q < qe) {
        if ((*p | *q) < 0x80) {
            if (AsciiUpper(*p++) != AsciiUpper(*q++)) {
                return false;
            }
            continue;
        }
        const char32_t x = NextCodePoint(p, pe);
        const char32_t y = NextCodePoint(q, qe);
        if (x != y && Upper(x) != Upper(y)) {
            return false;
        }
    }
    return p == pe && q == qe;
}

} // namespace NameFold
