// The list view's interaction: header clicks, column dragging and widths at
// any zoom, the focused row, finger scrolling, double clicks and the popup
// menu. Answers are read from the FormAction signal.

#include "ListViewTestUtil.h"

#include "ui/TMyListViewModel.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace ListViewTest;

namespace {

// One FormAction emission unpacked in the signal's argument order: the object id, the parameter
// string and the exit code.
struct TAnswer
{
    int ExitObjID;
    QString ExitParam;
    int ExitCode;
};

// Reads every emission the spy recorded, oldest first, so a test can check both how many answers
// there were and what each one held.
std::vector<TAnswer> Answers(const QSignalSpy& aSpy)
{
    std::vector<TAnswer> answers;
    for (const QList<QVariant>& args : aSpy) {
        answers.push_back({args.at(0).toInt(), args.at(1).toString(), args.at(2).toInt()});
    }
    return answers;
}

// A shown list view of the given size in a window of its own.
struct TShownList
{
    // Window is declared before View, so it already exists when the initializer makes it the
    // view's parent. As the view's parent, the window deletes the view along with itself.
    QWidget Window;
    TMyListView* View;

    // The defaults 4 and 5 are the version pair under which the tests expect columns to be
    // reorderable; OldServersKeepTheColumnOrder passes 4 and 4 instead.
    TShownList(TTFBrowser* aBrowser, QSize aSize, int aVerze = 4, int aPodVerze = 5)
        : View(new TMyListView(aBrowser, aVerze, aPodVerze, &Window))
    {
        // The view and the window get their size before show, so the header sections already have
        // their final positions when the tests compute click and drag points.
        View->setGeometry(QRect(QPoint(0, 0), aSize));
        Window.resize(aSize);
        Window.show();
    }
};

} // namespace

TEST(TMyListView, HeaderClickAsksForASortOrderByModifiers)
{
    TBrowserForm f(OrderColumns(), 3);
    TShownList list(f.Browser, {400, 200});
    QSignalSpy spy(list.View, &TMyListView::FormAction);
    QWidget* header = list.View->horizontalHeader()->viewport();

    struct TCase
    {
        Qt::KeyboardModifiers Modifiers;
        QString ExitParam;
    };
    const TCase cases[] = {
        {Qt::NoModifier, u"VYROBEK"_s},
        {Qt::ShiftModifier, u"+VYROBEK"_s},
        {Qt::ControlModifier, u"-VYROBEK"_s},
        {Qt::ShiftModifier | Qt::ControlModifier, u"+VYROBEK"_s}, // Shift wins
    };
    // The spy is cleared for each case, so each click must produce exactly one answer. The
    // modifier only changes the prefix in front of the column's name, never the exit code.
    for (const TCase& c : cases) {
        spy.clear();
        QTest::mouseClick(header, Qt::LeftButton, c.Modifiers, HeaderPoint(*list.View, 2));
        const std::vector<TAnswer> answers = Answers(spy);
        ASSERT_EQ(answers.size(), 1u) << c.ExitParam.toStdString();
        EXPECT_EQ(answers[0].ExitObjID, kBrowserID);
        EXPECT_EQ(answers[0].ExitParam, c.ExitParam);
        EXPECT_EQ(answers[0].ExitCode, TTFBrowser::kSortRequest);
    }

    // The row numbers may not be sorted: their header does nothing, with or
    // without modifiers; neither does a right click.
    spy.clear();
    // Section 0 is the row-number column.
    QTest::mouseClick(header, Qt::LeftButton, Qt::NoModifier, HeaderPoint(*list.View, 0));
    QTest::mouseClick(header, Qt::LeftButton, Qt::ShiftModifier, HeaderPoint(*list.View, 0));
    // The right click lands on section 1, an ordinary column, so its silence comes from the button
    // and not from the column.
    QTest::mouseClick(header, Qt::RightButton, Qt::NoModifier, HeaderPoint(*list.View, 1));
    EXPECT_EQ(spy.count(), 0);
}

