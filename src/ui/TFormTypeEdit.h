#pragma once

#include "form/TTFEdit.h"
#include "ui/TFormTypeOf.h"

#include <QWidget>

class QDateEdit;

// Edit boxes (toEdit): a date picker with the system's short date format for
// tvDate, a time picker ("HH:mm") for tvTime, otherwise a line edit that
// masks passwords and PINs with "*". The operator's text (or date, or time)
// is stored back into the edit; a refresh never touches it.
class TFormTypeEdit final : public TFormTypeOf<TTFEdit, QWidget>
{
public:
    TFormTypeEdit() : TFormTypeOf(fckEdit) {}
    TFormControlKind Kind(const TTFObject& aObj) const override;

    // Sizes a date picker's calendar drop-down to the calendar's minimum size
    // plus 10 pixels each way, keeping its position as far as the screen
    // lets it.
    static void DatePickerDropDown(QDateEdit* Sender);
    // In a touch-sized form area the calendar is one for fingers: every day
    // and the month buttons at least one touch size, no week numbers. Made
    // (and sized) when first needed, before its drop-down is placed.
    static void FitCalendar(QDateEdit* aPicker);

protected:
    QWidget* CreateControl(TTFEdit& aEdit, TFormBuildContext& aContext) const override;
    // Font, colour, enabled; a line edit's read-only state, or a picker's
    // enabled state that also follows ReadOnly.
    void RefreshControl(QWidget& aControl, const TTFEdit& aEdit, const TFormBuildContext& aContext) const override;
    void StoreControl(QWidget& aControl, TTFEdit& aEdit) const override;

private:
    QWidget* CreateDateTimePicker(TTFEdit& aEdit, TFormBuildContext& aContext) const;
};
