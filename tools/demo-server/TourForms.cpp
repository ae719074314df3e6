/*
 * Builds the demo tour's forms, one function per screen. Each one creates the form with
 * TFormKit::NewForm from the terminal's info, a form ID, a system name and a caption, then places
 * its objects at fixed rectangles on a 240-pixel-wide layout and returns the form to the caller as
 * its sole owner. Captions given as TDemoText are passed to the kit as they are. Texts that must
 * be built from runtime values are formatted with the operator's TDemoJazyk J first. CitelnyKod
 * and Pracoviste are plain helpers used for the scan result and the inputs form.
 */
#include "demo-server/TourForms.h"

#include "demo-server/DemoIcons.h"
#include "demo-server/DemoIds.h"
#include "demo-server/TDemoJazyk.h"
#include "demo-server/TFormKit.h"

#include "devices/TBarCodeDecoder.h"
#include "form/FormValueText.h"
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

// The wait-message form shows one bold line of text, centred both ways and wrapped inside its box.
std::unique_ptr<TTermForm> Cekej(const TTerminalInfo& aTerminal)
{
    auto form = TFormKit::NewForm(aTerminal, DemoIds::kFormCekej, u"Cekej"_s, DemoTexts::kCekejTitulek, false);
    TFormKit kit(*form);
    TTFLabel* text = kit.Label(3, u"Text"_s, DemoTexts::kNacitam, QRect(8, 120, 224, 60));
    text->SetZarovnani(zrCenter);
    text->SetUmisteni(umCenter);
    text->SetWordWrap(true);
    text->TextX->Styl = fstBold;
    return form;
}

std::unique_ptr<TTermForm> Login(const TTerminalInfo& aTerminal, const QString& aJmeno, const QString& aZprava,
                                 bool aChyba, const QString& aJazyk)
{
    using namespace DemoIds::Login;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Login"_s, DemoTexts::kPrihlaseni);
    TFormKit kit(*form);

    // One row of the login form: the edit's ID and system name, its caption and its input type.
    struct TRadek
    {
        int ID;
        const char16_t* SysName;
        TDemoText Popis;
        TTypVstupu Typ;
    };
    // The rows are laid out top-down from 32 in steps of 30 (32, 62, 92, 122, 152), so the
    // language row after the loop lands at 182.
    static constexpr std::array<TRadek, 5> radky{{
        {kJmeno, u"Jmeno", DemoTexts::kJmeno, tvText},
        {kHeslo, u"Heslo", DemoTexts::kHeslo, tvHeslo},
        {kPin, u"Pin", DemoTexts::kPin, tvPinHeslo},
        {kDatumSmeny, u"DatumSmeny", DemoTexts::kDatumSmeny, tvDate},
        {kZacatek, u"Zacatek", DemoTexts::kZacatek, tvTime},
    }};
    const QDateTime now = QDateTime::currentDateTime();
    int top = 32;
    for (const TRadek& r : radky) {
        // The caption takes the edit's ID minus 10 and its system name with "Lbl" in front. It
        // sits 3 pixels below the edit's top so that both line up.
        kit.Label(r.ID - 10, u"Lbl"_s + QString::fromUtf16(r.SysName), r.Popis, QRect(8, top + 3, 100, 20));
        // Only the name, the shift date and the start time are prefilled. The password and the PIN
        // always start empty.
        QString text;
        if (r.ID == kJmeno) {
            text = aJmeno;
        } else if (r.ID == kDatumSmeny) {
            text = now.date().toString(u"dd.MM.yyyy"_s);
        } else if (r.ID == kZacatek) {
            text = now.time().toString(u"HH:mm"_s);
        }
        kit.Edit(r.ID, QString::fromUtf16(r.SysName), r.Typ, QRect(110, top, 122, 24), text);
        top += 30;
    }
    // The language of every form after the login; each offered in its own.
    kit.Label(kJazyk - 10, u"LblJazyk"_s, DemoTexts::kJazyk, QRect(8, top + 3, 100, 20));
    // Every language in TDemoJazyk::kJazyky is offered under its own name, and the one matching
    // aJazyk is preselected.
    auto* jazyk = kit.Place(new TTFComboBox(form.get(), kJazyk, u"Jazyk"_s), QRect(110, top, 122, 24));
    for (const TDemoJazyk::TVolba& volba : TDemoJazyk::kJazyky) {
        jazyk->Items << QString::fromUtf16(volba.Nazev);
    }
    jazyk->Text = TDemoJazyk::NazevJazyka(aJazyk);
    // top is now 212: the checkbox goes at 213, and the message fills from 237 down to 276, just
    // above the buttons at 280.
    top += 30;
    // The box starts checked exactly when a remembered name was passed in.
    kit.CheckBox(kZapamatovat, u"Zapamatovat"_s, DemoTexts::kZapamatovat, QRect(8, top + 1, 224, 22))->Checked =
        !aJmeno.isEmpty();
    kit.Message(aZprava, aChyba, QRect(4, top + 25, 232, 276 - top - 25));
    kit.StornoOk(DemoTexts::kStorno, DemoTexts::kOK, 280);
    // With a remembered name the operator starts at the password.
    form->AktivniObjID = aJmeno.isEmpty() ? kJmeno : kHeslo;
    return form;
}

