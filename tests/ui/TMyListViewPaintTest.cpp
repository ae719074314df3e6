// The list view's drawing, read back from offscreen renderings: row and cell
// backgrounds, the focused row with and without the keyboard focus, the
// button-face columns, colour swatches, grid lines and a list of 100000 rows.

#include "ListViewTestUtil.h"
#include "UiTestUtil.h"

#include "ui/BarvaColor.h"
#include "ui/TMyListViewModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace ListViewTest;

namespace {

constexpr int kGreen = 0x00FF00; // 0x00BBGGRR
constexpr int kBlue = 0xFF0000;  //
constexpr int kLilac = 0xE0C0E0; //
constexpr int kRed = 255;        //

// A window with the list view and an edit box to take the focus away.
struct TListWindow
{
    QWidget Window;
    TMyListView* View;
    QLineEdit* Edit = new QLineEdit(&Window);

    explicit TListWindow(TTFBrowser* aBrowser, QSize aSize = {400, 300})
        : View(new TMyListView(aBrowser, 4, 5, &Window))
    {
        View->setGeometry(QRect(QPoint(0, 0), aSize));
        View->PlaceColumns(100);
        Edit->setGeometry(0, aSize.height(), 100, 20);
        Window.resize(aSize.width(), aSize.height() + 20);
        Window.show();
    }

    // Gives the keyboard focus to the list (true) or to the edit box.
    bool FocusList(bool aList)
    {
        Window.activateWindow();
        if (!QTest::qWaitForWindowActive(&Window)) {
            return false;
        }
        if (aList) {
            View->setFocus();
        } else {
            Edit->setFocus();
        }
        return View->hasFocus() == aList;
    }

    QImage Image() const { return View->viewport()->grab().toImage(); }

    // What the screen shows of the list's viewport once pending repaints are
    // done: catches rows that are not repainted when their colour changes.
    QImage Shown() const
    {
        QCoreApplication::processEvents();
        const QPoint origin = View->viewport()->mapTo(&Window, QPoint(0, 0));
        const QImage window = Window.screen()->grabWindow(Window.winId()).toImage();
        return window.copy(QRect(origin, View->viewport()->size()));
    }

    QRect Cell(int aRow, int aColumn) const { return View->visualRect(View->ListModel()->index(aRow, aColumn)); }

    // A pixel of the cell's background: left of its text rectangle.
    QColor Background(const QImage& aImage, int aRow, int aColumn) const
    {
        const QRect cell = Cell(aRow, aColumn);
        return aImage.pixelColor(cell.left() + 1, cell.center().y());
    }
};

QColor Colour(int aBarva)
{
    return BarvaToColor(aBarva);
}

} // namespace

TEST(TMyListViewPaint, RowBackgroundsFromTheBrowserAndItsColourColumns)
{
    // Rows 3 and 4 coloured by the row column; row 5's quantity by its cell column.
    TBrowserForm f({{TTFBrowser::kSysColCisRows, u"#"_s, 30, dtNumber, zrRight},
                    {u"KOD"_s, u"Kód"_s, 80},
                    {u"MNOZSTVI"_s, u"Množství"_s, 60, dtNumber, zrRight},
                    {u"RADEK_RB"_s, QString(), 0, dtColor, zrLeft, ttNic, false},
                    {u"MNOZSTVI_CB_COLOR"_s, QString(), 0, dtColor, zrLeft, ttNic, false}},
                   7, [](const TBrowserCol& aCol, int aRow) {
                       if (aCol.SysName == u"RADEK_RB"_s) {
                           return aRow == 3 || aRow == 4 ? QString::number(kGreen) : QString();
                       }
                       if (aCol.SysName == u"MNOZSTVI_CB_COLOR"_s) {
                           return aRow == 5 ? QString::number(kBlue) : QString();
                       }
                       return DefaultCell(aCol, aRow);
                   });
    f.Browser->SetSysNameOfCol_BackgroundColor(u"RADEK_RB"_s);
    f.Browser->GetColumn(2)->SetSysNameOfCol_BackgroundColor(u"MNOZSTVI_CB_COLOR"_s);
    f.Browser->SetItemID(u"KOD6"_s);
    TListWindow list(f.Browser);
    const QImage image = list.Image();

    const QColor white = Colour(TTFBrowser::kBarvaBila);
    const QColor yellow = Colour(TMyListView::kBarvaAlternateRow);
    struct TCase
    {
        int Row;
        int Column;
        QColor Expected;
    };
    const TCase cases[] = {
        {0, 1, white},          {1, 1, yellow}, {2, 2, white},         {3, 1, Colour(kGreen)},
        {4, 2, Colour(kGreen)}, {5, 1, yellow}, {5, 2, Colour(kBlue)}, // cell colour beats the row's
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(list.Background(image, c.Row, c.Column), c.Expected) << c.Row << ", " << c.Column;
    }
    // The row numbers always have the button face.
    const QColor face = list.View->palette().color(QPalette::Active, QPalette::Button);
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(list.Background(image, row, 0), face) << row;
    }

    // Any other browser colour fills every row.
    f.Browser->Barva = kLilac;
    TListWindow lilac(f.Browser);
    const QImage lilacImage = lilac.Image();
    EXPECT_EQ(lilac.Background(lilacImage, 1, 1), Colour(kLilac));
    EXPECT_EQ(lilac.Background(lilacImage, 2, 1), Colour(kLilac));
    EXPECT_EQ(lilac.Background(lilacImage, 3, 1), Colour(kGreen));
}

