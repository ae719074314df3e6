// The on-screen keyboard as an operator feels it: a key tapped on the panel
// until its character is painted in the edit box, and the whole keyboard
// painted (what every showing and every Shift costs). Both must stay well
// inside one 60 Hz frame (16.7 ms).

#include "ui/TKeyboardPanel.h"
#include "ui/TTouchKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the paints a widget gets.
class TPaintCounter final : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Paint) {
            ++Paints;
        }
        return false;
    }
};

QPoint KeyCentre(const TTouchKeyboard& aKeys, const QString& aText)
{
    for (const TTouchKeyboard::TKeyFace& face : aKeys.Keys()) {
        if (face.Text == aText) {
            return face.Rect.center();
        }
    }
    return {};
}

void BM_KeyTapToPaintedCharacter(benchmark::State& state)
{
    QWidget window;
    window.resize(1280, 800);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(100, 500, 200, 30);
    TKeyboardPanel panel(kkFull, &window);
    panel.setGeometry(0, 540, 746, 220);
    panel.show();
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    edit->setFocus();
    QCoreApplication::processEvents();
    TPaintCounter paints;
    edit->installEventFilter(&paints);
    TTouchKeyboard& keys = *panel.LetterKeys();
    const QPoint a = KeyCentre(keys, u"a"_s);
    for (auto _ : state) {
        const int before = paints.Paints;
        QTest::mouseClick(&keys, Qt::LeftButton, Qt::NoModifier, a);
        while (paints.Paints == before) {
            QCoreApplication::processEvents();
        }
        if (edit->text().size() >= 40) {
            state.PauseTiming();
            edit->clear();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_KeyTapToPaintedCharacter)->Unit(benchmark::kMicrosecond);

// The full keyboard panel painted whole at its default size, on a large
// screen and on a 240 x 320 terminal.
void BM_PaintKeyboardPanel(benchmark::State& state)
{
    QWidget window;
    window.resize(1920, 1080);
    TKeyboardPanel panel(kkFull, &window);
    panel.setGeometry(0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    panel.show();
    window.show();
    QCoreApplication::processEvents();
    QImage image(panel.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        panel.render(&image);
    }
}
BENCHMARK(BM_PaintKeyboardPanel)->Args({746, 220})->Args({1400, 420})->Args({240, 220})->Unit(benchmark::kMicrosecond);

} // namespace
