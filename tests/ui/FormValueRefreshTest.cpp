// Values between the controls and the model: storing before an answer and a
// re-layout, the server's partial refresh, the system labels' clock.

#include "FormBuilderFixture.h"

#include "form/TTFBrowser.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTxtParam.h"
#include "net/TDateTime.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormChart.h"
#include "ui/TFormLabel.h"
#include "ui/TFormProgressBar.h"
#include "ui/TMyDrawBox.h"
#include "ui/TMyListView.h"
#include "ui/TMySpeedProgressBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

// A browser with a key column KOD (Sirka 100) and NAZEV (Sirka 80) and three rows.
TTFBrowser* AddBrowser(TTermForm& form, int id)
{
    auto* browser = new TTFBrowser(&form, id, u"Seznam"_s);
    browser->SetBounds(0, 200, 300, 150);
    // AddColumn returns the new column's index, which becomes the key column. Each row's key is
    // written to column 0, giving K0, K1 and K2.
    browser->SetKeyColumn(browser->AddColumn(u"KOD"_s, u"Kód"_s, 100));
    browser->AddColumn(u"NAZEV"_s, u"Název"_s, 80);
    for (int row = 0; row < 3; ++row) {
        TBrowserItem* item = browser->AddItem();
        item->WriteData(0, QString(u"K"_s + QString::number(row)));
        item->WriteData(1, QString(u"Položka "_s + QString::number(row)));
    }
    return browser;
}

// Uses the fixture's form, window and builder. Build lays out the form's objects at a zoom, and
// Control looks up a built control by object id and control kind.
class ValueRefreshTest : public FormBuilderFixture
{
protected:
    TFormValueRefresh& Values() { return Builder.Values(); }
    // Fixed exit values, so the first test can check that Store copies them into the form's exit
    // fields alongside the control values.
    void Store() { Values().StoreFormValues(7, sdtQRCODE, u"param"_s, 3, u"data"_s); }
};

TEST_F(ValueRefreshTest, StoreCopiesEveryInputControlIntoItsObject)
{
    auto* text = new TTFEdit(Form.get(), 1, u"T"_s);
    auto* date = new TTFEdit(Form.get(), 2, u"D"_s, tvDate);
    date->SetText(u"1.1.2024"_s);
    auto* noDate = new TTFEdit(Form.get(), 3, u"N"_s, tvDate);
    noDate->SetText(u"2.2.2024"_s);
    auto* time = new TTFEdit(Form.get(), 4, u"H"_s, tvTime);
    time->SetText(u"12:30"_s);
    auto* list = new TTFComboBox(Form.get(), 5, u"C"_s);
    list->Items = {u"A"_s, u"B"_s, u"C"_s};
    auto* free = new TTFComboBox(Form.get(), 6, u"F"_s);
    free->ListStyle = false;
    auto* check = new TTFCheckBox(Form.get(), 7, u"X"_s);
    auto* memo = new TTFMemo(Form.get(), 8, u"M"_s);
    auto* drawn = new TTFDrawBox(Form.get(), 9, u"P1"_s);
    drawn->SetBounds(0, 0, 60, 40);
    auto* blank = new TTFDrawBox(Form.get(), 10, u"P2"_s);
    QImage old(5, 5, QImage::Format_RGB32);
    old.fill(Qt::black);
    // The blank drawing box starts with a small black image and gets no strokes. After Store it is
    // expected to be empty, so an undrawn box does not keep its old picture.
    ASSERT_TRUE(blank->SetImageFromBitmap(old).Ok());
    auto* browser = AddBrowser(*Form, 11);
    // At zoom 200 each control is twice the model size, which the drawing and column checks below
    // rely on.
    Build(200);

    Control<QLineEdit>(1, fckEdit)->setText(u"nový text"_s);
    Control<QDateEdit>(2, fckDateTimePicker)->setDate(QDate(2024, 12, 24));
    // The zero date stands for no date and is stored as an empty text, as the check on noDate
    // expects.
    Control<QDateEdit>(3, fckDateTimePicker)->setDate(DateTimeUtil::ZeroDate());
    Control<QTimeEdit>(4, fckDateTimePicker)->setTime(QTime(0, 0));
    Control<QComboBox>(5, fckComboBox)->setCurrentIndex(2);
    Control<QComboBox>(6, fckComboBox)->setEditText(u"vlastní"_s);
    Control<TCheckboxEx>(7, fckCheckBoxEx)->SetChecked(true);
    Control<QPlainTextEdit>(8, fckMemo)->setPlainText(u"první\ndruhý"_s);
    auto* pad = Control<TMyDrawBox>(9, fckDrawBox);
    // Draws a stroke across the zoomed box. At zoom 200 the stored picture must come back at the
    // model size of 60 by 40 and as a JPG.
    pad->DrawBoxMouseDown(Qt::LeftButton, QPoint(10, 10));
    pad->DrawBoxMouseMove(Qt::LeftButton, QPoint(60, 40));
    // Focusing row 2 makes the browser's item id the key of that row, K2.
    Control<TMyListView>(11, fckListView)->SetFocusedRow(2);
    Store();

    EXPECT_EQ(text->Text(), u"nový text"_s);
    EXPECT_EQ(date->Text(), u"24.12.2024"_s);
    EXPECT_EQ(noDate->Text(), QString());
    EXPECT_EQ(time->Text(), u"00:00"_s); // midnight is a time, not "no time"
    EXPECT_EQ(list->Text, u"C"_s);
    EXPECT_EQ(free->Text, u"vlastní"_s);
    EXPECT_TRUE(check->Checked);
    // The memo's line breaks are stored as CR LF although the control holds plain LF.
    EXPECT_EQ(memo->Text(), u"první\r\ndruhý"_s);
    // The drawing in model pixels, not zoomed.
    EXPECT_EQ(drawn->GetImageTyp(), tgfJPG);
    EXPECT_EQ(drawn->Picture.Image().size(), QSize(60, 40));
    EXPECT_TRUE(blank->ImageIsEmpty());
    EXPECT_EQ(browser->ItemID(), u"K2"_s);

    EXPECT_EQ(Form->ExitObjID, 7);
    EXPECT_EQ(Form->ScannerDataType, sdtQRCODE);
    EXPECT_EQ(Form->ExitParam, u"param"_s);
    EXPECT_EQ(Form->ExitCode, 3);
    EXPECT_EQ(Form->ScannerData, u"data"_s);
}

