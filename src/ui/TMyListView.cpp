#include "ui/TMyListView.h"

#include "form/TTFBrowser.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TMyListViewDelegate.h"
#include "ui/TMyListViewModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Pixels a row is taller than the font's cell.
constexpr int kRowMargin = 4;

int Scaled(int aSirka, int aMeritko)
{
    return int(std::max<qint64>(0, qint64(aSirka) * aMeritko / 100));
}

} // namespace

TMyListView::TMyListView(TTFBrowser* aBrowser, int aServerVerze, int aServerPodVerze, QWidget* aParent)
    : QTableView(aParent), FBrowser(aBrowser), FTag(aBrowser ? aBrowser->ID : 0),
      FColumnDragging(ColumnDraggingAllowed(aServerVerze, aServerPodVerze)), FModel(new TMyListViewModel(this)),
      FDelegate(new TMyListViewDelegate(this))
{
    setObjectName(u"TMyListView"_s + QString::number(FTag));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false); // the delegate draws its own grid lines
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setAutoScroll(false); // a finger drag scrolls by its own rule
    setDragEnabled(false);
    setSortingEnabled(false); // the server sorts
    setItemDelegate(FDelegate);

    // Rows are all one height, set from the font and never measured from
    // their contents.
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* header = horizontalHeader();
    header->setMinimumSectionSize(0); // ordinary columns keep 20 by ListViewColumnResized
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSectionsMovable(FColumnDragging);
    header->setFirstSectionMovable(true);
    // ListViewColumnRightClick: a right click on a header does nothing, and
    // does not open the rows' popup menu either.
    header->setContextMenuPolicy(Qt::PreventContextMenu);
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this, &TMyListView::ListViewColumnClick);
    connect(header, &QHeaderView::sectionMoved, this, &TMyListView::ListViewColumnDragged);
    connect(header, &QHeaderView::sectionResized, this, &TMyListView::ListViewColumnResized);

    if (FBrowser && FBrowser->TextX) {
        ApplyTextParam(*FBrowser->TextX, *this);
    }
    FontChanged(); // the row height, while there are no rows to resize
    setModel(FModel);
    SetBrowser(FBrowser);
}

TMyListView::~TMyListView() = default;

bool TMyListView::ColumnDraggingAllowed(int aServerVerze, int aServerPodVerze)
{
    return aServerVerze > 4 || (aServerVerze == 4 && aServerPodVerze >= 5);
}

void TMyListView::SetBrowser(TTFBrowser* aBrowser)
{
    FBrowser = aBrowser;
    delete FPopupMenu;
    FPopupMenu = nullptr;
    FDoubleClick = FBrowser && FBrowser->DoubleClick;
    if (!FBrowser) {
        FModel->SetBrowser(nullptr, {});
        return;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Base, BarvaToColor(FBrowser->Barva));
    setPalette(colours);
    BuildPopupMenu();
    BuildColumns();
    FocusFromModel();
    setEnabled(FBrowser->Enabled);
}

void TMyListView::BuildColumns()
{
    // Older servers expect every column, system ones included, in index order.
    std::vector<int> tags;
    for (int i = 0; i < FBrowser->ColumnsCount(); ++i) {
        if (!FColumnDragging || FBrowser->GetColumn(i)->Visible()) {
            tags.push_back(i);
        }
    }
    FModel->SetBrowser(FBrowser, tags);
    const int layout = FLayoutMeritko;
    PlaceColumns(layout > 0 ? layout : 100);
    FLayoutMeritko = layout; // placing is still the builder's
}

void TMyListView::BuildPopupMenu()
{
    const TObjMenuItems& entries = FBrowser->MenuItems();
    if (entries.ItemsCount() == 0) {
        return;
    }
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(u"TMyListViewMenu"_s + QString::number(FTag));
    // The server sends only visible entries: Visible is not applied.
    for (int i = 0; i < entries.ItemsCount(); ++i) {
        const TObjMenuItem* entry = entries.GetItem(i);
        QAction* item = entry->IsSeparator() ? FPopupMenu->addSeparator() : FPopupMenu->addAction(entry->Nazev);
        item->setData(entry->ID);
        item->setEnabled(entry->Enabled);
        // Only ticked entries are checkable, so that the others show no empty box.
        item->setCheckable(entry->Checked);
        item->setChecked(entry->Checked);
    }
    connect(FPopupMenu, &QMenu::triggered, this, &TMyListView::BrowserMenuItemClick);
}

void TMyListView::FocusFromModel()
{
    const int count = FModel->rowCount();
    if (count == 0) {
        return;
    }
    SetFocusedRow(std::clamp(FBrowser->FocusedItemIndex(), 0, count - 1));
}

// --- List columns -------------------------------------------------------------------------

int TMyListView::ListColumnCount() const
{
    return FModel->columnCount();
}

int TMyListView::ListColumnTag(int aColumn) const
{
    return FModel->ColumnTag(aColumn);
}

