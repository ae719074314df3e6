#include "ui/TFormChart.h"

#include "form/TChartItem.h"
#include "ui/BarvaColor.h"
#include "ui/FormFont.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Qt's pie angles start at 12 o'clock and grow clockwise; a negative span
// lays the slices out counter-clockwise from the start.
constexpr qreal kPieStartAngle = 0;
constexpr qreal kPieEndAngle = -360;

double FiniteOr0(double aValue)
{
    return std::isfinite(aValue) ? aValue : 0.0;
}

// A category axis takes every label once and no empty label: repeated and
// empty labels are told apart by zero-width spaces, which do not show.
QStringList UniqueCategories(const QList<QPair<QString, double>>& aPoints)
{
    QStringList result;
    result.reserve(aPoints.size());
    for (const auto& point : aPoints) {
        QString label = point.first;
        while (label.isEmpty() || result.contains(label)) {
            label += QChar(0x200B);
        }
        result.append(label);
    }
    return result;
}

} // namespace

TFormChart::TFormChart(QWidget* aParent, const TTFChart& aObject)
    : QChartView(new QChart(), aParent), FKind(aObject.TypGrafu)
{
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(2, 2, 2, 2));
    // The chart's own frame of 9 pixels a side would take a fifth of a
    // terminal's small chart.
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->legend()->setAlignment(Qt::AlignRight);
    FPointLabelFont = c->legend()->font();
    BuildSeries();
    FillPoints(aObject);
}

void TFormChart::BuildSeries()
{
    QChart* c = chart();
    if (FKind == tgVerticalBar || FKind == tgHorizontalBar) {
        const bool vertical = FKind == tgVerticalBar;
        QAbstractBarSeries* bars = vertical ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries(c))
                                            : static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries(c));
        bars->setLabelsFormat(QStringLiteral("@value"));
        bars->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
        c->addSeries(bars);
        FCategoryAxis = new QBarCategoryAxis(c);
        FValueAxis = new QValueAxis(c);
        // Counts and amounts; "%.10g" writes 250 as 250 where Qt's default writes 250.0.
        FValueAxis->setLabelFormat(QStringLiteral("%.10g"));
        // Qt leaves five pixels above and below every label and cuts it to
        // "..." when that does not fit, which on a terminal's small chart hides
        // every category: the labels are drawn whole, and the value axis
        // keeps its ticks apart (FitValueAxisTicks).
        FCategoryAxis->setTruncateLabels(false);
        FValueAxis->setTruncateLabels(false);
        c->addAxis(FCategoryAxis, vertical ? Qt::AlignBottom : Qt::AlignLeft);
        c->addAxis(FValueAxis, vertical ? Qt::AlignLeft : Qt::AlignBottom);
        bars->attachAxis(FCategoryAxis);
        bars->attachAxis(FValueAxis);
        FSeries = bars;
        connect(c, &QChart::plotAreaChanged, this, &TFormChart::FitValueAxisTicks);
        connect(c, &QChart::plotAreaChanged, this, &TFormChart::FitPointLabels);
        return;
    }
    FKind = tgPie;
    auto* pie = new QPieSeries(c);
    pie->setPieStartAngle(kPieStartAngle);
    pie->setPieEndAngle(kPieEndAngle);
    c->addSeries(pie);
    FSeries = pie;
}

QAbstractAxis* TFormChart::LeftAxis() const
{
    if (FKind == tgPie) {
        return nullptr;
    }
    return FKind == tgVerticalBar ? static_cast<QAbstractAxis*>(FValueAxis) : FCategoryAxis;
}

QAbstractAxis* TFormChart::BottomAxis() const
{
    if (FKind == tgPie) {
        return nullptr;
    }
    return FKind == tgVerticalBar ? static_cast<QAbstractAxis*>(FCategoryAxis) : FValueAxis;
}

void TFormChart::SetColor(const QColor& aColor)
{
    chart()->setBackgroundBrush(aColor);
    setBackgroundBrush(aColor);
}