// The main menu: who is signed in, a live date-time label, and eight picture buttons inside a
// raised frame.
std::unique_ptr<TTermForm> Menu(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const QString& aUzivatel,
                                const QString& aZprava)
{
    using namespace DemoIds::Menu;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Menu"_s, DemoTexts::kHlavniNabidka, false);
    TFormKit kit(*form);
    kit.Line(kCara, u"Cara"_s, QRect(0, 24, 240, 3), 0x00A000, 2);
    // The user's name and shift may take two lines.
    kit.Label(kUzivatel, u"Uzivatel"_s, J.Format(DemoTexts::kPrihlasen, {aUzivatel}), QRect(8, 28, 224, 34))
        ->SetWordWrap(true);
    // The time follows the caption after a blank, which no dictionary keeps.
    kit.Place(new TTFSysLabel(form.get(), kCas, u"Cas"_s, tsiDateTime), QRect(8, 62, 224, 18))->Text =
        J(DemoTexts::kCas) + u": "_s;
    TTFBevel* ramecek = kit.Bevel(kRamecek, u"Ramecek"_s, QRect(4, 82, 232, 190));
    ramecek->TypBevel = tbFrame;
    ramecek->StyleBevel = sbRaised;
    kit.Bevel(kOddelovac, u"Oddelovac"_s, QRect(4, 274, 232, 4))->TypBevel = tbBottomLine;

    struct TPolozka
    {
        int ID;
        const char16_t* SysName;
        TDemoText Text;
        DemoIcons::TIkona Ikona;
    };
    static constexpr std::array<TPolozka, 8> polozky{{
        {kZakazky, u"Zakazky", DemoTexts::kF1Zakazky, DemoIcons::ikSeznam},
        {kSkenovani, u"Skenovani", DemoTexts::kF2Skenovani, DemoIcons::ikCarovyKod},
        {kUkazatele, u"Ukazatele", DemoTexts::kF3Ukazatele, DemoIcons::ikGraf},
        {kPodpis, u"Podpis", DemoTexts::kF4Podpis, DemoIcons::ikPodpis},
        {kSoubory, u"Soubory", DemoTexts::kF5Soubory, DemoIcons::ikSoubor},
        {kVstupy, u"Vstupy", DemoTexts::kF6Vstupy, DemoIcons::ikKlavesy},
        {kOdhlasit, u"Odhlasit", DemoTexts::kF7Odhlasit, DemoIcons::ikOdchod},
        {kKonec, u"Konec", DemoTexts::kF8Konec, DemoIcons::ikVypnout},
    }};
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        const TPolozka& p = polozky[i];
        // Two columns at x 10 and 124, with row i/2 starting at 86 + 46 per row. For example, i =
        // 5 gives x 124, y 178. The last row (i = 6, 7) starts at 224 and ends at 266, inside the
        // frame that reaches 272.
        const QRect rect(i % 2 == 0 ? 10 : 124, 86 + int(i / 2) * 46, 106, 42);
        TTFButton* button = kit.Button(p.ID, QString::fromUtf16(p.SysName), p.Text, rect);
        // Hot keys run consecutively from kFirstHotKey in array order, so reordering polozky
        // changes which key opens which item.
        button->HotKey = kFirstHotKey + int(i);
        button->PictureAlignment = paTop;
        (void)button->SetPictureFromBytes(tgfPNG, DemoIcons::Png(p.Ikona));
    }
    // The Info hot key has no place on the screen. It is only created with the form as its parent.
    new TTFHotKey(form.get(), kInfo, u"Info"_s, kInfoHotKey);
    kit.Message(aZprava, false, QRect(4, 280, 232, 38));
    return form;
}

