#pragma once

#include "form/TFormTypes.h"
#include "ui/TFormControlRegistry.h"

class QWidget;
class TFormBuildContext;
class TTFObject;
class TTFVisualObj;

// The home of one type of form object on the screen, one class per type
// (TFormTypeLabel, TFormTypeButton, ...), chosen once by the object's type:
//
// - Create makes the control with the settings of a full build, registers it
//   and connects its events;
// - Refresh applies what a partial refresh from the server changes; creation
//   and refresh share one Apply step in each home, so both always agree;
// - Place sets bounds and font height at the zoom (full build and re-layout);
// - Store writes the operator's input back into the object before an answer,
//   StoreLayout what he changed of the layout (list column widths) before
//   every answer and re-layout.
//
// A new kind of object needs one new home and one line in Of().
class TFormType
{
public:
    // aKind: the control the home makes; aPlacedWithFont: its box placement
    // sets the font's cell height from the object's text parameters.
    explicit TFormType(TFormControlKind aKind, bool aPlacedWithFont = true)
        : FKind(aKind), FPlacedWithFont(aPlacedWithFont)
    {
    }
    virtual ~TFormType() = default;

    // The home of objects of type aTyp; null for a type without a control
    // (variables, hot keys, values the server made up).
    static const TFormType* Of(TTypFormObj aTyp);
    // The kind of control an object gets; fckNone for none.
    static TFormControlKind KindOf(const TTFObject& aObj);

    virtual TFormControlKind Kind(const TTFObject& aObj) const;
    // The control, not yet placed; null when aObj is not of the home's class.
    virtual QWidget* Create(TTFObject& aObj, TFormBuildContext& aContext) const = 0;
    // aObj is the refresh form's object with the control's ID. Nothing by default.
    virtual void Refresh(QWidget& aControl, const TTFObject& aObj, const TFormBuildContext& aContext) const;
    // By default the object's box, with the height of its text parameters
    // for a home placed with its font.
    virtual void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const;
    // Nothing by default.
    virtual void Store(QWidget& aControl, TTFObject& aObj) const;
    // aMeritkoVygenerovano: the zoom the controls were last laid out at.
    // Nothing by default.
    virtual void StoreLayout(QWidget& aControl, TTFObject& aObj, int aMeritkoVygenerovano) const;

protected:
    // Face, style and colour of the object's text parameters, where it has
    // them; the cell height too at the context's font zoom (at a build),
    // else the height stays as placed (at a refresh).
    static void ApplyFont(QWidget& aControl, const TTFObject& aObj, const TFormBuildContext& aContext);
    static bool EnabledAndWritable(const TTFVisualObj& aObj);
    // Height of the object's text parameters; 0 without them.
    static int TextHeightOf(const TTFObject& aObj);

private:
    TFormControlKind FKind;
    bool FPlacedWithFont;
};
