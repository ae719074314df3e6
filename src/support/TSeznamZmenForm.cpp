/*
 * Shows a modal dialog that lists change records in collapsible groups, one title row per group
 * and one row per line of each description. go builds the dialog, calls FillList and then runs it,
 * so the list is filled before the first showEvent. FillList records the widest description line
 * in FNejdelsiPopis. ListView1Resize reads that width when the window shows and each time the list
 * is resized, keeping the description column at least that wide. SetTexts takes every label from
 * the TSeznamJazyku dictionary by message number, with a built-in text as fallback.
 */
#include "support/TSeznamZmenForm.h"

#include "form/FormValueText.h"
#include "support/DialogFit.h"
#include "support/TSeznamJazyku.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Column indices, in the same order as the header labels and the texts of each row.
enum TSloupec
{
    slVerze,
    slDatum,
    slPopis,
};

} // namespace

TSeznamZmenForm::TSeznamZmenForm(QWidget* aOwner, TSeznamJazyku& aJazyky, const QString& aJazyk)
    : QDialog(aOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ListView1(new QTreeWidget(this)), ButtonOk(new QPushButton(this)), FJazyky(aJazyky), FJazyk(aJazyk)
{
    setObjectName(u"SeznamZmenForm"_s);

    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumnCount(3);
    // Rows of a group stand at the left edge like the group's title, so that
    // the version column keeps its whole width; the title shows an arrow and
    // a tap on it opens or closes the group.
    ListView1->setRootIsDecorated(false);
    ListView1->setIndentation(0);
    // Off, so that only the itemClicked handler below opens or closes a group.
    ListView1->setExpandsOnDoubleClick(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->header()->setSectionsClickable(false);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    ListView1->setColumnWidth(slVerze, kVerzeWidth);
    ListView1->setColumnWidth(slDatum, kDatumWidth);
    ListView1->setColumnWidth(slPopis, kPopisWidth);
    ListView1->installEventFilter(this);
    // Only group titles have children, so a click on a description row toggles nothing.
    connect(ListView1, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem* aItem) {
        if (aItem->childCount() > 0) {
            aItem->setExpanded(!aItem->isExpanded());
        }
    });
    // Shared by the expand and collapse signals, so the arrow also follows a group opened from
    // code, such as the single group in showEvent.
    const auto arrow = [this](QTreeWidgetItem* aItem) {
        aItem->setIcon(slVerze, style()->standardIcon(aItem->isExpanded() ? QStyle::SP_TitleBarUnshadeButton
                                                                          : QStyle::SP_TitleBarShadeButton));
    };
    connect(ListView1, &QTreeWidget::itemExpanded, this, arrow);
    connect(ListView1, &QTreeWidget::itemCollapsed, this, arrow);

    ButtonOk->setObjectName(u"ButtonOk"_s);
    ButtonOk->setDefault(true);
    ButtonOk->setMinimumSize(88, 30);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    DialogFit::FitToScreen(*this, aOwner, QSize(697, 403), QSize(350, 380));
    SetTexts();
}

void TSeznamZmenForm::SetTexts()
{
    // Each label is looked up by message number in FJazyk; the literal is the text shown when the
    // dictionary has no entry for it.
    setWindowTitle(FJazyky.GetMsgNo(FJazyk, 1258, u"Seznam změn"_s));
    ListView1->setHeaderLabels({FJazyky.GetMsgNo(FJazyk, 1259, u"Verze"_s), FJazyky.GetMsgNo(FJazyk, 1260, u"Datum"_s),
                                FJazyky.GetMsgNo(FJazyk, 1059, u"Popis"_s)});
    ButtonOk->setText(FJazyky.GetMsgNo(FJazyk, 1010, u"OK"_s));
}

void TSeznamZmenForm::FillList(const TObjListOfSkupinaZmen& aSkupiny)
{
    // Clearing the list and resetting the width lets a second FillList measure only the new lines.
    ListView1->clear();
    FNejdelsiPopis = 0;
    const QFontMetrics metrics(ListView1->font());
    // The cell's margins beside the text.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListView1) + 8;
    for (const TSkupinaZmen& skupina : aSkupiny) {
        // A group with no records gets no title row.
        if (skupina.Zmeny.Count() == 0) {
            continue;
        }
        auto* group = new QTreeWidgetItem(ListView1, {skupina.Skupina});
        group->setFirstColumnSpanned(true);
        // Enabled but not selectable, so the single selection only ever lands on description rows.
        group->setFlags(Qt::ItemIsEnabled);
        QFont bold = group->font(slVerze);
        bold.setBold(true);
        group->setFont(slVerze, bold);
        for (const TRecOfZmeny& zmena : skupina.Zmeny) {
            // A row per line; the version and date stand on the first.
            const QStringList lines = FormValueText::SplitLines(zmena.P);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const bool first = i == 0;
                // The version shows as V.PodV (V 3 and PodV 12 give "3.12"). A V of 0, an invalid
                // date and every line after the first leave those cells empty.
                new QTreeWidgetItem(group, {first && zmena.V != 0 ? u"%1.%2"_s.arg(zmena.V).arg(zmena.PodV) : QString(),
                                            first && zmena.D.isValid() ? zmena.D.toString(u"dd.MM.yyyy"_s) : QString(),
                                            lines.at(i)});
                // Lines in collapsed groups are measured too, so the column does not widen when a
                // group is opened.
                FNejdelsiPopis = std::max(FNejdelsiPopis, metrics.horizontalAdvance(lines.at(i)) + margins);
            }
        }
        // The arrow lambda only runs on expand and collapse signals, so the closed arrow is set
        // here directly.
        group->setExpanded(false);
        group->setIcon(slVerze, style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    }
}

void TSeznamZmenForm::ListView1Resize()
{
    // While the dialog is hidden the list's width is not final; showEvent calls this again once
    // the window is visible.
    if (!isVisible()) {
        return;
    }
    // Never narrower than its longest line: on a small screen the list
    // scrolls sideways to the end of every description instead of cutting it.
    ListView1->setColumnWidth(slPopis, std::max(FNejdelsiPopis, ListView1->width() - ListView1->columnWidth(slVerze) -
                                                                    ListView1->columnWidth(slDatum) - kPopisReserve));
}

void TSeznamZmenForm::showEvent(QShowEvent* aEvent)
{
    QDialog::showEvent(aEvent);
    // Only a lone group opens by itself; with several groups, every group starts closed.
    if (ListView1->topLevelItemCount() == 1) {
        ListView1->topLevelItem(0)->setExpanded(true);
    }
    ListView1Resize();
}

bool TSeznamZmenForm::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // Only resizes of the list itself are handled, and the event is still passed on.
    if (aWatched == ListView1 && aEvent->type() == QEvent::Resize) {
        ListView1Resize();
    }
    return QDialog::eventFilter(aWatched, aEvent);
}

void TSeznamZmenForm::go(QWidget* aOwner, const TObjListOfSkupinaZmen& aSkupiny, TSeznamJazyku& aJazyky,
                         const QString& aJazyk)
{
    // The dialog lives on the stack; exec blocks until it closes, and the caller keeps the groups.
    TSeznamZmenForm form(aOwner, aJazyky, aJazyk);
    form.FillList(aSkupiny);
    form.exec();
}
