// What each object type becomes: the controls' settings and behaviour after a
// full build.

#include "FormBuilderFixture.h"

#include "form/TPicture.h"
#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFImage.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTxtParam.h"
#include "net/TDateTime.h"
#include "net/TStrIniFile.h"
#include "ui/FormFont.h"
#include "ui/TFormBevel.h"
#include "ui/TFormButton.h"
#include "ui/TFormChart.h"
#include "ui/TFormControlEvents.h"
#include "ui/TFormImage.h"
#include "ui/TFormKeypad.h"
#include "ui/TFormLabel.h"
#include "ui/TFormProgressBar.h"
#include "ui/TMyListView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLegend>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

using ControlsTest = FormBuilderFixture;

// Calls TFormLabel::LayoutText directly, with no form or builder. Each case gives the text, the
// box width and height in pixels, the wrap flag, and the exact lines expected.
TEST(FormLabelLayout, CutsAtAWordEndAndWrapsBetweenWords)
{
    QFont font(u"Tahoma"_s);
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    // One line's height in this font; heights of 1, 2 or 5 lines decide how many lines a case may
    // show.
    const int line = fm.height();
    // Room for a text, with a pixel to spare for the rounding of glyph positions.
    auto room = [&fm](const QString& text) { return fm.horizontalAdvance(text) + 1; };
    struct Case
    {
        const char* Name;
        QString Text;
        int Width;
        int Height;
        bool Wrap;
        QStringList Expected;
    };
    // Traced cases: "alpha beta gamma" with only the room of "alpha beta..." loses "gamma" whole.
    // "line breaks" treats CRLF, a lone LF and a lone CR each as one break, so there are three
    // lines. "wrapped beyond the height" would need two lines but has the height of one, so its
    // single line is cut back to "alpha...".
    const Case cases[] = {
        {"fits", u"alpha beta"_s, room(u"alpha beta"_s), line, false, {u"alpha beta"_s}},
        {"cut at a word end", u"alpha beta gamma"_s, room(u"alpha beta..."_s), line, false, {u"alpha beta..."_s}},
        {"one long word is cut inside", u"Supercalifragilistic"_s, room(u"Super..."_s), line, false, {u"Super..."_s}},
        {"line breaks", u"a\r\nb\nc\r"_s, 100, 5 * line, false, {u"a"_s, u"b"_s, u"c"_s}},
        {"wrapped", u"alpha beta gamma"_s, room(u"alpha beta"_s), 2 * line, true, {u"alpha beta"_s, u"gamma"_s}},
        {"wrapped beyond the height", u"alpha beta gamma"_s, room(u"alpha beta"_s), line, true, {u"alpha..."_s}},
        {"an ampersand is a character", u"Tom & Jerry"_s, 500, line, false, {u"Tom & Jerry"_s}},
    };
    for (const Case& c : cases) {
        // Every case runs inside one test, so the trace names the failing case in the message.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TFormLabel::LayoutText(font, c.Text, c.Width, c.Height, c.Wrap), c.Expected);
    }
}

TEST_F(ControlsTest, LabelShowsItsAmpersandWhileAButtonTakesItAsAccelerator)
{
    // Each object is made with the form as parent and a numeric id; that id and the control kind
    // are how Control finds the built widget later.
    auto* label = new TTFLabel(Form.get(), 1, u"L"_s, u"Tom & Jerry"_s);
    label->SetBounds(0, 0, 300, 20);
    label->Barva = 255;
    auto* button = new TTFButton(Form.get(), 2, u"B"_s, u"&Uložit"_s);
    button->SetBounds(0, 40, 100, 30);
    Build();

    // Control yields null when no widget has that id and kind or the widget is not of the asked
    // type, so ASSERT_TRUE ends the test before any dereference.
    const auto* shown = Control<TFormLabel>(1, fckLabel);
    ASSERT_TRUE(shown);
    // The label's ampersand stays a literal character and the text fits on one line in 300 pixels.
    EXPECT_EQ(shown->ShownLines(), QStringList{u"Tom & Jerry"_s});
    EXPECT_FALSE(shown->Transparent()); // its colour differs from the form's

    // The button keeps the mark: Alt+U presses it.
    const auto* pressable = Control<TFormButton>(2, fckButton);
    ASSERT_TRUE(pressable);
    EXPECT_EQ(pressable->text(), u"&Uložit"_s);
    EXPECT_EQ(pressable->shortcut(), QKeySequence(Qt::ALT | Qt::Key_U));
}

