#pragma once

#include "form/TTFLabel.h"
#include "ui/TFormLabel.h"
#include "ui/TFormTypeOf.h"

// Labels and system labels (toLabel, toSysLabel): a painted label whose text
// is shown as given (an "&" is a character), cut with "..." at a word end.
// A system label starts without text: the clock fills it (TFormValueRefresh),
// and a refresh gives it a new prefix in the shown form's model.
class TFormTypeLabel final : public TFormTypeOf<TTFLabel, TFormLabel>
{
public:
    TFormTypeLabel() : TFormTypeOf(fckLabel) {}

protected:
    QWidget* CreateControl(TTFLabel& aLabel, TFormBuildContext& aContext) const override;
    void RefreshControl(TFormLabel& aControl, const TTFLabel& aLabel, const TFormBuildContext& aContext) const override;

private:
    // Transparent exactly when its colour is the form's; caption; font; word
    // wrap, alignment and layout; colour; enabled.
    static void Apply(TFormLabel& aControl, const TTFLabel& aLabel, const QString& aCaption,
                      const TFormBuildContext& aContext);
};