TEST(TMyListView, DraggedColumnsLeaveTheRowNumbersInFrontAndWritePoradi)
{
    TBrowserForm f(OrderColumns(), 3);
    TShownList list(f.Browser, {400, 200});
    const QHeaderView* header = list.View->horizontalHeader();
    // Both the header's visual order and the model's Poradi must agree for all four columns after
    // each move.
    auto expectOrder = [&](const std::vector<int>& aVisual) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(header->visualIndex(c), aVisual[c]) << c;
            EXPECT_EQ(f.Browser->GetColumn(c)->Poradi(), aVisual[c]) << c;
        }
    };
    // The row numbers dropped on the product column go back to the left.
    DragHeader(*list.View, 0, 2);
    expectOrder({0, 1, 2, 3});
    // The quantity dropped on the key takes its place.
    DragHeader(*list.View, 3, 1);
    // After logical 3 is dropped at visual 1, the key and product each shift one place right,
    // giving visual indexes 0, 2, 3, 1 for logical 0 to 3.
    expectOrder({0, 2, 3, 1});
    EXPECT_TRUE(f.Browser->PoradiZmeneno());
    // The product dropped before the row numbers lands right after them.
    list.View->horizontalHeader()->moveSection(3, 0);
    expectOrder({0, 3, 1, 2});
}

TEST(TMyListView, OldServersKeepTheColumnOrder)
{
    TBrowserForm f(OrderColumns(), 3);
    TShownList list(f.Browser, {400, 200}, 4, 4);
    // Under version 4.4 the drop is undone: the quantity stays at visual 3 and nothing is marked
    // as changed.
    DragHeader(*list.View, 3, 1);
    EXPECT_EQ(list.View->horizontalHeader()->visualIndex(3), 3);
    EXPECT_FALSE(f.Browser->PoradiZmeneno());
}

TEST(TMyListView, ColumnWidthsFollowTheZoomAndKeepTheOperatorsDrags)
{
    // Widths shown at the zoom of the layout; a column the operator did not
    // touch keeps its model width, a dragged one takes the width it shows,
    // converted back to zoom 100.
    struct TCase
    {
        int Sirka;
        int LayoutZoom;
        int DraggedTo; // 0: not touched
        int StoredSirka;
        int NextZoom;
        int NextWidth;
    };
    // Worked cases. 100 at zoom 150 shows 150, is dragged to 180 and is stored as 180 * 100 / 150
    // = 120, which shows as 180 again at zoom 150. 101 at zoom 50 shows 50, is dragged to 60 and
    // is stored as 120. 33 at zoom 150 shows 49 and is left untouched, so it stays 33 rather than
    // becoming 49 * 100 / 150 = 32.
    const TCase cases[] = {
        {80, 100, 0, 80, 200, 160},     {80, 100, 100, 100, 200, 200}, {100, 150, 0, 100, 100, 100},
        {100, 150, 180, 120, 150, 180}, {33, 150, 0, 33, 200, 66},     {101, 50, 60, 120, 100, 120},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Sirka << " at " << c.LayoutZoom << " dragged to " << c.DraggedTo);
        TBrowserForm f({{u"KOD"_s, u"Kód"_s, c.Sirka}}, 2);
        TMyListView view(f.Browser, 4, 5);
        view.PlaceColumns(c.LayoutZoom);
        // Integer division truncates: 33 at zoom 150 shows 49, not 49.5.
        EXPECT_EQ(view.ListColumnWidth(0), c.Sirka * c.LayoutZoom / 100);
        if (c.DraggedTo) {
            view.horizontalHeader()->resizeSection(0, c.DraggedTo);
        }
        // LayoutMeritko returns the zoom of the last PlaceColumns call, so the shown width is
        // converted back with the same zoom that produced it.
        view.StoreColumnWidths(view.LayoutMeritko());
        EXPECT_EQ(f.Browser->GetColumn(0)->Sirka, c.StoredSirka);
        view.PlaceColumns(c.NextZoom);
        EXPECT_EQ(view.ListColumnWidth(0), c.NextWidth);
    }
}

TEST(TMyListView, ColumnWidthsByTagAndTheOperatorsMinimum)
{
    TBrowserForm f({{TTFBrowser::kSysColCisRows, u"#"_s, 30},
                    {u"KOD"_s, u"Kód"_s, 5},
                    {u"NIC"_s, u"Nic"_s, 0},
                    {u"SKRYTY"_s, QString(), 40, dtText, zrLeft, ttNic, false}},
                   2);
    // With version 4.4 the system column is placed too, so every tag in the form has a section.
    TMyListView view(f.Browser, 4, 4); // all columns, the system one too
    view.PlaceColumns(100);
    // The server's width is shown even below the operator's minimum.
    EXPECT_EQ(view.ListColumnWidthByTag(1), 5);
    EXPECT_EQ(view.ListColumnWidthByTag(9), 0);
    // Setting a width by tag bypasses the operator's minimum, just as the server's width of 5 did.
    view.SetListColumnWidthByTag(1, 3);
    EXPECT_EQ(view.ListColumnWidthByTag(1), 3);

    // The operator cannot drag an ordinary column below 20; a column of width
    // 0 and a system column may go to 0.
    QHeaderView* header = view.horizontalHeader();
    // Every section is dragged to 0 at once, so the clamp is checked for each kind of column in
    // one pass.
    for (int c = 0; c < 4; ++c) {
        header->resizeSection(c, 0);
    }
    EXPECT_EQ(view.ListColumnWidth(0), TMyListView::kMinColumnWidth);
    EXPECT_EQ(view.ListColumnWidth(1), TMyListView::kMinColumnWidth);
    EXPECT_EQ(view.ListColumnWidth(2), 0);
    EXPECT_EQ(view.ListColumnWidth(3), 0);

    // Nothing is written back before the first layout.
    view.StoreColumnWidths(0);
    EXPECT_EQ(f.Browser->GetColumn(0)->Sirka, 30);
}

