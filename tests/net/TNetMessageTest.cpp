/*
 * Checks how TNetMessage turns typed arguments into items and reads them back. Arguments start at
 * item 1, while item 0 of a parsed body holds the message number that MsgNo reads. A message
 * leaves as bytes through GetNetMessage, either framed or bare, and comes back through a
 * TNetSocketBuffer. Each item parses its own text as a boolean, integer, float or date when asked.
 * Item text uses the message's own encoding, or else its connection's encoding at the moment of
 * reading.
 */
#include "net/TNetMessage.h"

#include "common/QtPrinters.h"

#include "net/NetFrame.h"
#include "net/TNetSocket.h"
#include "net/TNetSocketBuffer.h"

#include <QDateTime>
#include <QtEndian>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Wraps bytes in one frame, so that a body can be built item by item.
QByteArray Item(const QByteArray& bytes)
{
    return NetFrame::MakeFrame(bytes);
}

// Encodes text the way items hold it under tkUnicode.
QByteArray Utf16(const QString& text)
{
    return EncodeNetText(text, tkUnicode);
}

} // namespace

// Each argument kind gives the item text a server module reads back.
TEST(TNetMessage, ArgumentsBecomeItems)
{
    // A leap day with milliseconds shows that date items keep both the day and the thousandths, as
    // in 20240229 13:05:09.007.
    const QDateTime leapNoon(QDate(2024, 2, 29), QTime(13, 5, 9, 7));
    // Doubles print with at most 15 significant digits, so 0.1 + 0.2 reads as 0.3 and 1e20 becomes
    // 1E20. A time on its own lands on 18991230.
    const struct
    {
        const char* name;
        TNetArg arg;
        QString text;
    } cases[] = {
        {"int32", qint32(-5), u"-5"_s},
        {"int64", qint64(9000000000), u"9000000000"_s},
        {"bool", true, u"1"_s},
        {"double", 1.5, u"1.5"_s},
        {"double, 15 digits", 0.1 + 0.2, u"0.3"_s},
        {"double, exponent", 1e20, u"1E20"_s},
        {"text", u"Šířka"_s, u"Šířka"_s},
        {"character", QChar(u'Ž'), u"Ž"_s},
        {"nothing", TNetArg(), QString()},
        {"variant null", QVariant(), QString()},
        {"variant short", QVariant::fromValue<short>(-300), u"-300"_s},
        {"variant unsigned 64", QVariant::fromValue<quint64>(18446744073709551615ULL), u"18446744073709551615"_s},
        {"variant float", QVariant(0.1f), u"0.1"_s},
        {"variant double", QVariant(2.5), u"2.5"_s},
        {"variant bool", QVariant(false), u"0"_s},
        {"variant date-time", QVariant(leapNoon), u"20240229 13:05:09.007"_s},
        {"variant date", QVariant(QDate(2024, 1, 2)), u"20240102 00:00:00.000"_s},
        {"variant time", QVariant(QTime(8, 0)), u"18991230 08:00:00.000"_s},
        {"variant text", QVariant(u"ok"_s), u"ok"_s},
        {"day count", TNetArg::DateTime(DateTimeUtil::FromQDateTime(leapNoon)), u"20240229 13:05:09.007"_s},
    };
    // Every case runs in both encodings: AsString must give the same text each time, and
    // AsAnsiString the bytes that encoding makes of it.
    for (const TTypKodovaniUD kodovani : {tkUnicode, tkUTF8}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const TNetMessage m(12, {c.arg}, kodovani);
            ASSERT_EQ(m.ItemCount(), 1);
            EXPECT_EQ(m.ReadItem(1).AsString(), c.text);
            EXPECT_EQ(m.ReadItem(1).AsAnsiString(), EncodeNetText(c.text, kodovani));
        }
    }
    // A byte-array argument is stored as it is, without encoding, so bytes that form no valid text
    // come back unchanged.
    const TNetMessage raw(1, {QByteArray("\xFF\x00", 2)}, tkUnicode);
    EXPECT_EQ(raw.ReadItem(1).AsAnsiString(), QByteArray("\xFF\x00", 2));
}

