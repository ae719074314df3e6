/*
 * Builds chart controls. Creation makes the chart from the model, takes it out of the focus chain,
 * applies the shared settings and fixes the point labels' size from the text height. A refresh
 * replaces the points with repainting paused, then applies the settings again. Placement resizes
 * the legend and axis text for the zoom.
 */
#include "ui/TFormTypeChart.h"

#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"

QWidget* TFormTypeChart::CreateControl(TTFChart& aChart, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormChart(aContext.PanelForm, aChart), aChart, aContext);
    control->setFocusPolicy(Qt::NoFocus);
    Apply(*control, aChart);
    if (aChart.TextX) {
        control->SetPointLabelPointSize(aContext.ChartPointSize(aChart.TextX->Height()));
    }
    return control;
}

void TFormTypeChart::RefreshControl(TFormChart& aControl, const TTFChart& aChart, const TFormBuildContext&) const
{
    // Repaints are held off while the items are replaced, so no half-replaced series is painted.
    aControl.setUpdatesEnabled(false);
    aControl.SetItems(aChart);
    aControl.setUpdatesEnabled(true);
    Apply(aControl, aChart);
}

void TFormTypeChart::Apply(TFormChart& aControl, const TTFChart& aChart)
{
    aControl.SetColor(BarvaToColor(aChart.Barva));
    // The series stays the one built: only a bar chart of the same kind has
    // the axis the maximum is for.
    if (aChart.TypGrafu == aControl.Kind() && aChart.TypGrafu != tgPie) {
        aControl.SetAxisMaximum(aChart.MaxAxisValue);
    }
    aControl.SetPointLabelsVisible(aChart.PopiskyHodnot);
    aControl.SetLegendVisible(aChart.Legenda);
    if (aChart.TextX) {
        aControl.ApplyTextParam(*aChart.TextX);
    }
}

void TFormTypeChart::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    aContext.PlaceControl(&aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height());
    if (auto* chart = qobject_cast<TFormChart*>(&aControl)) {
        chart->SetLegendAndAxisPointSize(aContext.ChartPointSize(TextHeightOf(aObj)));
    }
}