TEST(TMyListView, FocusedRowComesFromTheModelAndGoesBack)
{
    struct TCase
    {
        QString ItemID;
        int Rows;
        int Focused;
    };
    // The lookup ignores letter case: "kod3" finds the row whose key is KOD3.
    const TCase cases[] = {
        {u"kod3"_s, 6, 3},  // by key, ignoring letter case
        {u"nikde"_s, 6, 0}, // no focused row: the first one
        {QString(), 6, 0},  //
        {u"KOD0"_s, 0, -1}, // an empty browser focuses nothing
    };
    for (const TCase& c : cases) {
        TBrowserForm f(OrderColumns(), c.Rows);
        f.Browser->SetItemID(c.ItemID);
        TMyListView view(f.Browser, 4, 5);
        EXPECT_EQ(view.FocusedRow(), c.Focused) << c.ItemID.toStdString();
        if (c.Focused >= 0) {
            // The focused row is also selected, not just made current.
            EXPECT_TRUE(view.selectionModel()->isRowSelected(c.Focused));
        }
    }

    TBrowserForm f(OrderColumns(), 6);
    TMyListView view(f.Browser, 4, 5);
    // SetFocusedRow moves only the view. The model's ItemID stays empty until StoreFocusedItem
    // writes it back.
    view.SetFocusedRow(4);
    view.SetFocusedRow(17); // beyond the rows: nothing changes
    EXPECT_EQ(f.Browser->ItemID(), QString());
    view.StoreFocusedItem();
    // The stored key is the row's own key, KOD4, in its own case.
    EXPECT_EQ(f.Browser->ItemID(), u"KOD4"_s);
    // With no current index and no selection, storing writes an empty ItemID instead of keeping
    // the previous one.
    view.clearSelection();
    view.setCurrentIndex(QModelIndex());
    view.StoreFocusedItem();
    EXPECT_EQ(f.Browser->ItemID(), QString());
}

TEST(TMyListView, FocusedRowIsScrolledIntoFullViewWhenShown)
{
    // Row 250 lies far below a 200-pixel viewport. The scroll is requested before the first show
    // and checked after it, and the whole row rectangle must be visible, not just part of it.
    TBrowserForm f(OrderColumns(), 300);
    f.Browser->SetItemID(u"KOD250"_s);
    QWidget window;
    auto* view = new TMyListView(f.Browser, 4, 5, &window);
    view->setGeometry(0, 0, 400, 200);
    view->ScrollFocusedIntoView(); // before the first show, as a build does it
    window.resize(400, 200);
    window.show();
    const QRect row = view->visualRect(view->currentIndex());
    EXPECT_TRUE(view->viewport()->rect().contains(row)) << row.top() << " in " << view->viewport()->height();
}

TEST(TMyListView, TheTouchedRowFollowsTheFinger)
{
    // Each column is 300 wide in a 300-pixel view, so there is horizontal room to scroll as well
    // as vertical.
    TBrowserForm f({{u"KOD"_s, u"Kód"_s, 300}, {u"VYROBEK"_s, u"Výrobek"_s, 300}}, 200);
    TShownList list(f.Browser, {300, 200});
    QWidget* area = list.View->viewport();
    const int h = list.View->RowHeight();
    const QPoint start(150, 3 * h + h / 2);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_EQ(list.View->FocusedRow(), 3);

    // The first move goes up by 2h + 5, the second also left by 40, the third only left by 30. The
    // expected scroll values are measured from the press point each time, so the third move brings
    // the vertical bar back to 0.
    const QPoint moves[] = {start - QPoint(0, 2 * h + 5), start - QPoint(40, 2 * h), start - QPoint(30, 0)};
    for (const QPoint& to : moves) {
        QTest::mouseMove(area, to);
        EXPECT_EQ(list.View->verticalScrollBar()->value(), start.y() - to.y());
        EXPECT_EQ(list.View->horizontalScrollBar()->value(), start.x() - to.x());
        EXPECT_EQ(list.View->rowAt(to.y()), 3); // still the touched row, not a new selection
    }
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, moves[2]);
    EXPECT_EQ(list.View->FocusedRow(), 3);
}

