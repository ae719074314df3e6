// Building a received form on the offscreen platform, from the form model to
// the first paint of the window: a 300-object form of mixed controls (full
// build, and a re-layout after a zoom step), a 2000-object form, and a
// 300-object form with two browsers of 5000 rows. For comparison, 300 plain Qt
// widgets made and painted by hand, with none of the form's rules, and the
// 300-object form drawn as the terminal draws it, without Qt's cache of style
// elements (see TMemoryPolicy).
//
// The window is 1024 x 768 with the scroll box filling it, as a terminal's.
// Each iteration is what the terminal does for every form: destroy the
// previous form's controls, make and place the new ones, and paint.

#include "form/TPicture.h"
#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFImage.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "support/TMemoryPolicy.h"
#include "ui/TFormBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QScrollArea>

#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kScreen(1024, 768);
constexpr int kCellWidth = 85;
constexpr int kCellHeight = 30;
constexpr int kColumns = 12;

QByteArray GlyphPng()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(0, 120, 200));
    return TPicture::Encode(image, tgfPNG);
}

enum TKind
{
    kLabel,
    kSysLabel,
    kEdit,
    kDate,
    kTime,
    kButton,
    kPictureButton,
    kCombo,
    kCheck,
    kLine,
    kBevel,
    kMemo,
    kImage,
    kProgress,
    kGauge,
    kChart,
    kKeypad,
    kSignature,
};

// A typical shop-floor mix. Per hundred objects: 36 labels and 5 system
// labels, 15 edit boxes, 3 date and 2 time pickers, 10 buttons and 2 with a
// picture, 5 combo boxes, 5 check boxes, 4 lines, 3 bevels, 2 memos, 3 images,
// 3 progress bars and 2 speed gauges; once per 300 objects a chart, a keypad
// and a signature box take the place of three labels.
TKind KindAt(int n)
{
    switch (n % 300) {
    case 0:
        return kChart;
    case 1:
        return kKeypad;
    case 2:
        return kSignature;
    default:
        break;
    }
    static const std::pair<int, TKind> mix[] = {
        {36, kLabel},  {5, kSysLabel},      {15, kEdit}, {3, kDate},     {2, kTime},
        {10, kButton}, {2, kPictureButton}, {5, kCombo}, {5, kCheck},    {4, kLine},
        {3, kBevel},   {2, kMemo},          {3, kImage}, {3, kProgress}, {2, kGauge},
    };
    int i = n % 100;
    for (const auto& [count, kind] : mix) {
        if (i < count) {
            return kind;
        }
        i -= count;
    }
    return kLabel;
}