TEST_F(ControlsTest, KeypadTypesIntoTheFocusedEditBox)
{
    auto* edit = new TTFEdit(Form.get(), 1, u"Mnozstvi"_s, tvDecimal);
    edit->SetBounds(0, 0, 100, 20);
    edit->SetText(u"12"_s);
    auto* keypad = new TTFKeyboard(Form.get(), 2, u"Klavesnice"_s);
    keypad->SetBounds(0, 30, 120, 160);
    Build();
    // Focus only takes hold in an active window, and the later checks depend on where the focus
    // is.
    Activate();
    auto* box = Control<QLineEdit>(1, fckEdit);
    auto* grid = Control<TFormKeypad>(2, fckGridPanel);
    ASSERT_TRUE(box && grid);
    // The builder reports that the form has a keyboard object.
    EXPECT_TRUE(Builder.Exist_toKeyboard());
    box->setFocus();
    // Puts the cursor after "12" without selecting, so a key appends instead of replacing: "12"
    // plus "0" gives "120".
    box->end(false);

    const QList<QAbstractButton*> keys = grid->Buttons();
    // There are twelve keys; the test uses the captions "0", "5", "," and "<-".
    ASSERT_EQ(keys.size(), 12);
    auto press = [&](const QString& caption) {
        for (QAbstractButton* key : keys) {
            if (key->text() == caption) {
                // A key must not take focus. Otherwise a click would draw focus away from the edit
                // box, and the next key would have no target; the final hasFocus check depends on
                // this.
                EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
                key->click();
                return;
            }
        }
        ADD_FAILURE() << "no key " << caption.toStdString();
    };
    press(u"0"_s);
    EXPECT_EQ(box->text(), u"120"_s);
    press(u"<-"_s);
    // Two backspaces from the end of "120" leave "1".
    press(u"<-"_s);
    EXPECT_EQ(box->text(), u"1"_s);
    press(u","_s);
    press(u"5"_s);
    // The "," key types the system locale's decimal separator, so the expected text is built from
    // QLocale; with a point separator it is "1.5".
    EXPECT_EQ(box->text(), u"1"_s + QLocale::system().decimalPoint() + u"5"_s);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(ControlsTest, EnterAndEscPressTheFormsDefaultAndCancelButtons)
{
    auto* edit = new TTFEdit(Form.get(), 1, u"E"_s);
    edit->SetBounds(0, 0, 100, 20);
    // This button is a default button and was made before button 3, yet Enter must press button 3
    // because this one is marked as the keyboard.
    auto* hidden = new TTFButton(Form.get(), 2, u"Klav"_s, u"Klávesnice"_s);
    hidden->Default = true;
    hidden->SetKeyboard(true); // stands for the keyboard: never shown, never pressed
    auto* ok = new TTFButton(Form.get(), 3, u"OK"_s, u"OK"_s);
    ok->Default = true;
    auto* storno = new TTFButton(Form.get(), 4, u"Storno"_s, u"Storno"_s);
    storno->Cancel = true;
    auto* memo = new TTFMemo(Form.get(), 5, u"M"_s);
    memo->SetBounds(0, 100, 100, 60);
    Build();
    Activate();
    EXPECT_FALSE(Control<TFormButton>(2, fckButton)->isVisible());

    // Records each ButtonClicked; argument 1 of each recording is the pressed button's id.
    QSignalSpy clicks(&Builder.Events(), &TFormControlEvents::ButtonClicked);
    auto* box = Control<QLineEdit>(1, fckEdit);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // Return in the edit box presses default button 3, and Escape presses cancel button 4.
    QTest::keyClick(box, Qt::Key_Escape);
    // A memo takes Enter as a line break.
    auto* lines = Control<QPlainTextEdit>(5, fckMemo);
    lines->setFocus();
    // An empty memo has one block, so this Enter takes it to two and adds no click; the spy's
    // count stays at 2.
    QTest::keyClick(lines, Qt::Key_Return);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 3);
    EXPECT_EQ(clicks.at(1).at(1).toInt(), 4);
    EXPECT_EQ(lines->blockCount(), 2);
}

