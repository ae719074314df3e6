// The wire format under load: unscrambling, taking frames out of the receive
// buffer with decoding and unscrambling, and a burst of small frames in one read.

#include "net/NetFrame.h"
#include "net/NetScramble.h"
#include "net/TNetSocketBuffer.h"
#include "net/TTermMessage.h"

#include <QRandomGenerator>
#include <QString>

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Form-script-like text: mostly ASCII lines with some Czech letters.
QString ScriptText(qsizetype chars)
{
    const QString line = u"[Objekt17]\r\nTyp=Label\r\nText=Příjem materiálu – řádek\r\nSirka=120\r\n"_s;
    QString text;
    text.reserve(chars);
    while (text.size() < chars) {
        text += line;
    }
    text.truncate(chars);
    return text;
}

QString Scrambled(qsizetype chars)
{
    QRandomGenerator random(4711);
    return ScrambleMsgText(ScriptText(chars), random);
}

// The yardstick: copying the same number of bytes.
void BM_Memcpy(benchmark::State& state)
{
    const QByteArray from(state.range(0) * 2, 'x');
    QByteArray to(from.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(to.data(), from.constData(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * from.size());
}
BENCHMARK(BM_Memcpy)->Arg(64 << 10)->Arg(1 << 20);

// A shared text: the unscrambled copy is written to a new string.
void BM_Unscramble(benchmark::State& state)
{
    const QString scrambled = Scrambled(state.range(0));
    for (auto _ : state) {
        QString plain = UnscrambleMsgText(scrambled);
        benchmark::DoNotOptimize(plain.constData());
    }
    state.SetBytesProcessed(state.iterations() * scrambled.size() * 2);
}
BENCHMARK(BM_Unscramble)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20);

// A text of its own, unscrambled in place, as after taking a frame.
void BM_UnscrambleInPlace(benchmark::State& state)
{
    const QString scrambled = Scrambled(state.range(0));
    QString work(scrambled.size(), Qt::Uninitialized);
    for (auto _ : state) {
        state.PauseTiming();
        work = QString(scrambled.size(), Qt::Uninitialized);
        std::memcpy(work.data(), scrambled.constData(), scrambled.size() * 2);
        state.ResumeTiming();
        QString plain = UnscrambleMsgText(std::move(work));
        benchmark::DoNotOptimize(plain.constData());
    }
    state.SetBytesProcessed(state.iterations() * scrambled.size() * 2);
}
BENCHMARK(BM_UnscrambleInPlace)->Arg(64 << 10)->Arg(1 << 20);

// The body bytes of one scrambled DefForm frame of `chars` characters.
QByteArray FormFrame(qsizetype chars)
{
    QRandomGenerator random(17);
    const QString text = BuildTermMessage(mtDefForm, ScriptText(chars), TTermHeader{u"Srv"_s, 1, 1}, random);
    return NetFrame::MakeFrame(EncodeNetText(text, tkUnicode));
}

// One read holding several whole form frames; each frame is taken, decoded,
// its end marker cut and its text unscrambled, as the client's read handler
// does before parsing. Filling the buffer is not timed.
void BM_TakeDecodeUnscramble(benchmark::State& state)
{
    const QByteArray frame = FormFrame(state.range(0));
    const int frames = static_cast<int>(qMax<qint64>(1, (8 << 20) / frame.size()));
    QByteArray read;
    for (int i = 0; i < frames; ++i) {
        read += frame;
    }
    // One buffer for the whole run, as for the life of a connection.
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    for (auto _ : state) {
        state.PauseTiming();
        buffer.AddBufferData(read);
        state.ResumeTiming();
        QString text;
        while (buffer.TakeNetMessageAsUnicodeString(text)) {
            text.chop(kEndMarkerSize);
            const QString plain = UnscrambleMsgText(std::move(text));
            benchmark::DoNotOptimize(plain.constData());
            text = QString();
        }
    }
    state.SetBytesProcessed(state.iterations() * read.size());
}
BENCHMARK(BM_TakeDecodeUnscramble)->Arg(16 << 10)->Arg(256 << 10)->Arg(1 << 20);

// 37000 pings (22 bytes each) arriving in one read: appended, then every
// frame taken, decoded and recognised as a ping.
void BM_BurstOfSmallFrames(benchmark::State& state)
{
    const QByteArray ping = NetFrame::MakeFrame(EncodeNetText(TermMsgEndMarker(mtPing), tkUnicode));
    QByteArray read;
    for (int i = 0; i < state.range(0); ++i) {
        read += ping;
    }
    TNetSocketBuffer buffer(nullptr, tkUnicode, -1);
    // A form taken apart before the burst, as on a working terminal: its INI
    // lookups leave the vector registers in the state the buffer must cope with.
    benchmark::DoNotOptimize(ParseTermMessage(BuildTermMessage(mtDefForm, ScriptText(2000), {})).IDTerm);
    for (auto _ : state) {
        buffer.AddBufferData(read);
        int pings = 0;
        QString text;
        while (buffer.TakeNetMessageAsUnicodeString(text)) {
            pings += ParseTermMessage(std::move(text)).Ping ? 1 : 0;
            text = QString();
        }
        if (pings != state.range(0)) {
            state.SkipWithError("a ping was lost");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BurstOfSmallFrames)->Arg(37000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