TEST_F(ValueRefreshTest, ActiveObjectIsTheFocusedControlOnTheFormPanel)
{
    new TTFEdit(Form.get(), 1, u"T"_s);
    auto* date = new TTFEdit(Form.get(), 2, u"D"_s, tvDate);
    date->SetTop(30);
    QLineEdit outside(&Window);
    // Placed on the main window but below the form area, so focusing it gives no active object id.
    outside.move(0, kAreaHeight - 30);
    outside.show();
    Build();
    Activate();

    Control<QDateEdit>(2, fckDateTimePicker)->setFocus();
    Store();
    EXPECT_EQ(Form->AktivniObjID, 2);

    outside.setFocus();
    Store();
    EXPECT_EQ(Form->AktivniObjID, 0);

    // Another window in front: the main window still knows its focus.
    Control<QLineEdit>(1, fckEdit)->setFocus();
    // A second window takes activation. Store still reads the focus widget of the main window, so
    // object 1 remains the active object.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Store();
    EXPECT_EQ(Form->AktivniObjID, 1);
}

TEST_F(ValueRefreshTest, ColumnWidthsGoBackOnlyWhenTheOperatorDraggedThem)
{
    auto* browser = AddBrowser(*Form, 1);
    // Before any build there are no controls, so even with the last flag set the column widths
    // stay at their model values.
    Values().StoreFormValues(0, sdtNic, {}, 0, {}, true); // nothing built yet: nothing written
    EXPECT_EQ(browser->GetColumn(0)->Sirka, 100);

    Build(150);
    auto* list = Control<TMyListView>(1, fckListView);
    ASSERT_TRUE(list);
    // The model width 100 at zoom 150 is shown as 150.
    EXPECT_EQ(list->ListColumnWidthByTag(0), 150);
    Store();
    // An undragged column is stored back unchanged, so zoom rounding cannot creep into the model.
    EXPECT_EQ(browser->GetColumn(0)->Sirka, 100);

    list->SetListColumnWidthByTag(0, 180);
    Store();
    // Dragged to 180 at zoom 150, the column goes back as 180 * 100 / 150 = 120. Column 1 was not
    // touched and keeps 80.
    EXPECT_EQ(browser->GetColumn(0)->Sirka, 120);
    EXPECT_EQ(browser->GetColumn(1)->Sirka, 80);
}

