/*
 * Generates random terminal forms for a soak run. TSoakForms::Form seeds a generator from the
 * run's seed and the form number, so one seed and number always rebuild the same form. It then
 * lets the helper TMaker fill IDs 1 up to a count of 85 to 105, with the browser first when the
 * form has one, using random texts, colours, fonts and pictures. Refresh applies the same helper
 * to a form already built, changes the values of a few of its objects and reports which ones for a
 * partial refresh. TMaker only holds references to the form and the generator, so every value it
 * makes consumes the caller's random stream in call order.
 */
#include "TSoakForms.h"

#include "form/TPicture.h"
#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFHotKey.h"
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

#include <QImage>
#include <QPainter>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Objects are placed within this fixed 800x600 area, not within the resolution the terminal
// reports.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The word pool for Text. It contains accented letters, so the generated texts are never plain
// ASCII.
constexpr std::array<const char16_t*, 16> kSlova{{
    u"Zakázka",
    u"Výrobek",
    u"Množství",
    u"Šarže",
    u"Sklad",
    u"Paleta",
    u"Příjem",
    u"Výdej",
    u"Kontrola",
    u"Směna",
    u"Stroj",
    u"Operátor",
    u"Těsnění",
    u"Hřídel",
    u"Čep",
    u"Ložisko",
}};

// Adds objects to one form using one random generator. It owns neither, so both must outlive the
// maker.
class TMaker
{
public:
    TMaker(TTermForm& aForm, QRandomGenerator& aRandom) : F(aForm), R(aRandom) {}

    // Inclusive on both ends: bounded(n) yields 0 to n-1, so Int(3, 15) draws from 13 values, 3
    // through 15. aHigh must not be below aLow.
    int Int(int aLow, int aHigh) { return aLow + int(R.bounded(quint32(aHigh - aLow + 1))); }
    // True for rolls 1 to aPercent out of 100; Chance(30) holds three times in ten.
    bool Chance(int aPercent) { return Int(1, 100) <= aPercent; }
    // Any 24-bit RGB value from 0 to 0xFFFFFF.
    int Colour() { return int(R.bounded(0x1000000u)); }

    // Words and a number: each form's texts are new to the terminal.
    QString Text(int aWords = 2)
    {
        QString text;
        for (int i = 0; i < aWords; ++i) {
            text += QString::fromUtf16(kSlova[size_t(Int(0, int(kSlova.size()) - 1))]) + u' ';
        }
        // The number below one million after the words makes two texts rarely equal, e.g. two
        // words followed by "48213".
        return text + QString::number(R.generate() % 1000000);
    }

    template <class T>
    T* Place(T* aObj, int aWidth, int aHeight)
    {
        // The position keeps the object wholly on the screen: a 300-wide label gets a left edge
        // from 0 to 500. A width above 800 would give Int a reversed range.
        aObj->SetBounds(Int(0, kScreenWidth - aWidth), Int(0, kScreenHeight - aHeight), aWidth, aHeight);
        // Only objects with a text attribute get a random font: height 9 to 24, a dark colour with
        // each channel masked below 64, and a style value from 0 to 7.
        if (aObj->TextX) {
            aObj->TextX->SetHeight(Int(9, 24));
            aObj->TextX->Barva = Colour() & 0x3F3F3F;
            aObj->TextX->Styl = TFontStylesTerm::fromInt(Int(0, 7));
        }
        return aObj;
    }

