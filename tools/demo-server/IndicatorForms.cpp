/*
 * Builds the indicator form and the auto-refresh form of the tour and fills their values.
 * Ukazatele and AutoObnova lay out their controls with TFormKit, then call Nastav or
 * NastavAutoObnovu with count 0 so that the first form sent is already filled. Later refreshes
 * call those two setters again on the same form with a growing count. The setters find each
 * control by ID and skip any control that is missing. All moving values derive only from the
 * count, mostly through Vlna, so the same count always gives the same picture apart from the clock
 * text.
 */
#include "demo-server/IndicatorForms.h"

#include "demo-server/DemoIds.h"
#include "demo-server/TDemoJazyk.h"
#include "demo-server/TFormKit.h"

#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFLabel.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"

#include <QTime>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace IndicatorForms {

namespace {

// 0x00BBGGRR
constexpr int kZelena = 0x30A030;
// These colours, like kZelena, are in 0x00BBGGRR order: here red is F0 and blue is 20.
constexpr int kOranzova = 0x2090F0;
constexpr int kCervena = 0x3030D0;
constexpr int kModra = 0xC07030;

// A value that swings between aMin and aMax with a period of aPerioda ticks.
int Vlna(int aTik, int aMin, int aMax, int aPerioda, int aPosun)
{
    // The modulo folds the tick into one period. For example, Vlna(5,10,95,20,0) gives a phase of
    // π/2, so sin is 1 and the result is the maximum, 95. At tick 0 sin is 0, and the result is 10
    // plus the rounding of 42.5 to 43, which is 53. aPerioda must be nonzero.
    const double phase = 2.0 * M_PI * ((aTik + aPosun) % aPerioda) / aPerioda;
    return aMin + int(std::lround((aMax - aMin) * (1.0 + std::sin(phase)) / 2.0));
}

// Places a chart with the shared look: 10-pixel text and a white background. The caller sets
// anything that differs, such as the axis maximum.
TTFChart* Graf(TFormKit& aKit, int aID, const QString& aSysName, TTypGrafu aTyp, const QRect& aRect)
{
    auto* chart = aKit.Place(new TTFChart(&aKit.Form(), aID, aSysName), aRect);
    chart->TypGrafu = aTyp;
    chart->TextX->SetHeight(10);
    chart->Barva = TFormKit::kBila;
    return chart;
}

} // namespace

std::unique_ptr<TTermForm> Ukazatele(const TTerminalInfo& aTerminal, const TDemoJazyk& J)
{
    using namespace DemoIds::Indicators;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Ukazatele"_s, DemoTexts::kUkazatele);
    TFormKit kit(*form);

    // The pie takes a whole row: its legend needs the room.
    kit.Place(new TTFProgressBar(form.get(), kPrubeh, u"Prubeh"_s), QRect(8, 28, 224, 20));
    // The speed gauge's scale runs to 120, above the 115 peak that Nastav gives it, so the needle
    // never reaches the end.
    auto* rychlost = kit.Place(new TTFSpeedProgressBar(form.get(), kRychlost, u"Rychlost"_s), QRect(2, 56, 80, 80));
    rychlost->SetMax(120);
    rychlost->BarColor = kOranzova;
    rychlost->TextX->SetHeight(10);
    Graf(kit, kSmeny, u"Smeny"_s, tgVerticalBar, QRect(84, 52, 86, 100));
    // The line bars are percentages, so the axis is fixed at 100 rather than following the data.
    // Vlna keeps them between 15 and 98.
    Graf(kit, kLinky, u"Linky"_s, tgHorizontalBar, QRect(172, 52, 64, 100))->MaxAxisValue = 100;
    auto* zasoba = kit.Place(new TTFProgressBar(form.get(), kZasoba, u"Zasoba"_s), QRect(4, 156, 16, 98));
    zasoba->Orientation = boVertical;
    zasoba->BarColor = kModra;
    TTFChart* podil = Graf(kit, kPodil, u"Podil"_s, tgPie, QRect(24, 156, 212, 98));
    podil->Legenda = true;
    podil->PopiskyHodnot = false; // labels beside the thin slices would not fit
    kit.Label(kAktualizace, u"Aktualizace"_s, QString(), QRect(4, 258, 232, 18))->SetZarovnani(zrCenter);
    kit.Button(kAutoObnova, u"AutoObnova"_s, DemoTexts::kAutomatickaObnova, QRect(8, 282, 156, 30));
    kit.Button(DemoIds::kBtnStorno, u"Zpet"_s, DemoTexts::kZpet, QRect(168, 282, 64, 30))->Cancel = true;
    // Tick 0 fills every indicator before the form's first send. It also shows the refresh text
    // for tick 0 in place of a refresh number.
    Nastav(*form, J, 0);
    return form;
}

