#include "demo-server/OrderForms.h"

#include "demo-server/DemoIds.h"
#include "demo-server/TDemoJazyk.h"
#include "demo-server/TFormKit.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"

#include <QDate>

#include <array>

using namespace Qt::StringLiterals;

namespace OrderForms {

namespace {

enum TSloupec
{
    slZakazka,
    slMnozstvi,
    slVyrobek,
    slTermin,
    slBarva,
    slStav,
};

constexpr int kHotovo = 0xC0F0C0;   // light green
constexpr int kPriorita = 0xC8FAFF; // light yellow: a large order
constexpr int kVelkaZakazka = 4500;

constexpr std::array<const char16_t*, 12> kVyrobky{{
    u"Hřídel H-20",
    u"Příruba P-8",
    u"Pouzdro K-3",
    u"Čep Č-12",
    u"Víko V-5",
    u"Držák D-40",
    u"Kolo ozubené Z-31",
    u"Šroub M8×40",
    u"Těsnění T-2",
    u"Skříň S-100",
    u"Páka L-7",
    u"Ložisko 6204",
}};

// Material colours, 0x00BBGGRR.
constexpr std::array<int, 6> kBarvy{{0x2020D0, 0x20A020, 0xD06020, 0x20C0E0, 0x808080, 0x2080F0}};

// The same rows in every run: a fixed linear congruential sequence.
class TGenerator
{
public:
    quint32 Next()
    {
        FState = FState * 1103515245u + 12345u;
        return (FState >> 8) & 0xFFFFFF;
    }

private:
    quint32 FState = 20250101u;
};

QString Cislo(int aIndex)
{
    return u"Z%1"_s.arg(aIndex, 5, 10, QChar(u'0'));
}

} // namespace

std::unique_ptr<TTermForm> Zakazky(const TTerminalInfo& aTerminal, int aPocet, int aStrankovani,
                                   const QSet<QString>& aHotovo)
{
    using namespace DemoIds::Orders;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Zakazky"_s, DemoTexts::kZakazky);
    TFormKit kit(*form);

    auto* browser = kit.Place(new TTFBrowser(form.get(), kBrowser, u"Zakazky"_s), QRect(0, 24, 240, 250));
    browser->DoubleClick = true;
    browser->PageSize = aStrankovani;
    browser->Page_Label = u"Strana"_s;
    browser->CislovaniRadku = cr1N;
    // Widths for the terminal's sans face: the order number, the date and
    // row numbers up to 5000 (bold on the focused row) are shown whole.
    browser->TextX->SetHeight(11);
    browser->SetCislovaniRadku_Sirka(38);
    const auto column = [&](const QString& aSysName, const TDemoText& aNazev, int aSirka,
                            TBrowColDataType aTyp = dtText, TZarovnani aZarovnani = zrLeft) {
        browser->AddColumn(aSysName, aNazev.Text(), aSirka, aTyp, aZarovnani)->Nazev_MsgNo = aNazev.MsgNo;
    };
    // The quantity comes before the product: on a 240-wide terminal the
    // touch-sized scroll bar leaves room for about four columns, and the
    // last one shown is cut at the edge. A product name cut short is still
    // recognised; a quantity cut short ("2 5" of "2 500") is misread.
    column(u"Zakazka"_s, DemoTexts::kZakazka, 54);
    column(u"Mnozstvi"_s, DemoTexts::kMnozstvi, 46, dtNumber, zrRight);
    column(u"Vyrobek"_s, DemoTexts::kVyrobek, 84);
    column(u"Termin"_s, DemoTexts::kTermin, 76, dtDateTime, zrCenter);
    column(u"Barva"_s, DemoTexts::kBarvaSloupec, 22, dtColor, zrCenter);
    // A colour column named "..._RB" colours whole rows; the writer sends it
    // with the rows but never shows it.
    browser->AddColumn(u"Stav_RB"_s, QString(), 0, dtColor)->SetSystemovy(true);
    browser->SetKeyColumn(browser->GetColumn(slZakazka));
    for (const auto& [id, nazev, sysName] : {std::tuple{kCmdDetail, DemoTexts::kDetailZakazky, u"Detail"_s},
                                             std::tuple{kCmdHotovo, DemoTexts::kOznacitHotovou, u"Hotovo"_s},
                                             std::tuple{kCmdRazeni, DemoTexts::kVychoziRazeni, u"Razeni"_s}}) {
        browser->MenuItems().Add(id, nazev.Text(), sysName)->Nazev_MsgNo = nazev.MsgNo;
    }

    const QDate prvniTermin(2026, 1, 5);
    TGenerator random;
    for (int i = 1; i <= aPocet; ++i) {
        TBrowserItem* row = browser->AddItem();
        const int mnozstvi = 1 + int(random.Next() % 5000);
        row->WriteData(slZakazka, Cislo(i));
        row->WriteData(slVyrobek, QString::fromUtf16(kVyrobky[random.Next() % kVyrobky.size()]));
        row->WriteInteger(slMnozstvi, mnozstvi);
        row->WriteDateTime(slTermin, DateTimeUtil::FromQDate(prvniTermin.addDays(random.Next() % 300)));
        row->WriteInteger(slBarva, kBarvy[random.Next() % kBarvy.size()]);
        if (aHotovo.contains(Cislo(i))) {
            row->WriteInteger(slStav, kHotovo);
        } else if (mnozstvi >= kVelkaZakazka) {
            row->WriteInteger(slStav, kPriorita);
        }
    }
    VychoziRazeni(*browser);

    TTFButton* prev = kit.Button(DemoIds::kBtnPrev, u"Predchozi"_s, u"◀"_s, QRect(4, 280, 40, 34));
    prev->HotKey = 33; // Page Up
    TTFLabel* strana = kit.Label(kStrana, u"Strana"_s, QString(), QRect(46, 280, 56, 34));
    strana->SetZarovnani(zrCenter);
    strana->SetUmisteni(umCenter);
    TTFButton* next = kit.Button(DemoIds::kBtnNext, u"Dalsi"_s, u"▶"_s, QRect(104, 280, 40, 34));
    next->HotKey = 34; // Page Down
    kit.Button(DemoIds::kBtnStorno, u"Zpet"_s, DemoTexts::kZpet, QRect(150, 280, 86, 34))->Cancel = true;
    browser->AktualizujStrankovani();
    form->AktivniObjID = kBrowser;
    return form;
}

void VychoziRazeni(TTFBrowser& aBrowser)
{
    // A plain header request sorts by the column alone and toggles it: a
    // column already ascending needs a second request.
    const QString key = aBrowser.GetColumn(slZakazka)->SysName;
    aBrowser.ZpracujTrideni(key);
    if (aBrowser.GetColumn(slZakazka)->Trideni() != ttASC) {
        aBrowser.ZpracujTrideni(key);
    }
    aBrowser.SetFocusedItemIndex(0);
    aBrowser.AktualizujStrankovani();
}

void OznacHotovo(TBrowserItem& aRow)
{
    aRow.WriteInteger(slStav, kHotovo);
}

std::unique_ptr<TTermForm> Detail(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const TTFBrowser& aBrowser,
                                  const TBrowserItem& aRow)
{
    using namespace DemoIds::Orders;
    auto form = TFormKit::NewForm(aTerminal, kDetailForm, u"DetailZakazky"_s,
                                  J.Format(DemoTexts::kZakazkaTitulek, {aRow.ReadData(slZakazka)}));
    TFormKit kit(*form);
    const QString termin = DateTimeUtil::ToQDate(aRow.ReadDateTime(slTermin)).toString(u"dd.MM.yyyy"_s);
    const std::array<std::tuple<int, QString, TDemoText, QString>, 3> radky{{
        {kDetailVyrobek, u"Vyrobek"_s, DemoTexts::kVyrobek, aRow.ReadData(slVyrobek)},
        {kDetailMnozstvi, u"Mnozstvi"_s, DemoTexts::kMnozstvi,
         J.Format(DemoTexts::kKusu, {aBrowser.FFormatSettings.FormatFloat(u"#,##0"_s, aRow.ReadInteger(slMnozstvi))})},
        {kDetailTermin, u"Termin"_s, DemoTexts::kTermin, termin},
    }};
    int top = 40;
    for (const auto& [id, sysName, popis, hodnota] : radky) {
        kit.Label(id + 10, u"Lbl"_s + sysName, popis, QRect(8, top, 80, 24));
        kit.Label(id, sysName, hodnota, QRect(92, top, 140, 24))->TextX->Styl = fstBold;
        top += 32;
    }
    kit.Label(kDetailBarva + 10, u"LblBarva"_s, DemoTexts::kMaterial, QRect(8, top, 80, 24));
    kit.Label(kDetailBarva, u"Barva"_s, QString(), QRect(92, top, 60, 24))->Barva = aRow.ReadInteger(slBarva);
    const bool hotovo = aRow.ReadInteger(slStav) == kHotovo;
    kit.Message(J(hotovo ? DemoTexts::kZakazkaHotova : DemoTexts::kZakazkaSeVyrabi), false,
                QRect(4, top + 40, 232, 30));
    kit.Back()->Default = true;
    return form;
}

} // namespace OrderForms