void TFormChart::SetItems(const TTFChart& aSource)
{
    FillPoints(aSource);
}

void TFormChart::FillPoints(const TTFChart& aSource)
{
    FPoints.clear();
    QList<QColor> colours;
    for (int i = 0; i < aSource.ItemsCount(); ++i) {
        const TChartItem* item = aSource.ReadItems(i);
        FPoints.append({item->Popis, FiniteOr0(item->Hodnota)});
        colours.append(BarvaToColor(item->Barva));
    }

    if (auto* pie = qobject_cast<QPieSeries*>(FSeries)) {
        pie->clear();
        for (qsizetype i = 0; i < FPoints.size(); ++i) {
            const auto& [label, value] = FPoints.at(i);
            // A slice stands for an amount: a negative value counts by its size.
            auto* slice = new QPieSlice(label.isEmpty() ? QString::number(value) : label, std::abs(value));
            slice->setColor(colours.at(i));
            slice->setLabelVisible(FPointLabelsVisible);
            slice->setLabelFont(FPointLabelFont);
            slice->setLabelColor(FTextColor);
            pie->append(slice);
        }
        return;
    }

    auto* bars = qobject_cast<QAbstractBarSeries*>(FSeries);
    bars->clear();
    const qsizetype count = FPoints.size();
    // One stacked set per point, holding its value in its own category only:
    // every bar gets its own colour and its own entry in the legend.
    for (qsizetype i = 0; i < count; ++i) {
        auto* set = new QBarSet(FPoints.at(i).first);
        QList<qreal> values(count, 0.0);
        values[i] = FPoints.at(i).second;
        set->append(values);
        set->setColor(colours.at(i));
        set->setBorderColor(colours.at(i).darker(150));
        set->setLabelColor(FTextColor);
        set->setLabelFont(FPointLabelFont);
        bars->append(set);
    }
    FCategoryAxis->clear();
    FCategoryAxis->append(UniqueCategories(FPoints));
    bars->setLabelsVisible(FPointLabelsVisible);
    UpdateValueRange();
    FitPointLabels();
}

void TFormChart::UpdateValueRange()
{
    if (!FValueAxis) {
        return;
    }
    double low = 0;
    double high = 0;
    for (const auto& point : FPoints) {
        low = std::min(low, point.second);
        high = std::max(high, point.second);
    }
    if (FFixedMaximum > 0) {
        FValueAxis->setRange(low, FFixedMaximum);
    } else {
        if (!(high > low)) {
            high = low + 1;
        }
        FValueAxis->setRange(low, high);
        FValueAxis->applyNiceNumbers();
    }
    FitValueAxisTicks();
    FitPointLabels();
}

namespace {

// The smallest of 1, 2 and 5 times a power of ten that is at least aStep.
double NiceStep(double aStep)
{
    const double power = std::pow(10.0, std::floor(std::log10(aStep)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= aStep * (1 - 1e-9)) {
            return factor * power;
        }
    }
    return 10 * power;
}

} // namespace

void TFormChart::FitValueAxisTicks()
{
    if (!FValueAxis) {
        return;
    }
    const QRectF plot = chart()->plotArea();
    const double range = FValueAxis->max() - FValueAxis->min();
    if (plot.isEmpty() || !(range > 0) || !std::isfinite(range)) {
        return;
    }
    // No more ticks than labels that can be read without touching: each
    // label has its own height (or width) again as room around it.
    const QFontMetricsF metrics(FValueAxis->labelsFont());
    double room = 2 * metrics.height();
    double length = plot.height();
    if (FKind == tgHorizontalBar) {
        double widest = 0;
        for (const double value : {FValueAxis->min(), FValueAxis->max()}) {
            widest = std::max(widest, metrics.horizontalAdvance(QString::number(value)));
        }
        room = widest + metrics.height();
        length = plot.width();
    }
    const int intervals = std::clamp(static_cast<int>(length / room), 1, 4);
    const double step = NiceStep(range / intervals);
    if (FValueAxis->tickType() != QValueAxis::TicksDynamic || FValueAxis->tickInterval() != step) {
        FValueAxis->setTickAnchor(0);
        FValueAxis->setTickInterval(step);
        FValueAxis->setTickType(QValueAxis::TicksDynamic);
    }
}