// The scan form switches on the form's Scanner, UserChip and ComData flags and shows the last chip
// and data values passed in.
std::unique_ptr<TTermForm> Skenovani(const TTerminalInfo& aTerminal, const TDemoJazyk& J, const QString& aCip,
                                     const QString& aData)
{
    using namespace DemoIds::Scan;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Skenovani"_s, DemoTexts::kSkenovani);
    form->Scanner = true;
    form->UserChip = true;
    form->ComData = true;
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s, DemoTexts::kSkenovaniPokyn, QRect(8, 30, 224, 100))->SetWordWrap(true);
    // Most people trying the terminal have no scanner at hand.
    kit.Label(kEmulator, u"Emulator"_s, DemoTexts::kBezCtecky, QRect(8, 132, 224, 22))->TextX->Styl = fstBold;
    kit.Label(kCip, u"Cip"_s, J.Format(DemoTexts::kCip, {aCip}), QRect(8, 158, 224, 22));
    kit.Label(kData, u"Data"_s, J.Format(DemoTexts::kData, {aData}), QRect(8, 184, 224, 90))->SetWordWrap(true);
    kit.Back();
    return form;
}

// Makes a scanned code readable. GS is checked first so it keeps its name; any other char below
// 0x20 becomes two upper-case hex digits in angle brackets (carriage return → "<0D>", 0x01 →
// "<01>"), and every other char is copied as it is.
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

// The result form decodes aKod with a TBarCodeDecoder and shows one bold value per field under its
// caption.
std::unique_ptr<TTermForm> VysledekSkenu(const TTerminalInfo& aTerminal, const TDemoJazyk& J, TScannerDataType aTyp,
                                         const QString& aKod)
{
    using namespace DemoIds::Scan;
    auto form = TFormKit::NewForm(aTerminal, kResultForm, u"VysledekSkenu"_s, DemoTexts::kVysledekSkenu);
    form->Scanner = true;
    form->Zvuk = zfOk; // the operator hears that the code was taken
    TFormKit kit(*form);

    // QR codes on the shop floor carry GS1 data as well.
    TBarCodeDecoder decoder;
    decoder.InicializaceSpecialQRCode(true);
    // A zero date means the code carries none and shows as empty rather than as a formatted date.
    auto datum = [](TDateTime d) { return d == 0 ? QString() : DateTimeUtil::ToQDate(d).toString(u"dd.MM.yyyy"_s); };
    // A quantity of zero likewise shows as empty.
    const double mnozstvi = decoder.BC_GetMnozstvi(aTyp, aKod, false);
    const QString typ = ScannerDataTypeToStr(aTyp);
    // hodnoty and popisy are paired by index, so both arrays must keep the same order of fields.
    const std::array<std::pair<int, QString>, 8> hodnoty{{
        {kSymbologie, typ.isEmpty() ? J(DemoTexts::kNeznama) : typ},
        {kKod, CitelnyKod(aKod)},
        {kKodZbozi, decoder.BC_GetKodZbozi(aTyp, aKod, true)},
        {kSarze, decoder.BC_GetSarzi(aTyp, aKod, false)},
        {kSerie, decoder.BC_GetSerii(aTyp, aKod, false)},
        {kExpirace, datum(decoder.BC_GetDatExpD(aTyp, aKod, false))},
        {kMnozstvi, mnozstvi == 0 ? QString() : ValueText::FloatToStr(mnozstvi)},
        {kUmisteni, decoder.BC_GetUmisteni(aTyp, aKod, false)},
    }};
    static constexpr std::array<std::pair<const char16_t*, TDemoText>, 8> popisy{{
        {u"Symbologie", DemoTexts::kSymbologie},
        {u"Kod", DemoTexts::kKod},
        {u"KodZbozi", DemoTexts::kZbozi},
        {u"Sarze", DemoTexts::kSarze},
        {u"Serie", DemoTexts::kSerie},
        {u"Expirace", DemoTexts::kExpirace},
        {u"Mnozstvi", DemoTexts::kMnozstvi},
        {u"Umisteni", DemoTexts::kUmisteni},
    }};
    int top = 30;
    // Eight rows from 30 in steps of 27. The last starts at 219 and ends at 241, above the message
    // at 250.
    for (std::size_t i = 0; i < hodnoty.size(); ++i) {
        const auto& [id, hodnota] = hodnoty[i];
        // Unlike the login form, here the caption's ID is the value's ID plus 10.
        kit.Label(id + 10, u"Lbl"_s + QString::fromUtf16(popisy[i].first), popisy[i].second, QRect(8, top, 84, 22));
        TTFLabel* value = kit.Label(id, QString::fromUtf16(popisy[i].first), hodnota, QRect(94, top, 142, 22));
        value->TextX->Styl = fstBold;
        top += 27;
    }
    kit.Message(J(DemoTexts::kDalsiKod), false, QRect(4, 250, 232, 26));
    kit.Button(kZnovu, u"Znovu"_s, DemoTexts::kSkenovat, QRect(8, 282, 108, 30));
    // The back button is marked Cancel and returns to the menu.
    kit.Button(DemoIds::kBtnStorno, u"Zpet"_s, DemoTexts::kMenu, QRect(124, 282, 108, 30))->Cancel = true;
    return form;
}

