// The form area's style: what Qt draws at fixed sizes grows with the zoom and
// the terminal, and nothing an operator taps is smaller than 9 mm.

#include "ui/TFormTouchStyle.h"

#include "UiTestUtil.h"

#include "ui/TFormScrollBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TFormTouchStyle, TouchSizeGrowsWithZoomDensityAndTerminal)
{
    struct TCase
    {
        int Meritko;
        int PPI;
        QSize Terminal;
        int Touch;
    };
    const TCase cases[] = {
        {100, 96, {240, 320}, 34},  // 9 mm on the terminal the size is given for
        {50, 96, {240, 320}, 17},   // the smallest zoom
        {150, 96, {240, 320}, 51},  //
        {400, 96, {240, 320}, 136}, // the largest zoom
        {100, 96, {320, 240}, 34},  // rotated
        {100, 96, {480, 640}, 68},  // a terminal twice the size
        {100, 96, {1280, 800}, 68}, // no more than twice
        {100, 192, {240, 320}, 68}, // the same 9 mm on a denser screen
        {100, 144, {480, 640}, 68}, // the larger of density and terminal
        {125, 120, {240, 320}, 53}, // trunc(34 x 1.25 x 1.25)
        {100, 0, {100, 100}, 34},   // no density known, a terminal below the base
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TFormTouchStyle::TouchSize(c.Meritko, c.PPI, c.Terminal), c.Touch)
            << c.Meritko << " % at " << c.PPI << " dpi on " << c.Terminal.width() << " x " << c.Terminal.height();
    }
}

// A form area with one of each control whose parts Qt draws at fixed sizes,
// under the application's style made the touch style; and one control of
// each outside it.
class TouchStyleTest : public ::testing::Test
{
protected:
    TouchStyleTest()
    {
        FSaved = QApplication::style()->name();
        Style = TFormTouchStyle::Install();
        Area = new TFormScrollBox(&Window);
        Panel = Area->PanelForm();
        Area->setGeometry(0, 0, 260, 300);
        Panel->resize(240, 900); // taller than the area: the scroll bar shows
        List = Combo(Panel, false);
        Editable = Combo(Panel, true);
        Date = new QDateEdit(Panel);
        Date->setCalendarPopup(true);
        Date->setGeometry(10, 80, 200, 24);
        Time = new QTimeEdit(Panel);
        Time->setGeometry(10, 110, 200, 24);
        Check = new QCheckBox(u"Zapamatovat"_s, Panel);
        Check->setGeometry(10, 140, 140, 24);
        Table = new QTableView(Panel);
        Table->setGeometry(10, 170, 220, 200);
        Table->setModel(&Model);
        Table->horizontalHeader()->setSortIndicatorShown(true);
        Model.setHorizontalHeaderLabels({u"Kód"_s, u"Název"_s});
        Outside = new QTimeEdit(&Window);
        Outside->setGeometry(300, 10, 140, 24);
        Window.resize(460, 320);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    ~TouchStyleTest() override
    {
        Window.hide();
        // The other tests of this program see the style they always saw.
        QApplication::setStyle(QStyleFactory::create(FSaved));
    }

    static QComboBox* Combo(QWidget* aParent, bool aEditable)
    {
        auto* box = new QComboBox(aParent);
        box->setEditable(aEditable);
        box->addItems({u"Ranní"_s, u"Odpolední"_s, u"Noční"_s});
        box->setGeometry(10, aEditable ? 45 : 10, 140, 24);
        return box;
    }

    // Height of the first row of a combo box's list, as the open list shows it.
    static int ListRowHeight(QComboBox* aBox)
    {
        aBox->showPopup();
        QAbstractItemView* view = aBox->view();
        if (!QTest::qWaitFor([&] { return view->isVisible(); }, 5000)) {
            return -1;
        }
        const int height = view->visualRect(view->model()->index(0, 0)).height();
        aBox->hidePopup();
        return height;
    }

    // The width of a button of a spin box or of the drop-down arrow, as the
    // style lays the control out for painting and for clicks.
    static int ArrowWidth(QDateTimeEdit* aEdit)
    {
        if (aEdit->calendarPopup()) {
            QStyleOptionComboBox option;
            option.initFrom(aEdit);
            option.editable = true;
            option.subControls = QStyle::SC_All;
            return aEdit->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, aEdit)
                .width();
        }
        QStyleOptionSpinBox option;
        option.initFrom(aEdit);
        option.buttonSymbols = aEdit->buttonSymbols();
        option.subControls = QStyle::SC_All;
        option.frame = true;
        return aEdit->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, aEdit).width();
    }

    struct TSizes
    {
        int ScrollBar;
        int ListRow;
        int EditableListRow;
        int DateArrow;
        int TimeArrow;
        int Indicator;
        int Header;
        int SortMarker;
    };

    TSizes Measure()
    {
        QCoreApplication::processEvents();
        QStyle* style = Window.style();
        return {
            Area->verticalScrollBar()->sizeHint().width(),
            ListRowHeight(List),
            ListRowHeight(Editable),
            ArrowWidth(Date),
            ArrowWidth(Time),
            style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, Check),
            Table->horizontalHeader()->sizeHint().height(),
            style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, Table->horizontalHeader()),
        };
    }

    QString FSaved;
    TFormTouchStyle* Style = nullptr;
    QWidget Window;
    QStandardItemModel Model{3, 2};
    TFormScrollBox* Area = nullptr;
    QWidget* Panel = nullptr;
    QComboBox* List = nullptr;
    QComboBox* Editable = nullptr;
    QDateEdit* Date = nullptr;
    QTimeEdit* Time = nullptr;
    QCheckBox* Check = nullptr;
    QTableView* Table = nullptr;
    QTimeEdit* Outside = nullptr;
};

