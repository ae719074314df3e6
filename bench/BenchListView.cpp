// The list view of a browser of 10, 10000 and 100000 rows on the offscreen
// platform: building the control as the form builder does (construction,
// font, placement, the focused row), showing it for the first time, and
// repainting one screen of rows after a scroll step or a move of the focused
// row. The list is 1200 x 700 pixels with nine columns, about 34 rows on
// screen; building and showing should not depend on the number of rows.

#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "ui/FormFont.h"
#include "ui/TMyListView.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kListSize(1200, 700);

// A terminal's order browser as the server sends it: row numbers, key,
// product, quantity, price, date, done flag, status colour, note; the
// operator was on the middle row.
TTFBrowser& OrderBrowser(int aRows)
{
    static std::map<int, std::unique_ptr<TTermForm>> forms;
    std::unique_ptr<TTermForm>& form = forms[aRows];
    if (!form) {
        form = TTermForm::CreateCli();
        auto* b = new TTFBrowser(form.get(), 5, u"brwZakazky"_s);
        b->SetBounds(10, 10, kListSize.width(), kListSize.height());
        b->AddColumn(TTFBrowser::kSysColCisRows, u"#"_s, 50, dtNumber, zrRight)->SetTrideni(ttZakazano);
        b->SetKeyColumn(b->AddColumn(u"KOD"_s, u"Kód"_s, 80));
        b->AddColumn(u"VYROBEK"_s, u"Výrobek"_s, 300);
        b->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 90, dtNumber, zrRight);
        b->AddColumn(u"CENA"_s, u"Cena"_s, 90, dtNumber, zrRight);
        b->AddColumn(u"TERMIN"_s, u"Termín"_s, 140, dtDateTime);
        b->AddColumn(u"HOTOVO"_s, u"Hotovo"_s, 60, dtBit, zrCenter);
        b->AddColumn(u"STAV"_s, u"Stav"_s, 50, dtColor);
        b->AddColumn(u"POZNAMKA"_s, u"Poznámka"_s, 200);
        for (int r = 0; r < aRows; ++r) {
            TBrowserItem* row = b->AddItem();
            row->WriteData(0, QString::number(r + 1));
            row->WriteData(1, u"Z%1"_s.arg(r, 7, 10, QChar(u'0')));
            row->WriteData(2,
                           u"Šroub M%1 × %2 mm, pozinkovaný, balení po 500 kusech"_s.arg(4 + r % 12).arg(10 + r % 90));
            row->WriteData(3, u"%1,25"_s.arg(r % 5000));
            row->WriteData(4, u"%1 250,50"_s.arg(r % 997));
            row->WriteData(5, u"%1.05.2024 %2:30:00"_s.arg(10 + r % 18).arg(10 + r % 10));
            row->WriteBool(6, r % 3 == 0);
            row->WriteInteger(7, r % 7 == 0 ? 255 : 65280);
            row->WriteData(8, r % 4 == 0 ? u"Expedovat přednostně"_s : QString());
        }
        b->SetFocusedItemIndex(aRows / 2);
    }
    return *static_cast<TTFBrowser*>(form->getObjID(5));
}

// The form panel, shown once for all benchmarks.
QWidget& Panel()
{
    static QWidget* panel = [] {
        auto* w = new QWidget;
        w->resize(kListSize + QSize(20, 20));
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return *panel;
}

// What the builder does for a browser at zoom 100: create, place with the
// font of the text parameters, size the columns, focus the model's row.
TMyListView* BuildList(TTFBrowser& aBrowser)
{
    auto* list = new TMyListView(&aBrowser, 4, 5, &Panel());
    QFont font = list->font();
    SetFontCellHeight(font, ScaledCellHeight(aBrowser.TextX->Height(), 100));
    list->setFont(font);
    list->setGeometry(QRect(QPoint(10, 10), kListSize));
    list->PlaceColumns(100);
    list->ScrollFocusedIntoView();
    return list;
}

// Counts the paints of the list's viewport, so that a benchmark knows the
// screen was really drawn.
class TPaintCounter final : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::Paint) {
            ++Paints;
        }
        return QObject::eventFilter(aWatched, aEvent);
    }
};

void BM_Build(benchmark::State& state)
{
    TTFBrowser& browser = OrderBrowser(int(state.range(0)));
    for (auto _ : state) {
        TMyListView* list = BuildList(browser);
        state.PauseTiming();
        delete list;
        state.ResumeTiming();
    }
}

// The control appears on the panel and paints its first screen.
void BM_FirstShow(benchmark::State& state)
{
    TTFBrowser& browser = OrderBrowser(int(state.range(0)));
    TPaintCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        TMyListView* list = BuildList(browser);
        list->hide();
        list->viewport()->installEventFilter(&counter);
        counter.Paints = 0;
        state.ResumeTiming();

        list->show();
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (counter.Paints == 0) {
            state.SkipWithError("the list was not painted");
        }
        delete list;
        state.ResumeTiming();
    }
}

// One finger step (a row and a half) down, then the whole screen repainted.
void BM_ScrollRepaint(benchmark::State& state)
{
    TTFBrowser& browser = OrderBrowser(int(state.range(0)));
    std::unique_ptr<TMyListView> list(BuildList(browser));
    list->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    const int step = list->RowHeight() * 3 / 2;
    for (auto _ : state) {
        bar->setValue(bar->value() + step >= bar->maximum() ? 0 : bar->value() + step);
        list->viewport()->repaint();
    }
}

// The focused row moves one down (as the arrow key does), then the whole
// screen is repainted.
void BM_FocusMoveRepaint(benchmark::State& state)
{
    TTFBrowser& browser = OrderBrowser(int(state.range(0)));
    std::unique_ptr<TMyListView> list(BuildList(browser));
    list->show();
    QCoreApplication::processEvents();
    const int rows = browser.ItemsCount();
    for (auto _ : state) {
        const int next = list->FocusedRow() + 1 < rows ? list->FocusedRow() + 1 : 0;
        list->SetFocusedRow(next);
        list->scrollTo(list->currentIndex());
        list->viewport()->repaint();
    }
}

} // namespace

BENCHMARK(BM_Build)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstShow)->Arg(10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollRepaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FocusMoveRepaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
