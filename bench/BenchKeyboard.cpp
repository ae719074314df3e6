// The on-screen keyboard as an operator feels it: the focus moving into an
// edit box until its keyboard is placed and painted beside it, a key tapped
// on the panel until its character is painted in the edit box, and the whole
// keyboard painted (what every showing and every Shift costs). All must stay
// well inside one 60 Hz frame (16.7 ms).

#include "form/TTFEdit.h"
#include "form/TTermForm.h"
#include "ui/TFormControlEvents.h"
#include "ui/TFormControlRegistry.h"
#include "ui/TKeyboardPanel.h"
#include "ui/TKeyboardPlacement.h"
#include "ui/TTouchKeyboard.h"
#include "ui/TVirtualKeyboardPanels.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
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

// A full-screen terminal of 1280 x 800 in mode 1 with a text box and an
// integer box, both with AutoKeyboard: each focus change hides one keyboard
// and places and shows the other beside the box; timed until the shown
// keyboard's keys are painted.
void BM_FocusChangeToPaintedKeyboard(benchmark::State& state)
{
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QWidget window;
    window.resize(1280, 800);
    auto form = TTermForm::CreateCli();
    auto* text = new TTFEdit(form.get(), 1, u"Jmeno"_s, tvText);
    auto* integer = new TTFEdit(form.get(), 2, u"Pocet"_s, tvInteger);
    text->AutoKeyboard = integer->AutoKeyboard = true;
    TFormControlEvents events;
    QLineEdit* edits[2];
    for (int i = 0; i < 2; ++i) {
        edits[i] = new QLineEdit(&window);
        edits[i]->setGeometry(500, 200 + 300 * i, 200, 30);
        TFormControlRegistry::Mark(edits[i], i + 1, fckEdit);
        events.Watch(edits[i]);
    }
    TKeyboardPlacement placement;
    TVirtualKeyboardPanels keyboard(
        &window, placement, 1, [] { return true; }, [&] { return window.size(); }, [&] { return form.get(); });
    QObject::connect(&events, &TFormControlEvents::EditEnter, &events, [&](QWidget* w) { keyboard.EditEnter(w); });
    QObject::connect(&events, &TFormControlEvents::EditExit, &events, [&](QWidget* w) { keyboard.EditExit(w); });
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    TPaintCounter paints;
    TTouchKeyboard* painted[2] = {keyboard.PanelKeyboard()->LetterKeys(), keyboard.PanelKeyboardNum()->NumberKeys()};
    for (TTouchKeyboard* keys : painted) {
        keys->installEventFilter(&paints);
    }
    int next = 0;
    for (auto _ : state) {
        const int before = paints.Paints;
        edits[next]->setFocus(Qt::MouseFocusReason);
        while (paints.Paints == before) {
            QCoreApplication::processEvents();
        }
        next = 1 - next;
    }
}
BENCHMARK(BM_FocusChangeToPaintedKeyboard)->Unit(benchmark::kMicrosecond);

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
