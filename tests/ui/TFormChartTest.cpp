// The value labels of bar charts on a terminal's small screen: whole, inside
// their bars, or not there at all.

#include "ui/TFormChart.h"

#include "FormBuilderFixture.h"

#include "form/TTFChart.h"
#include "form/TTxtParam.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

// The indicators' charts of a 240 x 320 terminal: the shifts' output (three
// bars, values in the hundreds) and the lines' load in per cent.
class ChartLabelsTest : public FormBuilderFixture
{
protected:
    static constexpr int kSmeny = 1;
    static constexpr int kLinky = 2;

    ChartLabelsTest()
    {
        auto* smeny = Chart(kSmeny, tgVerticalBar, QRect(84, 52, 86, 100));
        smeny->AddItem(u"R"_s, 488, 0xC87832);
        smeny->AddItem(u"O"_s, 409, 0x32A032);
        smeny->AddItem(u"N"_s, 120, 0x3296F0);
        auto* linky = Chart(kLinky, tgHorizontalBar, QRect(172, 52, 64, 100));
        linky->MaxAxisValue = 100;
        for (const int value : {8, 38, 77, 96}) {
            linky->AddItem(u"L%1"_s.arg(linky->ItemsCount() + 1), value, 0xC87832);
        }
        Builder.SetMonitorPPI(96);
    }

    TTFChart* Chart(int aID, TTypGrafu aTyp, const QRect& aBox)
    {
        auto* chart = new TTFChart(Form.get(), aID, u"G%1"_s.arg(aID));
        chart->TypGrafu = aTyp;
        chart->SetBounds(aBox.x(), aBox.y(), aBox.width(), aBox.height());
        chart->TextX->SetHeight(10);
        chart->PopiskyHodnot = true;
        return chart;
    }

    // The chart laid out and painted once at the builder's zoom.
    TFormChart* Shown(int aID)
    {
        auto* view = qobject_cast<TFormChart*>(Builder.FindFormControl(aID, fckChart));
        if (!view || !QTest::qWaitFor([&] { return !view->chart()->plotArea().isEmpty(); }, 5000)) {
            return nullptr;
        }
        // The chart's own layout requests (axis ticks) come as posted events.
        QCoreApplication::processEvents();
        view->grab();
        return view;
    }
};

struct TLabel
{
    QString Text;
    QRectF Box;
};

// The value labels that can be seen (a label in no colour cannot), and the
// bars, in scene coordinates.
QList<TLabel> ValueLabels(const TFormChart& aChart)
{
    QStringList values;
    for (const auto& point : aChart.Points()) {
        values << QString::number(point.second);
    }
    QList<TLabel> labels;
    for (const QGraphicsItem* item : aChart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && values.contains(text->toPlainText()) && text->defaultTextColor().alpha() > 0) {
            labels.append({text->toPlainText(), text->sceneBoundingRect()});
        }
    }
    return labels;
}

QList<QRectF> Bars(const TFormChart& aChart)
{
    QList<QColor> colours;
    for (QBarSet* set : qobject_cast<const QAbstractBarSeries*>(aChart.Series())->barSets()) {
        colours << set->color();
    }
    QList<QRectF> bars;
    for (const QGraphicsItem* item : aChart.scene()->items()) {
        const auto* rect = dynamic_cast<const QGraphicsRectItem*>(item);
        if (rect && rect->isVisible() && rect->rect().width() > 0 && rect->rect().height() > 0 &&
            colours.contains(rect->brush().color())) {
            bars.append(rect->sceneBoundingRect());
        }
    }
    return bars;
}

// Every text the chart shows (axis labels and value labels in colour).
QList<TLabel> Texts(const TFormChart& aChart)
{
    QList<TLabel> texts;
    for (const QGraphicsItem* item : aChart.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty() && text->defaultTextColor().alpha() > 0) {
            texts.append({text->toPlainText(), text->sceneBoundingRect()});
        }
    }
    return texts;
}

} // namespace

TEST_F(ChartLabelsTest, LabelsStayWholeAndApartValueLabelsInsideTheirBars)
{
    struct TCase
    {
        const char* Name;
        int Meritko;
        int Smeny; // value labels that show at least
        int Linky;
    };
    // At zoom 200 the charts have the size they have on a 480 x 640 terminal.
    const TCase cases[] = {{"240 x 320", 100, 0, 0}, {"480 x 640", 200, 2, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Build(c.Meritko);
        for (const auto& [id, least] : {std::pair{kSmeny, c.Smeny}, std::pair{kLinky, c.Linky}}) {
            SCOPED_TRACE(id);
            TFormChart* view = Shown(id);
            ASSERT_TRUE(view);
            const QList<TLabel> labels = ValueLabels(*view);
            const QList<QRectF> bars = Bars(*view);
            ASSERT_EQ(bars.size(), view->Points().size());
            const QList<TLabel> texts = Texts(*view);
            // No text runs into another: axis labels neither, however large the zoom makes them.
            for (qsizetype i = 0; i < texts.size(); ++i) {
                for (qsizetype j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(texts[i].Box.intersects(texts[j].Box))
                        << texts[i].Text.toStdString() << " on " << texts[j].Text.toStdString();
                }
            }
            const bool vertical = view->Kind() == tgVerticalBar;
            for (const TLabel& label : labels) {
                // Along the value, inside the end of the bar it overlaps.
                const bool inside = std::any_of(bars.begin(), bars.end(), [&](const QRectF& bar) {
                    return label.Box.intersects(bar) &&
                           (vertical ? label.Box.top() >= bar.top() - 0.5 && label.Box.bottom() <= bar.bottom() + 0.5
                                     : label.Box.left() >= bar.left() - 0.5 && label.Box.right() <= bar.right() + 0.5);
                });
                EXPECT_TRUE(inside) << label.Text.toStdString() << " runs out of its bar";
            }
            EXPECT_GE(labels.size(), least) << "labels that fit were left out";
        }
    }
}

// The lines' chart at 480 x 640: the 8 % bar is too short for its label,
// the 96 % one shows it level; the shifts' labels, wider than their bars,
// turn to run along them.
TEST_F(ChartLabelsTest, ALabelTooLongForItsBarIsLeftOutAndNarrowBarsTurnTheirs)
{
    Build(200);
    TFormChart* linky = Shown(kLinky);
    TFormChart* smeny = Shown(kSmeny);
    ASSERT_TRUE(linky && smeny);
    EXPECT_FALSE(linky->PointLabelShown(0));
    EXPECT_TRUE(linky->PointLabelShown(3));
    EXPECT_EQ(linky->PointLabelAngle(), 0);
    EXPECT_EQ(smeny->PointLabelAngle(), -90);
    EXPECT_TRUE(smeny->PointLabelShown(0));

    // Labels switched off stay off, whatever fits.
    linky->SetPointLabelsVisible(false);
    EXPECT_FALSE(linky->PointLabelShown(3));
}