TEST(TMyListView, DoubleClickAnswersOnlyWhenTheBrowserAsksForIt)
{
    // The same double click is tried with and without the browser's DoubleClick flag. Both times
    // it focuses row 2, but only the flagged browser gets an answer.
    for (const bool doubleClick : {false, true}) {
        TBrowserForm f(OrderColumns(), 5);
        f.Browser->DoubleClick = doubleClick;
        TShownList list(f.Browser, {400, 200});
        QSignalSpy spy(list.View, &TMyListView::FormAction);
        // The centre of a cell in row 2, taken from the view's own geometry so that it does not
        // depend on row height.
        const QPoint row2 = list.View->visualRect(list.View->ListModel()->index(2, 1)).center();
        QTest::mouseDClick(list.View->viewport(), Qt::LeftButton, Qt::NoModifier, row2);
        EXPECT_EQ(list.View->FocusedRow(), 2);
        const std::vector<TAnswer> answers = Answers(spy);
        ASSERT_EQ(answers.size(), doubleClick ? 1u : 0u);
        if (doubleClick) {
            EXPECT_EQ(answers[0].ExitObjID, kBrowserID);
            EXPECT_EQ(answers[0].ExitParam, QString());
            EXPECT_EQ(answers[0].ExitCode, 0);
        }
    }
}

TEST(TMyListView, PopupMenuFromTheEntriesAnswersWithTheEntrysID)
{
    TBrowserForm f(OrderColumns(), 2);
    // This view is built before any menu entries are loaded, so it has no popup menu. The menu is
    // read from the browser when the view is constructed.
    TMyListView plain(f.Browser, 4, 5);
    EXPECT_EQ(plain.PopupMenu(), nullptr);

    // Four entries separated by \r: 15, a "-" separator, 16 and 1002. The asserts below expect the
    // first to be checked, the second a separator, the third disabled, and the "&" in the first
    // title kept as it is.
    f.Browser->MenuItems().NactiText(u"15\t1\t1\tTisk &štítku\t0\t1\tTISK\r0\t1\t0\t-\t0\t1\t\r"
                                     u"16\t0\t0\tSmazat\t0\t1\tSMAZAT\r1002\t1\t0\tKonfigurace\t0\t1\tKonfig_\r"_s);
    TMyListView view(f.Browser, 4, 5);
    QSignalSpy spy(&view, &TMyListView::FormAction);
    ASSERT_NE(view.PopupMenu(), nullptr);
    const QList<QAction*> items = view.PopupMenu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), u"Tisk &štítku"_s);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_FALSE(items[3]->isChecked());

    items[0]->trigger();
    items[3]->trigger();
    const std::vector<TAnswer> answers = Answers(spy);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].ExitObjID, kBrowserID);
    EXPECT_EQ(answers[0].ExitParam, QString());
    EXPECT_EQ(answers[0].ExitCode, 15);
    // The entry with id 1002 answers with kConfigCommand instead of its id, while entry 15 answers
    // with 15.
    EXPECT_EQ(answers[1].ExitCode, TTFBrowser::kConfigCommand);
}

TEST(TMyListView, WithoutBrowserItListsNothingAndAnswersNothing)
{
    TBrowserForm f(OrderColumns(), 5);
    f.Browser->DoubleClick = true;
    f.Browser->Enabled = false;
    TShownList list(f.Browser, {400, 200});
    // A disabled browser disables the view at construction.
    EXPECT_FALSE(list.View->isEnabled());
    EXPECT_EQ(list.View->objectName(), u"TMyListView7"_s);
    list.View->setEnabled(true);
    // After SetBrowser(nullptr), the calls below must neither read the old browser nor emit
    // anything: the model is empty, cell text is empty, a double click, storing and painting stay
    // silent, and the Tag keeps its value.
    list.View->SetBrowser(nullptr);
    QSignalSpy spy(list.View, &TMyListView::FormAction);
    EXPECT_EQ(list.View->ListModel()->rowCount(), 0);
    EXPECT_EQ(list.View->ListItemCellText(0, 0), QString());
    QTest::mouseDClick(list.View->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    list.View->StoreColumnWidths(100);
    list.View->StoreFocusedItem();
    list.View->grab();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(list.View->Tag(), kBrowserID);
}
