/*
 * Tests the stream framing, in which each message is a 4-byte little-endian signed length followed
 * by that many body bytes. NetFrame::ReadFrame only judges the start of a byte array.
 * TNetSocketBuffer collects reads through AddBufferData, and the caller then takes bodies until a
 * take fails. The tests cover frames split across or packed into reads, negative and oversize
 * lengths, refused frames skipped byte by byte, memory given back after bursts, raw takes mixed
 * with framing, decoding in the buffer's encoding, and the values it keeps.
 */
#include "net/NetFrame.h"

#include "common/QtPrinters.h"

#include "net/TNetSocketBuffer.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using NetFrame::TFrameState;
using TBreak = TNetSocketBuffer::TBreak;

namespace {

// Builds a bare length prefix, so tests can state lengths MakeFrame would never write (negative,
// oversize) or follow them with bodies that do not fit.
QByteArray Header(qint32 length)
{
    QByteArray h(4, '\0');
    qToLittleEndian<qint32>(length, h.data());
    return h;
}

// MakeFrame prepends the 4-byte header: later tests expect big.mid(4) and large.size() - 4 as the
// bodies.
QByteArray Frame(const QByteArray& body)
{
    return NetFrame::MakeFrame(body);
}

} // namespace

TEST(NetFrame, ReadsTheStartOfAStream)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        TFrameState state;
        qint64 bodyLength;
    };
    // bodyLength is -1 while the header is incomplete. Once four bytes are there, the length is
    // reported as read, even when the state is Broken. kMaxBodySize itself is allowed and waits
    // for its body, while one byte more is Broken. Bytes after a whole body do not matter.
    const Case cases[] = {
        {"nothing", QByteArray(), TFrameState::Incomplete, -1},
        {"three header bytes", Header(5).left(3), TFrameState::Incomplete, -1},
        {"length 0", Header(0), TFrameState::Whole, 0},
        {"body still short", Header(5) + "ab", TFrameState::Incomplete, 5},
        {"body and the next frame", Header(2) + "ab" + Header(1), TFrameState::Whole, 2},
        {"NUL bytes are body bytes", Header(3) + QByteArray(3, '\0'), TFrameState::Whole, 3},
        {"negative length", Header(-1) + "abcd", TFrameState::Broken, -1},
        {"most negative length", Header(INT32_MIN), TFrameState::Broken, INT32_MIN},
        {"largest length waits", Header(NetFrame::kMaxBodySize), TFrameState::Incomplete, NetFrame::kMaxBodySize},
        {"oversize length", Header(NetFrame::kMaxBodySize + 1), TFrameState::Broken, NetFrame::kMaxBodySize + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetFrame::TFrameRead read = NetFrame::ReadFrame(c.bytes);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.bodyLength, c.bodyLength);
    }
}

