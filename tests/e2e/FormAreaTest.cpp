// The shown form between its arrival and its answer: partial refreshes from
// the server, re-layouts after a zoom change, scrolling with the wheel, and
// forms that the terminal must show and answer whatever they hold.

#include "TerminalFixture.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"
#include "ui/TFormLabel.h"
#include "ui/TFormProgressBar.h"
#include "ui/TFormScrollBox.h"
#include "ui/TFormWheelScroll.h"
#include "ui/TMyListView.h"
#include "ui/TMySpeedProgressBar.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// ClickOK presses this button, and the answers are checked against it.
constexpr int kOK = 20;

} // namespace

class FormArea : public TerminalFixture
{
protected:
    // This clicks OK on whatever form is shown; the answer is read afterwards with NextAnswer.
    void ClickOK() const { QTest::mouseClick(Control<QPushButton>(kOK, fckButton), Qt::LeftButton); }
};

TEST_F(FormArea, RefreshChangesCaptionsColoursAndIndicatorsAndKeepsWhatTheOperatorTyped)
{
    constexpr int kStav = 60;
    constexpr int kPocet = 61;
    constexpr int kPrubeh = 62;
    constexpr int kRychlost = 63;
    TTermForm& f = NewForm(700);
    auto* stav = Add<TTFLabel>(f, QRect(10, 30, 200, 20), kStav, u"Stav"_s, u"Stav: 1"_s);
    auto* pocet = Add<TTFEdit>(f, QRect(10, 60, 200, 24), kPocet, u"Pocet"_s);
    auto* prubeh = Add<TTFProgressBar>(f, QRect(10, 90, 200, 20), kPrubeh, u"Prubeh"_s);
    prubeh->SetMax(100);
    prubeh->SetPosition(10);
    auto* rychlost = Add<TTFSpeedProgressBar>(f, QRect(10, 120, 120, 120), kRychlost, u"Rychlost"_s);
    rychlost->SetMax(100);
    rychlost->SetPosition(20);
    Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
    Show(f);
    auto* edit = Control<QLineEdit>(kPocet, fckEdit);
    edit->setFocus();
    Type(edit, u"12"_s);

    // The refresh changes the label text, including an ampersand, its colour and both indicators.
    // It also sends "99" for the edit, which the operator has already typed into.
    stav->Text = u"Stav: 2 & více"_s;
    stav->Barva = 0x00FF00;
    pocet->SetText(u"99"_s);
    prubeh->SetPosition(70);
    rychlost->SetPosition(50);
    Peer.Send(mtRefreshForm, Script(f));
    auto* label = Control<TFormLabel>(kStav, fckLabel);
    // The refresh arrives over the link, so the test waits for the new label text before checking
    // the rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->Text() == u"Stav: 2 & více"_s; }, kWaitMs));
    EXPECT_EQ(label->palette().color(QPalette::Window), BarvaToColor(0x00FF00));
    EXPECT_EQ(Control<TFormProgressBar>(kPrubeh, fckProgressBar)->Position(), 70);
    EXPECT_EQ(Control<TMySpeedProgressBar>(kRychlost, fckSpeedProgressBar)->SpeedProgressBar()->Position(), 50);
    // The operator's "12" wins over the server's "99", and the focus stays on that edit.
    EXPECT_EQ(edit->text(), u"12"_s);
    EXPECT_EQ(FocusedID(), kPocet);
    EXPECT_TRUE(Window->FormPanelEnabled());

    ClickOK();
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.getEditID(kPocet)->Text(), u"12"_s);
}

TEST_F(FormArea, ZoomKeepsTypedTextAndDraggedColumnWidths)
{
    constexpr int kEdit = 70;
    constexpr int kSeznam = 71;
    TTermForm& f = NewForm(710);
    Add<TTFEdit>(f, QRect(10, 30, 200, 24), kEdit, u"Kod"_s);
    auto* browser = Add<TTFBrowser>(f, QRect(10, 60, 220, 150), kSeznam, u"Seznam"_s);
    browser->AddColumn(u"Kod"_s, u"Kód"_s, 80);
    browser->AddColumn(u"Nazev"_s, u"Název"_s, 60);
    for (int row = 0; row < 20; ++row) {
        browser->AddItem()->WriteData(0, u"R%1"_s.arg(row));
    }
    Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
    Show(f);
    auto* edit = Control<QLineEdit>(kEdit, fckEdit);
    Type(edit, u"xyz"_s);
    auto* list = Control<TMyListView>(kSeznam, fckListView);
    // The dragged width of 100 is in model pixels, like the 80 the column was defined with.
    list->horizontalHeader()->resizeSection(0, 100); // the operator drags the border

    Window->ActionZoomPlusExecute(); // 125 %
    EXPECT_EQ(Control<QLineEdit>(kEdit, fckEdit), edit) << "a re-layout keeps the controls";
    EXPECT_EQ(edit->text(), u"xyz"_s);
    // At 125 %, 10 and 30 become 12.5 and 37.5, shown as 12 and 37, so halves round down; 200 and
    // 24 become 250 and 30.
    EXPECT_EQ(edit->geometry(), QRect(12, 37, 250, 30));
    // The dragged 100 scales to 125 and the untouched 60 to 75. The answer reports 100 and 60,
    // unscaled.
    EXPECT_EQ(list->ListColumnWidthByTag(0), 125);
    EXPECT_EQ(list->ListColumnWidthByTag(1), 75);
    EXPECT_TRUE(Window->FormPanelEnabled());

    ClickOK();
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.getEditID(kEdit)->Text(), u"xyz"_s);
    EXPECT_EQ(f.getBrowserID(kSeznam)->GetColumn(0)->Sirka, 100) << "answered in model pixels";
    EXPECT_EQ(f.getBrowserID(kSeznam)->GetColumn(1)->Sirka, 60);
}

