#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <QTableView>

class QAction;
class QMenu;
class TMyListViewDelegate;
class TMyListViewModel;
class TTFBrowser;

// The list view of a browser object (toBrowser): a report list in virtual
// mode over the browser model itself.
//
// Rows are never copied: the table model reads the browser's cells when a
// row is painted, so a browser of 100000 rows is built and shown at the cost
// of one screen. Rows are drawn entirely by the program (TMyListViewDelegate):
// focused row, alternate rows, background-colour columns, the row-number and
// selection-mark columns in button face, colour swatches and grid lines.
//
// Each list column stands for one browser column, whose index is the list
// column's tag. Servers before 4.5 get every browser column and fixed column
// order; from 4.5 only the visible columns are listed and the operator may
// drag headers. The operator's answers (header click, double click, menu
// command) leave through FormAction; the list view sends nothing itself. The
// focused row and dragged widths stay in the control until StoreFocusedItem
// and StoreColumnWidths copy them into the model; a dragged column order is
// written to the model (Poradi) at once.
class TMyListView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyListView)

public:
    static constexpr int kBarvaInactiveHighlight = 12632256; // C0C0C0, light grey
    static constexpr int kBarvaAlternateRow = 16055807;      // F4FDFF, pale yellow
    static constexpr int kBarvaGrid = 12698049;              // C1C1C1
    // Width an operator may shrink an ordinary column to.
    static constexpr int kMinColumnWidth = 20;

    // Builds the list for aBrowser (not owned; it must outlive the control or
    // be taken away with SetBrowser(nullptr)) as the server of version
    // aServerVerze.aServerPodVerze expects it: columns at zoom 100, the
    // focused row from the model, the popup menu from its entries, enabled
    // as the browser. Font and palette come from the browser's text
    // parameters and colour; the builder then places the control and calls
    // PlaceColumns with its zoom.
    TMyListView(TTFBrowser* aBrowser, int aServerVerze, int aServerPodVerze, QWidget* aParent = nullptr);
    ~TMyListView() override;

    // Servers from 4.5 on take a changed column order.
    static bool ColumnDraggingAllowed(int aServerVerze, int aServerPodVerze);

    TTFBrowser* Browser() const { return FBrowser; }
    // A null browser empties the list; it then draws nothing and answers nothing.
    void SetBrowser(TTFBrowser* aBrowser);
    // The browser's ID, kept from construction.
    int Tag() const { return FTag; }
    TMyListViewModel* ListModel() const { return FModel; }
    // Null when the browser has no menu entries.
    QMenu* PopupMenu() const { return FPopupMenu; }

    // --- List columns (index = creation order, not the dragged order) ---------------
    int ListColumnCount() const;
    // Browser column index of a list column; -1 outside the list.
    int ListColumnTag(int aColumn) const;
    // A list column's width as shown, after any dragging by the operator.
    int ListColumnWidth(int aColumn) const;
    // The width of the list column standing for browser column aTag; 0 when none does.
    int ListColumnWidthByTag(int aTag) const;
    void SetListColumnWidthByTag(int aTag, int aWidth);
    // The row's cell text for the list column aPosition; empty when either
    // does not exist.
    QString ListItemCellText(int aRow, int aPosition) const;

    // --- Placement -------------------------------------------------------------------
    // Every list column trunc(Sirka x aMeritko / 100) wide; remembers aMeritko
    // as the zoom of the layout.
    void PlaceColumns(int aMeritko);
    // The zoom of the last PlaceColumns; 0 before it.
    int LayoutMeritko() const { return FLayoutMeritko; }
    // After a full build: brings the focused row fully into view, at once when
    // the control is shown, else when it is first shown.
    void ScrollFocusedIntoView();
    // Fixed height of every row: the font's cell height plus a small margin.
    int RowHeight() const { return FRowHeight; }

    // --- Focused row -----------------------------------------------------------------
    // -1 when no row has the focus.
    int FocusedRow() const;
    // Focuses and selects a row; outside the rows nothing changes.
    void SetFocusedRow(int aRow);

    // --- Storing into the model ------------------------------------------------------
    // The browser's focused item = the focused row, none without one.
    void StoreFocusedItem();
    // Every list column whose shown width w differs from trunc(Sirka x aMeritko
    // / 100) gives its browser column Sirka = trunc(w x 100 / aMeritko); the
    // others keep their model width exactly. aMeritko is the zoom the
    // columns were laid out at (FMeritkoVygenerovanehoFormulare); nothing is
    // written for aMeritko <= 0.
    void StoreColumnWidths(int aMeritko);

    // --- Drawing (used by TMyListViewDelegate) ----------------------------------------
    // Fonts of the row-number and selection-mark columns: the list's face and
    // height without styles, bold on the highlighted row.
    const QFont& SysColumnFont(bool aBold) const { return aBold ? FSysFontBold : FSysFont; }
    // The row is drawn highlighted: it is focused and the browser shows the
    // selection.
    bool RowHighlighted(int aRow) const;

Q_SIGNALS:
    // An answer for the server: SendFormAction(aExitObjID, aExitParam, aExitCode).
    void FormAction(int aExitObjID, const QString& aExitParam, int aExitCode);

protected:
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* aEvent) override;
    void contextMenuEvent(QContextMenuEvent* aEvent) override;
    void changeEvent(QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void currentChanged(const QModelIndex& aCurrent, const QModelIndex& aPrevious) override;

private:
    void BuildColumns();
    void BuildPopupMenu();
    void FocusFromModel();
    void FontChanged();
    void UpdateRow(int aRow);
    int MinColumnWidth(int aColumn) const;

    // Handlers of the operator's input.
    void ListViewColumnClick(int aColumn);
    void ListViewColumnDragged();
    void ListViewColumnResized(int aColumn, int aOldWidth, int aNewWidth);
    void ListViewMouseDown(Qt::MouseButtons aButtons, const QPoint& aPos);
    void ListViewMouseMove(Qt::MouseButtons aButtons, const QPoint& aPos);
    void ListViewDblClick();
    void BrowserMenuItemClick(QAction* aItem);

    TTFBrowser* FBrowser;
    const int FTag;
    const bool FColumnDragging;
    bool FDoubleClick = false;
    TMyListViewModel* FModel;
    TMyListViewDelegate* FDelegate;
    QMenu* FPopupMenu = nullptr;
    int FLayoutMeritko = 0;
    int FRowHeight = 0;
    QFont FSysFont;
    QFont FSysFontBold;
    // Pointer x and the selected row's top minus the pointer's y when a
    // finger drag began.
    QPoint FMouseDownPos;
    Qt::KeyboardModifiers FHeaderModifiers;
    bool FFixingColumns = false; // our own header changes, not the operator's
    bool FScrollPending = false;
};