void TFormChart::SetAxisMaximum(double aMaximum)
{
    FFixedMaximum = (std::isfinite(aMaximum) && aMaximum > 0) ? aMaximum : 0;
    UpdateValueRange();
}

void TFormChart::SetPointLabelsVisible(bool aVisible)
{
    FPointLabelsVisible = aVisible;
    if (auto* pie = qobject_cast<QPieSeries*>(FSeries)) {
        pie->setLabelsVisible(aVisible);
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(FSeries)) {
        bars->setLabelsVisible(aVisible);
    }
}

void TFormChart::SetLegendVisible(bool aVisible)
{
    chart()->legend()->setVisible(aVisible);
}

void TFormChart::SetPointLabelFont(const QFont& aFont)
{
    FPointLabelFont = aFont;
    UpdatePointLabels();
}

void TFormChart::UpdatePointLabels()
{
    if (auto* pie = qobject_cast<QPieSeries*>(FSeries)) {
        for (QPieSlice* slice : pie->slices()) {
            slice->setLabelFont(FPointLabelFont);
            slice->setLabelColor(FTextColor);
        }
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(FSeries)) {
        for (QBarSet* set : bars->barSets()) {
            set->setLabelFont(FPointLabelFont);
        }
        FitPointLabels();
    }
}

QRectF TFormChart::BarRect(int aIndex) const
{
    const auto* bars = qobject_cast<const QAbstractBarSeries*>(FSeries);
    const double value = FPoints.at(aIndex).second;
    // The bar runs from zero to its value in its own category, and takes the
    // series' share of the category's width.
    if (FKind == tgVerticalBar) {
        const QPointF base = chart()->mapToPosition(QPointF(aIndex, 0), FSeries);
        const QPointF end = chart()->mapToPosition(QPointF(aIndex, value), FSeries);
        const qreal category = chart()->mapToPosition(QPointF(aIndex + 1, 0), FSeries).x() - base.x();
        const qreal width = std::abs(category) * bars->barWidth();
        return QRectF(QPointF(base.x() - width / 2, base.y()), QPointF(base.x() + width / 2, end.y())).normalized();
    }
    const QPointF base = chart()->mapToPosition(QPointF(0, aIndex), FSeries);
    const QPointF end = chart()->mapToPosition(QPointF(value, aIndex), FSeries);
    const qreal category = chart()->mapToPosition(QPointF(0, aIndex + 1), FSeries).y() - base.y();
    const qreal height = std::abs(category) * bars->barWidth();
    return QRectF(QPointF(base.x(), base.y() - height / 2), QPointF(end.x(), base.y() + height / 2)).normalized();
}