TEST_F(ControlsTest, EditBoxesMaskPasswordsAndReportFocusAndDoubleClicks)
{
    struct Case
    {
        TTypVstupu Typ;
        QLineEdit::EchoMode Echo;
    };
    // Four edit types, each given the text "tajne"; only the integer box is made read-only.
    const Case cases[] = {{tvText, QLineEdit::Normal},
                          {tvHeslo, QLineEdit::Password},
                          {tvPinHeslo, QLineEdit::Password},
                          {tvInteger, QLineEdit::Normal}};
    // Ids go from 1 in case order, and the second loop resets id so it walks the same boxes in the
    // same order.
    int id = 1;
    for (const Case& c : cases) {
        auto* edit = new TTFEdit(Form.get(), id++, u"E"_s, c.Typ);
        edit->SetText(u"tajne"_s);
        edit->ReadOnly = c.Typ == tvInteger;
    }
    Build();
    Activate();
    id = 1;
    for (const Case& c : cases) {
        const auto* box = Control<QLineEdit>(id++, fckEdit);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->echoMode(), c.Echo);
        EXPECT_EQ(box->text(), u"tajne"_s);
        // A password shows as stars, as on every terminal of the plant.
        EXPECT_EQ(box->displayText(), c.Echo == QLineEdit::Password ? u"*****"_s : u"tajne"_s);
        EXPECT_EQ(box->isReadOnly(), c.Typ == tvInteger);
        // Even the read-only integer box stays enabled, unlike the read-only time picker below.
        EXPECT_TRUE(box->isEnabled());
    }

    QSignalSpy enter(&Builder.Events(), &TFormControlEvents::EditEnter);
    QSignalSpy exit(&Builder.Events(), &TFormControlEvents::EditExit);
    QSignalSpy dbl(&Builder.Events(), &TFormControlEvents::EditDblClick);
    auto* first = Control<QLineEdit>(1, fckEdit);
    auto* second = Control<QLineEdit>(2, fckEdit);
    // Focus moves first to box 1 and then to box 2, so EditEnter fires twice (box 2 second),
    // EditExit fires once for box 1, and the double click on box 2 gives one EditDblClick.
    first->setFocus();
    second->setFocus();
    QTest::mouseDClick(second, Qt::LeftButton);
    ASSERT_EQ(enter.count(), 2);
    EXPECT_EQ(enter.at(1).at(0).value<QWidget*>(), second);
    ASSERT_EQ(exit.count(), 1);
    EXPECT_EQ(exit.at(0).at(0).value<QWidget*>(), first);
    ASSERT_EQ(dbl.count(), 1);
}

// Date and time edits are built as picker widgets of kind fckDateTimePicker. The edit text is read
// day first: "5.3.2024" is 5 March 2024, and "7:5" is 07:05.
TEST_F(ControlsTest, DateAndTimePickersReadTheEditText)
{
    struct Case
    {
        TTypVstupu Typ;
        QString Text;
        bool ReadOnly;
    };
    const Case cases[] = {
        {tvDate, u"5.3.2024"_s, false},
        {tvDate, QString(), false}, // no date: the blank zero date
        {tvTime, u"7:5"_s, true},
    };
    int id = 1;
    for (const Case& c : cases) {
        auto* edit = new TTFEdit(Form.get(), id++, u"D"_s, c.Typ);
        edit->SetText(c.Text);
        edit->ReadOnly = c.ReadOnly;
    }
    Build();

    const auto* date = Control<QDateEdit>(1, fckDateTimePicker);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->date(), QDate(2024, 3, 5));
    EXPECT_EQ(date->displayFormat(), QLocale::system().dateFormat(QLocale::ShortFormat));
    EXPECT_TRUE(date->calendarPopup());
    EXPECT_TRUE(date->isEnabled());

    const auto* none = Control<QDateEdit>(2, fckDateTimePicker);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->date(), DateTimeUtil::ZeroDate());
    // A blank text gives the zero date, but the picker shows no text for it.
    EXPECT_EQ(none->text().trimmed(), QString());

    const auto* time = Control<QTimeEdit>(3, fckDateTimePicker);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->time(), QTime(7, 5));
    EXPECT_EQ(time->text(), u"07:05"_s);
    EXPECT_FALSE(time->isEnabled()); // read-only pickers are disabled
    // The date edit is found only under the picker kind; no widget of kind fckEdit exists for id
    // 1.
    EXPECT_EQ(Builder.FindFormControl(1, fckEdit), nullptr);
}

