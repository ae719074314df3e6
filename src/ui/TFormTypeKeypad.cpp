/*
 * Builds keypads with the model's colour as background. Placement flags the form and scales the
 * button text to the keypad's height.
 */
#include "ui/TFormTypeKeypad.h"

#include "ui/BarvaColor.h"

QWidget* TFormTypeKeypad::CreateControl(TTFKeyboard& aKeypad, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormKeypad(aContext.PanelForm, aKeypad), aKeypad, aContext);
    SetControlColour(*control, QPalette::Window, BarvaToColor(aKeypad.Barva));
    return control;
}

void TFormTypeKeypad::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    aContext.Exist_toKeyboard = true;
    aContext.PlaceControl(&aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), true,
                          static_cast<int>(aObj.Height() / 4.0 * 0.7 - 4));
}