    // A small picture of any format the terminal decodes, never the same twice.
    QPair<TTypObrazku, QByteArray> Picture()
    {
        const int w = Int(12, 96);
        const int h = Int(12, 96);
        // Kind 4 gives SVG, and 0 to 3 index the four raster formats in kTypy below, so each of
        // the five formats is equally likely.
        const int kind = Int(0, 4);
        if (kind == 4) {
            // Each colour is padded to exactly six hex digits, so 0xFF becomes "0000ff" and the
            // fill is a complete #rrggbb.
            const QString svg = u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                u"<rect width=\"%1\" height=\"%2\" fill=\"#%3\"/>"
                                u"<circle cx=\"%4\" cy=\"%5\" r=\"%6\" fill=\"#%7\"/></svg>"_s.arg(w)
                                    .arg(h)
                                    .arg(Colour(), 6, 16, QChar(u'0'))
                                    .arg(w / 2)
                                    .arg(h / 2)
                                    .arg(qMin(w, h) / 3)
                                    .arg(Colour(), 6, 16, QChar(u'0'));
            return {tgfSVG, svg.toUtf8()};
        }
        // A raster picture has a random background and one rectangle. The rectangle starts in the
        // top-left quarter and is at most half the picture in each direction.
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(R.generate()));
        QPainter painter(&image);
        painter.fillRect(Int(0, w / 2), Int(0, h / 2), Int(1, w / 2), Int(1, h / 2), QColor::fromRgb(R.generate()));
        // The painter is ended before encoding, so the image that TPicture::Encode reads contains
        // the rectangle.
        painter.end();
        static constexpr TTypObrazku kTypy[] = {tgfPNG, tgfJPG, tgfGIF, tgfBMP};
        const TTypObrazku typ = kTypy[kind];
        return {typ, TPicture::Encode(image, typ)};
    }

    void Object(int aID)
    {
        const QString name = u"o%1"_s.arg(aID);
        const int roll = Int(1, 100);
        if (roll <= 30) {
            auto* label = Place(new TTFLabel(&F, aID, name, Text(Int(1, 4))), Int(40, 300), Int(14, 40));
            label->SetZarovnani(TZarovnani(Int(0, 2)));
            label->SetUmisteni(TUmisteni(Int(0, 2)));
            label->SetWordWrap(Chance(30));
            label->Barva = Colour();
        } else if (roll <= 33) {
            auto* sys = Place(new TTFSysLabel(&F, aID, name, TTypSystemoveInformace(Int(0, 2))), Int(60, 200), 20);
            sys->Text = Text(1) + u": "_s;
        } else if (roll <= 48) {
            // tvText appears twice, so plain text is two of the nine choices.
            static constexpr TTypVstupu kTypy[] = {tvText,    tvText, tvHeslo, tvPinHeslo, tvInteger,
                                                   tvDecimal, tvDate, tvTime,  tvPhone};
            const TTypVstupu typ = kTypy[Int(0, 8)];
            auto* edit = Place(new TTFEdit(&F, aID, name, typ), Int(60, 240), Int(18, 36));
            // Date and time edits get a value of their type: day 1-28, month 1-12 and year
            // 2010-2040, or hour 0-23 and minute 0-59, all without leading zeros. Every other type
            // gets a one-word text.
            edit->SetText(typ == tvDate   ? u"%1.%2.20%3"_s.arg(Int(1, 28)).arg(Int(1, 12)).arg(Int(10, 40))
                          : typ == tvTime ? u"%1:%2"_s.arg(Int(0, 23)).arg(Int(0, 59))
                                          : Text(1));
            edit->AutoKeyboard = Chance(20);
            edit->EnterAsTab = Chance(30);
        } else if (roll <= 58) {
            auto* button = Place(new TTFButton(&F, aID, name, u"&"_s + Text(1)), Int(50, 160), Int(24, 60));
            button->Default = Chance(5);
            button->SetWordWrap(Chance(20));
            // One button in five gets one of the key codes 112 to 123; 0 means no hot key.
            button->HotKey = Chance(20) ? Int(112, 123) : 0;
            // Two buttons in five get a picture, placed above or to the left of the text.
            if (Chance(40)) {
                const auto [typ, bytes] = Picture();
                (void)button->SetPictureFromBytes(typ, bytes);
                button->PictureAlignment = Chance(50) ? paTop : paLeft;
            }
        } else if (roll <= 63) {
            auto* combo = Place(new TTFComboBox(&F, aID, name), Int(80, 220), Int(20, 32));
            for (int i = Int(1, 12); i > 0; --i) {
                combo->Items << Text(1);
            }
            // The loop above adds 1 to 12 items, so Items.first() always exists.
            combo->Text = combo->Items.first();
            combo->ListStyle = Chance(70);
        } else if (roll <= 68) {
            auto* check = Place(new TTFCheckBox(&F, aID, name, Text(1)), Int(60, 200), Int(18, 30));
            check->Checked = Chance(50);
        } else if (roll <= 72) {
            auto* line = Place(new TTFLine(&F, aID, name), Int(20, 300), Int(4, 40));
            line->TypLine = TTypLine(Int(0, 3));
            line->Sila = Int(1, 6);
            line->Barva = Colour();
        } else if (roll <= 75) {
            auto* bevel = Place(new TTFBevel(&F, aID, name), Int(20, 300), Int(10, 120));
            bevel->TypBevel = TTypBevel(Int(0, 5));
            bevel->StyleBevel = TStyleBevel(Int(0, 1));
        } else if (roll <= 77) {
            auto* memo = Place(new TTFMemo(&F, aID, name), Int(100, 300), Int(40, 120));
            memo->SetText(Text(3) + u"\r\n"_s + Text(5) + u"\r\n"_s + Text(2));
        } else if (roll <= 81) {
            auto* image = Place(new TTFImage(&F, aID, name), Int(16, 120), Int(16, 120));
            const auto [typ, bytes] = Picture();
            (void)image->SetImageFromBytes(typ, bytes);
            image->AutoResizeImage = false;
        } else if (roll <= 84) {
            auto* bar = Place(new TTFProgressBar(&F, aID, name), Int(60, 240), Int(14, 40));
            bar->Orientation = Chance(20) ? boVertical : boHorizontal;
            bar->SetPosition(Int(0, 100));
            bar->Text = u"%1 %"_s.arg(bar->Position());
            bar->BarColor = Colour();
        } else if (roll <= 86) {
            auto* gauge = Place(new TTFSpeedProgressBar(&F, aID, name), Int(60, 160), Int(60, 160));
            gauge->SetMax(Int(50, 500));
            // SetMax runs first because the position is drawn within 0 to the new maximum.
            gauge->SetPosition(Int(0, gauge->Max()));
            gauge->Text = Text(1);
        } else if (roll <= 88) {
            // A hot key object gets no bounds, so it does not go through Place.
            new TTFHotKey(&F, aID, name, Int(112, 123));
        } else if (roll <= 90) {
            Chart(aID, name);
        } else if (roll <= 91) {
            Place(new TTFKeyboard(&F, aID, name), Int(120, 220), Int(120, 220));
        } else if (roll <= 92) {
            Place(new TTFDrawBox(&F, aID, name), Int(100, 300), Int(60, 150));
        } else {
            auto* label = Place(new TTFLabel(&F, aID, name, Text(2)), Int(40, 200), 20);
            label->Barva = Colour();
        }
    }

    void Chart(int aID, const QString& aName)
    {
        auto* chart = Place(new TTFChart(&F, aID, aName), Int(160, 360), Int(120, 260));
        chart->TypGrafu = TTypGrafu(Int(0, 2));
        chart->Legenda = Chance(50);
        chart->PopiskyHodnot = Chance(70);
        for (int i = Int(2, 10); i > 0; --i) {
            // Values run from 0.1 to 100.0 in steps of 0.1.
            chart->AddItem(Text(1), Int(1, 1000) / 10.0, Colour());
        }
    }

    // Builds four columns with the first as the key, and one context menu item. Row keys are
    // "R<ID>-<row>", so they are unique within the browser. aRows must be at least 1 for the range
    // of the focus index.
    void Browser(int aID, int aRows)
    {
        auto* browser = Place(new TTFBrowser(&F, aID, u"Seznam"_s), Int(300, 780), Int(150, 400));
        browser->DoubleClick = true;
        browser->CislovaniRadku = Chance(50) ? cr1N : crZadne;
        browser->AddColumn(u"Cislo"_s, u"Číslo"_s, 60);
        browser->AddColumn(u"Nazev"_s, u"Název"_s, 160);
        browser->AddColumn(u"Mnozstvi"_s, u"Množství"_s, 60, dtNumber, zrRight);
        browser->AddColumn(u"Barva"_s, u"B."_s, 22, dtColor, zrCenter);
        browser->SetKeyColumn(browser->GetColumn(0));
        browser->MenuItems().Add(1, u"Detail"_s, u"Detail"_s);
        for (int i = 1; i <= aRows; ++i) {
            TBrowserItem* row = browser->AddItem();
            row->WriteData(0, u"R%1-%2"_s.arg(aID).arg(i));
            row->WriteData(1, Text(2));
            row->WriteInteger(2, Int(1, 99999));
            row->WriteInteger(3, Colour());
        }
        browser->SetFocusedItemIndex(Int(0, aRows - 1));
    }