TEST(TNetMessage, RoundTripThroughAFrame)
{
    const QDateTime stamp(QDate(1999, 12, 31), QTime(23, 59, 59, 999));
    for (const TTypKodovaniUD kodovani : {tkUnicode, tkUTF8}) {
        SCOPED_TRACE(kodovani);
        // A negative message number and a byte array that starts with NUL must both survive
        // framing.
        const TNetMessage sent(-42, {qint32(7), true, 3.25, u"Příkaz"_s, QByteArray("\0raw", 4), QVariant(stamp)},
                               kodovani);
        // The buffer has no socket, so the sent bytes are fed to it directly.
        TNetSocketBuffer buffer(nullptr, kodovani, -1);
        buffer.AddBufferData(sent.GetNetMessage(true));
        TNetMessage got;
        // TakeNetMessage takes one whole message out; the second call at the end fails because
        // nothing is left.
        ASSERT_TRUE(buffer.TakeNetMessage(got));
        EXPECT_EQ(got.MsgNo(), -42);
        ASSERT_EQ(got.ItemCount(), 6);
        EXPECT_EQ(got.ReadItem(1).AsInteger(), 7);
        EXPECT_TRUE(got.ReadItem(2).AsBoolean());
        EXPECT_EQ(got.ReadItem(3).AsFloat(), 3.25);
        EXPECT_EQ(got.ReadItem(4).AsString(), u"Příkaz"_s);
        EXPECT_EQ(got.ReadItem(5).AsAnsiString(), QByteArray("\0raw", 4));
        EXPECT_EQ(DateTimeUtil::ToQDateTime(got.ReadItem(6).AsDateTime()), stamp);
        // Encoding the received message again must give the sent body byte for byte.
        EXPECT_EQ(got.GetNetMessage(false), sent.GetNetMessage(false));
        EXPECT_FALSE(buffer.TakeNetMessage(got));
    }
}

TEST(TNetMessage, ItemsReadTheirText)
{
    const TDateTime leapDay = DateTimeUtil::FromQDate(QDate(2024, 2, 29));
    // Boolean reads are not plain truth tests: "T", "A", "True" and even "12x" read true, while
    // "t", "ano", "$1F" and "-12" read false. Integers accept "$" hex, where "$1F" is 31, and
    // floats accept a decimal comma.
    const struct
    {
        QString text;
        bool boolean;
        int integer;       // AsIntegerDef(-1)
        double number;     // AsFloatDef(-1)
        TDateTime instant; // AsDateTimeDef(-1)
    } cases[] = {
        {QString(), false, -1, -1, -1},
        {u"1"_s, true, 1, 1, -1},
        {u"T"_s, true, -1, -1, -1},
        {u"t"_s, false, -1, -1, -1},
        {u"A"_s, true, -1, -1, -1},
        {u"ano"_s, false, -1, -1, -1},
        {u"True"_s, true, -1, -1, -1},
        {u"$1F"_s, false, 31, -1, -1},
        {u"-12"_s, false, -12, -12, -1},
        {u"12x"_s, true, -1, -1, -1},
        {u"1,5"_s, true, -1, 1.5, -1},
        {u"20240229"_s, false, 20240229, 20240229, leapDay},
        {u"20240230"_s, false, 20240230, 20240230, -1},
        {u"12:30:00"_s, true, -1, -1, -1}, // 8 characters are always a date
        {u"20240229 12:00:00"_s, false, -1, -1, leapDay + 0.5},
    };
    // Items take their encoding from the message they belong to.
    TNetMessage m(tkUnicode);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TNetMessageItem item(&m, QByteArray());
        item.SetAsString(c.text);
        EXPECT_EQ(item.AsString(), c.text);
        EXPECT_EQ(item.AsBoolean(), c.boolean);
        EXPECT_EQ(item.AsIntegerDef(-1), c.integer);
        EXPECT_EQ(item.AsFloatDef(-1), c.number);
        EXPECT_EQ(item.AsDateTimeDef(-1), c.instant);
    }
}

