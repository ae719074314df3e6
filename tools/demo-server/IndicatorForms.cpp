#include "demo-server/IndicatorForms.h"

#include "demo-server/DemoIds.h"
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
constexpr int kOranzova = 0x2090F0;
constexpr int kCervena = 0x3030D0;
constexpr int kModra = 0xC07030;

// A value that swings between aMin and aMax with a period of aPerioda ticks.
int Vlna(int aTik, int aMin, int aMax, int aPerioda, int aPosun)
{
    const double phase = 2.0 * M_PI * ((aTik + aPosun) % aPerioda) / aPerioda;
    return aMin + int(std::lround((aMax - aMin) * (1.0 + std::sin(phase)) / 2.0));
}

TTFChart* Graf(TFormKit& aKit, int aID, const QString& aSysName, TTypGrafu aTyp, const QRect& aRect)
{
    auto* chart = aKit.Place(new TTFChart(&aKit.Form(), aID, aSysName), aRect);
    chart->TypGrafu = aTyp;
    chart->TextX->SetHeight(10);
    chart->Barva = TFormKit::kBila;
    return chart;
}

} // namespace

std::unique_ptr<TTermForm> Ukazatele(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Indicators;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Ukazatele"_s, u"Ukazatele"_s);
    TFormKit kit(*form);

    // The pie takes a whole row: its legend needs the room.
    kit.Place(new TTFProgressBar(form.get(), kPrubeh, u"Prubeh"_s), QRect(8, 28, 224, 20));
    auto* rychlost = kit.Place(new TTFSpeedProgressBar(form.get(), kRychlost, u"Rychlost"_s), QRect(2, 56, 80, 80));
    rychlost->SetMax(120);
    rychlost->BarColor = kOranzova;
    rychlost->TextX->SetHeight(10);
    Graf(kit, kSmeny, u"Smeny"_s, tgVerticalBar, QRect(84, 52, 86, 100));
    Graf(kit, kLinky, u"Linky"_s, tgHorizontalBar, QRect(172, 52, 64, 100))->MaxAxisValue = 100;
    auto* zasoba = kit.Place(new TTFProgressBar(form.get(), kZasoba, u"Zasoba"_s), QRect(4, 156, 16, 98));
    zasoba->Orientation = boVertical;
    zasoba->BarColor = kModra;
    TTFChart* podil = Graf(kit, kPodil, u"Podil"_s, tgPie, QRect(24, 156, 212, 98));
    podil->Legenda = true;
    podil->PopiskyHodnot = false; // labels beside the thin slices would not fit
    kit.Label(kAktualizace, u"Aktualizace"_s, QString(), QRect(4, 258, 232, 18))->SetZarovnani(zrCenter);
    kit.Button(kAutoObnova, u"AutoObnova"_s, u"Automatická obnova"_s, QRect(8, 282, 156, 30));
    kit.Button(DemoIds::kBtnStorno, u"Zpet"_s, u"Zpět"_s, QRect(168, 282, 64, 30))->Cancel = true;
    Nastav(*form, 0);
    return form;
}

void Nastav(TTermForm& aForm, int aTik)
{
    using namespace DemoIds::Indicators;
    if (auto* prubeh = aForm.getProgressBarID(kPrubeh)) {
        prubeh->SetPosition((aTik * 3) % 101);
        prubeh->Text = u"Výroba %1 %"_s.arg(prubeh->Position());
    }
    if (auto* zasoba = aForm.getProgressBarID(kZasoba)) {
        zasoba->SetPosition(Vlna(aTik, 10, 95, 20, 0));
    }
    if (auto* rychlost = aForm.getSpeedProgressBarID(kRychlost)) {
        rychlost->SetPosition(Vlna(aTik, 20, 115, 12, 3));
        rychlost->Text = u"%1 ks/h"_s.arg(rychlost->Position());
    }
    if (auto* podil = aForm.getChartID(kPodil)) {
        podil->ClearItems();
        podil->AddItem(u"Dobré"_s, 80 + aTik % 15, kZelena);
        podil->AddItem(u"Opravy"_s, 5 + aTik % 7, kOranzova);
        podil->AddItem(u"Zmetky"_s, 2 + aTik % 4, kCervena);
    }
    if (auto* smeny = aForm.getChartID(kSmeny)) {
        smeny->ClearItems();
        smeny->AddItem(u"R"_s, Vlna(aTik, 300, 520, 16, 0), kModra);
        smeny->AddItem(u"O"_s, Vlna(aTik, 250, 480, 16, 5), kZelena);
        smeny->AddItem(u"N"_s, Vlna(aTik, 120, 300, 16, 10), kOranzova);
    }
    if (auto* linky = aForm.getChartID(kLinky)) {
        linky->ClearItems();
        for (int i = 0; i < 4; ++i) {
            linky->AddItem(u"L%1"_s.arg(i + 1), Vlna(aTik, 15, 98, 10 + 2 * i, 3 * i), i % 2 ? kModra : kZelena);
        }
    }
    if (auto* aktualizace = aForm.getLabelID(kAktualizace)) {
        aktualizace->Text = aTik == 0
                                ? u"Obnova každou sekundu."_s
                                : u"Obnova č. %1, %2"_s.arg(aTik).arg(QTime::currentTime().toString(u"HH:mm:ss"_s));
    }
}

std::unique_ptr<TTermForm> AutoObnova(const TTerminalInfo& aTerminal, int aSekundy)
{
    using namespace DemoIds::Indicators;
    auto form = TFormKit::NewForm(aTerminal, kAutoForm, u"AutoObnova"_s, u"Automatická obnova"_s);
    form->AutoRefreshInterval = aSekundy;
    TFormKit kit(*form);
    kit.Label(3, u"Pokyn"_s,
              u"Terminál se sám ozve každé %1\u00A0s; server pokaždé pošle formulář znovu."_s.arg(aSekundy),
              QRect(8, 32, 224, 50))
        ->SetWordWrap(true);
    kit.Label(kPocet, u"Pocet"_s, QString(), QRect(8, 90, 224, 24))->TextX->Styl = fstBold;
    kit.Label(kCas, u"Cas"_s, QString(), QRect(8, 118, 224, 24));
    kit.Place(new TTFProgressBar(form.get(), kCyklus, u"Cyklus"_s), QRect(8, 150, 224, 24));
    kit.Back();
    NastavAutoObnovu(*form, 0);
    return form;
}

void NastavAutoObnovu(TTermForm& aForm, int aPocet)
{
    using namespace DemoIds::Indicators;
    if (auto* pocet = aForm.getLabelID(kPocet)) {
        pocet->Text = u"Obnoveno: %1×"_s.arg(aPocet);
    }
    if (auto* cas = aForm.getLabelID(kCas)) {
        cas->Text = aPocet == 0 ? QString() : u"Poslední obnova: "_s + QTime::currentTime().toString(u"HH:mm:ss"_s);
    }
    if (auto* cyklus = aForm.getProgressBarID(kCyklus)) {
        cyklus->SetPosition((aPocet * 10) % 110);
    }
}

} // namespace IndicatorForms
