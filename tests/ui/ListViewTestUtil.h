#pragma once

#include "common/QtPrinters.h"

#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "ui/TMyListView.h"

#include <QHeaderView>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// A terminal form with one browser, shaped the way a server sends it: the
// row-number column first, then the shown columns; the first column after
// the row numbers is the key.
namespace ListViewTest {

using namespace Qt::StringLiterals;

constexpr int kBrowserID = 7;

struct TColumnDef
{
    QString SysName;
    QString Nazev;
    int Sirka = 80;
    TBrowColDataType DatovyTyp = dtText;
    TZarovnani Zarovnani = zrLeft;
    TTypTrideni Trideni = ttNic;
    bool Visible = true;
};

// Row numbers "1".."N", key "K<row>", the other cells "<sysname><row>".
inline QString DefaultCell(const TBrowserCol& aCol, int aRow)
{
    if (aCol.SysName == TTFBrowser::kSysColCisRows) {
        return QString::number(aRow + 1);
    }
    return aCol.SysName + QString::number(aRow);
}

struct TBrowserForm
{
    std::unique_ptr<TTermForm> Form = TTermForm::CreateCli();
    TTFBrowser* Browser = new TTFBrowser(Form.get(), kBrowserID, u"brwZakazky"_s); // owned by the form

    TBrowserForm(const std::vector<TColumnDef>& aColumns, int aRows,
                 const std::function<QString(const TBrowserCol&, int)>& aCell = DefaultCell)
    {
        for (const TColumnDef& def : aColumns) {
            TBrowserCol* col = Browser->AddColumn(def.SysName, def.Nazev, def.Sirka, def.DatovyTyp, def.Zarovnani);
            col->SetTrideni(def.Trideni);
            col->SetVisible(def.Visible);
            if (!def.Visible && def.Nazev.trimmed().isEmpty()) {
                col->SetSystemovy(true);
            }
        }
        for (int c = 0; c < Browser->ColumnsCount(); ++c) {
            if (Browser->GetColumn(c)->SysName != TTFBrowser::kSysColCisRows) {
                Browser->SetKeyColumn(Browser->GetColumn(c));
                break;
            }
        }
        for (int r = 0; r < aRows; ++r) {
            TBrowserItem* row = Browser->AddItem();
            for (int c = 0; c < Browser->ColumnsCount(); ++c) {
                row->WriteData(c, aCell(*Browser->GetColumn(c), r));
            }
        }
    }
};

// The usual columns: row numbers, key, product, quantity.
inline std::vector<TColumnDef> OrderColumns()
{
    return {
        {TTFBrowser::kSysColCisRows, u"#"_s, 30, dtNumber, zrRight, ttZakazano},
        {u"KOD"_s, u"Kód"_s, 80, dtText, zrLeft, ttASC},
        {u"VYROBEK"_s, u"Výrobek"_s, 120},
        {u"MNOZSTVI"_s, u"Množství"_s, 60, dtNumber, zrRight, ttDES},
    };
}

// The centre of list column aColumn's header, in the header viewport.
inline QPoint HeaderPoint(const TMyListView& aView, int aColumn)
{
    const QHeaderView* header = aView.horizontalHeader();
    return QPoint(header->sectionViewportPosition(aColumn) + header->sectionSize(aColumn) / 2, header->height() / 2);
}

// Drags the header of list column aFrom by hand and drops it over the far
// half of aTo (the header takes the place of aTo there).
inline void DragHeader(TMyListView& aView, int aFrom, int aTo)
{
    const QHeaderView* header = aView.horizontalHeader();
    QWidget* area = header->viewport();
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, HeaderPoint(aView, aFrom));
    const int step = aTo > aFrom ? 1 : -1;
    for (int c = aFrom + step; c != aTo; c += step) {
        QTest::mouseMove(area, HeaderPoint(aView, c));
    }
    const int left = header->sectionViewportPosition(aTo);
    const QPoint drop(step > 0 ? left + header->sectionSize(aTo) - 3 : left + 3, header->height() / 2);
    QTest::mouseMove(area, drop);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, drop);
}

} // namespace ListViewTest
