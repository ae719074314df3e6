#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class TBrowserCol;
class TTFBrowser;

// The rows of a list browser as a table for TMyListView.
//
// Nothing is copied: the row count is the browser's, and every cell is read
// from the browser row when the view asks for it (ListViewData). The list
// columns are a chosen subset of the browser's columns, each standing for one
// browser column by its index (the column's tag); a browser column appears at
// most once. The model never changes the browser.
class TMyListViewModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyListViewModel)

public:
    explicit TMyListViewModel(QObject* aParent = nullptr);

    // Shows aBrowser with one list column per entry of aTags (browser column
    // indexes; indexes naming no column and repeats are left out). A null
    // browser gives an empty table.
    void SetBrowser(TTFBrowser* aBrowser, const std::vector<int>& aTags);
    TTFBrowser* Browser() const { return FBrowser; }

    // The browser column index a list column stands for; -1 outside the list.
    int ColumnTag(int aColumn) const;
    // The list column standing for a browser column index; -1 when none does.
    int ColumnOfTag(int aTag) const;
    // The browser column of a list column, or null.
    TBrowserCol* BrowserColumn(int aColumn) const;
    const std::vector<int>& ColumnTags() const { return FTags; }

    // Header text: "^" before the name of an ascending column, "ˇ" before a
    // descending one.
    QString Caption(int aColumn) const;
    // ListViewData: the row's cell for a list column; empty outside the table.
    QString ListViewData(int aRow, int aColumn) const;

    // Tells the views that the browser's rows or columns changed under them.
    void Reload();

    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& aIndex) const override;

private:
    TTFBrowser* FBrowser = nullptr;
    std::vector<int> FTags;
};
