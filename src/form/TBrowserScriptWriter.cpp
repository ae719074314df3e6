/*
 * Writes a browser's column keys and rows into a script section, either for the designer or for a
 * terminal. TColumnLists collects one entry per column into parallel lists and code strings, then
 * writes them as keys. The terminal form first resolves the colour columns, then adds its own
 * row-number and selection columns, then the columns SloupceProTerminal picks, with scaled widths.
 * The rows are written last. The rows are built from the same column vector as the lists, so each
 * row field lines up with a column entry; PriradBarevneSloupce must run before SloupceProTerminal,
 * whose colour-source set reads the names it assigns.
 */
#include "form/TBrowserScriptWriter.h"

#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QChar Flag(bool aValue)
{
    return aValue ? u'1' : u'0';
}

// Comma-joined, in the order SortColumns returns them, not the order of the column lists.
QString SortNames(const TTFBrowser& aBrowser)
{
    QStringList names;
    for (const TBrowserCol* col : aBrowser.SortColumns()) {
        names << TBrowserScriptWriter::ListField(col->SysName);
    }
    return names.join(u',');
}

QString KeyName(const TTFBrowser& aBrowser)
{
    return aBrowser.KeyColumn() ? aBrowser.KeyColumn()->SysName : u"???"_s;
}

// The column lists of one section, filled column by column and written in
// the order of the keys; the designer's and the server's keys differ.
struct TColumnLists
{
    // Index i of every list, and character i of every code string, belong to the same column;
    // anything appended here must be appended for every column.
    QStringList Names, Texts, MsgNos, Widths, Masks, Colours;
    QString Zarovnani, Typ, Trideni, Visible, Systemovy;

    // Width and visibility come in as arguments so the terminal can send 0 and hidden for colour
    // columns while the designer passes the stored values.
    void Add(const TBrowserCol& aColumn, int aSirka, bool aVisible)
    {
        Names << TBrowserScriptWriter::ListField(aColumn.SysName);
        Texts << TBrowserScriptWriter::ListField(aColumn.Nazev);
        MsgNos << QString::number(aColumn.Nazev_MsgNo);
        Widths << QString::number(aSirka);
        Masks << TBrowserScriptWriter::ListField(aColumn.MaskaZobrazeni);
        Colours << TBrowserScriptWriter::ListField(aColumn.SysNameOfCol_BackgroundColor());
        // Code gives the first code letter for a value outside its code string.
        Zarovnani += BrowserCodes::Code(BrowserCodes::kZarovnani, aColumn.Zarovnani);
        Typ += BrowserCodes::Code(BrowserCodes::kDatovyTyp, aColumn.DatovyTyp);
        Trideni += BrowserCodes::Code(BrowserCodes::kTrideni, aColumn.Trideni());
        Visible += Flag(aVisible);
        Systemovy += Flag(aColumn.Systemovy());
    }

    // MsgNos and Masks go out only for the designer and Colours only for the terminal; the other
    // lists are filled but never written.
    void Write(TStrIniFile& INI, const QString& aSection, const TTFBrowser& aBrowser, bool aDesigner) const
    {
        INI.WriteString(aSection, u"KeyColumn"_s, KeyName(aBrowser));
        INI.WriteString(aSection, u"SloupceSysName"_s, Names.join(u'\t'));
        INI.WriteString(aSection, u"SloupceText"_s, Texts.join(u'\t'));
        if (aDesigner) {
            INI.WriteString(aSection, u"SloupceText_MsgNo"_s, MsgNos.join(u'\t'));
        }
        INI.WriteString(aSection, u"SloupceSirka"_s, Widths.join(u'\t'));
        INI.WriteString(aSection, u"SloupceZarovnani"_s, Zarovnani);
        INI.WriteString(aSection, u"SloupceDatovyTyp"_s, Typ);
        INI.WriteString(aSection, u"SloupceTrideni"_s, Trideni);
        INI.WriteString(aSection, u"SloupcePoradiTrideni"_s, SortNames(aBrowser));
        INI.WriteString(aSection, u"SloupceVisible"_s, Visible);
        INI.WriteString(aSection, u"SloupceSystemovy"_s, Systemovy);
        if (aDesigner) {
            INI.WriteString(aSection, u"MaskaZobrazeni"_s, Masks.join(u'\t'));
        } else {
            INI.WriteString(aSection, u"SloupceSysNameOfCol_BackgroundColor"_s, Colours.join(u'\t'));
        }
    }
};

} // namespace

