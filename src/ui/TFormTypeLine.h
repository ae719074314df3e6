#pragma once

#include "form/TTFLine.h"
#include "ui/TFormLabel.h"
#include "ui/TFormTypeOf.h"

// Lines (toLine): a strip of the line's colour, Sila thick, along one edge of
// the object's box (top, bottom, left or right); any other edge hides it.
class TFormTypeLine final : public TFormTypeOf<TTFLine, TFormLabel>
{
public:
    TFormTypeLine() : TFormTypeOf(fckLabel) {}
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;

protected:
    QWidget* CreateControl(TTFLine& aLine, TFormBuildContext& aContext) const override;
    // The colour.
    void RefreshControl(TFormLabel& aControl, const TTFLine& aLine, const TFormBuildContext& aContext) const override;
};