TEST_F(ControlsTest, CalendarDropDownTakesItsMinimumSizePlusTen)
{
    auto* edit = new TTFEdit(Form.get(), 1, u"D"_s, tvDate);
    edit->SetBounds(10, 10, 150, 24);
    edit->SetText(u"1.6.2024"_s);
    Build();
    Activate();
    auto* picker = Control<QDateEdit>(1, fckDateTimePicker);
    ASSERT_TRUE(picker);
    // The arrow of the drop-down sits at the right end of the box.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
    // The drop-down is the top-level window of the picker's calendar. qWaitFor polls until it
    // shows or the default timeout passes.
    QWidget* dropDown = picker->calendarWidget()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropDown->isVisible(); }));
    // The window is the calendar's minimum size hint plus 10 in each direction; for example, a
    // hint of 200 x 150 gives 210 x 160.
    EXPECT_EQ(dropDown->size(), picker->calendarWidget()->minimumSizeHint() + QSize(10, 10));
    dropDown->close();
}

TEST_F(ControlsTest, ComboBoxesSelectTheirTextAndReportChangesOnlyWhenAsked)
{
    struct Case
    {
        bool ListStyle;
        bool EventOnChangeData;
        QString Text;
        int ExpectedIndex;
        QString ExpectedText;
    };
    // In list style the first item equal to the text, ignoring case, is chosen: "b" gives index 1
    // and the text "B". "X" matches nothing and gives index -1 with empty text. An editable box
    // keeps typed text, so its index is not checked.
    const Case cases[] = {
        {true, true, u"b"_s, 1, u"B"_s},          // the first item equal to the text, any case
        {true, false, u"X"_s, -1, QString()},     // none when absent
        {false, false, u"volný"_s, 0, u"volný"_s} // typed text stays
    };
    int id = 1;
    for (const Case& c : cases) {
        auto* combo = new TTFComboBox(Form.get(), id++, u"C"_s);
        combo->Items = {u"A"_s, u"B"_s, u"C"_s};
        combo->ListStyle = c.ListStyle;
        combo->EventOnChangeData = c.EventOnChangeData;
        combo->Text = c.Text;
    }
    Build();
    // The spy starts after the build, so any selection the build itself makes is not counted.
    QSignalSpy changes(&Builder.Events(), &TFormControlEvents::ComboChanged);
    id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        auto* box = Control<QComboBox>(id++, fckComboBox);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->isEditable(), !c.ListStyle);
        EXPECT_EQ(box->currentText(), c.ExpectedText);
        if (c.ListStyle) {
            EXPECT_EQ(box->currentIndex(), c.ExpectedIndex);
        }
        // Every box moves to index 2, but only box 1 has EventOnChangeData. So there is exactly
        // one ComboChanged, and its argument 1 is id 1.
        box->setCurrentIndex(2);
    }
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(1).toInt(), 1);

    // The list is made on first use, in the box's font, and follows it from then on.
    auto* box = Control<QComboBox>(1, fckComboBox);
    EXPECT_EQ(box->view()->font(), box->font());
    // Redoes the layout at zoom 200 on the same widgets; the box's font must change size, and its
    // list must take the new font too.
    Relayout(200);
    EXPECT_EQ(box->view()->font(), box->font());
    // The box's font pixel size must fit the cell height of 32 at this zoom.
    EXPECT_EQ(box->font().pixelSize(), PixelSizeForCellHeight(box->font(), 32));
}