int TMyListView::ListColumnWidth(int aColumn) const
{
    return (aColumn >= 0 && aColumn < ListColumnCount()) ? horizontalHeader()->sectionSize(aColumn) : 0;
}

int TMyListView::ListColumnWidthByTag(int aTag) const
{
    return ListColumnWidth(FModel->ColumnOfTag(aTag));
}

void TMyListView::SetListColumnWidthByTag(int aTag, int aWidth)
{
    const int column = FModel->ColumnOfTag(aTag);
    if (column >= 0) {
        FFixingColumns = true;
        horizontalHeader()->resizeSection(column, std::max(0, aWidth));
        FFixingColumns = false;
    }
}

QString TMyListView::ListItemCellText(int aRow, int aPosition) const
{
    return FModel->ListViewData(aRow, aPosition);
}

int TMyListView::MinColumnWidth(int aColumn) const
{
    const TBrowserCol* col = FModel->BrowserColumn(aColumn);
    return (!col || col->Systemovy() || col->Sirka == 0) ? 0 : kMinColumnWidth;
}

// --- Placement ------------------------------------------------------------------------------

void TMyListView::PlaceColumns(int aMeritko)
{
    FLayoutMeritko = aMeritko;
    FFixingColumns = true;
    for (int c = 0; c < ListColumnCount(); ++c) {
        horizontalHeader()->resizeSection(c, Scaled(FModel->BrowserColumn(c)->Sirka, aMeritko));
    }
    FFixingColumns = false;
}

void TMyListView::ScrollFocusedIntoView()
{
    // Before the control is first shown its viewport has no size yet.
    if (!isVisible()) {
        FScrollPending = true;
        return;
    }
    FScrollPending = false;
    if (currentIndex().isValid()) {
        scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
    }
}

void TMyListView::showEvent(QShowEvent* aEvent)
{
    QTableView::showEvent(aEvent);
    if (FScrollPending) {
        updateGeometries();
        ScrollFocusedIntoView();
    }
}

void TMyListView::FontChanged()
{
    // The column headers speak in the list's font, at the list's size. Set on
    // the header itself: otherwise it keeps the font it was made with when the
    // list's font changes while a form is being built.
    horizontalHeader()->setFont(font());
    FSysFont = font();
    FSysFont.setBold(false);
    FSysFont.setItalic(false);
    FSysFont.setUnderline(false);
    FSysFont.setStrikeOut(false);
    FSysFontBold = FSysFont;
    FSysFontBold.setBold(true);

    const int height = fontMetrics().height() + kRowMargin;
    if (height == FRowHeight) {
        return;
    }
    FRowHeight = height;
    {
        // The header reports every row it resizes, and the table queues each
        // one for a repaint: 100000 signals and a long queue for what is one
        // new height. Silence the header and lay out once.
        const QSignalBlocker quiet(verticalHeader());
        verticalHeader()->setDefaultSectionSize(height);
    }
    updateGeometries();
    viewport()->update();
}

void TMyListView::changeEvent(QEvent* aEvent)
{
    QTableView::changeEvent(aEvent);
    if (aEvent->type() == QEvent::FontChange) {
        FontChanged();
    }
}

// --- Focused row ----------------------------------------------------------------------------

int TMyListView::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TMyListView::SetFocusedRow(int aRow)
{
    if (aRow >= 0 && aRow < FModel->rowCount()) {
        setCurrentIndex(FModel->index(aRow, 0));
    }
}

bool TMyListView::RowHighlighted(int aRow) const
{
    return FBrowser && !FBrowser->HideSelection && aRow >= 0 && aRow == FocusedRow();
}

void TMyListView::UpdateRow(int aRow)
{
    if (aRow >= 0) {
        viewport()->update(QRect(0, rowViewportPosition(aRow), viewport()->width(), FRowHeight));
    }
}

void TMyListView::currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious)
{
    QTableView::currentChanged(aCurrent, aPrevious);
    // The whole row changes colour, not only the current cell.
    UpdateRow(aPrevious.isValid() ? aPrevious.row() : -1);
    UpdateRow(aCurrent.isValid() ? aCurrent.row() : -1);
}

// --- Storing into the model -----------------------------------------------------------------

void TMyListView::StoreFocusedItem()
{
    if (FBrowser) {
        FBrowser->SetFocusedItemIndex(FocusedRow());
    }
}

void TMyListView::StoreColumnWidths(int aMeritko)
{
    if (!FBrowser || aMeritko <= 0) {
        return;
    }
    for (int c = 0; c < ListColumnCount(); ++c) {
        TBrowserCol* col = FModel->BrowserColumn(c);
        const int shown = ListColumnWidth(c);
        if (shown != Scaled(col->Sirka, aMeritko)) {
            col->Sirka = int(qint64(shown) * 100 / aMeritko);
        }
    }
}