TEST_F(ValueRefreshTest, RelayoutAtAnotherZoomKeepsTypedTextsAndDraggedColumns)
{
    new TTFEdit(Form.get(), 1, u"T"_s);
    auto* memo = new TTFMemo(Form.get(), 2, u"M"_s);
    memo->SetTop(30);
    auto* browser = AddBrowser(*Form, 3);
    Build(100);
    Control<QLineEdit>(1, fckEdit)->setText(u"rozepsáno"_s);
    Control<QPlainTextEdit>(2, fckMemo)->setPlainText(u"řádek"_s);
    auto* list = Control<TMyListView>(3, fckListView);
    list->SetListColumnWidthByTag(1, 100);

    // Relayout reuses the built controls rather than creating new ones, so typed texts survive.
    // The edit found by kind is the same widget that a lookup by class name finds.
    Relayout(200);
    EXPECT_EQ(Control<QLineEdit>(1, fckEdit), Builder.FindFormControl(1, u"tedit"));
    EXPECT_EQ(Control<QLineEdit>(1, fckEdit)->text(), u"rozepsáno"_s);
    EXPECT_EQ(Control<QLineEdit>(1, fckEdit)->geometry(), QRect(0, 0, 240, 40));
    EXPECT_EQ(Control<QPlainTextEdit>(2, fckMemo)->toPlainText(), u"řádek"_s);
    EXPECT_EQ(list->ListColumnWidthByTag(0), 200);
    // Column 0 shows its model width 100 at zoom 200. Column 1 was dragged to 100 at zoom 100, so
    // it is stored as 100 and shown as 200.
    EXPECT_EQ(list->ListColumnWidthByTag(1), 200);
    EXPECT_EQ(browser->GetColumn(1)->Sirka, 100);
}

TEST_F(ValueRefreshTest, RefreshUpdatesCaptionsAndIndicatorsButNeverWhatTheOperatorTyped)
{
    auto* label = new TTFLabel(Form.get(), 1, u"L"_s, u"Stav"_s);
    label->SetBounds(5, 5, 200, 20);
    auto* edit = new TTFEdit(Form.get(), 2, u"E"_s);
    edit->SetText(u"ze serveru"_s);
    auto* chart = new TTFChart(Form.get(), 3, u"G"_s);
    chart->TypGrafu = tgVerticalBar;
    chart->MaxAxisValue = 100;
    chart->AddItem(u"A"_s, 50, 255);
    auto* gauge = new TTFSpeedProgressBar(Form.get(), 4, u"S"_s);
    auto* bar = new TTFProgressBar(Form.get(), 5, u"P"_s);
    auto* check = new TTFCheckBox(Form.get(), 6, u"X"_s, u"Hotovo"_s);
    Build();
    const QRect labelPlace = Control<TFormLabel>(1, fckLabel)->geometry();
    Control<QLineEdit>(2, fckEdit)->setText(u"obsluha"_s);

    auto refresh = TTermForm::CreateCli();
    refresh->Barva = 0xFFFFFF;
    auto* newLabel = new TTFLabel(refresh.get(), 1, u"L"_s, u"Výroba & balení"_s);
    // A label whose colour equals its form's colour is drawn transparent. The new bounds are
    // ignored, because a refresh keeps the placement from the build.
    newLabel->Barva = 0xFFFFFF; // the refresh form's colour: transparent
    newLabel->SetBounds(50, 50, 10, 10);
    auto* newEdit = new TTFEdit(refresh.get(), 2, u"E"_s);
    newEdit->SetText(u"jiný text"_s);
    newEdit->ReadOnly = true;
    auto* newChart = new TTFChart(refresh.get(), 3, u"G"_s);
    newChart->TypGrafu = tgVerticalBar;
    newChart->AddItem(u"A"_s, 500, 255);
    newChart->AddItem(u"B"_s, 20, 255);
    auto* newGauge = new TTFSpeedProgressBar(refresh.get(), 4, u"S"_s);
    newGauge->SetMax(50);
    newGauge->SetMin(10);
    newGauge->SetPosition(30);
    newGauge->Text = u"30 ks"_s;
    newGauge->BarColor = 255;
    newGauge->Barva = 0xFF00;
    auto* newBar = new TTFProgressBar(refresh.get(), 5, u"P"_s);
    newBar->SetMax(10);
    newBar->SetPosition(7);
    auto* newCheck = new TTFCheckBox(refresh.get(), 6, u"X"_s, u"Zkontrolováno"_s);
    newCheck->Checked = true;
    newCheck->ReadOnly = true;
    // This object has no built control, so the refresh must skip it without touching anything
    // else.
    new TTFLabel(refresh.get(), 99, u"Nic"_s, u"bez ovládacího prvku"_s);
    Values().RefreshFormControls(*refresh);

    const auto* shownLabel = Control<TFormLabel>(1, fckLabel);
    EXPECT_EQ(shownLabel->ShownLines(), QStringList{u"Výroba & balení"_s});
    EXPECT_TRUE(shownLabel->Transparent());
    EXPECT_EQ(shownLabel->geometry(), labelPlace);

    const auto* box = Control<QLineEdit>(2, fckEdit);
    // The operator's typed text wins over the server's new text, while the read-only flag is taken
    // over.
    EXPECT_EQ(box->text(), u"obsluha"_s);
    EXPECT_TRUE(box->isReadOnly());

    const auto* shownChart = Control<TFormChart>(3, fckChart);
    // The refresh chart sets no maximum, so the axis is no longer fixed and grows to at least the
    // largest value, 500.
    EXPECT_FALSE(shownChart->AxisMaximumFixed());
    EXPECT_GE(shownChart->ValueAxis()->max(), 500.0);
    EXPECT_EQ(shownChart->Points().size(), 2);

    // The gauge paints from the shown form's object, which took the values.
    EXPECT_EQ(Control<TMySpeedProgressBar>(4, fckSpeedProgressBar)->SpeedProgressBar(), gauge);
    EXPECT_EQ(gauge->Min(), 10);
    EXPECT_EQ(gauge->Max(), 50);
    EXPECT_EQ(gauge->Position(), 30);
    EXPECT_EQ(gauge->Text, u"30 ks"_s);
    EXPECT_EQ(gauge->BarColor, 255);
    EXPECT_EQ(gauge->Barva, 0xFF00);

    const auto* shownBar = Control<TFormProgressBar>(5, fckProgressBar);
    EXPECT_EQ(shownBar->Max(), 10.0);
    EXPECT_EQ(shownBar->Position(), 7.0);

    const auto* shownCheck = Control<TCheckboxEx>(6, fckCheckBoxEx);
    EXPECT_EQ(shownCheck->Caption(), u"Zkontrolováno"_s);
    EXPECT_TRUE(shownCheck->Checked());
    // The read-only flag from the refresh shows as a disabled check box.
    EXPECT_FALSE(shownCheck->isEnabled());
    // The model keeps the operator's values until the answer stores them.
    EXPECT_FALSE(check->Checked);
    // Only the controls change; the model keeps its values until Store runs on the next answer.
    EXPECT_EQ(edit->Text(), u"ze serveru"_s);
    (void)bar;
}