TEST_F(FormArea, WheelScrollsATallFormByAFixedStepExceptOverAList)
{
    constexpr int kSeznam = 80;
    TTermForm& f = NewForm(720);
    auto* browser = Add<TTFBrowser>(f, QRect(0, 30, 240, 100), kSeznam, u"Seznam"_s);
    browser->AddColumn(u"Kod"_s, u"Kód"_s, 80);
    Add<TTFLabel>(f, QRect(0, 900, 240, 20), 81, u"Dole"_s, u"Konec formuláře"_s);
    Show(f);
    QScrollBar* bar = Window->ScrollBoxPanel()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    QWidget* viewport = Window->ScrollBoxPanel()->viewport();
    // The point is given on the panel, then mapped through global coordinates into the viewport,
    // so the event lands on whatever child sits there.
    const auto wheel = [&](QPoint aOnPanel, int aDelta) {
        const QPoint global = Window->PanelForm()->mapToGlobal(aOnPanel);
        QWheelEvent event(viewport->mapFromGlobal(global), global, QPoint(), QPoint(0, aDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
    };
    const int step = TFormWheelScroll::WheelStep();
    ASSERT_GT(step, 0);

    // Each event moves the bar by exactly one step whatever its delta: -120 and -1 move down one
    // step each, and +480 moves up a single step, not four.
    wheel(QPoint(100, 200), -120);
    EXPECT_EQ(bar->value(), step);
    wheel(QPoint(100, 200), -1); // any size of delta is one step
    EXPECT_EQ(bar->value(), 2 * step);
    wheel(QPoint(100, 200), 480);
    EXPECT_EQ(bar->value(), step);
    const QPoint overList = Control(kSeznam, fckListView)->geometry().center();
    // Over the list the form's bar stays at one step, because the list takes the wheel itself.
    wheel(overList, -120);
    EXPECT_EQ(bar->value(), step) << "the list scrolls itself";
}

TEST_F(FormArea, OddFormsAreShownAndAnswered)
{
    // Hundreds of objects.
    TTermForm& many = NewForm(730);
    for (int i = 0; i < 300; ++i) {
        Add<TTFLabel>(many, QRect(i % 200, i, 40, 12), 1000 + i, u"L%1"_s.arg(i), u"Popis %1"_s.arg(i));
    }
    for (int i = 0; i < 200; ++i) {
        // Edit i has ID 2000 + i and text i, so ID 2199 answers "199".
        Add<TTFEdit>(many, QRect(i % 200, 20 + i, 40, 16), 2000 + i, u"E%1"_s.arg(i))->SetText(QString::number(i));
    }
    Add<TTFButton>(many, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
    Show(many);
    ClickOK();
    ASSERT_TRUE(NextAnswer(many));
    EXPECT_EQ(many.ExitObjID, kOK);
    EXPECT_EQ(many.getEditID(2199)->Text(), u"199"_s);

    // Negative positions, no size, no font height, and object types this
    // terminal does not know.
    TTermForm& odd = NewForm(740);
    auto* label = Add<TTFLabel>(odd, QRect(-50, -20, 0, 0), 90, u"Mimo"_s, u"Mimo"_s);
    label->TextX->SetHeight(0);
    Add<TTFEdit>(odd, QRect(-10, 40, 0, 24), 91, u"Nula"_s)->SetText(u"0"_s);
    Add<TTFButton>(odd, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
    TStrIniFile ini;
    odd.GenerujScriptINI(ini, QString(), QString());
    // n ends at the first section number the generated script left free, so the extra objects are
    // appended after the real ones.
    int n = 1;
    while (ini.SectionExists(TTFObject::SectionName(QString(), n))) {
        ++n;
    }
    // The three extra objects have an unknown type, an empty type, and a known type. All three
    // have a width that is not a number.
    for (const QString& typ : {u"Hologram"_s, QString(), u"Button"_s}) {
        const QString section = TTFObject::SectionName(QString(), n++);
        ini.WriteString(section, u"Typ"_s, typ);
        ini.WriteInteger(section, u"ID"_s, 100 + n);
        ini.WriteString(section, u"Sirka"_s, u"široká"_s);
    }
    ShowScript(ini.GetString(), odd.ID);
    QWidget* mimo = Control(90, fckLabel);
    ASSERT_TRUE(mimo);
    // The negative position is kept, and a zero size is raised to 1 by 1.
    EXPECT_EQ(mimo->geometry(), QRect(-50, -20, 1, 1));
    EXPECT_GE(Control(91, fckEdit)->width(), 1);
    ClickOK();
    ASSERT_TRUE(NextAnswer(odd));
    EXPECT_EQ(odd.ExitObjID, kOK);
    EXPECT_EQ(odd.getEditID(91)->Text(), u"0"_s);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}