TEST_F(TouchStyleTest, FixedSizedPartsGrowWithTheZoom)
{
    struct TCase
    {
        int Meritko;
        int Touch;
    };
    // On a 240 x 320 terminal at 96 DPI.
    const TCase cases[] = {{100, 34}, {150, 51}, {250, 85}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Meritko);
        const int touch = TFormTouchStyle::TouchSize(c.Meritko, 96, {240, 320});
        ASSERT_EQ(touch, c.Touch);
        TFormTouchStyle::SetTouchSize(Area, touch);
        const TSizes s = Measure();
        EXPECT_EQ(s.ScrollBar, touch);
        EXPECT_GE(s.ListRow, touch);
        EXPECT_GE(s.EditableListRow, touch);
        EXPECT_EQ(s.DateArrow, touch);
        EXPECT_EQ(s.TimeArrow, touch);
        EXPECT_EQ(s.Indicator, TFormTouchStyle::IndicatorSize(touch));
        EXPECT_GE(s.Header, touch);
        EXPECT_EQ(s.SortMarker, TFormTouchStyle::SortMarkerSize(touch));
        // The time picker's text gives way to its wider arrows.
        const QLineEdit* text = Time->findChild<QLineEdit*>();
        ASSERT_TRUE(text);
        EXPECT_LE(text->geometry().right(), Time->width() - touch);
    }
}

TEST_F(TouchStyleTest, OutsideTheFormAreaQtsSizesStay)
{
    const int before = ArrowWidth(Outside);
    const int barBefore = Style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Window);
    TFormTouchStyle::SetTouchSize(Area, 68);
    EXPECT_EQ(TFormTouchStyle::TouchSizeOf(Outside), 0);
    EXPECT_EQ(ArrowWidth(Outside), before);
    EXPECT_EQ(Style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Window), barBefore);
    EXPECT_LT(before, 34) << "the test needs a style whose arrows are small";

    // A popup of a control in the area lies in the area.
    List->showPopup();
    EXPECT_EQ(TFormTouchStyle::TouchSizeOf(List->view()), 68);
    List->hidePopup();
    // And the area made ordinary again measures as Qt does.
    TFormTouchStyle::SetTouchSize(Area, 0);
    EXPECT_EQ(ArrowWidth(Time), ArrowWidth(Outside));
}

TEST_F(TouchStyleTest, ArrowsNeverTakeMoreThanHalfANarrowControl)
{
    Time->resize(60, 24);
    TFormTouchStyle::SetTouchSize(Area, 85);
    EXPECT_EQ(ArrowWidth(Time), 30);
}

} // namespace
