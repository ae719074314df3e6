#pragma once

#include "form/TTFBevel.h"
#include "ui/TFormBevel.h"
#include "ui/TFormTypeOf.h"

// Bevels (toBevel): a lowered or raised line along one edge, a box or a
// frame; any other shape hides it. A refresh changes nothing of it.
class TFormTypeBevel final : public TFormTypeOf<TTFBevel, TFormBevel>
{
public:
    TFormTypeBevel() : TFormTypeOf(fckBevel, false) {}

protected:
    QWidget* CreateControl(TTFBevel& aBevel, TFormBuildContext& aContext) const override;
};
