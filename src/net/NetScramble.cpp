/*
 * Scrambles and unscrambles message text by adding an offset to each UTF-16 code unit according to
 * its position. The scrambled text starts with a marker unit and the random part of the key.
 * MakeKey places that random part between fixed head and tail values, and MakeOffsets adds i mod
 * 37 to the key unit at each position of one period. Unscrambling reads the key back from the
 * header and subtracts the same offsets; char16_t arithmetic wraps modulo 65536, so the
 * subtraction restores every unit.
 */
#include "net/NetScramble.h"

#include "net/VectorState.h"

#include <algorithm>

namespace NetScramble {

namespace {

constexpr std::array<quint16, 5> kFixedHead = {4711, 1234, 29876, 512, 17};
constexpr std::array<quint16, 5> kFixedTail = {30000, 9, 22222, 6060, 101};

using TOffsets = std::array<char16_t, kPeriod>;

// The offset added at each position of one period; the texts are processed in
// runs of 740 characters against this table so that the compiler can
// vectorise the inner loop.
TOffsets MakeOffsets(const TRandomKey& random, qsizetype count)
{
    // The position term i mod 37 never changes; only the key does.
    static const TOffsets positionTerm = [] {
        TOffsets t{};
        for (qsizetype i = 0; i < kPeriod; ++i) {
            t[i] = static_cast<char16_t>(i % 37);
        }
        return t;
    }();
    const std::array<quint16, kKeySize> key = MakeKey(random);
    TOffsets offsets{};
    // Entries past a short count stay zero and are never read; position i of the text later uses
    // entry i mod kPeriod.
    const qsizetype n = std::min(count, kPeriod);
    for (qsizetype start = 0; start < n; start += kKeySize) {
        const qsizetype run = std::min(kKeySize, n - start);
        for (qsizetype j = 0; j < run; ++j) {
            // The key index restarts every kKeySize positions. E.g. position 0 gets kFixedHead's
            // 4711 plus 0, so 'A' (65) is written as 4776.
            offsets[start + j] = static_cast<char16_t>(key[j] + positionTerm[start + j]);
        }
    }
    return offsets;
}

// Separate loops for the copying and the in-place case: with restrict
// pointers and no overlap to check, each inner loop becomes plain vector code.
template <bool Add>
void ApplyOffsets(const char16_t* __restrict in, char16_t* __restrict out, qsizetype count, const TOffsets& table)
{
    const char16_t* __restrict offsets = table.data();
    for (qsizetype start = 0; start < count; start += kPeriod) {
        const qsizetype run = std::min(kPeriod, count - start);
        const char16_t* __restrict src = in + start;
        char16_t* __restrict dst = out + start;
        for (qsizetype j = 0; j < run; ++j) {
            dst[j] = static_cast<char16_t>(Add ? src[j] + offsets[j] : src[j] - offsets[j]);
        }
    }
}

// In-place subtraction has its own function because the restrict parameters of ApplyOffsets may
// not point at the same data.
void SubtractOffsetsInPlace(char16_t* __restrict data, qsizetype count, const TOffsets& table)
{
    const char16_t* __restrict offsets = table.data();
    for (qsizetype start = 0; start < count; start += kPeriod) {
        const qsizetype run = std::min(kPeriod, count - start);
        char16_t* __restrict p = data + start;
        for (qsizetype j = 0; j < run; ++j) {
            p[j] = static_cast<char16_t>(p[j] - offsets[j]);
        }
    }
}

} // namespace

std::array<quint16, kKeySize> MakeKey(const TRandomKey& random)
{
    std::array<quint16, kKeySize> key{};
    std::copy(kFixedHead.begin(), kFixedHead.end(), key.begin());
    std::copy(random.begin(), random.end(), key.begin() + kRandomFirst);
    std::copy(kFixedTail.begin(), kFixedTail.end(), key.begin() + kRandomFirst + kRandomCount);
    return key;
}

bool IsScrambledMsgText(QStringView text)
{
    // A text shorter than the header is taken as plain even if it starts with the marker.
    return text.size() >= kHeaderSize && text.front() == QChar(kMarker);
}

} // namespace NetScramble

using namespace NetScramble;

QString ScrambleMsgText(QStringView text, const TRandomKey& random)
{
    if (text.isEmpty()) {
        // Empty text gets no header, and UnscrambleMsgText returns it unchanged.
        return QString();
    }
    QString result(kHeaderSize + text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    out[0] = kMarker;
    std::copy(random.begin(), random.end(), out + 1);
    ApplyOffsets<true>(text.utf16(), out + kHeaderSize, text.size(), MakeOffsets(random, text.size()));
    return result;
}

QString ScrambleMsgText(QStringView text, QRandomGenerator& random)
{
    if (text.isEmpty()) {
        return QString();
    }
    TRandomKey key{};
    for (quint16& k : key) {
        // bounded(kRandomMax + 1) yields 0 to kRandomMax inclusive.
        k = static_cast<quint16>(random.bounded(kRandomMax + 1));
    }
    return ScrambleMsgText(text, key);
}

QString ScrambleMsgText(QStringView text)
{
    return ScrambleMsgText(text, *QRandomGenerator::global());
}

QString UnscrambleMsgText(QString text)
{
    if (!IsScrambledMsgText(text)) {
        return text;
    }
    ClearUpperVectorState();
    const qsizetype count = text.size() - kHeaderSize;
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    TRandomKey key{};
    std::copy(in + 1, in + kHeaderSize, key.begin());
    const TOffsets offsets = MakeOffsets(key, count);
    // Calling data() on a shared buffer would copy it anyway, so the plain text is written
    // straight into a new string without the header.
    if (!text.isDetached()) {
        QString plain(count, Qt::Uninitialized);
        ApplyOffsets<false>(in + kHeaderSize, reinterpret_cast<char16_t*>(plain.data()), count, offsets);
        return plain;
    }
    // When this string is the sole owner, the units are changed where they stand.
    SubtractOffsetsInPlace(reinterpret_cast<char16_t*>(text.data()) + kHeaderSize, count, offsets);
    // Dropping the front of a QString only moves its start: no copy.
    text.remove(0, kHeaderSize);
    return text;
}