QString TBrowserScriptWriter::ListField(const QString& aText)
{
    // Example: "a\tb\r\nc" becomes "ab  c": the tab is dropped and CR and LF each turn into a
    // space.
    if (!aText.contains(u'\t') && !aText.contains(u'\r') && !aText.contains(u'\n')) {
        return aText;
    }
    QString text = aText;
    text.remove(u'\t');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

void TBrowserScriptWriter::GenerujDesigner(const TTFBrowser& aBrowser, TStrIniFile& INI, const QString& aSection)
{
    TColumnLists l;
    // Every column in index order, with its stored width and visibility.
    for (int i = 0; i < aBrowser.ColumnsCount(); ++i) {
        const TBrowserCol& col = *aBrowser.GetColumn(i);
        l.Add(col, col.Sirka, col.Visible());
    }
    l.Write(INI, aSection, aBrowser, true);
}

bool TBrowserScriptWriter::JeBarevnySloupec(const TBrowserCol* aColumn)
{
    const QString& name = aColumn->SysName;
    // The data type must be dtColor as well; a text column named "X_RB" does not count. Name
    // matches ignore letter case.
    return aColumn->DatovyTyp == dtColor &&
           (name.endsWith(u"_RB"_s, Qt::CaseInsensitive) || name.endsWith(u"_RB_COLOR"_s, Qt::CaseInsensitive) ||
            name.contains(u"_CB_"_s, Qt::CaseInsensitive));
}

void TBrowserScriptWriter::PriradBarevneSloupce(TTFBrowser& aBrowser)
{
    // When several "_RB" columns exist, each overwrites the browser's row colour name, so the last
    // one in index order wins.
    for (int i = 0; i < aBrowser.ColumnsCount(); ++i) {
        const TBrowserCol* col = aBrowser.GetColumn(i);
        if (!JeBarevnySloupec(col)) {
            continue;
        }
        const QString& name = col->SysName;
        if (name.endsWith(u"_RB"_s, Qt::CaseInsensitive) || name.endsWith(u"_RB_COLOR"_s, Qt::CaseInsensitive)) {
            aBrowser.SetSysNameOfCol_BackgroundColor(name);
            continue;
        }
        // "<anything>_CB_<column>_COLOR" colours the cells of <column>.
        QString target = name.mid(name.indexOf(u"_CB_"_s, 0, Qt::CaseInsensitive) + 4);
        // Example: "X_CB_PRICE_COLOR" has "_CB_" at 1, mid(5) gives "PRICE_COLOR", and chopping
        // "_COLOR" leaves "PRICE".
        if (target.endsWith(u"_COLOR"_s, Qt::CaseInsensitive)) {
            target.chop(6);
        }
        // A target that names no column is ignored.
        if (TBrowserCol* cells = aBrowser.GetColumnBySysName(target)) {
            cells->SetSysNameOfCol_BackgroundColor(name);
        }
    }
}

std::vector<TBrowserCol*> TBrowserScriptWriter::SloupceProTerminal(const TTFBrowser& aBrowser)
{
    // Colour columns named by the browser or by a column travel as well: the
    // terminal reads the colours from the rows.
    QSet<QString> colourSources;
    if (!aBrowser.SysNameOfCol_BackgroundColor().isEmpty()) {
        colourSources.insert(BrowserCodes::AsciiUpper(aBrowser.SysNameOfCol_BackgroundColor()));
    }
    for (int i = 0; i < aBrowser.ColumnsCount(); ++i) {
        const QString& name = aBrowser.GetColumn(i)->SysNameOfCol_BackgroundColor();
        if (!name.isEmpty()) {
            colourSources.insert(BrowserCodes::AsciiUpper(name));
        }
    }
    std::vector<TBrowserCol*> columns;
    for (int i = 0; i < aBrowser.ColumnsCount(); ++i) {
        TBrowserCol* col = aBrowser.GetColumn(i);
        // Names are compared in ASCII upper case, so "price_color" matches a source "PRICE_COLOR".
        if (col->Visible() || col->IsKey() || JeBarevnySloupec(col) ||
            (!colourSources.isEmpty() && colourSources.contains(BrowserCodes::AsciiUpper(col->SysName)))) {
            columns.push_back(col);
        }
    }
    // Stable, so columns with equal Poradi keep their index order.
    std::stable_sort(columns.begin(), columns.end(),
                     [](const TBrowserCol* a, const TBrowserCol* b) { return a->Poradi() < b->Poradi(); });
    return columns;
}

void TBrowserScriptWriter::GenerujProTerminal(TTFBrowser& aBrowser, TStrIniFile& INI, const QString& aSection)
{
    // Colour names are assigned before anything is written, so the browser key below and the
    // column colour lists already hold them.
    PriradBarevneSloupce(aBrowser);
    if (!aBrowser.FocusedItem() && aBrowser.ItemsCount() > 0) {
        aBrowser.SetFocusedItemIndex(0);
    }
    INI.WriteString(aSection, u"ItemID"_s, aBrowser.ItemID());
    INI.WriteString(aSection, u"SysNameOfCol_BackgroundColor"_s, aBrowser.SysNameOfCol_BackgroundColor());

    // Every width, including the added system columns, is multiplied by the form's scale and then
    // truncated by TruncScaled.
    const double scale = aBrowser.Form()->GetMeritkoZobrazeniMinXY();
    TColumnLists l;
    // System columns bypass Add: sorting 'X' (the fourth code, ttZakazano), always visible, never
    // marked system, no colour. MsgNos and Masks get no entry, which is harmless because neither
    // is written for a terminal.
    auto systemColumn = [&](const QString& aName, const QString& aText, int aSirka, QChar aZarovnani, QChar aTyp) {
        l.Names << aName;
        l.Texts << aText;
        l.Widths << QString::number(TTermForm::TruncScaled(aSirka * scale));
        l.Colours << QString();
        l.Zarovnani += aZarovnani;
        l.Typ += aTyp;
        l.Trideni += u'X';
        l.Visible += u'1';
        l.Systemovy += u'0';
    };
    // Row numbers come first, then the selection mark, the same order RadkyProTerminal writes
    // their fields.
    if (aBrowser.CislovaniRadku != crZadne) {
        systemColumn(TTFBrowser::kSysColCisRows, u"#"_s, aBrowser.CislovaniRadku_Sirka(), u'R', u'N');
    }
    if (aBrowser.VyberovyMod) {
        systemColumn(TTFBrowser::kSysColSelecRows, u"x"_s, aBrowser.VyberovyMod_Sirka(), u'C', u'B');
    }
    const std::vector<TBrowserCol*> columns = SloupceProTerminal(aBrowser);
    for (const TBrowserCol* col : columns) {
        // Colour columns and hidden key columns travel with width 0 and visibility '0', so each
        // row still carries their cells.
        const bool shown = col->Visible() && !JeBarevnySloupec(col);
        l.Add(*col, shown ? TTermForm::TruncScaled(col->Sirka * scale) : 0, shown);
    }
    l.Write(INI, aSection, aBrowser, false);
    INI.WriteString(aSection, u"Items"_s, RadkyProTerminal(aBrowser, columns));
}

QString TBrowserScriptWriter::RadkyProTerminal(const TTFBrowser& aBrowser, const std::vector<TBrowserCol*>& aColumns)
{
    const int count = aBrowser.ItemsCount();
    int first = 0;
    int last = count;
    if (aBrowser.PageSize > 0) {
        // Example: 45 rows, PageSize 20, Stranka 3: first = min(45, 40) = 40, last = min(45, 60) =
        // 45. A page past the end gives first = last = 45 and no rows; qint64 keeps the product
        // from overflowing int.
        first = int(std::min<qint64>(count, qint64(aBrowser.Stranka() - 1) * aBrowser.PageSize));
        last = int(std::min<qint64>(count, qint64(first) + aBrowser.PageSize));
    }
    QString out;
    // The first row is formatted once only to estimate the size to reserve.
    if (first < last) {
        // The first row's size times the rows, with room to spare.
        QString sample;
        for (const TBrowserCol* col : aColumns) {
            AppendCell(aBrowser, sample, col, aBrowser.ReadItems(first)->Cell(col->Index()));
        }
        out.reserve(qsizetype(last - first) * (sample.size() + qsizetype(aColumns.size()) + 16));
    }
    // Numbers count over all rows, not the page: with 45 rows, row index 40 shows 41 for 1..N and
    // 5 for N..1.
    const TCislovaniRadku numbering = aBrowser.CislovaniRadku;
    for (int r = first; r < last; ++r) {
        const TBrowserItem& item = *aBrowser.ReadItems(r);
        bool separator = false;
        // Puts a tab before every field but the first of a row.
        auto next = [&] {
            if (separator) {
                out += u'\t';
            }
            separator = true;
        };
        if (numbering != crZadne) {
            next();
            out += QString::number(numbering == cr1N ? r + 1 : count - r);
        }
        if (aBrowser.VyberovyMod) {
            next();
            // An unselected row still gets the field, left empty.
            if (item.Selected()) {
                out += u'X';
            }
        }
        for (const TBrowserCol* col : aColumns) {
            next();
            AppendCell(aBrowser, out, col, item.Cell(col->Index()));
        }
        // Every row, the last included, ends with CR.
        out += u'\r';
    }
    return out;
}

void TBrowserScriptWriter::AppendCell(const TTFBrowser& aBrowser, QString& aOut, const TBrowserCol* aColumn,
                                      QStringView aCell)
{
    if (aCell.isEmpty()) {
        return;
    }
    double value = 0;
    // Key cells are never reformatted, so the key travels as read; a number column cell that does
    // not parse falls through and is copied as text.
    if (aColumn->DatovyTyp == dtNumber && !aColumn->IsKey() && ValueText::TryStrToFloat(aCell, value)) {
        QString mask = aColumn->MaskaZobrazeni;
        if (mask.isEmpty()) {
            // Example: PocetDesMist 2 gives "#,##0.00"; a negative count shows up to six decimals
            // only where they are nonzero, and more than 18 fixed decimals are cut to 18.
            mask = aColumn->PocetDesMist < 0 ? u"#,##0.######"_s
                                             : u"#,##0."_s + QString(std::min(aColumn->PocetDesMist, 18), u'0');
        }
        aOut += aBrowser.FFormatSettings.FormatFloat(mask, value);
        return;
    }
    // A cell that is not a number stays as it is; a line feed in it would
    // end the row on the terminal.
    if (!aCell.contains(u'\n')) {
        aOut += aCell;
        return;
    }
    // Each line feed becomes a space; every other character is copied unchanged.
    for (const QChar c : aCell) {
        aOut += c == u'\n' ? QChar(u' ') : c;
    }
}
