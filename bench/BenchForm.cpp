// The form model with a large form: reading a script of 2000 objects into a
// model as the terminal does (parse, read, reverse), and the server writing
// such a form for a terminal of another size.

#include "form/TTFBevel.h"
#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLine.h"
#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The loop in BigServerForm makes objects with IDs 1 to kObjects, and BM_ReadFormScript compares
// the read form's Count() against this value, so both depend on the same number.
constexpr int kObjects = 2000;

// Encodes a solid 32 x 24 picture as PNG into a byte array. BigServerForm calls it once, and every
// image object that gets a picture shares the same bytes.
QByteArray SmallPng()
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before QImageWriter writes to it; only then do the
    // encoded bytes end up in the array.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// A server form of kObjects objects of every static class, one in fifty an
// image with a small picture, laid out for a 800 x 600 design and written for
// a 1024 x 768 terminal.
std::unique_ptr<TTermForm> BigServerForm()
{
    TTerminalInfo terminal;
    terminal.InstanceName = u"ZOD"_s;
    terminal.ScreenWidth = 1024;
    terminal.ScreenHeight = 768;
    auto form = TTermForm::CreateSrv(terminal, 120, u"velky"_s, QString());
    form->SetWidth(800);
    form->SetHeight(600);
    const QByteArray png = SmallPng();
    for (int i = 1; i <= kObjects; ++i) {
        TTFObject* obj = nullptr;
        // The classes repeat every seven IDs, and a remainder of 6 falls through to default, which
        // makes an image. Only images with i % 50 == 6 get the picture, which means i is 6 more
        // than a multiple of 350: 6, 356, 706, 1056, 1406 and 1756, six of the 2000 objects.
        switch (i % 7) {
        case 0:
            obj = new TTFLabel(form.get(), i, u"lbl%1"_s.arg(i), u"Položka číslo %1"_s.arg(i));
            break;
        case 1:
            obj = new TTFCheckBox(form.get(), i, u"chk%1"_s.arg(i), u"Hotovo"_s);
            break;
        case 2:
            obj = new TTFLine(form.get(), i, QString());
            break;
        case 3:
            obj = new TTFBevel(form.get(), i, QString());
            break;
        case 4:
            obj = new TTFSysLabel(form.get(), i, u"cas%1"_s.arg(i), tsiDateTime);
            break;
        case 5:
            obj = new TTFHotKey(form.get(), i, QString(), 112 + i % 12);
            break;
        default: {
            auto* image = new TTFImage(form.get(), i, QString());
            if (i % 50 == 6) {
                (void)image->SetImageFromBytes(tgfPNG, png);
            }
            obj = image;
        }
        }
        // The objects overlap on purpose. For example, i = 20 gives x = 740 % 700 = 40 and y =
        // 260. The largest x is 699 + 60 = 759 and the largest y is 559 + 20 = 579, so every
        // object stays inside the 800 x 600 design.
        obj->SetBounds((i * 37) % 700, (i * 13) % 560, 60, 20);
    }
    return form;
}

void BM_ReadFormScript(benchmark::State& state)
{
    // The server form is generated once before the timed loop, so its cost is not measured here.
    const QString script = BigServerForm()->GenerujScript(u"DefForm"_s, 1, QString(), 1);
    // A single client form is read again in every iteration, so the timing includes replacing the
    // objects the previous read left behind.
    auto form = TTermForm::CreateCli();
    for (auto _ : state) {
        const TStrIniFile ini(script);
        const TReadResult result = form->NactiScriptINI(ini, QString(), false);
        form->OtocitPoradiObjektu();
        benchmark::DoNotOptimize(result.Ok());
    }
    // The check runs after all iterations. It therefore also catches repeated reads into the same
    // form that leave more or fewer than kObjects objects behind.
    if (form->Count() != kObjects) {
        state.SkipWithError("not every object was read");
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    // script.size() counts UTF-16 code units, and each unit is two bytes.
    state.SetBytesProcessed(state.iterations() * script.size() * 2);
}
BENCHMARK(BM_ReadFormScript)->Unit(benchmark::kMillisecond);

// The model alone, from text already parsed.
void BM_ReadFormScriptParsed(benchmark::State& state)
{
    // The text is parsed once, outside the loop. The timed part is only the model reading, without
    // the object reversal that BM_ReadFormScript adds.
    const TStrIniFile ini(BigServerForm()->GenerujScript(u"DefForm"_s, 1, QString(), 1));
    auto form = TTermForm::CreateCli();
    for (auto _ : state) {
        benchmark::DoNotOptimize(form->NactiScriptINI(ini, QString(), false).Ok());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ReadFormScriptParsed)->Unit(benchmark::kMillisecond);

void BM_WriteServerScript(benchmark::State& state)
{
    const auto form = BigServerForm();
    for (auto _ : state) {
        // The payload is kept in a variable and its size is passed to DoNotOptimize, so the script
        // generation cannot be discarded.
        const QString payload = form->GenerujScript(u"DefForm"_s, 1, QString(), 1);
        benchmark::DoNotOptimize(payload.size());
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WriteServerScript)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses the platform plugin when the application object is constructed, so the variable
    // must be set before that line. The offscreen plugin lets the images be created without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
