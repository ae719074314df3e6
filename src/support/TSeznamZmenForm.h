#pragma once

#include "support/TSkupinaZmen.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class TSeznamJazyku;

// The change history: for each program a collapsible group of its versions,
// each with its date and its description, a row per line of description.
// A window of its own for one showing; the groups stay with the caller.
class TSeznamZmenForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSeznamZmenForm)

public:
    static constexpr int kVerzeWidth = 60;
    static constexpr int kDatumWidth = 80;
    static constexpr int kPopisWidth = 537;
    // The description column leaves this much room beside the other two.
    static constexpr int kPopisReserve = 30;

    // Labels in aJazyk (empty: the dictionary's default language).
    TSeznamZmenForm(QWidget* aOwner, TSeznamJazyku& aJazyky, const QString& aJazyk = QString());

    // Shows the groups modally.
    static void go(QWidget* aOwner, const TObjListOfSkupinaZmen& aSkupiny, TSeznamJazyku& aJazyky,
                   const QString& aJazyk = QString());

    void SetTexts();
    // Fills the list: a group per group with records, a row per line.
    void FillList(const TObjListOfSkupinaZmen& aSkupiny);
    // The description column follows the list's width while the window
    // shows, but stays as wide as its longest line.
    void ListView1Resize();

    QTreeWidget* ListView1;
    QPushButton* ButtonOk;

protected:
    // A single group is opened at once.
    void showEvent(QShowEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    TSeznamJazyku& FJazyky;
    QString FJazyk;
    int FNejdelsiPopis = 0; // the width of the longest description line
};
