#pragma once

#include <QString>

class TTFChart;

// One data point of a chart: a label, a value and the colour it is drawn in.
class TChartItem
{
public:
    TChartItem(TTFChart* aChart, const QString& aPopis, double aHodnota, int aBarva)
        : Popis(aPopis), Hodnota(aHodnota), Barva(aBarva), FChart(aChart)
    {
    }

    // The chart that owns the item.
    TTFChart* Chart() const { return FChart; }

    QString Popis;
    double Hodnota;
    int Barva; // 0x00BBGGRR

private:
    TTFChart* FChart;
};
