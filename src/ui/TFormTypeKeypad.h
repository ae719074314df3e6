#pragma once

#include "form/TTFKeyboard.h"
#include "ui/TFormKeypad.h"
#include "ui/TFormTypeOf.h"

// Keypads (toKeyboard): a grid of twelve buttons that type digits, the
// decimal key and Backspace into the focused control. Placing one marks the
// form as having a keypad (Exist_toKeyboard). A refresh changes nothing.
class TFormTypeKeypad final : public TFormTypeOf<TTFKeyboard, TFormKeypad>
{
public:
    TFormTypeKeypad() : TFormTypeOf(fckGridPanel) {}
    // The buttons' text height follows the box: trunc(Height / 4 x 0.7 - 4).
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;

protected:
    QWidget* CreateControl(TTFKeyboard& aKeypad, TFormBuildContext& aContext) const override;
};
