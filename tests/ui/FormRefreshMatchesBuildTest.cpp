// A partial refresh shows what a full build of the same script shows: for
// every type of object a refresh changes, building a form from script A and
// refreshing it with script B gives the same control as building from B.
// Both go through the one settings step of the type's home; this catches
// the two drifting apart.
//
// Variant B changes everything a refresh takes over (colours, text style,
// captions, enabled and read-only, indicator values); what a refresh keeps
// (typed texts, items, pictures, font heights, positions) is the same in both.

#include "FormBuilderFixture.h"

#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFImage.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTxtParam.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormButton.h"
#include "ui/TFormChart.h"
#include "ui/TFormLabel.h"
#include "ui/TFormProgressBar.h"
#include "ui/TMySpeedProgressBar.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValueAxis>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kID = 7;

// Text style of variant A or B; the height stays, as a refresh keeps it.
void Style(TTFObject& aObj, bool aB)
{
    if (!aObj.TextX) {
        return;
    }
    aObj.TextX->Barva = aB ? 0x0000C0 : 0x404040;
    aObj.TextX->Styl = aB ? TFontStylesTerm(fstBold | fstUnderline) : TFontStylesTerm(fstItalic);
}

// Colour, enabled and read-only of variant A or B.
void Visual(TTFVisualObj& aObj, bool aB)
{
    aObj.SetBounds(10, 10, 200, 60);
    aObj.Barva = aB ? 0xC0FFC0 : 0xF0F0F0;
    aObj.Enabled = !aB;
    aObj.ReadOnly = aB;
    Style(aObj, aB);
}

QString Name(const QColor& aColour)
{
    return aColour.name(QColor::HexArgb);
}

// What a control shows, as "key=value" lines: the common widget state and
// what its kind has of its own.
QStringList Snapshot(QWidget& aControl)
{
    QStringList s;
    const QFont font = aControl.font();
    const QPalette palette = aControl.palette();
    // Placement is a build's and a re-layout's, never a refresh's.
    s << u"enabled=%1"_s.arg(aControl.isEnabled()) << u"visible=%1"_s.arg(aControl.isVisibleTo(aControl.window()))
      << u"font=%1 %2px b%3 i%4 u%5"_s.arg(font.family())
             .arg(font.pixelSize())
             .arg(font.bold())
             .arg(font.italic())
             .arg(font.underline());
    for (const auto role :
         {QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText}) {
        s << u"palette%1=%2"_s.arg(int(role)).arg(Name(palette.color(QPalette::Active, role)));
    }
    // The window colour where the control paints it.
    if (aControl.autoFillBackground()) {
        s << u"background=" + Name(palette.color(QPalette::Active, QPalette::Window));
    }
    if (auto* label = qobject_cast<TFormLabel*>(&aControl)) {
        s << u"text=" + label->Text() << u"transparent=%1"_s.arg(label->Transparent())
          << u"wrap=%1 align=%2"_s.arg(label->WordWrap()).arg(int(label->Alignment()));
    } else if (auto* button = qobject_cast<TFormButton*>(&aControl)) {
        s << u"text=" + button->text() << u"wrap=%1"_s.arg(button->WordWrap());
    } else if (auto* line = qobject_cast<QLineEdit*>(&aControl)) {
        s << u"text=" + line->text() << u"readOnly=%1 echo=%2"_s.arg(line->isReadOnly()).arg(int(line->echoMode()));
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(&aControl)) {
        s << u"value=" + picker->dateTime().toString(Qt::ISODate);
    } else if (auto* combo = qobject_cast<QComboBox*>(&aControl)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        s << u"items=" + items.join(u'|') << u"text=" + combo->currentText()
          << u"editable=%1"_s.arg(combo->isEditable());
    } else if (auto* check = qobject_cast<TCheckboxEx*>(&aControl)) {
        s << u"caption=" + check->Caption() << u"checked=%1"_s.arg(check->Checked())
          << u"colour=" + Name(check->Color()) << u"parentBackground=%1"_s.arg(check->ParentBackground());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&aControl)) {
        s << u"text=" + memo->toPlainText() << u"readOnly=%1"_s.arg(memo->isReadOnly());
    } else if (auto* bar = qobject_cast<TFormProgressBar*>(&aControl)) {
        s << u"bar=" + Name(bar->BarColor()) << u"background=" + Name(bar->BackgroundColor()) << u"text=" + bar->Text()
          << u"range=%1 %2 %3"_s.arg(bar->Min()).arg(bar->Max()).arg(bar->Position())
          << u"orientation=%1"_s.arg(int(bar->Orientation()));
    } else if (auto* gauge = qobject_cast<TMySpeedProgressBar*>(&aControl)) {
        const TTFSpeedProgressBar& shown = *gauge->SpeedProgressBar();
        s << u"model=%1 %2 %3 %4 %5 %6"_s.arg(shown.BarColor)
                 .arg(shown.Text)
                 .arg(shown.Min())
                 .arg(shown.Max())
                 .arg(shown.Position())
                 .arg(shown.Barva)
          << u"modelText=%1 %2"_s.arg(shown.TextX->Barva).arg(shown.TextX->Styl.toInt());
    } else if (auto* chart = qobject_cast<TFormChart*>(&aControl)) {
        s << u"kind=%1"_s.arg(int(chart->Kind())) << u"fixedMaximum=%1"_s.arg(chart->AxisMaximumFixed())
          << u"axis=%1"_s.arg(chart->ValueAxis() ? chart->ValueAxis()->max() : 0)
          << u"background=" + Name(chart->chart()->backgroundBrush().color())
          << u"legend=%1"_s.arg(chart->chart()->legend()->isVisible())
          << u"legendFont=%1 b%2 i%3"_s.arg(chart->chart()->legend()->font().family())
                 .arg(chart->chart()->legend()->font().bold())
                 .arg(chart->chart()->legend()->font().italic());
        for (const auto& [label, value] : chart->Points()) {
            s << u"point=%1 %2"_s.arg(label).arg(value);
        }
    }
    return s;
}