TEST(TNetMessage, OutOfRangeAndEmpty)
{
    // A default message has number 0 and no items, and its bare body is four zero bytes.
    const TNetMessage empty;
    EXPECT_EQ(empty.MsgNo(), 0);
    EXPECT_EQ(empty.ItemCount(), 0);
    EXPECT_EQ(empty.GetNetMessage(false), QByteArray(4, '\0'));
    EXPECT_EQ(empty.GetNetMessage(true), QByteArray("\x04\0\0\0\0\0\0\0", 8));

    const TNetMessage m(3, {u"a"_s}, tkUnicode);
    // Indexes below 0 or past the last item give an empty item, with empty text and integer 0,
    // instead of failing.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(m.ReadItem(index).AsString(), QString()) << index;
        EXPECT_EQ(m.ReadItem(index).AsInteger(), 0) << index;
    }
}

TEST(TNetMessage, ParsingStopsAtTheFirstBadItem)
{
    // A length field of -1 in little-endian order.
    QByteArray negative(4, '\0');
    qToLittleEndian<qint32>(-1, negative.data());
    // Two whole items; the first one, "9", becomes the message number.
    const QByteArray head = Item(Utf16(u"9"_s)) + Item(Utf16(u"x"_s));
    const struct
    {
        const char* name;
        QByteArray body;
        int items;
    } cases[] = {
        {"empty body", QByteArray(), 0},
        {"whole items", head, 2},
        {"incomplete item", head + Item("abcdef").left(7), 2},
        {"negative length", head + negative + Item("z"), 2},
        {"fewer than 4 bytes left", head + "\x01\x00", 2},
        {"empty item", head + Item(QByteArray()), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TNetMessage m(c.body, nullptr, tkUnicode);
        EXPECT_EQ(m.Items().size(), c.items);
        // MsgNo comes from the first item, so it stays 0 only when nothing was parsed.
        EXPECT_EQ(m.MsgNo(), c.items > 0 ? 9 : 0);
    }
}

// Without an encoding of its own a message reads and writes in its
// connection's; a connection without a receive buffer counts as tkUnicode.
TEST(TNetMessage, FollowsTheConnectionsEncoding)
{
    // The body holds the same text twice, item 0 in UTF-8 and item 1 in UTF-16, so each item
    // decodes correctly under one encoding only.
    const QString text = u"Žluťoučký"_s;
    TNetSocket connection;
    const QByteArray body = Item(text.toUtf8()) + Item(Utf16(text));
    std::optional<TNetMessage> copy;
    {
        TNetMessage m(body, &connection, tkNULL);
        // The connection has no receive buffer yet and therefore counts as tkUnicode, so the
        // UTF-16 item decodes.
        EXPECT_EQ(m.ReadItem(1).AsString(), text);
        // The encoding is looked up at every read, so the same message now decodes the UTF-8 item.
        connection.InitSocketBuffer(tkUTF8, -1);
        EXPECT_EQ(m.ReadItem(0).AsString(), text);
        copy = m.GetCopyNetMessage();
        // The new text is stored in UTF-8, the connection's current encoding, and only the
        // original changes.
        m.Item(0)->SetAsString(u"changed"_s);
        EXPECT_EQ(m.ReadItem(0).AsAnsiString(), QByteArray("changed"));
    }
    // The copy owns its items and keeps encoding and connection after the original is gone.
    EXPECT_EQ(copy->ReadItem(0).AsString(), text);
    EXPECT_EQ(copy->Socket(), &connection);
    EXPECT_EQ(copy->TypKodovaniUD(), tkNULL);
    // Each copied item points back to the copy, not to the original.
    EXPECT_EQ(copy->ReadItem(0).NetMessage(), &*copy);

    // The message's own encoding overrides the connection's UTF-8.
    TNetMessage own(body, &connection, tkUnicode);
    EXPECT_EQ(own.ReadItem(1).AsString(), text);
}