void TFormChart::FitPointLabels()
{
    auto* bars = qobject_cast<QAbstractBarSeries*>(FSeries);
    if (!bars) {
        return;
    }
    const QList<QBarSet*> sets = bars->barSets();
    const qsizetype count = std::min(sets.size(), FPoints.size());
    FLabelFits = QList<bool>(count, false);
    // Before the first layout there are no bars to measure: nothing shows.
    const bool laidOut = !chart()->plotArea().isEmpty() && count > 0;
    const QFontMetricsF metrics(FPointLabelFont);
    // A label keeps a little air to the bar's end and to its neighbours.
    constexpr qreal kPadding = 2;
    const bool vertical = FKind == tgVerticalBar;
    // The room across a bar: its category, up to the neighbours' categories.
    qreal pitch = 0;
    if (laidOut) {
        const QPointF first = chart()->mapToPosition(QPointF(0, 0), FSeries);
        const QPointF second = chart()->mapToPosition(vertical ? QPointF(1, 0) : QPointF(0, 1), FSeries);
        pitch = std::abs(vertical ? second.x() - first.x() : second.y() - first.y()) - kPadding;
    }
    // Along: the text's length against the bar's length (value direction),
    // its height against the room across. Level: the other way round for
    // vertical bars.
    auto fits = [&](qsizetype i, bool aAlong) {
        const QString text = QString::number(FPoints.at(i).second);
        const qreal length = metrics.horizontalAdvance(text) + 2 * kPadding;
        const qreal height = metrics.height();
        const QRectF bar = BarRect(int(i));
        const qreal barLength = vertical ? bar.height() : bar.width();
        return (aAlong || !vertical) ? length <= barLength && height <= pitch
                                     : height + kPadding <= barLength && length <= pitch;
    };
    // Vertical bars keep level labels while every one fits level; otherwise
    // all turn to run along their bars, as one chart reads best with one
    // direction of text.
    bool along = false;
    for (qsizetype i = 0; i < count && laidOut && vertical; ++i) {
        if (FPoints.at(i).second != 0 && !fits(i, false)) {
            along = true;
        }
    }
    for (qsizetype i = 0; i < count && laidOut; ++i) {
        FLabelFits[i] = fits(i, along);
    }
    const qreal angle = along ? -90 : 0;
    if (bars->labelsAngle() != angle) {
        bars->setLabelsAngle(angle);
    }
    for (qsizetype i = 0; i < count; ++i) {
        // A label that does not fit is drawn in no colour at all: each point
        // is a set of its own, but only the series switches labels on and off.
        const QColor colour = FLabelFits.at(i) ? FTextColor : QColor(Qt::transparent);
        if (sets.at(i)->labelColor() != colour) {
            sets.at(i)->setLabelColor(colour);
        }
    }
}

bool TFormChart::PointLabelShown(int aIndex) const
{
    if (FKind == tgPie) {
        return FPointLabelsVisible;
    }
    return FPointLabelsVisible && aIndex >= 0 && aIndex < FLabelFits.size() && FLabelFits.at(aIndex);
}

qreal TFormChart::PointLabelAngle() const
{
    const auto* bars = qobject_cast<const QAbstractBarSeries*>(FSeries);
    return bars ? bars->labelsAngle() : 0;
}

void TFormChart::ApplyTextParam(const TTxtParam& TextX)
{
    const QColor colour = TextParamColor(TextX);
    QLegend* legend = chart()->legend();
    QFont font = legend->font();
    ::ApplyTextParam(TextX, font);
    legend->setFont(font);
    legend->setLabelColor(colour);

    ::ApplyTextParam(TextX, FPointLabelFont);
    FTextColor = colour;
    UpdatePointLabels();

    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(FValueAxis), static_cast<QAbstractAxis*>(FCategoryAxis)}) {
        if (axis) {
            font = axis->labelsFont();
            ::ApplyTextParam(TextX, font);
            axis->setLabelsFont(font);
            axis->setLabelsColor(colour);
        }
    }
}

void TFormChart::SetLegendAndAxisPointSize(int aPoints)
{
    QLegend* legend = chart()->legend();
    QFont font = legend->font();
    font.setPointSize(aPoints);
    legend->setFont(font);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(FValueAxis), static_cast<QAbstractAxis*>(FCategoryAxis)}) {
        if (axis) {
            font = axis->labelsFont();
            font.setPointSize(aPoints);
            axis->setLabelsFont(font);
        }
    }
    // Larger labels need more room: fewer ticks, and value labels checked again.
    FitValueAxisTicks();
    FitPointLabels();
}

void TFormChart::SetPointLabelPointSize(int aPoints)
{
    QFont font = FPointLabelFont;
    font.setPointSize(aPoints);
    SetPointLabelFont(font);
}

QList<QPair<QString, double>> TFormChart::Points() const
{
    return FPoints;
}
