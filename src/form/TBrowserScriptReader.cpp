/*
 * Fills a browser from its script. NactiSloupce builds the columns from parallel per-column lists
 * in an INI section: tab-separated fields, or one code character per column. NactiRadky replaces
 * all rows from CR/LF-separated lines of tab-separated cells. The columns must be read first,
 * because the row reader stores at most ColumnsCount cells per row.
 */
#include "form/TBrowserScriptReader.h"

#include "form/TBrowserTypes.h"
#include "form/TEnumNames.h"
#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The fields of a tab-separated list one after another; empty once used up.
class TFieldReader
{
public:
    explicit TFieldReader(QStringView aText) : FText(aText) {}

    QStringView Next()
    {
        // FPos past the end means the last field was taken. A text ending in a tab still yields
        // one empty field before it runs out, and an empty text yields one empty field.
        if (FPos > FText.size()) {
            return {};
        }
        qsizetype tab = FText.indexOf(u'\t', FPos);
        if (tab < 0) {
            tab = FText.size();
        }
        const QStringView field = FText.mid(FPos, tab - FPos);
        FPos = tab + 1;
        return field;
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

// One code character per column, the value trimmed first; a null character
// once used up (which reads as the first value of the enumeration).
class TCodeReader
{
public:
    explicit TCodeReader(QStringView aText) : FText(EnumNames::TrimControls(aText)) {}

    bool Exhausted() const { return FPos >= FText.size(); }
    QChar Next() { return Exhausted() ? QChar() : FText[FPos++]; }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

} // namespace

void TBrowserScriptReader::NactiSloupce(TTFBrowser& aBrowser, const TStrIniFile& INI, const QString& aSection)
{
    TTFBrowser& b = aBrowser;
    // In client mode the background colour columns are read and the widths kept as given.
    // Otherwise colours are not read, and a width of 0 or less becomes 60, with any width raised
    // to at least 20.
    const bool client = b.Form()->RezimPrace() == rpClient;
    auto read = [&](const QString& aKey) { return INI.ReadString(aSection, aKey, QString()); };
    const QString sysNames = read(u"SloupceSysName"_s);
    const QString texts = read(u"SloupceText"_s);
    const QString msgNos = read(u"SloupceText_MsgNo"_s);
    const QString widths = read(u"SloupceSirka"_s);
    const QString masks = read(u"MaskaZobrazeni"_s);
    const QString colours = client ? read(u"SloupceSysNameOfCol_BackgroundColor"_s) : QString();
    const QString zarovnani = read(u"SloupceZarovnani"_s);
    const QString datovyTyp = read(u"SloupceDatovyTyp"_s);
    const QString trideni = read(u"SloupceTrideni"_s);
    const QString visible = read(u"SloupceVisible"_s);
    const QString systemovy = read(u"SloupceSystemovy"_s);
    const QString keyName = read(u"KeyColumn"_s);
    b.FVychozi_SloupcePoradiTrideni = EnumNames::TrimControls(read(u"SloupcePoradiTrideni"_s)).toString();

    b.ClearColumns();
    b.FVychozi_SloupcePoradiZobrazeni.clear();
    TFieldReader fSysName(sysNames), fText(texts), fMsgNo(msgNos), fSirka(widths), fMaska(masks), fBarva(colours);
    TCodeReader cZarovnani(zarovnani), cTyp(datovyTyp), cTrideni(trideni), cVisible(visible), cSystemovy(systemovy);
    // The alignment codes decide how many columns there are.
    while (!cZarovnani.Exhausted()) {
        auto col = std::make_unique<TBrowserCol>(&b, b.ColumnsCount());
        col->SysName = fSysName.Next().toString();
        col->Nazev = fText.Next().toString();
        col->Nazev_MsgNo = ValueText::StrToIntDef(fMsgNo.Next(), 0);
        col->Sirka = ValueText::StrToIntDef(fSirka.Next(), 0);
        col->MaskaZobrazeni = fMaska.Next().toString();
        col->FSysNameOfCol_BackgroundColor = fBarva.Next().toString();
        col->Zarovnani = BrowserCodes::Value<TZarovnani>(BrowserCodes::kZarovnani, cZarovnani.Next());
        col->DatovyTyp = BrowserCodes::Value<TBrowColDataType>(BrowserCodes::kDatovyTyp, cTyp.Next());
        col->FTrideni = BrowserCodes::Value<TTypTrideni>(BrowserCodes::kTrideni, cTrideni.Next());
        const bool noHeader = EnumNames::TrimControls(col->Nazev).isEmpty();
        // Without visibility codes a column shows only when its header is not blank and its width
        // is positive. Without system codes a blank header makes a system column, and SetSystemovy
        // also hides it.
        col->FVisible = cVisible.Exhausted() ? (!noHeader && col->Sirka > 0) : cVisible.Next() == u'1';
        col->SetSystemovy(cSystemovy.Exhausted() ? noHeader : cSystemovy.Next() == u'1');
        if (!client) {
            if (col->Sirka < 1) {
                col->Sirka = 60;
            }
            col->Sirka = std::max(col->Sirka, 20);
        }
        // The defaults are saved after the width adjustment, so restoring them gives the adjusted
        // width.
        col->UlozVychozi();
        // The default display order is the visible columns' system names, tab-separated, in column
        // order.
        if (col->FVisible) {
            if (!b.FVychozi_SloupcePoradiZobrazeni.isEmpty()) {
                b.FVychozi_SloupcePoradiZobrazeni += u'\t';
            }
            b.FVychozi_SloupcePoradiZobrazeni += col->SysName;
        }
        b.FColumns.push_back(std::move(col));
    }
    // An empty KeyColumn takes column 0; otherwise the key is the column with that system name.
    if (keyName.isEmpty()) {
        b.FKeyColumn = b.GetColumn(0);
    } else {
        b.FKeyColumn = b.GetColumnBySysName(keyName);
    }
}

void TBrowserScriptReader::NactiRadky(TTFBrowser& aBrowser, QStringView aText)
{
    aBrowser.ClearItems();
    const int columns = aBrowser.ColumnsCount();
    // At least one slot keeps data() valid when there are no columns. Then n stays 0 and each line
    // makes a row with no cells.
    std::vector<QStringView> cells(std::size_t(std::max(columns, 1)));
    const char16_t* text = aText.utf16();
    const qsizetype size = aText.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text[end] != u'\r' && text[end] != u'\n') {
            ++end;
        }
        const QStringView line = aText.mid(pos, end - pos);
        int n = 0;
        qsizetype field = 0;
        // A line with more fields than there are columns keeps only the first ColumnsCount of
        // them.
        while (n < columns) {
            const qsizetype tab = line.indexOf(u'\t', field);
            if (tab < 0) {
                cells[std::size_t(n++)] = line.mid(field);
                break;
            }
            cells[std::size_t(n++)] = line.mid(field, tab - field);
            field = tab + 1;
        }
        // Cells after the last filled one read as empty without being stored.
        while (n > 0 && cells[std::size_t(n - 1)].isEmpty()) {
            --n;
        }
        aBrowser.FItems.push_back(std::make_unique<TBrowserItem>(&aBrowser));
        aBrowser.FItems.back()->AssignCells(cells.data(), n);
        // A CR LF pair counts as one break and any other CR or LF as one. So the empty line in
        // "a\n\nb" makes an empty row, while a break at the very end adds no row.
        pos = end + ((end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n') ? 2 : 1);
    }
}
