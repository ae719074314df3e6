#include "ui/TMyListViewDelegate.h"

#include "form/TTFBrowser.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"
#include "ui/DrawTextInRect.h"
#include "ui/FormFont.h"
#include "ui/TMyListView.h"
#include "ui/TMyListViewModel.h"

#include <QPainter>

#include <algorithm>

namespace {

// The row-number and selection-mark columns look like buttons.
bool HasButtonFace(const TBrowserCol& aCol)
{
    return aCol.SysName == TTFBrowser::kSysColCisRows || aCol.SysName == TTFBrowser::kSysColSelecRows;
}

Qt::Alignment HorizontalAlignment(TZarovnani aZarovnani)
{
    switch (aZarovnani) {
    case zrRight:
        return Qt::AlignRight;
    case zrCenter:
        return Qt::AlignHCenter;
    case zrLeft:
        break;
    }
    return Qt::AlignLeft;
}

// The background of a cell on a row that is not highlighted: the cell's
// background-colour column, else the row's, else the pale yellow of odd rows
// on a white browser, else the browser's colour.
int CellBarva(const TTFBrowser& aBrowser, const TBrowserCol& aCol, const TBrowserItem& aItem, int aRow)
{
    const int rowDefault =
        (aBrowser.Barva == TTFBrowser::kBarvaBila && aRow % 2 == 1) ? TMyListView::kBarvaAlternateRow : aBrowser.Barva;
    return aCol.GetBackgroundColorItem(&aItem, aBrowser.GetBackgroundColorItem(&aItem, rowDefault));
}

} // namespace

TMyListViewDelegate::TMyListViewDelegate(TMyListView* aView) : QAbstractItemDelegate(aView), FView(aView) {}

void TMyListViewDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                                const QModelIndex& aIndex) const
{
    ListViewCustomDrawItem(*aPainter, aOption.rect, aIndex.row(), aIndex.column());
}

QSize TMyListViewDelegate::sizeHint(const QStyleOptionViewItem& /*aOption*/, const QModelIndex& aIndex) const
{
    return QSize(FView->ListColumnWidth(aIndex.column()), FView->RowHeight());
}

void TMyListViewDelegate::ListViewCustomDrawItem(QPainter& aCanvas, const QRect& aCell, int aRow, int aColumn) const
{
    const TTFBrowser* browser = FView->Browser();
    const TBrowserItem* item = browser ? browser->ReadItems(aRow) : nullptr;
    const TBrowserCol* col = FView->ListModel()->BrowserColumn(aColumn);
    if (!item || !col) {
        return;
    }
    const bool highlighted = FView->RowHighlighted(aRow);
    const QPalette& palette = FView->palette();

    QColor background;
    QColor text;
    if (HasButtonFace(*col)) {
        aCanvas.setFont(FView->SysColumnFont(highlighted));
        background = palette.color(QPalette::Active, QPalette::Button);
        text = Qt::black;
    } else {
        aCanvas.setFont(FView->font());
        text = browser->TextX ? TextParamColor(*browser->TextX) : QColor(Qt::black);
        if (!highlighted) {
            background = BarvaToColor(CellBarva(*browser, *col, *item, aRow));
        } else if (FView->hasFocus()) {
            background = palette.color(QPalette::Active, QPalette::Highlight);
            text = palette.color(QPalette::Active, QPalette::HighlightedText);
        } else {
            background = BarvaToColor(TMyListView::kBarvaInactiveHighlight);
        }
    }

    aCanvas.save();
    // The text rectangle reaches one pixel below the cell; the next row must
    // not be touched.
    aCanvas.setClipRect(aCell, aCanvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    aCanvas.fillRect(aCell, background);

    // The text rectangle: 2 pixels in from the left, 3 from the right, in
    // edge coordinates (its right and bottom edges belong to it).
    const int left = aCell.left();
    const int right = aCell.left() + aCell.width();
    const int top = aCell.top();
    const int bottom = aCell.top() + aCell.height();
    const QRect textRect(QPoint(left + 2, top), QPoint(right - 3, bottom));

    const QStringView cell = item->Cell(col->Index());
    if (col->DatovyTyp == dtColor && !cell.isEmpty()) {
        bool isNumber = false;
        const int barva = cell.trimmed().toInt(&isNumber);
        const QColor swatch = isNumber ? BarvaToColor(barva) : background;
        const int d = std::max(2, FView->fontMetrics().height() / 8);
        // Edges as for the text, the right and bottom edge outside the swatch.
        const int sLeft = textRect.left();
        const int sRight = textRect.right();
        const int sTop = top + d;
        const int sBottom = bottom - d;
        if (sRight - 1 > sLeft && sBottom - 1 > sTop) {
            aCanvas.setPen(QPen(Qt::black, 1));
            aCanvas.setBrush(swatch);
            aCanvas.drawRoundedRect(QRect(sLeft, sTop, sRight - 1 - sLeft, sBottom - 1 - sTop), 1.5, 1.5);
            aCanvas.fillRect(QRect(QPoint(sLeft + 1, sTop + 1), QPoint(sRight - 2, sBottom - 2)), swatch);
        }
    } else {
        TDrawTextOptions options;
        options.Alignment = HorizontalAlignment(col->Zarovnani) | Qt::AlignVCenter;
        options.Ellipsis = true;
        options.AlignOnlyWhenFits = true;
        aCanvas.setBrush(background);
        aCanvas.setPen(text);
        DrawTextInRect(aCanvas, textRect, cell.toString(), options);
    }

    aCanvas.setPen(BarvaToColor(TMyListView::kBarvaGrid));
    aCanvas.drawLine(aCell.bottomLeft(), aCell.bottomRight());
    aCanvas.drawLine(aCell.topRight(), aCell.bottomRight());
    aCanvas.restore();
}
