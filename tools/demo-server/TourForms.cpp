#include "demo-server/TourForms.h"

#include "demo-server/DemoIcons.h"
#include "demo-server/DemoIds.h"
#include "demo-server/TFormKit.h"

#include "devices/TBarCodeDecoder.h"
#include "form/TTFBevel.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/ValueText.h"

#include <QDateTime>

#include <array>

using namespace Qt::StringLiterals;

namespace TourForms {

std::unique_ptr<TTermForm> Cekej(const TTerminalInfo& aTerminal, const QString& aText)
{
    auto form = TFormKit::NewForm(aTerminal, DemoIds::kFormCekej, u"Cekej"_s, u"Čekejte prosím"_s, false);
    TFormKit kit(*form);
    TTFLabel* text = kit.Label(3, u"Text"_s, aText, QRect(8, 120, 224, 60));
    text->SetZarovnani(zrCenter);
    text->SetUmisteni(umCenter);
    text->SetWordWrap(true);
    text->TextX->Styl = fstBold;
    return form;
}

std::unique_ptr<TTermForm> Login(const TTerminalInfo& aTerminal, const QString& aJmeno, const QString& aZprava,
                                 bool aChyba)
{
    using namespace DemoIds::Login;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Login"_s, u"Přihlášení"_s);
    TFormKit kit(*form);

    struct TRadek
    {
        int ID;
        const char16_t* SysName;
        const char16_t* Popis;
        TTypVstupu Typ;
    };
    static constexpr std::array<TRadek, 5> radky{{
        {kJmeno, u"Jmeno", u"Jméno", tvText},
        {kHeslo, u"Heslo", u"Heslo", tvHeslo},
        {kPin, u"Pin", u"PIN", tvPinHeslo},
        {kDatumSmeny, u"DatumSmeny", u"Datum směny", tvDate},
        {kZacatek, u"Zacatek", u"Začátek", tvTime},
    }};
    const QDateTime now = QDateTime::currentDateTime();
    int top = 34;
    for (const TRadek& r : radky) {
        kit.Label(r.ID - 10, u"Lbl"_s + QString::fromUtf16(r.SysName), QString::fromUtf16(r.Popis),
                  QRect(8, top + 3, 100, 20));
        QString text;
        if (r.ID == kJmeno) {
            text = aJmeno;
        } else if (r.ID == kDatumSmeny) {
            text = now.date().toString(u"dd.MM.yyyy"_s);
        } else if (r.ID == kZacatek) {
            text = now.time().toString(u"HH:mm"_s);
        }
        kit.Edit(r.ID, QString::fromUtf16(r.SysName), r.Typ, QRect(110, top, 122, 24), text);
        top += 32;
    }
    kit.CheckBox(kZapamatovat, u"Zapamatovat"_s, u"Zapamatovat si mě"_s, QRect(8, top + 2, 224, 22))->Checked =
        !aJmeno.isEmpty();
    kit.Message(aZprava, aChyba, QRect(4, 230, 232, 40));
    kit.StornoOk(u"Storno"_s, u"OK"_s, 280);
    // With a remembered name the operator starts at the password.
    form->AktivniObjID = aJmeno.isEmpty() ? kJmeno : kHeslo;
    return form;
}

std::unique_ptr<TTermForm> Menu(const TTerminalInfo& aTerminal, const QString& aUzivatel, const QString& aZprava)
{
    using namespace DemoIds::Menu;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Menu"_s, u"Hlavní nabídka"_s, false);
    TFormKit kit(*form);
    kit.Line(kCara, u"Cara"_s, QRect(0, 24, 240, 3), 0x00A000, 2);
    // The user's name and shift may take two lines.
    kit.Label(kUzivatel, u"Uzivatel"_s, u"Přihlášen: "_s + aUzivatel, QRect(8, 28, 224, 34))->SetWordWrap(true);
    kit.Place(new TTFSysLabel(form.get(), kCas, u"Cas"_s, tsiDateTime), QRect(8, 62, 224, 18))->Text = u"Čas: "_s;
    TTFBevel* ramecek = kit.Bevel(kRamecek, u"Ramecek"_s, QRect(4, 82, 232, 190));
    ramecek->TypBevel = tbFrame;
    ramecek->StyleBevel = sbRaised;
    kit.Bevel(kOddelovac, u"Oddelovac"_s, QRect(4, 274, 232, 4))->TypBevel = tbBottomLine;

    struct TPolozka
    {
        int ID;
        const char16_t* SysName;
        const char16_t* Text;
        DemoIcons::TIkona Ikona;
    };
    static constexpr std::array<TPolozka, 8> polozky{{
        {kZakazky, u"Zakazky", u"F1 Zakázky", DemoIcons::ikSeznam},
        {kSkenovani, u"Skenovani", u"F2 Skenování", DemoIcons::ikCarovyKod},
        {kUkazatele, u"Ukazatele", u"F3 Ukazatele", DemoIcons::ikGraf},
        {kPodpis, u"Podpis", u"F4 Podpis", DemoIcons::ikPodpis},
        {kSoubory, u"Soubory", u"F5 Soubory", DemoIcons::ikSoubor},
        {kVstupy, u"Vstupy", u"F6 Vstupy", DemoIcons::ikKlavesy},
        {kOdhlasit, u"Odhlasit", u"F7 Odhlásit", DemoIcons::ikOdchod},
        {kKonec, u"Konec", u"F8 Konec", DemoIcons::ikVypnout},
    }};
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        const TPolozka& p = polozky[i];
        const QRect rect(i % 2 == 0 ? 10 : 124, 86 + int(i / 2) * 46, 106, 42);
        TTFButton* button = kit.Button(p.ID, QString::fromUtf16(p.SysName), QString::fromUtf16(p.Text), rect);
        button->HotKey = kFirstHotKey + int(i);
        button->PictureAlignment = paTop;
        (void)button->SetPictureFromBytes(tgfPNG, DemoIcons::Png(p.Ikona));
    }
    new TTFHotKey(form.get(), kInfo, u"Info"_s, kInfoHotKey);
    kit.Message(aZprava, false, QRect(4, 280, 232, 38));
    return form;
}

