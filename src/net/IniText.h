#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The pieces of INI text handling that look at UTF-16 code units one by one:
// finding line ends, "=" and backslashes eight units at a time, and the
// escaped form of values. Plain functions, no state.
namespace IniText {

inline const char16_t* Units(const QString& s)
{
    return reinterpret_cast<const char16_t*>(s.constData());
}

// Control characters and the blank: what trimming removes.
inline bool IsBlank(char16_t c)
{
    return c <= 0x20;
}

// The first CR, LF or NUL in [p, end) or, with FindEq, the first of those
// or "=". Exact compares: a cheaper "anything up to 13" would stop at every
// tab, and browser rows are full of them.
template <bool FindEq>
inline const char16_t* ScanLine(const char16_t* p, const char16_t* end)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i eq = _mm_set1_epi16(u'=');
    const auto hits = [&](const char16_t* at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i m =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)), _mm_cmpeq_epi16(v, zero));
        if constexpr (FindEq) {
            m = _mm_or_si128(m, _mm_cmpeq_epi16(v, eq));
        }
        return static_cast<unsigned>(_mm_movemask_epi8(m));
    };
    while (end - p >= 16) {
        const unsigned mask = hits(p) | (hits(p + 8) << 16);
        if (mask) {
            return p + std::countr_zero(mask) / 2;
        }
        p += 16;
    }
    if (end - p >= 8) {
        if (const unsigned mask = hits(p)) {
            return p + std::countr_zero(mask) / 2;
        }
        p += 8;
    }
#endif
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c == u'\r' || c == u'\n' || c == 0 || (FindEq && c == u'=')) {
            break;
        }
    }
    return p;
}

// The first unit in [p, end) that is `a` or `b`, or end.
inline const char16_t* FindUnit(const char16_t* p, const char16_t* end, char16_t a, char16_t b)
{
#if defined(__SSE2__)
    const __m128i wa = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wb = _mm_set1_epi16(static_cast<short>(b));
    while (end - p >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i m = _mm_or_si128(_mm_cmpeq_epi16(v, wa), _mm_cmpeq_epi16(v, wb));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(m))) {
            return p + std::countr_zero(mask) / 2;
        }
        p += 8;
    }
#endif
    while (p < end && *p != a && *p != b) {
        ++p;
    }
    return p;
}

inline const char16_t* FindUnit(const char16_t* p, const char16_t* end, char16_t wanted)
{
    return FindUnit(p, end, wanted, wanted);
}

// The name of a stored line: the text before its first "="; a free line has none.
inline bool LineName(const QString& line, QStringView& name)
{
    const char16_t* const p = Units(line);
    const char16_t* const eq = FindUnit(p, p + line.size(), u'=');
    if (eq == p + line.size()) {
        return false;
    }
    name = QStringView(p, eq - p);
    return true;
}

// Appends the stored form of a value: backslashes doubled, then CR LF and
// any other CR as " \n". A lone line feed stays as it is.
void AppendEscaped(QString& out, QStringView value);

// The value read from its stored form: " \n" as CR LF, then a doubled
// backslash as one.
QString Unescaped(QStringView raw);

// The text with every line end (CR LF, a lone CR, a lone LF) written as CR LF.
QString WithCrLfLineEnds(QString text);

// The text of a file's bytes: a byte-order mark selects UTF-8 or UTF-16,
// without one the locale's 8-bit encoding is used. Every text file the
// system reads (settings, dictionaries) is decoded by this one rule.
QString DecodeFileBytes(const QByteArray& bytes);

} // namespace IniText
