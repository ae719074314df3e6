// The form's own controls at paint time: a speed gauge painted from its model
// (it caches nothing, so every refresh pays this), list cells drawn with an
// ellipsis, and the font cell height lookup, cold and cached.

#include "form/TTFSpeedProgressBar.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "ui/DrawTextInRect.h"
#include "ui/FormFont.h"
#include "ui/TMySpeedProgressBar.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void BM_PaintSpeedGauge(benchmark::State& state)
{
    auto form = TTermForm::CreateCli();
    auto* gauge = new TTFSpeedProgressBar(form.get(), 1, u"Gauge"_s);
    gauge->SetPosition(65);
    gauge->Barva = 0xFFFFFF;
    gauge->Text = u"65 %\nvýkon"_s;
    const int meritko = static_cast<int>(state.range(0));
    QImage image(meritko * 2, meritko * 2, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::lightGray);
        QPainter canvas(&image);
        TMySpeedProgressBar::PaintGauge(canvas, *gauge, meritko);
    }
}
BENCHMARK(BM_PaintSpeedGauge)->Arg(100)->Arg(200);

// A screen of list cells: 40 rows of 8 columns of 120 pixels, every cell
// text state.range(0) characters long and cut with an ellipsis.
void BM_DrawListCells(benchmark::State& state)
{
    QFont font;
    ApplyTextParam(TTxtParam(nullptr), font);
    SetFontCellHeight(font, 16);
    const QString text = u"Zakázka 4711 / řez a svařování "_s.repeated(state.range(0) / 32 + 1).left(state.range(0));
    QImage image(960, 800, QImage::Format_RGB32);
    TDrawTextOptions options;
    options.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    options.Ellipsis = true;
    options.AlignOnlyWhenFits = true;
    for (auto _ : state) {
        QPainter canvas(&image);
        canvas.setFont(font);
        canvas.setBrush(Qt::white);
        for (int row = 0; row < 40; ++row) {
            for (int col = 0; col < 8; ++col) {
                DrawTextInRect(canvas, QRect(col * 120, row * 20, 120, 20), text, options);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 320);
}
BENCHMARK(BM_DrawListCells)->Arg(5)->Arg(20)->Arg(200)->Arg(2000);

void BM_PixelSizeForCellHeight(benchmark::State& state)
{
    QFont font;
    ApplyTextParam(TTxtParam(nullptr), font);
    int cellHeight = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PixelSizeForCellHeight(font, cellHeight));
        // Range 0 walks new heights (first lookups), any other repeats one.
        if (state.range(0) == 0) {
            font.setBold(!font.bold());
            cellHeight = cellHeight % 300 + 1;
        }
    }
}
BENCHMARK(BM_PixelSizeForCellHeight)->Arg(0)->Arg(1);

} // namespace