TEST_F(ControlsTest, MemoImageProgressBarAndBevelsTakeTheirSettings)
{
    auto* memo = new TTFMemo(Form.get(), 1, u"M"_s);
    memo->SetText(u"první\r\ndruhý\r\n"_s);
    memo->ReadOnly = true;
    auto* image = new TTFImage(Form.get(), 2, u"I"_s);
    image->SetBounds(0, 0, 80, 80);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The blue 100 x 50 picture is encoded as PNG and must load back.
    ASSERT_TRUE(image->SetImageFromBytes(tgfPNG, TPicture::Encode(picture, tgfPNG)).Ok());
    auto* bar = new TTFProgressBar(Form.get(), 3, u"P"_s);
    bar->SetBounds(0, 0, 104, 24);
    bar->SetPosition(25);
    bar->Text = u"25 %"_s;
    bar->Orientation = boVertical;
    auto* bevel = new TTFBevel(Form.get(), 4, u"B"_s);
    bevel->TypBevel = tbFrame;
    bevel->StyleBevel = sbRaised;
    // A number where the script should name the shape: the first shape.
    auto* odd = new TTFBevel(Form.get(), 5, u"B"_s);
    (void)odd->NactiScript(TStrIniFile(u"[Objekt1]\r\nTypBevel=9\r\n"_s), QString(), 1);
    Build();

    const auto* lines = Control<QPlainTextEdit>(1, fckMemo);
    ASSERT_TRUE(lines);
    // The CRLF breaks become LF, and the trailing break leaves no empty last line.
    EXPECT_EQ(lines->toPlainText(), u"první\ndruhý"_s);
    EXPECT_TRUE(lines->isReadOnly());
    EXPECT_EQ(lines->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(lines->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    const auto* shown = Control<TFormImage>(2, fckImage);
    ASSERT_TRUE(shown);
    // A 100 x 50 picture in an 80 x 80 image box keeps its 2:1 shape: it is scaled to the full
    // width of 80 and a height of 40, at the top left.
    EXPECT_EQ(shown->PictureRect(), QRect(0, 0, 80, 40));

    // The bar is 104 x 24. A 2-pixel border leaves 100 x 20 inside; a quarter of 20 is 5 rows, at
    // the bottom, so y = 2 + 20 - 5 = 17.
    const auto* progress = Control<TFormProgressBar>(3, fckProgressBar);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Text(), u"25 %"_s);
    EXPECT_EQ(progress->Orientation(), Qt::Vertical);
    // A quarter of the 20 pixels inside the border, filled from the bottom.
    EXPECT_EQ(progress->BarRect(), QRect(2, 17, 100, 5));

    const auto* frame = Control<TFormBevel>(4, fckBevel);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Shape(), TFormBevel::Frame);
    EXPECT_FALSE(frame->Lowered());
    const auto* numbered = Control<TFormBevel>(5, fckBevel);
    ASSERT_TRUE(numbered);
    // With no style in its script, bevel 5 comes out lowered, while bevel 4, set to raised, does
    // not.
    EXPECT_EQ(numbered->Shape(), TFormBevel::TopLine);
    EXPECT_TRUE(numbered->Lowered());
}

// Each shape is painted on a 20 x 10 bevel and two pixels are sampled: lowered shapes put the
// palette's dark colour at the first point and light at the second; raised shapes swap them.
TEST(FormBevel, LoweredShapesShadeTopLeftDarkAndRaisedOnesLight)
{
    struct Case
    {
        TFormBevel::TShape Shape;
        QPoint First;  // painted in the first colour
        QPoint Second; // painted in the second colour
    };
    // For example, TopLine uses rows 0 and 1, BottomLine rows 8 and 9, and RightLine columns 18
    // and 19. Box puts its first colour on column 0 and its second on column 19; Frame puts them
    // on columns 0 and 1.
    const Case cases[] = {
        {TFormBevel::TopLine, {5, 0}, {5, 1}},  {TFormBevel::BottomLine, {5, 8}, {5, 9}},
        {TFormBevel::LeftLine, {0, 5}, {1, 5}}, {TFormBevel::RightLine, {18, 5}, {19, 5}},
        {TFormBevel::Box, {0, 5}, {19, 5}},     {TFormBevel::Frame, {0, 5}, {1, 5}},
    };
    for (const bool lowered : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.Shape << " lowered " << lowered);
            TFormBevel bevel;
            bevel.resize(20, 10);
            bevel.SetBevel(c.Shape, lowered);
            QImage image(bevel.size(), QImage::Format_ARGB32);
            // The image starts transparent, so an unpainted pixel fails both colour checks.
            image.fill(Qt::transparent);
            bevel.render(&image, {}, {}, QWidget::DrawChildren);
            // The expected colours come from the bevel's own palette, so the test holds whatever
            // the style's Dark and Light are.
            const QColor dark = bevel.palette().color(QPalette::Dark);
            const QColor light = bevel.palette().color(QPalette::Light);
            EXPECT_EQ(image.pixel(c.First), (lowered ? dark : light).rgb());
            EXPECT_EQ(image.pixel(c.Second), (lowered ? light : dark).rgb());
        }
    }
}