void AddMixedObject(TTermForm& form, int id, int n, QRect box)
{
    static const QByteArray glyph = GlyphPng();
    TTFVisualObj* obj = nullptr;
    switch (KindAt(n)) {
    case kLabel: {
        auto* label = new TTFLabel(&form, id, u"lbl"_s, u"Zakázka číslo %1:"_s.arg(id));
        label->SetZarovnani(n % 3 == 0 ? zrRight : zrLeft);
        obj = label;
        break;
    }
    case kSysLabel: {
        auto* sys = new TTFSysLabel(&form, id, u"sys"_s, tsiDateTime);
        sys->Text = u"Čas: "_s;
        obj = sys;
        break;
    }
    case kEdit: {
        auto* edit = new TTFEdit(&form, id, u"edt"_s, n % 5 == 0 ? tvInteger : tvText);
        edit->SetText(QString::number(id * 7));
        obj = edit;
        break;
    }
    case kDate: {
        auto* edit = new TTFEdit(&form, id, u"dat"_s, tvDate);
        edit->SetText(u"12.5.2024"_s);
        obj = edit;
        break;
    }
    case kTime: {
        auto* edit = new TTFEdit(&form, id, u"cas"_s, tvTime);
        edit->SetText(u"7:30"_s);
        obj = edit;
        break;
    }
    case kButton:
    case kPictureButton: {
        auto* button = new TTFButton(&form, id, u"btn"_s, u"&Potvrdit %1"_s.arg(id));
        if (KindAt(n) == kPictureButton) {
            (void)button->SetPictureFromBytes(tgfPNG, glyph);
        }
        obj = button;
        break;
    }
    case kCombo: {
        auto* combo = new TTFComboBox(&form, id, u"cmb"_s);
        combo->Items = {u"Směna A"_s, u"Směna B"_s, u"Směna C"_s};
        combo->Text = u"Směna B"_s;
        obj = combo;
        break;
    }
    case kCheck:
        obj = new TTFCheckBox(&form, id, u"chk"_s, u"Kontrola"_s);
        break;
    case kLine: {
        auto* line = new TTFLine(&form, id, u"lin"_s);
        line->TypLine = static_cast<TTypLine>(n % 4);
        line->Sila = 2;
        obj = line;
        break;
    }
    case kBevel: {
        auto* bevel = new TTFBevel(&form, id, u"bev"_s);
        bevel->TypBevel = tbBox;
        obj = bevel;
        break;
    }
    case kMemo: {
        auto* memo = new TTFMemo(&form, id, u"mem"_s);
        memo->SetText(u"Poznámka k zakázce\r\ndruhý řádek"_s);
        obj = memo;
        box.setHeight(box.height() * 2);
        break;
    }
    case kImage: {
        auto* image = new TTFImage(&form, id, u"img"_s);
        (void)image->SetImageFromBytes(tgfPNG, glyph);
        obj = image;
        break;
    }
    case kProgress: {
        auto* bar = new TTFProgressBar(&form, id, u"prg"_s);
        bar->SetPosition(40);
        bar->Text = u"40 %"_s;
        obj = bar;
        break;
    }
    case kGauge: {
        auto* gauge = new TTFSpeedProgressBar(&form, id, u"spd"_s);
        gauge->SetPosition(60);
        obj = gauge;
        box.setSize(QSize(kCellHeight * 3, kCellHeight * 3));
        break;
    }
    case kChart: {
        auto* chart = new TTFChart(&form, id, u"grf"_s);
        chart->TypGrafu = tgVerticalBar;
        for (int p = 0; p < 5; ++p) {
            chart->AddItem(u"Po"_s + QString::number(p), 10 * (p + 1), 0x2080F0);
        }
        obj = chart;
        box.setSize(QSize(kCellWidth * 3, kCellHeight * 5));
        break;
    }
    case kKeypad:
        obj = new TTFKeyboard(&form, id, u"kbd"_s);
        box.setSize(QSize(kCellWidth * 2, kCellHeight * 5));
        break;
    case kSignature:
        obj = new TTFDrawBox(&form, id, u"sig"_s);
        box.setSize(QSize(kCellWidth * 3, kCellHeight * 3));
        break;
    }
    obj->SetBounds(box.x(), box.y(), box.width(), box.height());
}

TTFBrowser* AddBrowser(TTermForm& form, int id, QRect box, int rows)
{
    auto* browser = new TTFBrowser(&form, id, u"brw"_s);
    browser->SetBounds(box.x(), box.y(), box.width(), box.height());
    browser->SetKeyColumn(browser->AddColumn(u"KOD"_s, u"Kód"_s, 80));
    browser->AddColumn(u"VYROBEK"_s, u"Výrobek"_s, 250);
    browser->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 90, dtNumber, zrRight);
    browser->AddColumn(u"TERMIN"_s, u"Termín"_s, 140, dtDateTime);
    browser->AddColumn(u"STAV"_s, u"Stav"_s, 50, dtColor);
    for (int r = 0; r < rows; ++r) {
        TBrowserItem* row = browser->AddItem();
        row->WriteData(0, u"Z%1"_s.arg(r, 6, 10, QChar(u'0')));
        row->WriteData(1, u"Šroub M%1 pozinkovaný"_s.arg(4 + r % 12));
        row->WriteData(2, u"%1,25"_s.arg(r % 5000));
        row->WriteData(3, u"%1.05.2024 10:30:00"_s.arg(10 + r % 18));
        row->WriteInteger(4, r % 7 == 0 ? 255 : 65280);
    }
    browser->SetFocusedItemIndex(rows / 2);
    return browser;
}

// A form of aCount mixed objects laid out in a grid (list order = reading
// order), and optionally two browsers taking the place of some of them.
std::unique_ptr<TTermForm> MixedForm(int aCount, int aBrowserRows = 0)
{
    auto form = TTermForm::CreateCli();
    int id = 1;
    int placed = 0;
    if (aBrowserRows > 0) {
        AddBrowser(*form, id++, QRect(0, 0, 500, 300), aBrowserRows);
        AddBrowser(*form, id++, QRect(510, 0, 500, 300), aBrowserRows);
        placed = 2;
    }
    const int top = aBrowserRows > 0 ? 310 : 0;
    for (int n = placed; n < aCount; ++n) {
        const int cell = n - placed;
        const QRect box((cell % kColumns) * kCellWidth, top + (cell / kColumns) * kCellHeight, kCellWidth - 4,
                        kCellHeight - 4);
        AddMixedObject(*form, id++, cell, box);
    }
    return form;
}