// Each read is appended, then every whole frame is taken, as the connection does.
TEST(TNetSocketBuffer, CutsReadsIntoFrames)
{
    const QByteArray hello = Frame("hello");
    const QByteArray big = Frame(QByteArray(200000, 'x'));
    struct Case
    {
        const char* name;
        qint64 maxSize;
        std::vector<QByteArray> reads;
        std::vector<std::vector<QByteArray>> taken; // bodies taken after each read
        TBreak broken;
    };
    // taken[r] lists the bodies expected after read r. In the fixed-limit case, the first read
    // leaves 9 bytes of a 24-byte frame waiting. The second read brings this to 14, more than 10,
    // so the stream breaks with Overflow. In the last case, 27 bytes arrive at once and pass,
    // because each frame is taken whole.
    const Case cases[] = {
        {"NUL bytes inside a body", -1, {Frame(QByteArray("a\0b\0", 4))}, {{QByteArray("a\0b\0", 4)}}, TBreak::None},
        {"two frames in one read", -1, {Frame("one") + Frame("two")}, {{"one", "two"}}, TBreak::None},
        {"a frame split over three reads",
         -1,
         {hello.left(2), hello.mid(2, 4), hello.mid(6)},
         {{}, {}, {"hello"}},
         TBreak::None},
        {"a frame and the start of the next",
         -1,
         {hello + hello.left(3), hello.mid(3)},
         {{"hello"}, {"hello"}},
         TBreak::None},
        {"length 0 gives an empty body", -1, {Frame(QByteArray())}, {{QByteArray()}}, TBreak::None},
        {"negative length after a whole frame",
         -1,
         {hello + Header(-5) + "abcde", hello},
         {{"hello"}, {}},
         TBreak::NegativeLength},
        // The limit of -1 follows the frame that waits, not the first one of a
        // read: a ping and a large form arriving together are both taken.
        {"small and large frame in one read", -1, {hello + big}, {{"hello", big.mid(4)}}, TBreak::None},
        {"fixed limit bounds the waiting bytes", 10, {Header(20) + "12345", "67890"}, {{}, {}}, TBreak::Overflow},
        {"whole frames pass a fixed limit", 10, {hello + hello + hello}, {{"hello", "hello", "hello"}}, TBreak::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNetSocketBuffer buffer(nullptr, tkUnicode, c.maxSize);
        for (size_t r = 0; r < c.reads.size(); ++r) {
            buffer.AddBufferData(c.reads[r]);
            std::vector<QByteArray> bodies;
            QByteArray body;
            // This loop follows the order the connection uses: add one read, then take until the
            // take fails.
            while (buffer.TakeNetMessageAsAnsiString(body)) {
                bodies.push_back(body);
            }
            EXPECT_EQ(bodies, c.taken[r]) << "after read " << r;
            // A failed take leaves the out parameter empty rather than holding the last body.
            EXPECT_TRUE(body.isEmpty());
        }
        // Once the stream breaks, the reason stays after later reads, and frames after the break
        // are not taken.
        EXPECT_EQ(buffer.BreakReason(), c.broken);
        EXPECT_EQ(buffer.IsBroken(), c.broken != TBreak::None);
    }
}

// A frame longer than the limit is refused, not held: its bytes are dropped
// as they arrive, and the frames around it are taken as usual.
TEST(TNetSocketBuffer, OversizeFrameIsSkippedAndTheStreamGoesOn)
{
    // One byte over the limit makes this frame refused rather than broken.
    const qint64 length = NetFrame::kMaxBodySize + 1;
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    qint64 refused = 0;
    EXPECT_FALSE(buffer.TakeRefused(refused)) << "nothing refused yet";

    // The refused frame does not make AddBufferData fail. Its first 1000 body bytes are dropped as
    // they arrive.
    ASSERT_TRUE(buffer.AddBufferData(QByteArray(Frame("before") + Header(qint32(length)) + QByteArray(1000, 'x'))));
    QByteArray body;
    ASSERT_TRUE(buffer.TakeNetMessageAsAnsiString(body));
    EXPECT_EQ(body, "before");
    EXPECT_FALSE(buffer.TakeNetMessageAsAnsiString(body));
    // The refused length is reported once, and the second call returns false.
    ASSERT_TRUE(buffer.TakeRefused(refused));
    EXPECT_EQ(refused, length);
    EXPECT_FALSE(buffer.TakeRefused(refused)) << "told once";

    // The rest of the refused body, in reads of 16 MiB: none of it is kept.
    // The last read carries the refused frame's end and the next frame.
    const QByteArray chunk(16 * 1024 * 1024, 'y');
    // Each chunk is at most left - 500 bytes, so the loop ends with left at exactly 500, the tail
    // sent below. After every read, nothing is pending and SkipPending counts the bytes still to
    // drop.
    constexpr qint64 kTail = 500;
    qint64 left = length - 1000;
    while (left > kTail) {
        const qsizetype n = qsizetype(qMin<qint64>(left - kTail, chunk.size()));
        ASSERT_TRUE(buffer.AddBufferData(QByteArrayView(chunk).first(n)));
        left -= n;
        EXPECT_EQ(buffer.PendingSize(), 0);
        EXPECT_EQ(buffer.SkipPending(), left);
    }
    // These 500 bytes end the skip, and the frames after them are taken as usual.
    ASSERT_TRUE(buffer.AddBufferData(QByteArray(QByteArray(kTail, 'y') + Frame("after") + Frame("next"))));
    std::vector<QByteArray> bodies;
    while (buffer.TakeNetMessageAsAnsiString(body)) {
        bodies.push_back(body);
    }
    EXPECT_EQ(bodies, (std::vector<QByteArray>{"after", "next"}));
    EXPECT_EQ(buffer.SkipPending(), 0);
    EXPECT_FALSE(buffer.IsBroken());
    EXPECT_FALSE(buffer.TakeRefused(refused));
}

// A connection lives all shift: a burst of large frames (a 3000-row list, a
// flood of refreshes after a stall) must not keep its memory once taken.
TEST(TNetSocketBuffer, BurstGivesItsMemoryBackOnceTaken)
{
    const QByteArray large = Frame(QByteArray(2 * 1024 * 1024, 'x'));
    const QByteArray ping = Frame("ping");
    struct Case
    {
        const char* name;
        std::vector<QByteArray> reads;
        QByteArray rest; // the next read
    };
    const Case cases[] = {
        {"three large frames in one read", {large + large + large}, Frame("next")},
        {"a large frame in pieces", {large.left(1000), large.mid(1000, 1500000), large.mid(1501000)}, Frame("next")},
        {"large frames and the start of a ping", {large + large + ping.left(3)}, ping.mid(3) + Frame("next")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
        QByteArray body;
        for (const QByteArray& read : c.reads) {
            buffer.AddBufferData(read);
            while (buffer.TakeNetMessageAsAnsiString(body)) {
                EXPECT_EQ(body.size(), large.size() - 4);
            }
        }
        // Each large body is about 2 MiB. After all are taken, at most 256 KiB may stay held, even
        // when three header bytes of the ping wait in the third case.
        EXPECT_LE(buffer.HeldBytes(), 256 * 1024);
        buffer.AddBufferData(c.rest);
        std::vector<QByteArray> taken;
        while (buffer.TakeNetMessageAsAnsiString(body)) {
            taken.push_back(body);
        }
        ASSERT_FALSE(taken.empty());
        EXPECT_EQ(taken.back(), "next");
    }
}

TEST(TNetSocketBuffer, BrokenStreamKeepsNothingMore)
{
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    // A negative length makes the add fail. Later adds fail too, and no bytes are kept.
    EXPECT_FALSE(buffer.AddBufferData(QByteArray(Header(-1) + QByteArray(1000, 'x'))));
    EXPECT_FALSE(buffer.AddBufferData(Frame("late")));
    EXPECT_FALSE(buffer.ExistBufferData());
    QByteArray body;
    EXPECT_FALSE(buffer.TakeNetMessageAsAnsiString(body));
}

// Many frames of every size, fed in reads of random length: every body comes
// out whole and in order while the buffer moves its pending bytes to the front.
TEST(TNetSocketBuffer, RandomReadsGiveEveryFrameBack)
{
    // A fixed seed makes the frame sizes and read splits the same on every run.
    QRandomGenerator random(4711);
    std::vector<QByteArray> sent;
    QByteArray stream;
    for (int i = 0; i < 400; ++i) {
        // Every tenth body may reach 70000 bytes, and the rest stay under 300. bounded() may give
        // 0, so empty bodies occur.
        QByteArray body(random.bounded(i % 10 == 0 ? 70000 : 300), Qt::Uninitialized);
        for (char& b : body) {
            b = static_cast<char>(random.bounded(256));
        }
        sent.push_back(body);
        stream += Frame(body);
    }
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    std::vector<QByteArray> received;
    for (qsizetype pos = 0; pos < stream.size();) {
        // Reads are 1 to 90000 bytes long and clipped at the stream's end, so frames split at
        // arbitrary points.
        const qsizetype n = qMin<qsizetype>(1 + random.bounded(90000), stream.size() - pos);
        ASSERT_TRUE(buffer.AddBufferData(QByteArrayView(stream).sliced(pos, n)));
        pos += n;
        QByteArray body;
        while (buffer.TakeNetMessageAsAnsiString(body)) {
            received.push_back(body);
        }
    }
    EXPECT_EQ(received, sent);
    EXPECT_FALSE(buffer.ExistBufferData());
}

TEST(TNetSocketBuffer, TakesRawBytes)
{
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    // The bytes are A, NUL, B, NUL, C.
    buffer.AddBufferData(QByteArray("\x41\x00\x42\x00\x43", 5));
    // Peeking decodes UTF-16LE pairs and removes nothing. The odd fifth byte is not shown.
    EXPECT_EQ(buffer.BufferAsUnicodeString(), u"AB"_s);
    // A negative length takes nothing.
    EXPECT_EQ(buffer.TakeBufferAsAnsiString(-3), QByteArray());
    // All pending bytes rounded down to even, or 2 * length when fewer.
    EXPECT_EQ(buffer.TakeBufferAsUnicodeString(1), u"A"_s);
    EXPECT_EQ(buffer.TakeBufferAsUnicodeString(100), u"B"_s);
    EXPECT_EQ(buffer.BufferAsAnsiString(), QByteArray("\x43"));
    EXPECT_EQ(buffer.TakeBufferAsAnsiString(100), QByteArray("\x43"));
    EXPECT_FALSE(buffer.ExistBufferData());
}

// After raw bytes were taken, framing starts again where the reading stands.
TEST(TNetSocketBuffer, FramesFollowARawTake)
{
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    buffer.AddBufferData(QByteArray("xy" + Frame("after") + Frame("next")));
    QByteArray body;
    EXPECT_FALSE(buffer.TakeNetMessageAsAnsiString(body)); // "xy" + 2 header bytes read as a huge length
    // Taking the 2 stray bytes lines the reading up with the first header again.
    EXPECT_EQ(buffer.TakeBufferAsAnsiString(2), QByteArray("xy"));
    ASSERT_TRUE(buffer.TakeNetMessageAsAnsiString(body));
    EXPECT_EQ(body, QByteArray("after"));
    ASSERT_TRUE(buffer.TakeNetMessageAsAnsiString(body));
    EXPECT_EQ(body, QByteArray("next"));
}

TEST(TNetSocketBuffer, DecodesFramesInItsEncoding)
{
    struct Case
    {
        TTypKodovaniUD kodovani;
        QByteArray body;
        QString text;
    };
    // For tkUnicode, the body is read as UTF-16LE, and a lone surrogate passes unchanged. tkNULL
    // decodes this body the same way, and tkUTF8 reads UTF-8.
    const Case cases[] = {
        {tkUnicode, QByteArray("P\x00i\x00\x01\xD8", 6), QString::fromUtf16(u"Pi\xD801", 3)}, // lone surrogate kept
        {tkUnicode, QByteArray("O\x00K\x00!", 5), u"OK"_s},                                   // odd last byte ignored
        {tkNULL, QByteArray("O\x00K\x00", 4), u"OK"_s},
        {tkUTF8, u"Šířka"_s.toUtf8(), u"Šířka"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kodovani);
        TNetSocketBuffer buffer(nullptr, c.kodovani, -1);
        buffer.AddBufferData(Frame(c.body));
        QString text;
        ASSERT_TRUE(buffer.TakeNetMessageAsUnicodeString(text));
        EXPECT_EQ(text, c.text);
        // With the only frame taken, the next take fails and clears the text.
        EXPECT_FALSE(buffer.TakeNetMessageAsUnicodeString(text));
        EXPECT_TRUE(text.isEmpty());
    }
}

TEST(TNetSocketBuffer, KeepsItsMarks)
{
    // The constructor keeps the encoding and the limit it was given, here 5000.
    TNetSocketBuffer buffer(nullptr, tkUTF8, 5000);
    EXPECT_EQ(buffer.Tag(), 0);
    buffer.SetTag(7);
    EXPECT_EQ(buffer.Tag(), 7);
    EXPECT_EQ(buffer.TypKodovaniUD(), tkUTF8);
    EXPECT_EQ(buffer.MaxSizeBuffer(), 5000);
    // The creation time is compared with the present to within 1.0 / 24, in the unit
    // DateTimeUtil::Now uses.
    EXPECT_NEAR(buffer.DatumVzniku(), DateTimeUtil::Now(), 1.0 / 24);
}
