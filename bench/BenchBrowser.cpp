// A list browser of 100000 rows: the terminal reading it from the script and
// answering, and the server writing, sorting and reading the answer.
//
// Counters: items_per_second are rows per second; bytes_per_row is what the
// terminal's model holds per row after reading (heap in use, measured with
// the allocator's statistics), text_bytes_per_row the cell texts alone in
// UTF-16.

#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"

#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 100000;

// A server form with an order browser: key, product, quantity, price, date,
// done flag, row colour, note; the rows in the order of the key.
std::unique_ptr<TTermForm> ServerForm(int aRows)
{
    TTerminalInfo terminal;
    terminal.ScreenWidth = 1280;
    terminal.ScreenHeight = 800;
    auto form = TTermForm::CreateSrv(terminal, 120, u"frmZakazky"_s, QString());
    auto* b = new TTFBrowser(form.get(), 5, u"brwZakazky"_s);
    b->SetBounds(10, 10, 1200, 700);
    b->CislovaniRadku = cr1N;
    b->BeginUpdate();
    b->SetKeyColumn(b->AddColumn(u"KOD"_s, u"Kód"_s, 80));
    b->AddColumn(u"VYROBEK"_s, u"Výrobek"_s, 300);
    b->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 90, dtNumber, zrRight)->PocetDesMist = 2;
    b->AddColumn(u"CENA"_s, u"Cena"_s, 90, dtNumber, zrRight);
    b->AddColumn(u"TERMIN"_s, u"Termín"_s, 140, dtDateTime);
    b->AddColumn(u"HOTOVO"_s, u"Hotovo"_s, 50, dtBit, zrCenter);
    b->AddColumn(u"STAV_RB"_s, u"Stav"_s, 20, dtColor);
    b->AddColumn(u"POZNAMKA"_s, u"Poznámka"_s, 200);
    for (int r = 0; r < aRows; ++r) {
        TBrowserItem* row = b->AddItem();
        row->WriteData(0, u"Z%1"_s.arg(r, 7, 10, QChar(u'0')));
        row->WriteData(1, u"Šroub M%1 × %2 mm, pozinkovaný"_s.arg(4 + r % 12).arg(10 + r % 90));
        row->WriteFloat(2, (r % 5000) * 1.25);
        row->WriteFloat(3, 12.5 + r % 997);
        row->WriteData(4, u"%1.05.2024 %2:30:00"_s.arg(10 + r % 18).arg(10 + r % 10));
        row->WriteBool(5, r % 3 == 0);
        row->WriteInteger(6, r % 7 == 0 ? 255 : 65280);
        row->WriteData(7, r % 4 == 0 ? u"Expedovat přednostně"_s : QString());
    }
    b->EndUpdate();
    return form;
}

const QString& Script()
{
    static const QString script = [] {
        auto form = ServerForm(kRows);
        return form->GenerujScript(u"DefForm"_s, 1, QString(), 1);
    }();
    return script;
}

std::size_t HeapInUse()
{
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// Script text to the terminal's model: INI parsing and the browser's reading.
void BM_ClientReadScript(benchmark::State& state)
{
    const QString& script = Script();
    for (auto _ : state) {
        const TStrIniFile ini(script);
        auto form = TTermForm::CreateCli();
        benchmark::DoNotOptimize(form->NactiScriptINI(ini, QString(), false).Ok());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * script.size() * qint64(sizeof(char16_t)));
}

// The browser's reading alone, from INI text parsed beforehand; then what
// the model holds per row.
void BM_ClientReadBrowser(benchmark::State& state)
{
    const TStrIniFile ini(Script());
    for (auto _ : state) {
        auto form = TTermForm::CreateCli();
        benchmark::DoNotOptimize(form->NactiScriptINI(ini, QString(), false).Ok());
    }
    state.SetItemsProcessed(state.iterations() * kRows);

    const std::size_t before = HeapInUse();
    auto form = TTermForm::CreateCli();
    (void)form->NactiScriptINI(ini, QString(), false);
    const std::size_t after = HeapInUse();
    const TTFBrowser& b = *form->getBrowserID(5);
    double text = 0;
    for (int r = 0; r < b.ItemsCount(); ++r) {
        for (int c = 0; c < b.ColumnsCount(); ++c) {
            text += double(b.ReadItems(r)->Cell(c).size()) * sizeof(char16_t);
        }
    }
    state.counters["bytes_per_row"] = double(after - before) / b.ItemsCount();
    state.counters["text_bytes_per_row"] = text / b.ItemsCount();
}

// The terminal answers with the operator on the last row.
void BM_ClientTermData(benchmark::State& state)
{
    const TStrIniFile ini(Script());
    auto form = TTermForm::CreateCli();
    (void)form->NactiScriptINI(ini, QString(), false);
    TTFBrowser& b = *form->getBrowserID(5);
    form->ExitObjID = 5;
    for (auto _ : state) {
        b.SetFocusedItem(b.ReadItems(kRows - 1));
        benchmark::DoNotOptimize(form->GenerujTermData());
    }
}

// Painting reads every cell of the rows on screen; here of all rows.
void BM_ClientReadCells(benchmark::State& state)
{
    const TStrIniFile ini(Script());
    auto form = TTermForm::CreateCli();
    (void)form->NactiScriptINI(ini, QString(), false);
    const TTFBrowser& b = *form->getBrowserID(5);
    for (auto _ : state) {
        qsizetype length = 0;
        for (int r = 0; r < b.ItemsCount(); ++r) {
            const TBrowserItem& row = *b.ReadItems(r);
            for (int c = 0; c < b.ColumnsCount(); ++c) {
                length += row.Cell(c).size();
            }
            length += b.GetBackgroundColorItem(&row, 0);
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The server writes all rows (numbers formatted for display).
void BM_ServerWrite(benchmark::State& state)
{
    auto form = ServerForm(kRows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(form->GenerujScript(u"DefForm"_s, 1, QString(), 1));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A header click: the server sorts all rows by one column.
void BM_ServerSort(benchmark::State& state)
{
    auto form = ServerForm(kRows);
    TTFBrowser& b = *form->getBrowserID(5);
    const QString column = state.range(0) == 0 ? u"VYROBEK"_s : u"MNOZSTVI"_s;
    for (auto _ : state) {
        b.ZpracujTrideni(column);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetLabel(column.toStdString());
}

} // namespace

BENCHMARK(BM_ClientReadScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientReadBrowser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientTermData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClientReadCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Sorting texts uses the collator of Qt Core; the application object makes
    // the setting of a program.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