std::unique_ptr<TTermForm> Skenovani(const TTerminalInfo& aTerminal, const QString& aCip, const QString& aData)
{
    using namespace DemoIds::Scan;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Skenovani"_s, u"Skenování"_s);
    form->Scanner = true;
    form->UserChip = true;
    form->ComData = true;
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s,
              u"Naskenujte čárový kód (GS1-128, GS1 DataMatrix, GS1 QR, EAN-13, Code 39, ITF-14, HIBC, "
              u"umístění UM …), přiložte čip nebo pošlete zprávu z datového zařízení."_s,
              QRect(8, 30, 224, 100))
        ->SetWordWrap(true);
    // Most people trying the terminal have no scanner at hand.
    TTFLabel* emulator = kit.Label(kEmulator, u"Emulator"_s, u"Bez čtečky: F12 = emulátor"_s, QRect(8, 132, 224, 22));
    emulator->TextX->Styl = fstBold;
    kit.Label(kCip, u"Cip"_s, u"Čip: "_s + aCip, QRect(8, 158, 224, 22));
    kit.Label(kData, u"Data"_s, u"Data: "_s + aData, QRect(8, 184, 224, 90))->SetWordWrap(true);
    kit.Back();
    return form;
}

QString CitelnyKod(const QString& aKod)
{
    QString text;
    for (const QChar c : aKod) {
        if (c == TBarCodeDecoder::GS) {
            text += u"<GS>"_s;
        } else if (c.unicode() < 0x20) {
            text += u'<' + QString::number(c.unicode(), 16).rightJustified(2, u'0').toUpper() + u'>';
        } else {
            text += c;
        }
    }
    return text;
}

std::unique_ptr<TTermForm> VysledekSkenu(const TTerminalInfo& aTerminal, TScannerDataType aTyp, const QString& aKod)
{
    using namespace DemoIds::Scan;
    auto form = TFormKit::NewForm(aTerminal, kResultForm, u"VysledekSkenu"_s, u"Výsledek skenování"_s);
    form->Scanner = true;
    form->Zvuk = zfOk; // the operator hears that the code was taken
    TFormKit kit(*form);

    // QR codes on the shop floor carry GS1 data as well.
    TBarCodeDecoder decoder;
    decoder.InicializaceSpecialQRCode(true);
    auto datum = [](TDateTime d) { return d == 0 ? QString() : DateTimeUtil::ToQDate(d).toString(u"dd.MM.yyyy"_s); };
    const double mnozstvi = decoder.BC_GetMnozstvi(aTyp, aKod, false);
    const QString typ = ScannerDataTypeToStr(aTyp);
    const std::array<std::pair<int, QString>, 8> hodnoty{{
        {kSymbologie, typ.isEmpty() ? u"(neznámá)"_s : typ},
        {kKod, CitelnyKod(aKod)},
        {kKodZbozi, decoder.BC_GetKodZbozi(aTyp, aKod, true)},
        {kSarze, decoder.BC_GetSarzi(aTyp, aKod, false)},
        {kSerie, decoder.BC_GetSerii(aTyp, aKod, false)},
        {kExpirace, datum(decoder.BC_GetDatExpD(aTyp, aKod, false))},
        {kMnozstvi, mnozstvi == 0 ? QString() : ValueText::FloatToStr(mnozstvi)},
        {kUmisteni, decoder.BC_GetUmisteni(aTyp, aKod, false)},
    }};
    static constexpr std::array<std::pair<const char16_t*, const char16_t*>, 8> popisy{{
        {u"Symbologie", u"Symbologie"},
        {u"Kod", u"Kód"},
        {u"KodZbozi", u"Zboží"},
        {u"Sarze", u"Šarže"},
        {u"Serie", u"Sériové č."},
        {u"Expirace", u"Expirace"},
        {u"Mnozstvi", u"Množství"},
        {u"Umisteni", u"Umístění"},
    }};
    int top = 30;
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        const auto& [id, hodnota] = hodnoty[i];
        kit.Label(id + 10, u"Lbl"_s + QString::fromUtf16(popisy[i].first), QString::fromUtf16(popisy[i].second),
                  QRect(8, top, 84, 22));
        TTFLabel* value = kit.Label(id, QString::fromUtf16(popisy[i].first), hodnota, QRect(94, top, 142, 22));
        value->TextX->Styl = fstBold;
        top += 27;
    }
    kit.Message(u"Další kód lze naskenovat rovnou."_s, false, QRect(4, 250, 232, 26));
    kit.Button(kZnovu, u"Znovu"_s, u"Skenovat"_s, QRect(8, 282, 108, 30));
    kit.Button(DemoIds::kBtnStorno, u"Zpet"_s, u"Menu"_s, QRect(124, 282, 108, 30))->Cancel = true;
    return form;
}

