// The support services under load: a diagnostic-log entry (the file opened,
// appended to and closed each time), loading a dictionary and looking texts
// up in it.

#include "support/MsgFormat.h"
#include "support/TDiagnosticLog.h"
#include "support/TSeznamJazyku.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

TLogSettings AllOn(const QString& aFile)
{
    TLogSettings s;
    s.Logovat = true;
    s.LogFile = aFile;
    s.Kategorie.fill(true);
    return s;
}

// An entry of one line, and one with a form's worth of data dumped.
void BM_LogEntry(benchmark::State& state)
{
    QTemporaryDir dir;
    TDiagnosticLog log(AllOn(dir.filePath(u"bench.log"_s)));
    const QString data(int(state.range(0)), u'x');
    for (auto _ : state) {
        log.Write(u"in DataForm #5: form 100 exit 60001/0 focus 21"_s, data, lkPrichoziData, u"T1"_s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogEntry)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A category switched off costs no more than the check.
void BM_LogEntryOff(benchmark::State& state)
{
    TLogSettings settings = AllOn(u"/nowhere/bench.log"_s);
    settings.Kategorie[lkPing] = false;
    TDiagnosticLog log(settings);
    for (auto _ : state) {
        log.Write(u"ping sent"_s, QString(), lkPing, u"T1"_s);
    }
}
BENCHMARK(BM_LogEntryOff);

// A Lang folder with a dictionary of n messages spread over .lns and .lnc.
struct TLang
{
    explicit TLang(int aCount)
    {
        QDir(Dir.path()).mkpath(u"Lang"_s);
        QString lns, lnc;
        for (int i = 1; i <= aCount; ++i) {
            (i % 10 == 0 ? lnc : lns) += u"%1=Text zprávy číslo %1 s parametrem %s   // poznámka\r\n"_s.arg(i);
        }
        for (const auto& [name, text] : {std::pair{u"cesky.lns"_s, lns}, std::pair{u"cesky.lnc"_s, lnc}}) {
            QFile file(Dir.filePath(u"Lang/"_s + name));
            file.open(QIODevice::WriteOnly);
            file.write("\xEF\xBB\xBF" + text.toUtf8());
        }
    }
    QTemporaryDir Dir;
};

void BM_DictionaryLoad(benchmark::State& state)
{
    TLang lang(int(state.range(0)));
    for (auto _ : state) {
        TSeznamJazyku jazyky(lang.Dir.path());
        benchmark::DoNotOptimize(jazyky.GetDictionaryMsg(u"cesky"_s, QString()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DictionaryLoad)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_GetMsgNo(benchmark::State& state)
{
    TLang lang(20000);
    TSeznamJazyku jazyky(lang.Dir.path());
    jazyky.GetMsgNo(u"cesky"_s, 1, QString());
    int no = 0;
    for (auto _ : state) {
        no = no % 20000 + 1;
        benchmark::DoNotOptimize(jazyky.GetMsgNo(u"cesky"_s, no, u"výchozí"_s));
    }
}
BENCHMARK(BM_GetMsgNo);

void BM_GetMsgFormat(benchmark::State& state)
{
    TLang lang(100);
    TSeznamJazyku jazyky(lang.Dir.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(jazyky.GetMsgFormat(u"cesky"_s, 42, {u"Novák"_s}, u"%s"_s));
    }
}
BENCHMARK(BM_GetMsgFormat);

} // namespace

BENCHMARK_MAIN();
