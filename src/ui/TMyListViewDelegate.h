#pragma once

#include <QAbstractItemDelegate>

class TMyListView;

// Draws the cells of a TMyListView, reading the browser directly.
//
// Each cell is filled with its background (highlight, the row-number and
// selection-mark columns' button face, the cell's or row's background-colour
// column, the pale yellow of odd rows on a white browser, else the browser's
// colour), then shows its text in the column's alignment with an ellipsis,
// or for a colour column a swatch with a rounded black border, and ends with
// grid lines on its right and bottom edges. The view's own item drawing is
// not used.
class TMyListViewDelegate final : public QAbstractItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyListViewDelegate)

public:
    explicit TMyListViewDelegate(TMyListView* aView);

    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;

    // One cell: aCell is the cell rectangle of row aRow, list column aColumn.
    void ListViewCustomDrawItem(QPainter& aCanvas, const QRect& aCell, int aRow, int aColumn) const;

private:
    TMyListView* FView;
};