struct TRefreshCase
{
    const char* Name;
    TFormControlKind Kind;
    // Adds the object kID of variant A or B to the form.
    std::function<void(TTermForm&, bool)> Add;
};

const std::vector<TRefreshCase>& Cases()
{
    static const std::vector<TRefreshCase> cases{
        {"label", fckLabel,
         [](TTermForm& f, bool b) {
             auto* o = new TTFLabel(&f, kID, u"L"_s, b ? u"Balení & expedice"_s : u"Příjem"_s);
             Visual(*o, b);
             o->Barva = b ? f.Barva : 0xF0F0F0; // transparent on the form in B
             o->SetWordWrap(b);
             o->SetZarovnani(b ? zrCenter : zrLeft);
             o->SetUmisteni(b ? umBottom : umTop);
         }},
        {"system label", fckLabel,
         [](TTermForm& f, bool b) {
             auto* o = new TTFSysLabel(&f, kID, u"S"_s, tsiDate);
             o->Text = b ? u"Dnes: "_s : u"Datum: "_s;
             Visual(*o, b);
         }},
        {"line", fckLabel,
         [](TTermForm& f, bool b) {
             auto* o = new TTFLine(&f, kID, u"C"_s);
             o->SetBounds(10, 10, 200, 60);
             o->Sila = 3;
             o->Barva = b ? 0x0000FF : 0x808080;
         }},
        {"button", fckButton,
         [](TTermForm& f, bool b) {
             auto* o = new TTFButton(&f, kID, u"B"_s, b ? u"&Uložit"_s : u"Zpět"_s);
             Visual(*o, b);
             o->SetWordWrap(b);
         }},
        {"edit box", fckEdit,
         [](TTermForm& f, bool b) {
             auto* o = new TTFEdit(&f, kID, u"E"_s);
             o->SetText(u"12"_s);
             Visual(*o, b);
         }},
        {"date picker", fckDateTimePicker,
         [](TTermForm& f, bool b) {
             auto* o = new TTFEdit(&f, kID, u"D"_s, tvDate);
             o->SetText(u"24.12.2024"_s);
             Visual(*o, b);
         }},
        {"combo box", fckComboBox,
         [](TTermForm& f, bool b) {
             auto* o = new TTFComboBox(&f, kID, u"K"_s);
             o->Items = {u"Ranní"_s, u"Noční"_s};
             o->Text = u"Noční"_s;
             Visual(*o, b);
         }},
        {"check box", fckCheckBoxEx,
         [](TTermForm& f, bool b) {
             auto* o = new TTFCheckBox(&f, kID, u"X"_s, b ? u"Zkontrolováno"_s : u"Hotovo"_s);
             Visual(*o, b);
             o->Barva = b ? f.Barva : 0xF0F0F0; // the panel's colour in B
             o->Checked = b;
         }},
        {"image", fckImage,
         [](TTermForm& f, bool b) {
             auto* o = new TTFImage(&f, kID, u"I"_s);
             Visual(*o, b);
         }},
        {"memo", fckMemo,
         [](TTermForm& f, bool b) {
             auto* o = new TTFMemo(&f, kID, u"M"_s);
             o->SetText(u"první\r\ndruhá"_s);
             Visual(*o, b);
         }},
        {"progress bar", fckProgressBar,
         [](TTermForm& f, bool b) {
             auto* o = new TTFProgressBar(&f, kID, u"P"_s);
             Visual(*o, b);
             o->Barva = 0xF0F0F0; // the background stays as built
             o->BarColor = b ? 0x00FF00 : 0xFF0000;
             o->Text = b ? u"7 z 10"_s : u"1 z 4"_s;
             o->SetMax(b ? 10 : 4);
             o->SetPosition(b ? 7 : 1);
         }},
        {"speed gauge", fckSpeedProgressBar,
         [](TTermForm& f, bool b) {
             auto* o = new TTFSpeedProgressBar(&f, kID, u"G"_s);
             Visual(*o, b);
             o->BarColor = b ? 0x00FF00 : 0xFF0000;
             o->Text = b ? u"30 ks/h"_s : u"0"_s;
             o->SetMax(b ? 50 : 100);
             o->SetMin(b ? 10 : 0);
             o->SetPosition(b ? 30 : 0);
         }},
        {"bar chart", fckChart,
         [](TTermForm& f, bool b) {
             auto* o = new TTFChart(&f, kID, u"V"_s);
             Visual(*o, b);
             o->Enabled = true;
             o->TypGrafu = tgVerticalBar;
             o->MaxAxisValue = b ? 0 : 100;
             o->Legenda = b;
             o->PopiskyHodnot = !b;
             o->AddItem(u"Po"_s, b ? 150 : 40, 0xFF);
             if (b) {
                 o->AddItem(u"Út"_s, 20, 0xFF00);
             }
         }},
    };
    return cases;
}

