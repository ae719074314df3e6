#pragma once

#include "form/TTFButton.h"
#include "ui/TFormButton.h"
#include "ui/TFormTypeOf.h"

// Push buttons (toButton): caption with its accelerator ("&"), face and
// caption colours, word wrap, an optional glyph left of or above the caption
// that fills at most 70 % of the button; the form's default and cancel
// buttons; hidden when the on-screen keyboard stands for it (Keyboard).
class TFormTypeButton final : public TFormTypeOf<TTFButton, TFormButton>
{
public:
    TFormTypeButton() : TFormTypeOf(fckButton) {}
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;

    // The button's glyph made afresh from the model's picture for the
    // button's present size; aCellHeight: the caption's font cell height, 0
    // for the font's own. Nothing for a button without a picture.
    static void PlaceGlyph(TFormButton& aButton, const TTFButton& aModel, int aCellHeight);

protected:
    QWidget* CreateControl(TTFButton& aButton, TFormBuildContext& aContext) const override;
    // Caption, font, word wrap, face and caption colours, enabled.
    void RefreshControl(TFormButton& aControl, const TTFButton& aButton,
                        const TFormBuildContext& aContext) const override;
};