// --- The operator's input -------------------------------------------------------------------

bool TMyListView::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // The header reports a click without its modifiers: take them from the mouse.
    if (aWatched == horizontalHeader()->viewport() &&
        (aEvent->type() == QEvent::MouseButtonPress || aEvent->type() == QEvent::MouseButtonRelease)) {
        FHeaderModifiers = static_cast<QMouseEvent*>(aEvent)->modifiers();
    }
    return QTableView::eventFilter(aWatched, aEvent);
}

void TMyListView::ListViewColumnClick(int aColumn)
{
    const TBrowserCol* col = FModel->BrowserColumn(aColumn);
    if (!FBrowser || !col || col->Trideni() == ttZakazano) {
        return;
    }
    QString prefix;
    if (FHeaderModifiers & Qt::ShiftModifier) {
        prefix = u"+"_s;
    } else if (FHeaderModifiers & Qt::ControlModifier) {
        prefix = u"-"_s;
    }
    Q_EMIT FormAction(FBrowser->ID, prefix + col->SysName, TTFBrowser::kSortRequest);
}

void TMyListView::ListViewColumnDragged()
{
    if (FFixingColumns || !FBrowser) {
        return;
    }
    FFixingColumns = true;
    QHeaderView* header = horizontalHeader();
    // The row numbers and selection marks stay in front, in this order.
    int front = 0;
    for (const QString& name : {TTFBrowser::kSysColCisRows, TTFBrowser::kSysColSelecRows}) {
        const int column = FModel->ColumnOfTag(FBrowser->GetColumnIndex(name));
        if (column >= 0) {
            header->moveSection(header->visualIndex(column), front++);
        }
    }
    for (int position = 0; position < header->count(); ++position) {
        FModel->BrowserColumn(header->logicalIndex(position))->SetPoradi(position);
    }
    FFixingColumns = false;
}

void TMyListView::ListViewColumnResized(int aColumn, int /*aOldWidth*/, int aNewWidth)
{
    if (FFixingColumns) {
        return;
    }
    // Only the operator's drags are held at the minimum: the program shows the
    // widths the server asked for, however narrow.
    const int minimum = MinColumnWidth(aColumn);
    if (aNewWidth < minimum) {
        FFixingColumns = true;
        horizontalHeader()->resizeSection(aColumn, minimum);
        FFixingColumns = false;
    }
}

void TMyListView::mousePressEvent(QMouseEvent* aEvent)
{
    QTableView::mousePressEvent(aEvent); // focuses and selects the touched row
    ListViewMouseDown(aEvent->buttons(), aEvent->position().toPoint());
}

void TMyListView::mouseMoveEvent(QMouseEvent* aEvent)
{
    if (aEvent->buttons() & Qt::LeftButton) {
        // A finger drag scrolls; it never selects other rows.
        ListViewMouseMove(aEvent->buttons(), aEvent->position().toPoint());
        return;
    }
    QTableView::mouseMoveEvent(aEvent);
}

void TMyListView::ListViewMouseDown(Qt::MouseButtons aButtons, const QPoint& aPos)
{
    const int row = FocusedRow();
    if ((aButtons & Qt::LeftButton) && row >= 0 && selectionModel()->isRowSelected(row)) {
        FMouseDownPos = QPoint(aPos.x(), rowViewportPosition(row) - aPos.y());
    }
}

void TMyListView::ListViewMouseMove(Qt::MouseButtons aButtons, const QPoint& aPos)
{
    const int row = FocusedRow();
    if (!(aButtons & Qt::LeftButton) || row < 0 || !selectionModel()->isRowSelected(row)) {
        return;
    }
    // The touched row follows the finger.
    QScrollBar* across = horizontalScrollBar();
    across->setValue(across->value() + FMouseDownPos.x() - aPos.x());
    QScrollBar* down = verticalScrollBar();
    down->setValue(down->value() + rowViewportPosition(row) - FMouseDownPos.y() - aPos.y());
    FMouseDownPos.setX(aPos.x());
}

void TMyListView::mouseDoubleClickEvent(QMouseEvent* aEvent)
{
    QTableView::mouseDoubleClickEvent(aEvent);
    if (aEvent->button() == Qt::LeftButton) {
        ListViewDblClick();
    }
}

void TMyListView::ListViewDblClick()
{
    if (FBrowser && FDoubleClick) {
        Q_EMIT FormAction(FBrowser->ID, QString(), 0);
    }
}

void TMyListView::contextMenuEvent(QContextMenuEvent* aEvent)
{
    if (!FPopupMenu) {
        QTableView::contextMenuEvent(aEvent);
        return;
    }
    FPopupMenu->popup(aEvent->globalPos());
    aEvent->accept();
}

void TMyListView::BrowserMenuItemClick(QAction* aItem)
{
    if (FBrowser) {
        Q_EMIT FormAction(FTag, QString(), aItem->data().toInt());
    }
}