class RefreshMatchesBuild : public FormBuilderFixture
{
protected:
    // The form holds only the case's object, of variant B or A, built.
    void BuildVariant(const TRefreshCase& aCase, bool aB)
    {
        Form->ClearObjects();
        aCase.Add(*Form, aB);
        Build(150);
    }

    QStringList Shown(const TRefreshCase& aCase) const
    {
        QWidget* control = Builder.FindFormControl(kID, aCase.Kind);
        return control ? Snapshot(*control) : QStringList{u"no control"_s};
    }

    // Builds variant A, refreshes it with variant B, and returns what the
    // control shows then; the clock ticks once after the refresh, as it does
    // every second.
    QStringList BuiltAThenRefreshedWithB(const TRefreshCase& aCase)
    {
        BuildVariant(aCase, false);
        auto refresh = TTermForm::CreateCli();
        refresh->Barva = Form->Barva;
        aCase.Add(*refresh, true);
        Builder.Values().RefreshFormControls(*refresh);
        Builder.Values().TimerSysLabelTimer();
        return Shown(aCase);
    }

    QStringList BuiltB(const TRefreshCase& aCase)
    {
        BuildVariant(aCase, true);
        return Shown(aCase);
    }
};

TEST_F(RefreshMatchesBuild, EveryRefreshableTypeShowsWhatABuildOfTheRefreshShows)
{
    Builder.Values().SetClock([] { return QDateTime(QDate(2024, 12, 24), QTime(10, 30)); });
    for (const TRefreshCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const QStringList refreshed = BuiltAThenRefreshedWithB(c);
        const QStringList built = BuiltB(c);
        EXPECT_EQ(refreshed, built);
    }
}

} // namespace