// The terminal's form area: a window filled by the scroll box with the panel.
struct TFormArea : QObject
{
    QWidget Window;
    QScrollArea* Area = new QScrollArea(&Window);
    QWidget* Panel = new QWidget();
    TFormBuilder Builder{Panel, Area};

    TFormArea()
    {
        Area->setWidget(Panel);
        Area->setWidgetResizable(false);
        Area->setFrameShape(QFrame::NoFrame);
        Area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Area->setGeometry(QRect(QPoint(0, 0), kScreen));
        Window.resize(kScreen);
        Builder.SetK_Width(kScreen.width());
        Builder.SetServerVersion(4, 5);
        Window.installEventFilter(this);
        Window.show();
        QCoreApplication::processEvents();
    }

    // The events a build leaves (polish, layouts, the update request) as the
    // event loop would deliver them next; the update request paints the
    // window. Should nothing have asked for a paint, one is made here.
    void Paint()
    {
        const int before = FPaints;
        QCoreApplication::sendPostedEvents();
        if (FPaints == before) {
            Window.repaint();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &Window && event->type() == QEvent::Paint) {
            ++FPaints;
        }
        return false;
    }

    int FPaints = 0;
};

void RunBuild(benchmark::State& state, TTermForm& form)
{
    TFormArea area;
    area.Builder.SetTermForm(&form);
    for (auto _ : state) {
        area.Builder.BuildFormControls(false);
        area.Paint();
    }
    state.counters["controls"] = area.Builder.Controls().Count();
}

void BM_Build300Mixed(benchmark::State& state)
{
    static std::unique_ptr<TTermForm> form = MixedForm(300);
    RunBuild(state, *form);
}
BENCHMARK(BM_Build300Mixed)->Unit(benchmark::kMillisecond);

// The terminal keeps no drawn style elements between paints: every button
// face, frame and arrow is drawn anew. Here the same form is painted again
// and again, where Qt's cache would help most, so this is the cost's upper end.
void BM_Build300MixedWithoutStyleCache(benchmark::State& state)
{
    static std::unique_ptr<TTermForm> form = MixedForm(300);
    const int qtLimit = QPixmapCache::cacheLimit();
    TMemoryPolicy::ApplyToGui();
    RunBuild(state, *form);
    QPixmapCache::setCacheLimit(qtLimit);
}
BENCHMARK(BM_Build300MixedWithoutStyleCache)->Unit(benchmark::kMillisecond);

void BM_Relayout300Mixed(benchmark::State& state)
{
    static std::unique_ptr<TTermForm> form = MixedForm(300);
    TFormArea area;
    area.Builder.SetTermForm(form.get());
    area.Builder.BuildFormControls(false);
    area.Paint();
    int step = 0;
    for (auto _ : state) {
        area.Builder.SetMeritko(++step % 2 ? 125 : 100);
        area.Builder.BuildFormControls(true);
        area.Paint();
    }
}
BENCHMARK(BM_Relayout300Mixed)->Unit(benchmark::kMillisecond);

void BM_Build2000Mixed(benchmark::State& state)
{
    static std::unique_ptr<TTermForm> form = MixedForm(2000);
    RunBuild(state, *form);
}
BENCHMARK(BM_Build2000Mixed)->Unit(benchmark::kMillisecond);

void BM_Build300WithTwoBrowsersOf5000Rows(benchmark::State& state)
{
    static std::unique_ptr<TTermForm> form = MixedForm(300, 5000);
    RunBuild(state, *form);
}
BENCHMARK(BM_Build300WithTwoBrowsersOf5000Rows)->Unit(benchmark::kMillisecond);

// The floor: 300 plain labels, edits, buttons and check boxes, made, placed
// and painted without any of the form's rules.
void BM_RawQt300PlainWidgets(benchmark::State& state)
{
    TFormArea area;
    QWidget* panel = area.Panel;
    panel->resize(kScreen);
    for (auto _ : state) {
        qDeleteAll(panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        for (int n = 0; n < 300; ++n) {
            QWidget* w = nullptr;
            switch (n % 4) {
            case 0:
                w = new QLabel(u"Zakázka číslo %1:"_s.arg(n), panel);
                break;
            case 1:
                w = new QLineEdit(QString::number(n), panel);
                break;
            case 2:
                w = new QPushButton(u"Potvrdit"_s, panel);
                break;
            default:
                w = new QCheckBox(u"Kontrola"_s, panel);
                break;
            }
            w->setGeometry((n % kColumns) * kCellWidth, (n / kColumns) * kCellHeight, kCellWidth - 4, kCellHeight - 4);
            w->show();
        }
        area.Paint();
    }
}
BENCHMARK(BM_RawQt300PlainWidgets)->Unit(benchmark::kMillisecond);

} // namespace
