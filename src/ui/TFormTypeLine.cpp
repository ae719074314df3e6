/*
 * Builds a line object as an opaque label filled with the line's colour. Creation registers the
 * label and applies the colour through the same RefreshControl that a partial refresh uses. Place
 * shrinks the object's box to a strip Sila thick along the edge that TypLine names.
 */
#include "ui/TFormTypeLine.h"

#include "ui/BarvaColor.h"

QWidget* TFormTypeLine::CreateControl(TTFLine& aLine, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormLabel(aContext.PanelForm), aLine, aContext);
    // Opaque, so the strip shows the Window colour that RefreshControl sets rather than whatever
    // lies beneath it.
    control->SetTransparent(false);
    RefreshControl(*control, aLine, aContext);
    return control;
}

void TFormTypeLine::RefreshControl(TFormLabel& aControl, const TTFLine& aLine, const TFormBuildContext&) const
{
    SetControlColour(aControl, QPalette::Window, BarvaToColor(aLine.Barva));
}

void TFormTypeLine::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    const auto* line = dynamic_cast<const TTFLine*>(&aObj);
    // An object that is not a line leaves the control exactly where it is.
    if (!line) {
        return;
    }
    const int l = aObj.Left();
    const int t = aObj.Top();
    const int w = aObj.Width();
    const int h = aObj.Height();
    const int sila = line->Sila;
    // Example: a box at (10, 20), 100 x 40, with Sila 2 becomes a strip at (10, 58), 100 x 2, as a
    // bottom line, or a strip at (108, 20), 2 x 40, as a right line.
    switch (line->TypLine) {
    case tlTopLine:
        aContext.PlaceControl(&aControl, l, t, w, sila);
        break;
    case tlBottomLine:
        aContext.PlaceControl(&aControl, l, t + h - sila, w, sila);
        break;
    case tlLeftLine:
        aContext.PlaceControl(&aControl, l, t, sila, h);
        break;
    case tlRightLine:
        aContext.PlaceControl(&aControl, l + w - sila, t, sila, h);
        break;
    default:
        aControl.setVisible(false);
        break;
    }
}
