/*
 * Maps each form object type to its screen home and supplies the defaults the homes share. Of
 * keeps one function-local static instance per home, built on the first call, and returns its
 * address, so callers share these instances and never own them. toLabel and toSysLabel share one
 * home, while toVariable, toHotKey and any unlisted value get null. KindOf goes through Of and
 * asks the home, which by default answers the kind given at construction. Place hands the object's
 * box to the build context, and ApplyFont and TextHeightOf read the object's text parameters where
 * it has them.
 */
#include "ui/TFormType.h"

#include "form/TTFObject.h"
#include "form/TTFVisualObj.h"
#include "form/TTxtParam.h"
#include "ui/FormFont.h"
#include "ui/TFormBuildContext.h"
#include "ui/TFormTypeBevel.h"
#include "ui/TFormTypeBrowser.h"
#include "ui/TFormTypeButton.h"
#include "ui/TFormTypeChart.h"
#include "ui/TFormTypeCheckBox.h"
#include "ui/TFormTypeComboBox.h"
#include "ui/TFormTypeDrawBox.h"
#include "ui/TFormTypeEdit.h"
#include "ui/TFormTypeImage.h"
#include "ui/TFormTypeKeypad.h"
#include "ui/TFormTypeLabel.h"
#include "ui/TFormTypeLine.h"
#include "ui/TFormTypeMemo.h"
#include "ui/TFormTypeProgressBar.h"
#include "ui/TFormTypeSpeedProgressBar.h"

const TFormType* TFormType::Of(TTypFormObj aTyp)
{
    static const TFormTypeLabel label;
    static const TFormTypeLine line;
    static const TFormTypeBevel bevel;
    static const TFormTypeButton button;
    static const TFormTypeEdit edit;
    static const TFormTypeComboBox comboBox;
    static const TFormTypeCheckBox checkBox;
    static const TFormTypeImage image;
    static const TFormTypeBrowser browser;
    static const TFormTypeDrawBox drawBox;
    static const TFormTypeMemo memo;
    static const TFormTypeKeypad keypad;
    static const TFormTypeProgressBar progressBar;
    static const TFormTypeSpeedProgressBar speedProgressBar;
    static const TFormTypeChart chart;

    switch (aTyp) {
    case toLabel:
    case toSysLabel:
        return &label;
    case toLine:
        return &line;
    case toBevel:
        return &bevel;
    case toButton:
        return &button;
    case toEdit:
        return &edit;
    case toComboBox:
        return &comboBox;
    case toCheckBox:
        return &checkBox;
    case toImage:
        return &image;
    case toBrowser:
        return &browser;
    case toDrawBox:
        return &drawBox;
    case toMemo:
        return &memo;
    case toKeyboard:
        return &keypad;
    case toProgressBar:
        return &progressBar;
    case toSpeedProgressBar:
        return &speedProgressBar;
    case toChart:
        return &chart;
    case toVariable:
    case toHotKey:
        break;
    }
    return nullptr;
}

TFormControlKind TFormType::KindOf(const TTFObject& aObj)
{
    const TFormType* type = Of(aObj.Typ);
    // No home means no control, so fckNone; otherwise the virtual Kind lets a home answer per
    // object.
    return type ? type->Kind(aObj) : fckNone;
}

TFormControlKind TFormType::Kind(const TTFObject&) const
{
    return FKind;
}

void TFormType::Refresh(QWidget&, const TTFObject&, const TFormBuildContext&) const {}

void TFormType::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    // FPlacedWithFont tells the context whether to use the text height; TextHeightOf gives 0 for
    // an object without text parameters.
    aContext.PlaceControl(&aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), FPlacedWithFont,
                          TextHeightOf(aObj));
}

void TFormType::Store(QWidget&, TTFObject&) const {}

void TFormType::StoreLayout(QWidget&, TTFObject&, int) const {}

void TFormType::ApplyFont(QWidget& aControl, const TTFObject& aObj, const TFormBuildContext& aContext)
{
    if (aObj.TextX) {
        // The flag is true only for a positive FontMeritko, so a context with zoom 0 applies face,
        // style and colour but leaves the height as placed.
        ApplyTextParam(*aObj.TextX, aControl, aContext.FontMeritko > 0, aContext.FontMeritko);
    }
}

bool TFormType::EnabledAndWritable(const TTFVisualObj& aObj)
{
    // Writable only when both enabled and not read-only.
    return aObj.Enabled && !aObj.ReadOnly;
}

int TFormType::TextHeightOf(const TTFObject& aObj)
{
    return aObj.TextX ? aObj.TextX->Height() : 0;
}