TEST_F(ValueRefreshTest, SystemLabelsFollowTheClockAndTheirTimerRunsOnlyWithThem)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 30, 15));
    const QDateTime midnight(QDate(2024, 3, 6), QTime(0, 0));
    QDateTime clock = now;
    // The clock is injected through a captured reference, so changing clock later moves the time
    // that the labels read.
    Values().SetClock([&clock] { return clock; });
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);

    auto* day = new TTFSysLabel(Form.get(), 1, u"Den"_s, tsiDate);
    day->Text = u"Datum: "_s;
    day->SetBounds(0, 0, 300, 20);
    auto* both = new TTFSysLabel(Form.get(), 2, u"Kdy"_s, tsiDateTime);
    both->SetBounds(0, 30, 300, 20);
    Build();
    // A date label shows its own text followed by the locale's short date.
    EXPECT_EQ(Control<TFormLabel>(1, fckLabel)->Text(), u"Datum: "_s + date);
    const QString dateTime = Control<TFormLabel>(2, fckLabel)->Text();
    EXPECT_TRUE(dateTime.startsWith(date + u' ')) << dateTime.toStdString();
    EXPECT_TRUE(dateTime.contains(u"30"_s)) << dateTime.toStdString();
    EXPECT_TRUE(Values().TimerSysLabel().isActive());
    // The timer ticks every second while the form has system labels.
    EXPECT_EQ(Values().TimerSysLabel().interval(), 1000);

    // At exactly midnight the date stands alone; a refresh gives a new caption.
    auto refresh = TTermForm::CreateCli();
    auto* renamed = new TTFSysLabel(refresh.get(), 2, u"Kdy"_s, tsiDateTime);
    renamed->Text = u"Nyní: "_s;
    Values().RefreshFormControls(*refresh);
    // Right after the refresh the label is empty. It gets its new caption with the time only on
    // the next timer tick.
    EXPECT_EQ(Control<TFormLabel>(2, fckLabel)->Text(), QString());
    clock = midnight;
    Values().TimerSysLabelTimer();
    // At exactly midnight the date-and-time label shows only its caption and the date, with no
    // time part.
    EXPECT_EQ(Control<TFormLabel>(2, fckLabel)->Text(),
              u"Nyní: "_s + locale.toString(midnight.date(), QLocale::ShortFormat));

    Form->ClearObjects();
    new TTFLabel(Form.get(), 1, u"L"_s, u"obyčejný"_s);
    Build();
    // A form without system labels leaves the timer stopped, even though the previous build
    // started it.
    EXPECT_FALSE(Values().TimerSysLabel().isActive());
}

} // namespace