private:
    TTermForm& F;
    QRandomGenerator& R;
};

} // namespace

std::unique_ptr<TTermForm> TSoakForms::Form(int aNumber) const
{
    // The form number is multiplied and xored into the seed, so each number gets its own
    // generator. Refreshes drawn elsewhere never change what a form contains.
    QRandomGenerator random(FSeed ^ quint32(aNumber) * 2654435761u);
    auto form = TTermForm::CreateSrv(FTerminal, aNumber, u"Soak%1"_s.arg(aNumber), QString());
    TMaker maker(*form, random);
    // OR-ing with 0xC0C0C0 keeps each channel of the background at 192 or more, so it is always
    // light.
    form->Barva = maker.Colour() | 0xC0C0C0;
    form->EscToExit = maker.Chance(50);
    form->Scanner = maker.Chance(30);
    const int count = maker.Int(85, 105);
    int id = 1;
    // Every tenth form gets a browser as object 1. Every fiftieth form gets kLargeBrowserRows
    // rows, e.g. forms 50 and 100, while form 10 gets 20 to 200 rows. The row count is drawn only
    // for the small browsers.
    if (aNumber % kBrowserEvery == 0) {
        maker.Browser(id++, aNumber % kLargeBrowserEvery == 0 ? kLargeBrowserRows : maker.Int(20, 200));
    }
    while (id <= count) {
        maker.Object(id++);
    }
    return form;
}

