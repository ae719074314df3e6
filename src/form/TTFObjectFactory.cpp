/*
 * Maps each script type to a function that creates its object with new on the given form. The
 * table is indexed by the type's numeric value, so the entries must follow the enum. HasClass
 * checks the index range and looks for a non-null entry. Create relies on HasClass and falls back
 * to the variable entry, so it always returns an object.
 */
#include "form/TTFObjectFactory.h"

#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"

#include <array>

namespace {

using TCreate = TTFObject* (*)(TTermForm* F);
// Defined at namespace scope, so the lambdas use it without capturing anything and still convert
// to the plain function pointer TCreate.
constexpr int ID = TTFObjectFactory::kProvisionalID;

// One entry per TTypFormObj value, in its order; null = no class in this build.
const std::array<TCreate, kTypFormObjCount> kCreate = {
    /* toVariable */ [](TTermForm* F) -> TTFObject* { return new TTFVariable(F, QString()); },

    /* toLabel */ [](TTermForm* F) -> TTFObject* { return new TTFLabel(F, ID, QString()); },

    /* toLine */ [](TTermForm* F) -> TTFObject* { return new TTFLine(F, ID, QString()); },

    /* toBevel */ [](TTermForm* F) -> TTFObject* { return new TTFBevel(F, ID, QString()); },

    /* toButton */ [](TTermForm* F) -> TTFObject* { return new TTFButton(F, ID, QString()); },

    /* toEdit */ [](TTermForm* F) -> TTFObject* { return new TTFEdit(F, ID, QString()); },

    /* toComboBox */ [](TTermForm* F) -> TTFObject* { return new TTFComboBox(F, ID, QString()); },

    /* toHotKey */ [](TTermForm* F) -> TTFObject* { return new TTFHotKey(F, ID, QString()); },

    /* toCheckBox */ [](TTermForm* F) -> TTFObject* { return new TTFCheckBox(F, ID, QString()); },

    /* toImage */ [](TTermForm* F) -> TTFObject* { return new TTFImage(F, ID, QString()); },

    /* toBrowser */ [](TTermForm* F) -> TTFObject* { return new TTFBrowser(F, ID, QString()); },

    /* toDrawBox */ [](TTermForm* F) -> TTFObject* { return new TTFDrawBox(F, ID, QString()); },

    /* toMemo */ [](TTermForm* F) -> TTFObject* { return new TTFMemo(F, ID, QString()); },

    /* toKeyboard */ [](TTermForm* F) -> TTFObject* { return new TTFKeyboard(F, ID, QString()); },

    /* toProgressBar */ [](TTermForm* F) -> TTFObject* { return new TTFProgressBar(F, ID, QString()); },

    /* toSpeedProgressBar */ [](TTermForm* F) -> TTFObject* { return new TTFSpeedProgressBar(F, ID, QString()); },

    /* toChart */ [](TTermForm* F) -> TTFObject* { return new TTFChart(F, ID, QString()); },

    /* toSysLabel */ [](TTermForm* F) -> TTFObject* { return new TTFSysLabel(F, ID, QString()); },
};

} // namespace

bool TTFObjectFactory::HasClass(TTypFormObj aTyp)
{
    // Converting to int first lets a negative value or one of kTypFormObjCount or more fail the
    // check before the table is indexed.
    const int i = static_cast<int>(aTyp);
    return i >= 0 && i < kTypFormObjCount && kCreate[static_cast<std::size_t>(i)] != nullptr;
}

TTFObject* TTFObjectFactory::Create(TTermForm* F, TTypFormObj aTyp)
{
    // The fallback index is toVariable, whose entry ignores the provisional ID. A type equal to
    // kTypFormObjCount or a null entry yields a TTFVariable whose ID comes from GetMaxID() + 1.
    return kCreate[static_cast<std::size_t>(HasClass(aTyp) ? aTyp : toVariable)](F);
}