TEST(TMyListViewPaint, FocusedRowWithAndWithoutTheKeyboardFocus)
{
    TBrowserForm f(OrderColumns(), 5);
    f.Browser->SetItemID(u"KOD2"_s);
    TListWindow list(f.Browser);
    const QPalette& palette = list.View->palette();
    const QColor face = palette.color(QPalette::Active, QPalette::Button);

    ASSERT_TRUE(list.FocusList(true));
    QImage image = list.Shown();
    EXPECT_EQ(list.Background(image, 2, 2), palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(list.Background(image, 2, 0), face);
    EXPECT_EQ(list.Background(image, 1, 2), Colour(TMyListView::kBarvaAlternateRow));

    ASSERT_TRUE(list.FocusList(false));
    image = list.Shown();
    EXPECT_EQ(list.Background(image, 2, 2), Colour(TMyListView::kBarvaInactiveHighlight));

    // The focus moves with the keyboard; the old row gets its own colour back.
    ASSERT_TRUE(list.FocusList(true));
    QTest::keyClick(list.View, Qt::Key_Down);
    EXPECT_EQ(list.View->FocusedRow(), 3);
    image = list.Shown();
    EXPECT_EQ(list.Background(image, 2, 2), Colour(TTFBrowser::kBarvaBila));
    EXPECT_EQ(list.Background(image, 3, 2), palette.color(QPalette::Active, QPalette::Highlight));

    // A browser that hides the selection shows the focused row as any other.
    f.Browser->HideSelection = true;
    list.View->viewport()->update();
    image = list.Image();
    EXPECT_EQ(list.Background(image, 3, 2), Colour(TMyListView::kBarvaAlternateRow));
}

TEST(TMyListViewPaint, ColourSwatchesAndGridLines)
{
    TBrowserForm f({{u"KOD"_s, u"Kód"_s, 60}, {u"STAV"_s, u"Stav"_s, 40, dtColor}}, 4,
                   [](const TBrowserCol& aCol, int aRow) {
                       const QString colours[] = {QString::number(kRed), QString(), u"modrá"_s, u" 65280 "_s};
                       return aCol.Index() == 1 ? colours[aRow] : DefaultCell(aCol, aRow);
                   });
    f.Browser->SetItemID(u"KOD3"_s);
    f.Browser->HideSelection = true;
    TListWindow list(f.Browser);
    const QImage image = list.Image();
    const QColor black(Qt::black);

    const QRect cell = list.Cell(0, 1);
    const QPoint centre = cell.center();
    EXPECT_EQ(image.pixelColor(centre), Colour(kRed));
    // The black border: 2 pixels in from the left, 4 from the right (the
    // text rectangle), d = cell height / 8 from top and bottom.
    const int d = std::max(2, list.View->fontMetrics().height() / 8);
    EXPECT_EQ(image.pixelColor(cell.left() + 2, centre.y()), black);
    EXPECT_EQ(image.pixelColor(cell.right() - 3, centre.y()), black);
    EXPECT_EQ(image.pixelColor(centre.x(), cell.top() + d), black);
    EXPECT_EQ(image.pixelColor(centre.x(), cell.bottom() + 1 - d - 1), black);
    EXPECT_EQ(image.pixelColor(cell.left() + 1, centre.y()), Colour(TTFBrowser::kBarvaBila));
    EXPECT_EQ(image.pixelColor(centre.x(), cell.top() + d - 1), Colour(TTFBrowser::kBarvaBila));

    // An empty cell shows only the background; one that is no number a
    // swatch of the background; a number with spaces its colour.
    const QColor yellow = Colour(TMyListView::kBarvaAlternateRow);
    EXPECT_EQ(UiTest::InkBox(image, yellow, list.Cell(1, 1).adjusted(0, 0, -1, -1)), QRect());
    EXPECT_EQ(image.pixelColor(list.Cell(2, 1).center()), Colour(TTFBrowser::kBarvaBila));
    EXPECT_EQ(image.pixelColor(list.Cell(3, 1).center()), Colour(0x00FF00));

    // Grid lines on the right and bottom edge of every cell.
    const QColor grid = Colour(TMyListView::kBarvaGrid);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect c = list.Cell(row, column);
            EXPECT_EQ(image.pixelColor(c.right(), c.center().y()), grid) << row << ", " << column;
            EXPECT_EQ(image.pixelColor(c.left() + 1, c.bottom()), grid) << row << ", " << column;
        }
    }
}

