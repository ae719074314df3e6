#pragma once

#include "form/TTFChart.h"

#include <QChartView>

class QAbstractAxis;
class QBarCategoryAxis;
class QValueAxis;
class TTxtParam;

// The chart of a form: one pie series or one vertical or horizontal bar
// series built from the chart object's items (label, value, colour), with
// optional value labels at the points and an optional legend. Flat (no 3-D).
//
// Pie: the first slice starts at the top (12 o'clock) and the slices follow
// one another counter-clockwise, as a pie turned by 90 degrees from the
// 3 o'clock start is drawn in the mathematical sense of angles.
//
// Bars: every point is one bar in its own colour, labelled on the category
// axis and listed in the legend. The value axis (left for vertical bars,
// bottom for horizontal ones) runs from zero, or the lowest negative value,
// to a fixed maximum when one is given, else to a maximum that follows the
// data. Axis labels are always drawn whole; the value axis has only as many
// ticks as labels fit along it, so that a terminal's small chart stays
// readable. A bar's value label is drawn inside the bar's end and only where
// it fits there whole: vertical bars too narrow for their labels turn them
// to run along the bar, and a label that fits neither way is left out
// rather than spilling over its neighbours or the axis.
class TFormChart final : public QChartView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormChart)

public:
    TFormChart(QWidget* aParent, const TTFChart& aObject);

    TTypGrafu Kind() const { return FKind; }
    QAbstractSeries* Series() const { return FSeries; }
    // The value axis and the category axis of a bar chart; null for a pie.
    QValueAxis* ValueAxis() const { return FValueAxis; }
    QBarCategoryAxis* CategoryAxis() const { return FCategoryAxis; }
    // The left and bottom axes as the form names them; null for a pie.
    QAbstractAxis* LeftAxis() const;
    QAbstractAxis* BottomAxis() const;

    void SetColor(const QColor& aColor);
    // Replaces the points by aSource's items, keeping the kind of series.
    void SetItems(const TTFChart& aSource);
    // A fixed maximum of the value axis when aMaximum > 0, else automatic.
    void SetAxisMaximum(double aMaximum);
    bool AxisMaximumFixed() const { return FFixedMaximum > 0; }
    void SetPointLabelsVisible(bool aVisible);
    void SetLegendVisible(bool aVisible);

    // Face, style and colour of TextX on the legend, the point labels and the
    // axis labels; sizes stay.
    void ApplyTextParam(const TTxtParam& TextX);
    // Point sizes: the legend's and the axis labels' (at every placement) and
    // the point labels' (once, at creation).
    void SetLegendAndAxisPointSize(int aPoints);
    void SetPointLabelPointSize(int aPoints);

    // The points of the chart as shown: label and value of each, in order.
    QList<QPair<QString, double>> Points() const;
    // Bars: whether point aIndex shows its value label (labels on), and the
    // angle all of them are drawn at (0 or -90 degrees).
    bool PointLabelShown(int aIndex) const;
    qreal PointLabelAngle() const;

private:
    void BuildSeries();
    void FillPoints(const TTFChart& aSource);
    void UpdateValueRange();
    // Value-axis ticks only as dense as their labels can be read.
    void FitValueAxisTicks();
    void SetPointLabelFont(const QFont& aFont);
    // The point labels take FPointLabelFont and FTextColor.
    void UpdatePointLabels();
    // Bars: the labels' angle and which of them fit inside their bars.
    void FitPointLabels();
    // The bar of point aIndex in the chart's scene.
    QRectF BarRect(int aIndex) const;

    TTypGrafu FKind;
    QAbstractSeries* FSeries = nullptr;
    QValueAxis* FValueAxis = nullptr;
    QBarCategoryAxis* FCategoryAxis = nullptr;
    double FFixedMaximum = 0;
    QList<QPair<QString, double>> FPoints;
    QFont FPointLabelFont;
    QColor FTextColor{Qt::black};
    bool FPointLabelsVisible = true;
    // Bars whose value label fits (one per point).
    QList<bool> FLabelFits;
};
