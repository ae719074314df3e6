#pragma once

#include "form/TTFChart.h"
#include "ui/TFormChart.h"
#include "ui/TFormTypeOf.h"

// Charts (toChart): one pie, vertical bar or horizontal bar series of the
// chart's items, optional value labels and legend. The kind of series and
// the point labels' font size stay as built; a refresh replaces the points
// and sets colour, axis maximum, labels, legend and text style again. The
// legend's and the axes' font sizes (in points) follow every placement.
class TFormTypeChart final : public TFormTypeOf<TTFChart, TFormChart>
{
public:
    TFormTypeChart() : TFormTypeOf(fckChart) {}
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;

protected:
    QWidget* CreateControl(TTFChart& aChart, TFormBuildContext& aContext) const override;
    void RefreshControl(TFormChart& aControl, const TTFChart& aChart, const TFormBuildContext& aContext) const override;

private:
    // Colour; a bar chart's axis maximum (fixed when MaxAxisValue > 0, else
    // automatic); point labels and legend shown or not; face, style and colour
    // of the texts.
    static void Apply(TFormChart& aControl, const TTFChart& aChart);
};
