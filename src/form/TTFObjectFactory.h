#pragma once

#include "form/TFormTypes.h"

class TTermForm;
class TTFObject;

// The one place that knows which class stands for which script type.
//
// Create makes the object for a type in its default state and appends it to
// the form, as the script reader needs it: every class gets the provisional
// ID 1 (the section's ID key follows), a variable gets GetMaxID() + 1.
//
// A new class is added with one line in the table of TTFObjectFactory.cpp.
class TTFObjectFactory
{
public:
    static constexpr int kProvisionalID = 1;

    // The object for aTyp; a variable when this build has no class for the
    // type (the same as for an unknown type name: kept, never shown).
    static TTFObject* Create(TTermForm* F, TTypFormObj aTyp);
    // True when a class stands for aTyp.
    static bool HasClass(TTypFormObj aTyp);
};