// The signature form has a drawing box and a clear button above an initially empty message line.
std::unique_ptr<TTermForm> Podpis(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Signature;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Podpis"_s, DemoTexts::kPodpis);
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s, DemoTexts::kPodpisPokyn, QRect(8, 30, 224, 20));
    kit.Place(new TTFDrawBox(form.get(), kPodpis, u"Podpis"_s), QRect(8, 54, 224, 150));
    kit.Button(kSmazat, u"Smazat"_s, DemoTexts::kSmazat, QRect(8, 210, 224, 28));
    kit.Message(QString(), false, QRect(4, 242, 232, 34));
    kit.StornoOk(DemoTexts::kZpet, DemoTexts::kUlozit, 282);
    return form;
}

// The files form has an instruction text, one send-file button, an empty message area and a back
// button.
std::unique_ptr<TTermForm> Soubory(const TTerminalInfo& aTerminal)
{
    using namespace DemoIds::Files;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Soubory"_s, DemoTexts::kSoubory);
    TFormKit kit(*form);
    kit.Label(kPokyn, u"Pokyn"_s, DemoTexts::kSouboryPokyn, QRect(8, 30, 224, 96))->SetWordWrap(true);
    kit.Button(kOtevrit, u"Otevrit"_s, DemoTexts::kPoslatSoubor, QRect(8, 130, 224, 36));
    kit.Message(QString(), false, QRect(4, 172, 232, 70));
    kit.Back();
    return form;
}

// Workplaces for a shift number: 2 and 1 each have their own list. Any other value, including 0
// and negatives, gets the four-entry default list.
QStringList Pracoviste(int aSmena)
{
    switch (aSmena) {
    case 2:
        return {u"Pec 1"_s, u"Pec 2"_s};
    case 1:
        return {u"Lakovna"_s, u"Montáž A"_s, u"Montáž B"_s};
    default:
        return {u"Soustruh S1"_s, u"Frézka F2"_s, u"Lis L3"_s, u"Expedice"_s};
    }
}

// The inputs form combines a memo, two combo boxes, an integer edit and an on-screen keyboard.
std::unique_ptr<TTermForm> Vstupy(const TTerminalInfo& aTerminal, const TDemoJazyk& J)
{
    using namespace DemoIds::Inputs;
    auto form = TFormKit::NewForm(aTerminal, kForm, u"Vstupy"_s, DemoTexts::kVstupy);
    TFormKit kit(*form);
    auto* memo = kit.Place(new TTFMemo(form.get(), kPoznamka, u"Poznamka"_s), QRect(8, 28, 224, 60));
    memo->SetText(DemoTexts::kPoznamkaText.Text());
    // The memo keeps the text's message number next to the text.
    memo->Text_MsgNo = DemoTexts::kPoznamkaText.MsgNo;

    kit.Label(kSmena + 10, u"LblSmena"_s, DemoTexts::kSmena, QRect(8, 96, 80, 22));
    auto* smena = kit.Place(new TTFComboBox(form.get(), kSmena, u"Smena"_s), QRect(90, 94, 142, 24));
    // The shifts in the operator's language: the chosen one comes back in it.
    smena->Items = FormValueText::SplitLines(J(DemoTexts::kSmeny));
    smena->Items_MsgNo = DemoTexts::kSmeny.MsgNo;
    smena->Text = smena->Items.first();
    // Only the shift combo has EventOnChangeData set; the workplace combo below does not.
    smena->EventOnChangeData = true;

    kit.Label(kPracoviste + 10, u"LblPracoviste"_s, DemoTexts::kPracoviste, QRect(8, 124, 80, 22));
    auto* pracoviste = kit.Place(new TTFComboBox(form.get(), kPracoviste, u"Pracoviste"_s), QRect(90, 122, 142, 24));
    pracoviste->ListStyle = false;
    // The workplace list starts with the shift-0 entries, which are the default list.
    pracoviste->Items = Pracoviste(0);
    pracoviste->Text = pracoviste->Items.first();

    kit.Label(kPocet + 10, u"LblPocet"_s, DemoTexts::kPocetKusu, QRect(8, 152, 80, 22));
    // The count is an integer edit starting at "0".
    kit.Edit(kPocet, u"Pocet"_s, tvInteger, QRect(90, 150, 80, 24), u"0"_s);
    kit.Place(new TTFKeyboard(form.get(), kKlavesnice, u"Klavesnice"_s), QRect(8, 180, 120, 96));
    kit.Message(J(DemoTexts::kKlavesnicePise), false, QRect(134, 180, 100, 96));
    kit.StornoOk(DemoTexts::kZpet, DemoTexts::kOK, 282);
    // The count edit is the active object when the form opens.
    form->AktivniObjID = kPocet;
    return form;
}

} // namespace TourForms
