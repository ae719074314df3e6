#pragma once

#include "form/TChartItem.h"
#include "form/TTFVisualObj.h"

#include <memory>
#include <vector>

enum TTypGrafu
{
    tgPie = 0,
    tgVerticalBar = 1,
    tgHorizontalBar = 2,
};
inline constexpr TEnumNames<TTypGrafu, 3> TypGrafuNames{{u"Pie", u"VerticalBar", u"HorizontalBar"}};

// A pie or bar chart of labelled values.
//
// The items travel from the server to the terminal as one text value, Items:
// a line per item with the label, the value and the colour separated by tabs.
// The server writes it and only the terminal reads it; a value that is not a
// number is an error that ends the reading of the script.
class TTFChart : public TTFVisualObj
{
public:
    TTFChart(TTermForm* F, int aID, const QString& aSysName);

    TTypGrafu TypGrafu = tgPie;
    bool Legenda = false;      // show the legend
    bool PopiskyHodnot = true; // value labels at the points
    double MaxAxisValue = 0;   // fixed maximum of a bar chart's axis; 0 or less = automatic

    TChartItem* AddItem(const QString& aPopis, double aHodnota, int aBarva);
    void ClearItems() { FItems.clear(); }
    int ItemsCount() const { return static_cast<int>(FItems.size()); }
    // The item at a position; null outside 0 ... ItemsCount() - 1.
    TChartItem* ReadItems(int Index) const;
    TChartItem* Items(int Index) const { return ReadItems(Index); }

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;

    // The Items text: label (line breaks and tabs made blanks), tab, value,
    // tab, colour, CR for each item.
    QString GenerujItems() const;
    // Replaces the items by those of an Items text; stops at the first value
    // that is not a number, keeping the items before it.
    TReadResult NactiItems(QStringView aText);

private:
    std::vector<std::unique_ptr<TChartItem>> FItems;
};