// Tries 3 to 15 random positions. A skipped object still uses up a try, and an object picked twice
// is listed twice.
QString TSoakForms::Refresh(TTermForm& aForm, QRandomGenerator& aRandom)
{
    TMaker maker(aForm, aRandom);
    QStringList names;
    for (int i = maker.Int(3, 15); i > 0; --i) {
        TTFObject* obj = aForm.getObj(maker.Int(0, aForm.Count() - 1));
        if (!obj || obj->SysName.isEmpty()) {
            continue;
        }
        if (auto* label = dynamic_cast<TTFLabel*>(obj)) {
            label->Text = maker.Text(2);
        } else if (auto* edit = dynamic_cast<TTFEdit*>(obj)) {
            // Date and time edits keep their value but still fall through, so they are listed as
            // refreshed.
            if (edit->TypVstupu != tvDate && edit->TypVstupu != tvTime) {
                edit->SetText(maker.Text(1));
            }
        } else if (auto* bar = dynamic_cast<TTFProgressBarControl*>(obj)) {
            // The new position lies within the bar's own Min to Max, inclusive.
            bar->SetPosition(maker.Int(bar->Min(), bar->Max()));
            bar->Text = u"%1"_s.arg(bar->Position());
        } else if (auto* chart = dynamic_cast<TTFChart*>(obj)) {
            chart->ClearItems();
            for (int k = maker.Int(2, 8); k > 0; --k) {
                chart->AddItem(maker.Text(1), maker.Int(1, 1000) / 10.0, maker.Colour());
            }
        } else if (auto* check = dynamic_cast<TTFCheckBox*>(obj)) {
            // Check boxes toggle, so each refresh changes their state.
            check->Checked = !check->Checked;
        } else if (auto* combo = dynamic_cast<TTFComboBox*>(obj)) {
            // Combo boxes only grow: each refresh that picks one adds an item.
            combo->Items << maker.Text(1);
        } else if (auto* image = dynamic_cast<TTFImage*>(obj)) {
            const auto [typ, bytes] = maker.Picture();
            (void)image->SetImageFromBytes(typ, bytes);
        } else {
            continue;
        }
        names << obj->SysName;
    }
    // For example "o12,o40,o12"; the string is empty when no picked object was changed.
    return names.join(u',');
}
