#include "form/TTFObjectFactory.h"

#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLine.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"

#include <array>

namespace {

using TCreate = TTFObject* (*)(TTermForm* F);
constexpr int ID = TTFObjectFactory::kProvisionalID;

// One entry per TTypFormObj value, in its order; null = no class in this build.
const std::array<TCreate, kTypFormObjCount> kCreate = {
    /* toVariable */ [](TTermForm* F) -> TTFObject* { return new TTFVariable(F, QString()); },

    /* toLabel */ [](TTermForm* F) -> TTFObject* { return new TTFLabel(F, ID, QString()); },

    /* toLine */ [](TTermForm* F) -> TTFObject* { return new TTFLine(F, ID, QString()); },

    /* toBevel */ [](TTermForm* F) -> TTFObject* { return new TTFBevel(F, ID, QString()); },

    /* toButton */ nullptr,

    /* toEdit */ nullptr,

    /* toComboBox */ nullptr,

    /* toHotKey */ [](TTermForm* F) -> TTFObject* { return new TTFHotKey(F, ID, QString()); },

    /* toCheckBox */ [](TTermForm* F) -> TTFObject* { return new TTFCheckBox(F, ID, QString()); },

    /* toImage */ [](TTermForm* F) -> TTFObject* { return new TTFImage(F, ID, QString()); },

    /* toBrowser */ [](TTermForm* F) -> TTFObject* { return new TTFBrowser(F, ID, QString()); },

    /* toDrawBox */ nullptr,

    /* toMemo */ nullptr,

    /* toKeyboard */ nullptr,

    /* toProgressBar */ nullptr,

    /* toSpeedProgressBar */ nullptr,

    /* toChart */ nullptr,

    /* toSysLabel */ [](TTermForm* F) -> TTFObject* { return new TTFSysLabel(F, ID, QString()); },
};

} // namespace

bool TTFObjectFactory::HasClass(TTypFormObj aTyp)
{
    const int i = static_cast<int>(aTyp);
    return i >= 0 && i < kTypFormObjCount && kCreate[static_cast<std::size_t>(i)] != nullptr;
}

TTFObject* TTFObjectFactory::Create(TTermForm* F, TTypFormObj aTyp)
{
    return kCreate[static_cast<std::size_t>(HasClass(aTyp) ? aTyp : toVariable)](F);
}