// Each block clears and refills its control, so calling this repeatedly does not pile up chart
// items.
void Nastav(TTermForm& aForm, const TDemoJazyk& J, int aTik)
{
    using namespace DemoIds::Indicators;
    if (auto* prubeh = aForm.getProgressBarID(kPrubeh)) {
        // The position climbs by 3 per tick and wraps through 0 to 100. For example, tick 34 gives
        // 102 % 101, which is 1.
        prubeh->SetPosition((aTik * 3) % 101);
        // A dictionary text has no percent sign of its own: "%%" breaks its line.
        prubeh->Text = J.Format(DemoTexts::kVyroba, {u"%1 %"_s.arg(prubeh->Position())});
    }
    if (auto* zasoba = aForm.getProgressBarID(kZasoba)) {
        zasoba->SetPosition(Vlna(aTik, 10, 95, 20, 0));
    }
    if (auto* rychlost = aForm.getSpeedProgressBarID(kRychlost)) {
        rychlost->SetPosition(Vlna(aTik, 20, 115, 12, 3));
        rychlost->Text = J.Format(DemoTexts::kKusuZaHodinu, {rychlost->Position()});
    }
    if (auto* podil = aForm.getChartID(kPodil)) {
        podil->ClearItems();
        // The pie slice values cycle with periods 15, 7 and 4, so the shares shift from tick to
        // tick.
        podil->AddItem(J(DemoTexts::kDobre), 80 + aTik % 15, kZelena);
        podil->AddItem(J(DemoTexts::kOpravy), 5 + aTik % 7, kOranzova);
        podil->AddItem(J(DemoTexts::kZmetky), 2 + aTik % 4, kCervena);
    }
    if (auto* smeny = aForm.getChartID(kSmeny)) {
        smeny->ClearItems();
        // The three shift bars use one period of 16 but offsets of 0, 5 and 10, so they peak at
        // different ticks.
        smeny->AddItem(J(DemoTexts::kRanni), Vlna(aTik, 300, 520, 16, 0), kModra);
        smeny->AddItem(J(DemoTexts::kOdpoledni), Vlna(aTik, 250, 480, 16, 5), kZelena);
        smeny->AddItem(J(DemoTexts::kNocni), Vlna(aTik, 120, 300, 16, 10), kOranzova);
    }
    if (auto* linky = aForm.getChartID(kLinky)) {
        linky->ClearItems();
        for (int i = 0; i < 4; ++i) {
            // Line i gets period 10+2i and offset 3i: L1 has period 10, L4 has period 16 and
            // offset 9. Colours alternate green and blue, starting with green for L1.
            linky->AddItem(u"L%1"_s.arg(i + 1), Vlna(aTik, 15, 98, 10 + 2 * i, 3 * i), i % 2 ? kModra : kZelena);
        }
    }
    if (auto* aktualizace = aForm.getLabelID(kAktualizace)) {
        // Tick 0 explains the refresh. Later ticks show the refresh number and the current time,
        // so only this text varies for the same tick.
        aktualizace->Text =
            aTik == 0 ? J(DemoTexts::kObnovaKazdouSekundu)
                      : J.Format(DemoTexts::kObnovaCislo, {aTik, QTime::currentTime().toString(u"HH:mm:ss"_s)});
    }
}

std::unique_ptr<TTermForm> AutoObnova(const TTerminalInfo& aTerminal, const TDemoJazyk& J, int aSekundy)
{
    using namespace DemoIds::Indicators;
    auto form = TFormKit::NewForm(aTerminal, kAutoForm, u"AutoObnova"_s, DemoTexts::kAutomatickaObnova);
    // The terminal answers by itself every aSekundy seconds, and NastavAutoObnovu updates the form
    // each time.
    form->AutoRefreshInterval = aSekundy;
    TFormKit kit(*form);
    kit.Label(3, u"Pokyn"_s, J.Format(DemoTexts::kAutoObnovaPokyn, {aSekundy}), QRect(8, 32, 224, 50))
        ->SetWordWrap(true);
    kit.Label(kPocet, u"Pocet"_s, QString(), QRect(8, 90, 224, 24))->TextX->Styl = fstBold;
    kit.Label(kCas, u"Cas"_s, QString(), QRect(8, 118, 224, 24));
    kit.Place(new TTFProgressBar(form.get(), kCyklus, u"Cyklus"_s), QRect(8, 150, 224, 24));
    // Adds the standard back control that TFormKit provides.
    kit.Back();
    NastavAutoObnovu(*form, J, 0);
    return form;
}

void NastavAutoObnovu(TTermForm& aForm, const TDemoJazyk& J, int aPocet)
{
    using namespace DemoIds::Indicators;
    if (auto* pocet = aForm.getLabelID(kPocet)) {
        pocet->Text = J.Format(DemoTexts::kObnoveno, {aPocet});
    }
    if (auto* cas = aForm.getLabelID(kCas)) {
        // On the first send no refresh has happened yet, so the time line stays empty.
        cas->Text = aPocet == 0 ? QString()
                                : J.Format(DemoTexts::kPosledniObnova, {QTime::currentTime().toString(u"HH:mm:ss"_s)});
    }
    if (auto* cyklus = aForm.getProgressBarID(kCyklus)) {
        // Steps of 10 from 0 to 100, so count 11 gives 110 % 110, which is 0, and the bar starts
        // over.
        cyklus->SetPosition((aPocet * 10) % 110);
    }
}

} // namespace IndicatorForms