TEST_F(ControlsTest, PieStartsAtTwelveOClockAndRunsCounterClockwise)
{
    auto* chart = new TTFChart(Form.get(), 1, u"G"_s);
    chart->SetBounds(0, 0, 300, 300);
    // Value labels are turned off so they cannot cover the sampled pixels.
    chart->PopiskyHodnot = false;
    chart->AddItem(u"Dobré"_s, 25, 0x0000FF);  // red
    chart->AddItem(u"Zmetky"_s, 75, 0xFF0000); // blue
    Build();
    auto* view = Control<TFormChart>(1, fckChart);
    ASSERT_TRUE(view);
    const QImage image = view->grab().toImage();
    const QPointF centre = view->chart()->plotArea().center();
    // The samples lie 40 pixels across and 40 up or down from the plot centre, one in each of
    // three quadrants. The 25 of 100 is one quarter of the pie, and 75 is the other three.
    const int r = 40;
    // The first quarter runs from 12 o'clock to 9 o'clock: upper left.
    EXPECT_EQ(image.pixelColor((centre + QPointF(-r, -r)).toPoint()), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor((centre + QPointF(r, -r)).toPoint()), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor((centre + QPointF(r, r)).toPoint()), QColor(Qt::blue));
}

TEST_F(ControlsTest, BarChartsFixTheirValueAxisAndSizeTheirFontsInPoints)
{
    auto* vertical = new TTFChart(Form.get(), 1, u"V"_s);
    vertical->TypGrafu = tgVerticalBar;
    vertical->MaxAxisValue = 100;
    vertical->Legenda = true;
    vertical->TextX->SetHeight(13);
    vertical->AddItem(u"Po"_s, 40, 255);
    vertical->AddItem(u"Po"_s, 60, 65280); // a repeated label keeps its own bar
    auto* horizontal = new TTFChart(Form.get(), 2, u"H"_s);
    horizontal->TypGrafu = tgHorizontalBar;
    horizontal->AddItem(u"Út"_s, 250, 255);
    Builder.SetMonitorPPI(96);
    Build(150);

    auto* up = Control<TFormChart>(1, fckChart);
    auto* across = Control<TFormChart>(2, fckChart);
    ASSERT_TRUE(up && across);
    // A vertical bar chart's value axis is its left axis, and MaxAxisValue = 100 sets its maximum
    // to exactly 100.
    EXPECT_EQ(up->LeftAxis(), up->ValueAxis());
    EXPECT_EQ(up->ValueAxis()->max(), 100.0);
    // The two items share the label "Po" and still give two points.
    EXPECT_EQ(up->Points().size(), 2);
    EXPECT_TRUE(up->chart()->legend()->isVisible());
    // trunc(13 x 150 / 100 x 72 / 96) = 14 points.
    EXPECT_EQ(up->chart()->legend()->font().pointSize(), 14);
    EXPECT_EQ(up->ValueAxis()->labelsFont().pointSize(), 14);

    EXPECT_EQ(across->BottomAxis(), across->ValueAxis());
    // With no MaxAxisValue the horizontal chart's axis is not fixed, and its maximum reaches at
    // least the largest value, 250.
    EXPECT_FALSE(across->AxisMaximumFixed());
    EXPECT_GE(across->ValueAxis()->max(), 250.0);
    // Only the chart with Legenda set shows its legend.
    EXPECT_FALSE(across->chart()->legend()->isVisible());
}