TEST(TMyListViewPaint, LongTextsEndInAnEllipsisShortOnesKeepTheirAlignment)
{
    const QString longText = u"Šroub M8 × 40 mm, pozinkovaný, balení po 500 kusech"_s;
    TBrowserForm f({{u"KOD"_s, u"Kód"_s, 80}, {u"CENA"_s, u"Cena"_s, 80, dtNumber, zrRight}}, 2,
                   [&](const TBrowserCol& /*aCol*/, int aRow) { return aRow == 0 ? longText : u"1"_s; });
    f.Browser->HideSelection = true;
    TListWindow list(f.Browser);
    const QImage image = list.Image();
    const QColor white = Colour(TTFBrowser::kBarvaBila);
    const QColor yellow = Colour(TMyListView::kBarvaAlternateRow);

    // A long text is cut with "..." inside the text rectangle (2 pixels in
    // from the left, 3 from the right): from its left edge in a left-aligned
    // column, and in a right-aligned one the cut line is aligned by what is
    // left of the room.
    for (int column = 0; column < 2; ++column) {
        const QRect cell = list.Cell(0, column);
        const QRect ink = UiTest::InkBox(image, white, cell.adjusted(0, 0, -2, -1));
        EXPECT_GE(ink.left(), cell.left() + 2) << column;
        EXPECT_LE(ink.right(), cell.right() - 3) << column;
        EXPECT_GT(ink.width(), cell.width() / 2) << column;
        if (column == 0) {
            EXPECT_LE(ink.left(), cell.left() + 3);
        }
    }
    // The short number ends at the right edge of its text rectangle.
    const QRect cell = list.Cell(1, 1);
    const QRect ink = UiTest::InkBox(image, yellow, cell.adjusted(0, 0, -1, -1));
    EXPECT_GE(ink.right(), cell.right() - 5);
    EXPECT_GT(ink.left(), cell.center().x());
}

TEST(TMyListViewPaint, HundredThousandRowsAreBuiltAndPaintedWithoutObjectsPerRow)
{
    TBrowserForm small(OrderColumns(), 10);
    TBrowserForm big(OrderColumns(), 100000);
    big.Browser->SetItemID(u"KOD99998"_s);
    TListWindow smallList(small.Browser);
    TListWindow bigList(big.Browser);
    bigList.View->ScrollFocusedIntoView();
    EXPECT_EQ(bigList.View->findChildren<QObject*>().size(), smallList.View->findChildren<QObject*>().size());

    const QImage image = bigList.Image();
    const int lastVisible = bigList.View->rowAt(bigList.View->viewport()->height() - 1);
    EXPECT_GE(lastVisible, 99998);
    EXPECT_EQ(bigList.Background(image, 99997, 2), Colour(TMyListView::kBarvaAlternateRow));
    EXPECT_EQ(bigList.Background(image, 99996, 2), Colour(TTFBrowser::kBarvaBila));
    EXPECT_EQ(bigList.View->ListItemCellText(99999, 1), u"KOD99999"_s);
}
