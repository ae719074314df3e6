#include "net/NetScramble.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every 16-bit value in turn, control characters and surrogate halves included.
QString AllCodeUnits(qsizetype length, char16_t start = 0)
{
    QString s(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) {
        s[i] = QChar(static_cast<char16_t>(start + i * 97));
    }
    return s;
}

} // namespace

TEST(NetScramble, RoundTrips)
{
    QRandomGenerator random(17);
    const QString texts[] = {
        u"A"_s,
        u"[Hlavicka]\r\nTypDat=DataForm\r\n\r\n[DataForm]\r\nText=Šířka ✓\r\n"_s,
        AllCodeUnits(10),
        AllCodeUnits(739, 0xD7F0),
        AllCodeUnits(740, 0xFFF0),
        AllCodeUnits(741),
        AllCodeUnits(70001, 0xDC00),
    };
    for (const QString& plain : texts) {
        SCOPED_TRACE(plain.size());
        const QString scrambled = ScrambleMsgText(plain, random);
        ASSERT_EQ(scrambled.size(), 11 + plain.size());
        EXPECT_EQ(scrambled[0], QChar(u'\x0001'));
        for (int k = 1; k <= 10; ++k) {
            EXPECT_LE(scrambled[k].unicode(), 30000);
        }
        // A shared text is left as it was; a text of its own is unscrambled in place.
        EXPECT_EQ(UnscrambleMsgText(scrambled), plain);
        EXPECT_EQ(scrambled.size(), 11 + plain.size());
        QString own = scrambled;
        own.detach();
        EXPECT_EQ(UnscrambleMsgText(std::move(own)), plain);
    }
}

// With a plain text of zeros the scrambled characters are the offsets themselves.
TEST(NetScramble, OffsetFollowsTheKeyAndThePosition)
{
    const NetScramble::TRandomKey random = {100, 200, 300, 400, 500, 600, 700, 800, 900, 30000};
    const QString zeros(3 * 740, QChar(u'\0'));
    const QString scrambled = ScrambleMsgText(zeros, random);
    ASSERT_EQ(scrambled.size(), 11 + zeros.size());
    EXPECT_EQ(scrambled.mid(1, 10), QString::fromUtf16(reinterpret_cast<const char16_t*>(random.data()), 10));

    const quint16 key[20] = {4711, 1234, 29876, 512, 17,    100,   200, 300,   400,  500,
                             600,  700,  800,   900, 30000, 30000, 9,   22222, 6060, 101};
    for (int i = 0; i < zeros.size(); ++i) {
        const auto expected = static_cast<char16_t>(key[i % 20] + i % 37);
        ASSERT_EQ(scrambled[11 + i].unicode(), expected) << "position " << i;
    }
    // The combined offset repeats after 740 characters and not before.
    const QStringView offsets = QStringView(scrambled).sliced(11);
    EXPECT_EQ(offsets.sliced(0, 740), offsets.sliced(740, 740));
    for (int period : {20, 37, 370}) {
        EXPECT_NE(offsets.sliced(0, 740), offsets.sliced(period, 740)) << period;
    }
    // The sum wraps at 65536: 0xFFFF + 4711 at position 0.
    EXPECT_EQ(ScrambleMsgText(u"\xFFFF"_s, random)[11].unicode(), 4710);
}

TEST(NetScramble, LeavesOtherTextsAlone)
{
    const QString marker = u"\x0001"_s;
    const struct
    {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"plain INI text", u"[Hlavicka]\r\nTypDat=Ping\r\n"_s},
        {"marker and fewer than ten key characters", marker + u"0123456789"_s.left(9)},
        {"marker not first", u" "_s + marker + u"0123456789abc"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnscrambleMsgText(c.text), c.text);
    }
    EXPECT_EQ(ScrambleMsgText(QString()), QString());
    // The marker and a whole key with nothing after it is the scrambled empty text.
    EXPECT_EQ(UnscrambleMsgText(marker + u"0123456789"_s), QString());
}