// The texts a chart shows, with where they are.
QList<QPair<QString, QRectF>> ChartTexts(const TFormChart& aChart)
{
    QList<QPair<QString, QRectF>> texts;
    // Walks every item in the chart's scene and keeps the visible text items that have text, each
    // with its rectangle in scene coordinates.
    for (const QGraphicsItem* item : aChart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty()) {
            texts.append({text->toPlainText(), text->sceneBoundingRect()});
        }
    }
    return texts;
}

TEST_F(ControlsTest, SmallBarChartsShowEveryAxisLabelWholeAndApart)
{
    // The size of a chart on a 240 x 320 terminal, its text 10 pixels high.
    auto* across = new TTFChart(Form.get(), 1, u"Linky"_s);
    across->TypGrafu = tgHorizontalBar;
    across->MaxAxisValue = 100;
    for (int i = 1; i <= 4; ++i) {
        across->AddItem(u"L%1"_s.arg(i), 20 * i, 255);
    }
    auto* up = new TTFChart(Form.get(), 2, u"Smeny"_s);
    up->TypGrafu = tgVerticalBar;
    up->AddItem(u"R"_s, 488, 255);
    up->AddItem(u"O"_s, 409, 255);
    up->AddItem(u"N"_s, 120, 255);
    for (TTFChart* chart : {across, up}) {
        // Both charts are 114 x 96, the second at y = 100 so the two do not overlap.
        chart->SetBounds(0, chart == across ? 0 : 100, 114, 96);
        chart->TextX->SetHeight(10);
        chart->PopiskyHodnot = false; // every text left is an axis label
    }
    Builder.SetMonitorPPI(96);
    Build();

    // Each listed label must be among the shown texts; other texts may be shown too. The lists
    // cover the first and last category labels and the axis values.
    const std::pair<int, QStringList> expected[] = {{1, {u"L1"_s, u"L4"_s, u"0"_s, u"100"_s}},
                                                    {2, {u"R"_s, u"N"_s, u"0"_s}}};
    for (const auto& [id, labels] : expected) {
        SCOPED_TRACE(id);
        auto* view = Control<TFormChart>(id, fckChart);
        ASSERT_TRUE(view);
        // Waits up to 5000 ms for the chart to get a plot area, since the chart is laid out after
        // the build returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->chart()->plotArea().isEmpty(); }, 5000));
        view->grab(); // lays the labels out
        const auto texts = ChartTexts(*view);
        QStringList shown;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            shown << texts[i].first;
            // Neither three dots nor the single ellipsis character may appear, so no label was cut
            // short.
            EXPECT_FALSE(texts[i].first.contains(u"..."_s) || texts[i].first.contains(QChar(0x2026)))
                << texts[i].first.toStdString();
            // Each pair of texts is compared once (j > i), and no two rectangles may overlap.
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                    << texts[i].first.toStdString() << " on " << texts[j].first.toStdString();
            }
        }
        for (const QString& label : labels) {
            EXPECT_TRUE(shown.contains(label)) << label.toStdString() << " not in " << shown.join(u' ').toStdString();
        }
    }
}

// A list's column headers read in the list's font at every zoom, as its
// rows do: a header left at the font it was made with is small and hard to hit.
TEST_F(ControlsTest, ListViewHeadersTakeTheListsFontAtEveryZoom)
{
    auto* browser = new TTFBrowser(Form.get(), 1, u"Zakazky"_s);
    browser->SetBounds(0, 0, 200, 150);
    browser->TextX->SetHeight(10);
    browser->AddColumn(u"KOD"_s, u"Kód"_s, 80);
    browser->AddItem()->WriteData(0, u"Z00001"_s);
    // Each full build at zoom 100 and then 200 replaces the widgets, so the list is looked up
    // again on every pass.
    for (const int meritko : {100, 200}) {
        SCOPED_TRACE(meritko);
        Build(meritko);
        auto* list = Control<TMyListView>(1, fckListView);
        ASSERT_TRUE(list);
        const QFont header = list->horizontalHeader()->font();
        // The header is compared with the list's own font rather than fixed numbers, so it must
        // follow the zoom the same way the rows do.
        EXPECT_EQ(header.pixelSize(), list->font().pixelSize());
        EXPECT_EQ(header.family(), list->font().family());
    }
}

} // namespace
