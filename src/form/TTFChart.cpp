/*
 * Builds a chart form object, owns its items and carries them through the form script.
 * GenerujScript writes the chart's properties and, on the server only, all items packed by
 * GenerujItems into one Items text. NactiScript reads the properties in every mode, but only in
 * client mode does it unpack Items through NactiItems, so the designer and the server keep the
 * items they already hold. The chart owns each item through a unique pointer; pointers handed out
 * by AddItem and ReadItems stay valid until ClearItems or NactiItems empties the list.
 */
#include "form/TTFChart.h"

#include "form/FormValueText.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

using namespace Qt::StringLiterals;

TTFChart::TTFChart(TTermForm* F, int aID, const QString& aSysName) : TTFVisualObj(F, aID, toChart, aSysName, false)
{
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(100);
    SetHeight(100);
}

TChartItem* TTFChart::AddItem(const QString& aPopis, double aHodnota, int aBarva)
{
    // emplace_back returns the new unique pointer, so the raw pointer given back belongs to the
    // chart and is not to be deleted by the caller.
    return FItems.emplace_back(std::make_unique<TChartItem>(this, aPopis, aHodnota, aBarva)).get();
}

TChartItem* TTFChart::ReadItems(int Index) const
{
    // The range test runs first, so a negative index never reaches the cast to an unsigned size.
    return (Index >= 0 && Index < ItemsCount()) ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

QString TTFChart::GenerujItems() const
{
    QString text;
    for (const auto& item : FItems) {
        QString popis = item->Popis;
        // Pairs go first so that a CR LF becomes one blank and not two, e.g. "a\r\nb" gives "a b".
        popis.replace(u"\r\n"_s, u" "_s);
        // A lone line feed would split the item in two on the terminal, which
        // breaks lines at CR, LF and CR LF alike.
        for (QChar& c : popis) {
            if (c == u'\r' || c == u'\n' || c == u'\t') {
                c = u' ';
            }
        }
        // Each item ends in CR, so the last item also ends in CR; an item labelled Sales with
        // colour 255 gives "Sales", tab, the value's text, tab, "255", CR.
        text +=
            popis + u'\t' + FormValueText::FloatToText(item->Hodnota) + u'\t' + QString::number(item->Barva) + u'\r';
    }
    return text;
}

TReadResult TTFChart::NactiItems(QStringView aText)
{
    // The list is emptied even for an empty text, which therefore leaves the chart with no items.
    ClearItems();
    const QStringList lines = FormValueText::SplitLines(aText);
    // Empty lines are skipped but still counted, so n + 1 in an error is the line's position in
    // the whole text.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].isEmpty()) {
            continue;
        }
        // With a tab appended the label always ends at a tab; a value field
        // exists when a second tab follows, a colour field when a third does.
        const QString line = lines[n] + u'\t';
        const qsizetype tab1 = line.indexOf(u'\t');
        const qsizetype tab2 = line.indexOf(u'\t', tab1 + 1);
        double hodnota = 0;
        int barva = 0;
        // Example: "Pie\t7" becomes "Pie\t7\t", tab1 is 3 and tab2 is 5, so the value is "7";
        // there is no third tab, so the colour stays 0. A bare "A" finds no second tab and gets
        // value 0 and colour 0.
        if (tab2 >= 0) {
            const QStringView field = QStringView(line).mid(tab1 + 1, tab2 - tab1 - 1);
            if (!ValueText::TryStrToFloat(field, hodnota)) {
                return TReadResult::Chyba(
                    u"chart item on line %1: the value \"%2\" is not a number"_s.arg(n + 1).arg(field.toString()));
            }
            const qsizetype tab3 = line.indexOf(u'\t', tab2 + 1);
            if (tab3 >= 0) {
                // Unlike the value, a colour that is not a number falls back to 0 without an
                // error.
                barva = ValueText::StrToIntDef(QStringView(line).mid(tab2 + 1, tab3 - tab2 - 1), 0);
            }
        }
        // The label is everything before the first tab; anything after the third tab is ignored.
        AddItem(line.left(tab1), hodnota, barva);
    }
    return {};
}

void TTFChart::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypGrafuNames.Write(INI, s, u"TypGrafu"_s, TypGrafu);
    INI.WriteBool(s, u"Legenda"_s, Legenda);
    INI.WriteBool(s, u"PopiskyHodnot"_s, PopiskyHodnot);
    INI.WriteFloat(s, u"MaxAxisValue"_s, MaxAxisValue);
    TextX->GenerujScript(INI, s);
    if (Form()->IsServer()) {
        INI.WriteString(s, u"Items"_s, GenerujItems());
    }
}

TReadResult TTFChart::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    TypGrafu = TypGrafuNames.Read(INI, s, u"TypGrafu"_s, TypGrafu);
    Legenda = INI.ReadBool(s, u"Legenda"_s, Legenda);
    PopiskyHodnot = INI.ReadBool(s, u"PopiskyHodnot"_s, PopiskyHodnot);
    MaxAxisValue = INI.ReadFloat(s, u"MaxAxisValue"_s, MaxAxisValue);
    TextX->NactiScript(INI, s);
    // Outside client mode the items are not read at all, and the base result is returned as it is.
    if (Form()->RezimPrace() != rpClient) {
        return result;
    }
    const TReadResult items = NactiItems(INI.ReadString(s, u"Items"_s, QString()));
    // The items are read even when the base reading failed, but the base failure is what gets
    // reported.
    return result ? items : result;
}
