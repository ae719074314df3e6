// The list view's table over the browser: Qt's model rules, cells read from
// the rows, header captions and which columns a server version gets.

#include "ui/TMyListViewModel.h"

#include "ListViewTestUtil.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace ListViewTest;

TEST(TMyListViewModel, FollowsQtsModelRulesWithAndWithoutBrowser)
{
    TBrowserForm f(OrderColumns(), 25);
    TMyListViewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetBrowser(f.Browser, {0, 1, 2, 3});
    EXPECT_EQ(model.rowCount(), 25);
    EXPECT_EQ(model.columnCount(), 4);
    f.Browser->AddItem()->WriteData(1, u"nový"_s);
    model.Reload();
    EXPECT_EQ(model.rowCount(), 26);
    model.SetBrowser(nullptr, {0, 1});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

TEST(TMyListViewModel, ReadsCellsAndCaptionsOfTheChosenColumns)
{
    TBrowserForm f(OrderColumns(), 3);
    f.Browser->ReadItems(2)->WriteData(5, u"mimo sloupce"_s);
    TMyListViewModel model;
    // Tags that name no column, and repeats, are left out.
    model.SetBrowser(f.Browser, {2, 0, 9, 2, -1, 3});
    ASSERT_EQ(model.ColumnTags(), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(model.ColumnOfTag(3), 2);
    EXPECT_EQ(model.ColumnOfTag(1), -1);

    EXPECT_EQ(model.data(model.index(1, 0)).toString(), u"VYROBEK1"_s);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), u"2"_s);
    EXPECT_EQ(model.ListViewData(2, 2), u"MNOZSTVI2"_s);
    EXPECT_EQ(model.ListViewData(3, 0), QString()); // no such row
    EXPECT_EQ(model.ListViewData(0, 3), QString()); // no such column
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);

    // Sort marks before the names: "^" ascending, "ˇ" descending.
    model.SetBrowser(f.Browser, {0, 1, 2, 3});
    const QString captions[] = {u"#"_s, u"^Kód"_s, u"Výrobek"_s, u"ˇMnožství"_s};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), captions[c]) << c;
    }
}

TEST(TMyListView, ServerVersionChoosesColumnsAndDragging)
{
    // A server sends system columns (a hidden key, a row colour) beside the shown ones.
    TBrowserForm f({{TTFBrowser::kSysColCisRows, u"#"_s, 30},
                    {TTFBrowser::kSysColMainKey, QString(), 0, dtText, zrLeft, ttNic, false},
                    {u"VYROBEK"_s, u"Výrobek"_s, 120},
                    {u"STAV_RB"_s, QString(), 0, dtColor, zrLeft, ttNic, false},
                    {u"POZNAMKA"_s, u"Poznámka"_s, 90}},
                   4);
    struct TCase
    {
        int Verze;
        int PodVerze;
        std::vector<int> Tags;
        bool Movable;
    };
    const TCase cases[] = {
        {4, 4, {0, 1, 2, 3, 4}, false},
        {3, 9, {0, 1, 2, 3, 4}, false},
        {4, 5, {0, 2, 4}, true},
        {5, 0, {0, 2, 4}, true},
    };
    for (const TCase& c : cases) {
        TMyListView view(f.Browser, c.Verze, c.PodVerze);
        SCOPED_TRACE(testing::Message() << c.Verze << '.' << c.PodVerze);
        EXPECT_EQ(view.ListModel()->ColumnTags(), c.Tags);
        EXPECT_EQ(view.horizontalHeader()->sectionsMovable(), c.Movable);
        EXPECT_EQ(view.ListColumnCount(), int(c.Tags.size()));
        EXPECT_EQ(view.ListItemCellText(3, 1), c.Movable ? u"VYROBEK3"_s : u"SysColMainKey_3"_s);
        EXPECT_EQ(view.ListColumnWidthByTag(2), 120);
    }
}