std::unique_ptr<TTermForm> Podpis(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Signature;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Podpis"_s, u"Podpis"_s);
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s, u"Podepište se do rámečku:"_s, QRect(8, 30, 224, 20));
    kit.Place(new TTFDrawBox(form.get(), kPodpis, u"Podpis"_s), QRect(8, 54, 224, 150));
    kit.Button(kSmazat, u"Smazat"_s, u"Smazat"_s, QRect(8, 210, 224, 28));
    kit.Message(QString(), false, QRect(4, 242, 232, 34));
    kit.StornoOk(u"Zpět"_s, u"Uložit"_s, 282);
    return form;
}

std::unique_ptr<TTermForm> Soubory(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Files;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Soubory"_s, u"Soubory"_s);
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s,
              u"Server pošle terminálu krátký textový soubor; terminál jej uloží a otevře programem, "
              u"který k textovým souborům patří."_s,
              QRect(8, 30, 224, 96))
        ->SetWordWrap(true);
    kit.Button(kOtevrit, u"Otevrit"_s, u"Poslat a otevřít soubor"_s, QRect(8, 130, 224, 36));
    kit.Message(QString(), false, QRect(4, 172, 232, 70));
    kit.Back();
    return form;
}

QStringList Pracoviste(const QString& aSmena)
{
    if (aSmena == u"Noční"_s) {
        return {u"Pec 1"_s, u"Pec 2"_s};
    }
    if (aSmena == u"Odpolední"_s) {
        return {u"Lakovna"_s, u"Montáž A"_s, u"Montáž B"_s};
    }
    return {u"Soustruh S1"_s, u"Frézka F2"_s, u"Lis L3"_s, u"Expedice"_s};
}

std::unique_ptr<TTermForm> Vstupy(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Inputs;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Vstupy"_s, u"Vstupy"_s);
    TFormKit kit(*form);
    auto* memo = kit.Place(new TTFMemo(form.get(), kPoznamka, u"Poznamka"_s), QRect(8, 28, 224, 60));
    memo->SetText(u"Poznámka ke směně:\r\nstroj S1 seřízen,\r\nmateriál doplněn."_s);

    kit.Label(kSmena + 10, u"LblSmena"_s, u"Směna"_s, QRect(8, 96, 80, 22));
    auto* smena = kit.Place(new TTFComboBox(form.get(), kSmena, u"Smena"_s), QRect(90, 94, 142, 24));
    smena->Items = {u"Ranní"_s, u"Odpolední"_s, u"Noční"_s};
    smena->Text = smena->Items.first();
    smena->EventOnChangeData = true;

    kit.Label(kPracoviste + 10, u"LblPracoviste"_s, u"Pracoviště"_s, QRect(8, 124, 80, 22));
    auto* pracoviste = kit.Place(new TTFComboBox(form.get(), kPracoviste, u"Pracoviste"_s), QRect(90, 122, 142, 24));
    pracoviste->ListStyle = false;
    pracoviste->Items = Pracoviste(smena->Text);
    pracoviste->Text = pracoviste->Items.first();

    kit.Label(kPocet + 10, u"LblPocet"_s, u"Počet kusů"_s, QRect(8, 152, 80, 22));
    kit.Edit(kPocet, u"Pocet"_s, tvInteger, QRect(90, 150, 80, 24), u"0"_s);
    kit.Place(new TTFKeyboard(form.get(), kKlavesnice, u"Klavesnice"_s), QRect(8, 180, 120, 96));
    kit.Message(u"Klávesnice píše do pole Počet kusů."_s, false, QRect(134, 180, 100, 96));
    kit.StornoOk(u"Zpět"_s, u"OK"_s, 282);
    form->AktivniObjID = kPocet;
    return form;
}

} // namespace TourForms
