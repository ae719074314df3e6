/*
 * Implements the form model: an owned, ordered object list, lookups over it, focus movement, unit
 * and scale conversions, and reading and writing of the form script and the operator's answer.
 * Objects enter the list through AddObj from their constructors, and the form frees them through
 * unique_ptr. On the server, a designer script is read with NactiScriptINI, which translates it
 * when FGetMsgNo is set, and is sent with GenerujScript, where object classes scale their values
 * through ScaleX, ScaleY and GetFontFactor. The answer travels back through GenerujTermData and
 * DekodujTermData, followed by InternalOnDataForm. FPictureMemory is shared by all objects of one
 * script reading and is reset when each reading starts.
 */
#include "form/TTermForm.h"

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
#include "form/TTFMemo.h"
#include "form/TTFObjectFactory.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"
#include "net/TStrIniFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Saturates a 64-bit intermediate into int, so 3000000000 becomes 2147483647 instead of wrapping.
int ClampToInt(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The operands are clamped to 32 bits before multiplying, so the 64-bit product cannot overflow;
// the quotient is clamped again on return.
int TTermForm::MulDiv(qint64 a, qint64 b, qint64 c)
{
    // A zero divisor gives -1 rather than a division fault, so callers must not pass c = 0
    // expecting a real result.
    if (c == 0) {
        return -1;
    }
    // The operands are 32-bit values, so the product fits.
    const qint64 p = std::clamp<qint64>(a, INT32_MIN, INT32_MAX) * std::clamp<qint64>(b, INT32_MIN, INT32_MAX);
    // C++ division truncates toward zero, so q is the rounded-down magnitude and the remainder r
    // has the sign of p.
    qint64 q = p / c;
    const qint64 r = p % c;
    // Rounds half away from zero: MulDiv(3, 1, 2) gives p = 3, q = 1, r = 1 and 2 >= 2, so 2;
    // MulDiv(-3, 1, 2) gives q = -1, r = -1, and the signs differ, so -2.
    if (2 * (r < 0 ? -r : r) >= (c < 0 ? -c : c)) {
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    }
    return ClampToInt(q);
}

TTermForm::TTermForm(TRezimPrace aRezimPrace, int aID, const QString& aSysName, const QString& aPopisStavu)
    : ID(aID), SysName(aSysName), PopisStavu(aPopisStavu), FRezimPrace(aRezimPrace)
{
}

TTermForm::~TTermForm()
{
    ClearObjects();
}

std::unique_ptr<TTermForm> TTermForm::CreateCli(int aDpi)
{
    // The design size stays 0 until a script supplies Sirka and Vyska; a non-positive aDpi is
    // stored as is and mapped to 96 by Dpi().
    auto form = std::make_unique<TTermForm>(rpClient);
    form->FDpi = aDpi;
    return form;
}

std::unique_ptr<TTermForm> TTermForm::CreateSrv(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                                const QString& aPopisStavu)
{
    // The design size is assigned directly, without SetWidth, so creation does not set
    // BylaZmenaUsporadani; with design size equal to the screen, both scales start at 1.
    auto form = std::make_unique<TTermForm>(rpServer, aID, aSysName, aPopisStavu);
    form->SetTerminal(aTerminal);
    form->FWidth = aTerminal.ScreenWidth;
    form->FHeight = aTerminal.ScreenHeight;
    return form;
}

std::unique_ptr<TTermForm> TTermForm::CreateDsg(const QString& aDsgReference, int aDsgIDForm, int aID,
                                                const QString& aSysName, const QString& aPopisStavu)
{
    auto form = std::make_unique<TTermForm>(rpDesigner, aID, aSysName, aPopisStavu);
    form->SetDsgReference(aDsgReference);
    form->FDsgIDForm = aDsgIDForm;
    return form;
}

void TTermForm::SetDsgReference(const QString& aReference)
{
    // Splits at the first dot only: "m.f.x" gives module "m" and file "f.x"; a reference without a
    // dot leaves the file empty, which GetFontFactor later tests.
    const qsizetype dot = aReference.indexOf(u'.');
    FModulName = dot < 0 ? aReference : aReference.left(dot);
    FDsgSoubor = dot < 0 ? QString() : aReference.mid(dot + 1);
}

void TTermForm::SetTerminal(const TTerminalInfo& aTerminal)
{
    // The design size FWidth and FHeight is left unchanged, so the scales become this terminal's
    // screen over the existing design size.
    FTerminal = aTerminal;
    FClient_Width = aTerminal.ScreenWidth;
    FClient_Height = aTerminal.ScreenHeight;
    FDpi = aTerminal.Dpi;
}

void TTermForm::ClearTerminal()
{
    // FDpi keeps the last terminal's value; with FTerminal empty, every scale and the font factor
    // fall back to 1.
    FTerminal.reset();
    FClient_Width = 0;
    FClient_Height = 0;
}

int TTermForm::Dpi() const
{
    return FDpi > 0 ? FDpi : 96;
}

void TTermForm::SetWidth(int aValue)
{
    // Goes through SetLayoutValue, so only a real change of width sets BylaZmenaUsporadani.
    SetLayoutValue(FWidth, aValue);
}

void TTermForm::SetHeight(int aValue)
{
    SetLayoutValue(FHeight, aValue);
}

// --- The object list -------------------------------------------------------------

void TTermForm::AddObj(TTFObject* aObj)
{
    // Takes ownership with no duplicate check; an object added twice would be freed twice.
    FObjects.emplace_back(aObj);
}

TTFObject* TTermForm::getObj(int aIndex) const
{
    return (aIndex >= 0 && aIndex < Count()) ? FObjects[static_cast<std::size_t>(aIndex)].get() : nullptr;
}

int TTermForm::IndexOf(const TTFObject* aObj) const
{
    for (int i = 0; i < Count(); ++i) {
        if (FObjects[static_cast<std::size_t>(i)].get() == aObj) {
            return i;
        }
    }
    return -1;
}

void TTermForm::DeleteObj(TTFObject* aObj)
{
    // An object not in this list is not found, and it is neither removed nor freed.
    const int i = IndexOf(aObj);
    if (i >= 0) {
        // Out of the list first, so that the list never holds a dying object.
        std::unique_ptr<TTFObject> dying = std::move(FObjects[static_cast<std::size_t>(i)]);
        FObjects.erase(FObjects.begin() + i);
    }
}

void TTermForm::ClearObjects()
{
    // Swapping empties the list before any object's destructor runs, so a destructor that queries
    // the form sees no objects.
    std::vector<std::unique_ptr<TTFObject>> dying;
    dying.swap(FObjects);
}

void TTermForm::MoveObj(int aFrom, int aTo)
{
    if (aFrom < 0 || aFrom >= Count() || aTo < 0 || aTo >= Count() || aFrom == aTo) {
        return;
    }
    const auto from = FObjects.begin() + aFrom;
    const auto to = FObjects.begin() + aTo;
    if (aFrom < aTo) {
        // Moving forward shifts the objects in between back by one: [A,B,C,D] from 1 to 3 gives
        // [A,C,D,B].
        std::rotate(from, from + 1, to + 1);
    } else {
        // Moving backward shifts them forward by one: [A,B,C,D] from 3 to 1 gives [A,D,B,C].
        std::rotate(to, from, from + 1);
    }
}

void TTermForm::OtocitPoradiObjektu()
{
    std::reverse(FObjects.begin(), FObjects.end());
}

// --- Lookups -----------------------------------------------------------------------

TTFObject* TTermForm::getObjID(int aID, const TTFObject* aMimoObj) const
{
    // Linear scan; with duplicate IDs, the earliest object in list order wins.
    for (const auto& obj : FObjects) {
        if (obj->ID == aID && obj.get() != aMimoObj) {
            return obj.get();
        }
    }
    return nullptr;
}

TTFObject* TTermForm::getObjSysName(QStringView aName, const TTFObject* aMimoObj) const
{
    for (const auto& obj : FObjects) {
        if (obj.get() != aMimoObj && EnumNames::SameTextAscii(obj->SysName, aName)) {
            return obj.get();
        }
    }
    return nullptr;
}

// Each expansion defines the ID and system-name pair for one class by delegating to the templates,
// so the cast applies only to the first general match.
#define VIRODI_TYPED_LOOKUP(Name, Class)                                                                               \
    Class* TTermForm::get##Name##ID(int aID, const TTFObject* aMimoObj) const                                          \
    {                                                                                                                  \
        return getTypedID<Class>(aID, aMimoObj);                                                                       \
    }                                                                                                                  \
    Class* TTermForm::get##Name##SysName(QStringView aName, const TTFObject* aMimoObj) const                           \
    {                                                                                                                  \
        return getTypedSysName<Class>(aName, aMimoObj);                                                                \
    }

VIRODI_TYPED_LOOKUP(VisualObj, TTFVisualObj)
VIRODI_TYPED_LOOKUP(Variable, TTFVariable)
VIRODI_TYPED_LOOKUP(HotKey, TTFHotKey)
VIRODI_TYPED_LOOKUP(Label, TTFLabel)
VIRODI_TYPED_LOOKUP(SysLabel, TTFSysLabel)
VIRODI_TYPED_LOOKUP(CheckBox, TTFCheckBox)
VIRODI_TYPED_LOOKUP(Image, TTFImage)
VIRODI_TYPED_LOOKUP(Button, TTFButton)
VIRODI_TYPED_LOOKUP(Edit, TTFEdit)
VIRODI_TYPED_LOOKUP(Memo, TTFMemo)
VIRODI_TYPED_LOOKUP(ComboBox, TTFComboBox)
VIRODI_TYPED_LOOKUP(DrawBox, TTFDrawBox)
VIRODI_TYPED_LOOKUP(Keyboard, TTFKeyboard)
VIRODI_TYPED_LOOKUP(ProgressBar, TTFProgressBar)
VIRODI_TYPED_LOOKUP(SpeedProgressBar, TTFSpeedProgressBar)
VIRODI_TYPED_LOOKUP(Chart, TTFChart)
VIRODI_TYPED_LOOKUP(Browser, TTFBrowser)

#undef VIRODI_TYPED_LOOKUP

TTFVisualObj* TTermForm::getAktivniObj() const
{
    // An object with the matching ID that is not visual is skipped, and the search goes on to
    // later objects.
    for (const auto& obj : FObjects) {
        if (obj->ID == AktivniObjID) {
            if (auto* visual = dynamic_cast<TTFVisualObj*>(obj.get())) {
                return visual;
            }
        }
    }
    return nullptr;
}

TTFObject* TTermForm::GetObjOnXY(int x, int y) const
{
    // Searches from the end so that a later object, which covers earlier ones, wins; edges are
    // inclusive, so Left 10 and Width 5 cover x 10 to 14, and a zero width never matches. 64-bit
    // sums avoid overflow.
    for (auto it = FObjects.rbegin(); it != FObjects.rend(); ++it) {
        const TTFObject& o = **it;
        if (x >= o.Left() && qint64(x) <= qint64(o.Left()) + o.Width() - 1 && y >= o.Top() &&
            qint64(y) <= qint64(o.Top()) + o.Height() - 1) {
            return it->get();
        }
    }
    return nullptr;
}

int TTermForm::MaxExtent(bool aVertical, bool JenVisualObj, bool aBezFakeItem) const
{
    // Starts from the design size itself, while each object counts its last pixel: Top 300 with
    // Height 40 gives 339, which beats an FHeight of 320.
    qint64 result = aVertical ? FHeight : FWidth;
    for (const auto& obj : FObjects) {
        const auto* visual = dynamic_cast<const TTFVisualObj*>(obj.get());
        if ((JenVisualObj && !visual) || (aBezFakeItem && visual && visual->FakeItem)) {
            continue;
        }
        const qint64 edge = aVertical ? qint64(obj->Top()) + obj->Height() : qint64(obj->Left()) + obj->Width();
        result = std::max(result, edge - 1);
    }
    return ClampToInt(result);
}

int TTermForm::GetMaxHeight(bool JenVisualObj, bool aBezFakeItem) const
{
    return MaxExtent(true, JenVisualObj, aBezFakeItem);
}

int TTermForm::GetMaxWidth(bool JenVisualObj, bool aBezFakeItem) const
{
    return MaxExtent(false, JenVisualObj, aBezFakeItem);
}

int TTermForm::GetMaxID() const
{
    // Starting at 0 means negative IDs never count, and IDs above kMaxOrdinaryID are ignored, so a
    // new ID of GetMaxID()+1 stays in the ordinary range.
    int result = 0;
    for (const auto& obj : FObjects) {
        if (obj->ID <= kMaxOrdinaryID && obj->ID > result) {
            result = obj->ID;
        }
    }
    return result;
}

void TTermForm::SetNextFocus(int OKolik)
{
    const TTFVisualObj* aktivni = getAktivniObj();
    // Without an active object, a forward move does nothing, while OKolik <= 0 falls through to
    // pick the first focusable object from position -1.
    if (!aktivni && OKolik > 0) {
        return;
    }
    int pos = -1;
    if (aktivni) {
        pos = IndexOf(aktivni);
        // A request of 0 on an active object that cannot hold the focus becomes a move of one; a
        // negative OKolik with an active object leaves the focus unchanged.
        if (OKolik == 0 && !(aktivni->CanFocus() && aktivni->Visible() && aktivni->Enabled)) {
            OKolik = 1;
        }
    } else {
        OKolik = 1;
    }
    // Never wraps: in [label, A, B disabled, C] with A active, OKolik 1 lands on C, and a larger
    // OKolik stops on the last eligible object.
    while (OKolik > 0 && pos < Count() - 1) {
        ++pos;
        const auto* visual = dynamic_cast<const TTFVisualObj*>(getObj(pos));
        if (visual && visual->CanFocus() && visual->Visible() && visual->Enabled) {
            AktivniObjID = visual->ID;
            --OKolik;
        }
    }
}

// --- Units ---------------------------------------------------------------------------

int TTermForm::FontSizeToHeight(int aSize) const
{
    // For example, 10 pt at 96 dpi gives 960 / 72 = 13.33, rounded to 13, and 12 pt gives 16.
    return MulDiv(aSize, Dpi(), 72);
}

int TTermForm::MmToPixel(double aMM) const
{
    // 10 mm at 96 dpi is 37.795, truncated to 37; 25.4 mm gives exactly 96.
    return TruncScaled(Dpi() * aMM / 25.4);
}

double TTermForm::PixelToMM(int aPixels) const
{
    // Dpi() never returns 0, so this division is always defined.
    return aPixels * 25.4 / Dpi();
}

double TTermForm::DesignScale(int aScreen, int aDesign) const
{
    if (!IsServer() || !FTerminal || aDesign <= 0) {
        return 1.0;
    }
    // A terminal 480 wide on a design 240 wide gives 2.0; a screen size of 0 or less gives q <= 0
    // and so 1.
    const double q = double(aScreen) / aDesign;
    return q > 0 ? q : 1.0;
}

double TTermForm::GetMeritkoZobrazeniX() const
{
    return DesignScale(FTerminal ? FTerminal->ScreenWidth : 0, FWidth);
}

double TTermForm::GetMeritkoZobrazeniY() const
{
    return DesignScale(FTerminal ? FTerminal->ScreenHeight : 0, FHeight);
}

double TTermForm::GetMeritkoZobrazeniMinXY() const
{
    // With X at 2.0 and Y at 1.5, the result is 1.5, so scaled text fits in both directions.
    return std::min(GetMeritkoZobrazeniX(), GetMeritkoZobrazeniY());
}

int TTermForm::GetZoomFontSizeToHeight(int aSize) const
{
    // Uses a fixed 96 dpi and then scales by FHeight / 320 with integer division: 10 pt is 13, and
    // with FHeight 640 it becomes 26; FHeight 0 gives 0.
    return ClampToInt(qint64(MulDiv(aSize, 96, 72)) * FHeight / 320);
}

int TTermForm::GetZoomMmToPixel(double aMM) const
{
    // 10 mm is 37 pixels at 96 dpi, and with FHeight 480 it becomes 37 x 480 / 320 = 55.5,
    // truncated to 55.
    return ClampToInt(qint64(TruncScaled(aMM * 96 / 25.4)) * FHeight / 320);
}

int TTermForm::TruncScaled(double aValue)
{
    // NaN has no integer value and gives 0; infinities are clamped to the int range below.
    if (std::isnan(aValue)) {
        return 0;
    }
    // 120 x (100 / 120) must give 100, not 99.
    const double eps = 1e-9 + std::abs(aValue) * 1e-12;
    // The tolerance grows with the magnitude and pushes negative values away from zero too, so
    // truncation toward zero behaves the same on both sides.
    const double t = std::trunc(aValue + (aValue < 0 ? -eps : eps));
    return static_cast<int>(
        std::clamp(t, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

int TTermForm::ScaleX(int aValue) const
{
    // A design 240 wide on a terminal 480 wide gives ScaleX(75) = 150.
    return TruncScaled(aValue * GetMeritkoZobrazeniX());
}

int TTermForm::ScaleY(int aValue) const
{
    return TruncScaled(aValue * GetMeritkoZobrazeniY());
}

double TTermForm::GetFontFactor(TTypFormObj aTyp) const
{
    if (!IsServer() || !FTerminal) {
        return 1.0;
    }
    // Designer forms use the smaller scale: X 2.0 and Y 1.5 give 1.5, and on Android this becomes
    // 1.35 for labels or 1.2 for an edit.
    double factor = FDsgSoubor.isEmpty() ? GetMeritkoZobrazeniY() : GetMeritkoZobrazeniMinXY();
    if (FTerminal->ClientKind == TTerminalInfo::kAndroid) {
        factor *= (aTyp == toBrowser || aTyp == toLabel || aTyp == toSysLabel) ? 0.9 : 0.8;
    }
    return factor;
}

// --- Script --------------------------------------------------------------------------

TReadResult TTermForm::NactiScriptINI(const TStrIniFile& INI, const QString& PrefixDsg, bool JenAddNewObjecty)
{
    // Reset even when only adding objects, so the picture limit applies to each reading and not to
    // the form's whole life.
    FPictureMemory = 0;
    if (!JenAddNewObjecty) {
        const QString s = PrefixDsg + u"DefForm"_s;
        // Each key defaults to the current value, so a key missing from the script leaves that
        // attribute unchanged.
        ID = INI.ReadInteger(s, u"ID"_s, ID);
        Scanner = INI.ReadBool(s, u"Scanner"_s, Scanner);
        UserChip = INI.ReadBool(s, u"UserChip"_s, UserChip);
        ComData = INI.ReadBool(s, u"ComData"_s, ComData);
        GPS = INI.ReadBool(s, u"GPS"_s, GPS);
        AutoRefreshInterval = INI.ReadInteger(s, u"AutoRefreshInterval"_s, AutoRefreshInterval);
        AktivniObjID = INI.ReadInteger(s, u"AktivniPoleID"_s, AktivniObjID);
        Barva = INI.ReadInteger(s, u"Barva"_s, Barva);
        EscToExit = INI.ReadBool(s, u"XTlacitko"_s, EscToExit);
        Zvuk = ZvukFormNames.Read(INI, s, u"Zvuk"_s, Zvuk);
        SysName = INI.ReadString(s, u"SysName"_s, SysName);
        PopisStavu = INI.ReadString(s, u"Popis"_s, PopisStavu);
        PopisStavu_MsgNo = INI.ReadInteger(s, u"Popis_MsgNo"_s, PopisStavu_MsgNo);
        // Through the setters, so a changed design size sets BylaZmenaUsporadani.
        SetWidth(INI.ReadInteger(s, u"Sirka"_s, FWidth));
        SetHeight(INI.ReadInteger(s, u"Vyska"_s, FHeight));
        // The previous objects are freed only after DefForm has been read, and only when the
        // script replaces the form.
        ClearObjects();
    }

    // Stops at the first missing number: Objekt1, Objekt2 and Objekt4 read only two objects.
    for (int n = 1;; ++n) {
        const QString section = TTFObject::SectionName(PrefixDsg, n);
        if (!INI.SectionExists(section)) {
            break;
        }
        const QString typName = INI.ReadString(section, u"Typ"_s, QString());
        // The new object has already joined the list in its constructor, so it stays even when its
        // reading fails.
        TTFObject* obj = TTFObjectFactory::Create(this, TypFormObjNames.Value(typName));
        const TReadResult result = obj->NactiScript(INI, PrefixDsg, n);
        // Done before the error check, so a failing added object also ends with a unique ID and
        // name.
        if (JenAddNewObjecty) {
            MakeUnique(obj);
        }
        // An error returns before translation, leaving the objects read so far untranslated.
        if (!result) {
            return TReadResult::Chyba(u"Form script, section %1 (ID %2, %3): %4"_s.arg(
                section, QString::number(obj->ID), TypFormObjNames.Name(obj->Typ), result.Error()));
        }
    }
    // The server reads its designer's forms and shows them in the terminal's
    // language; a terminal gets its texts translated already.
    if (IsServer() && FGetMsgNo) {
        // Without a terminal, the language passed is empty.
        PrelozMsgNo(FTerminal ? FTerminal->Jazyk : QString(), FGetMsgNo);
    }
    return {};
}

void TTermForm::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    if (!aGetMsgNo) {
        return;
    }
    // The status text is the server's own and follows its default language.
    if (PopisStavu_MsgNo > 0) {
        PopisStavu = aGetMsgNo(QString(), PopisStavu_MsgNo, PopisStavu, FModulName);
    }
    for (const auto& obj : FObjects) {
        obj->PrelozMsgNo(Jazyk, aGetMsgNo);
    }
}

bool TTermForm::ReservePictureMemory(qint64 aBytes)
{
    // Compared by subtraction so that FPictureMemory + aBytes cannot overflow; with 100 MiB
    // reserved, a 30 MiB request is refused and reserves nothing.
    if (aBytes > kMaxScriptPictureBytes - FPictureMemory) {
        return false;
    }
    FPictureMemory += aBytes;
    return true;
}

void TTermForm::MakeUnique(TTFObject* aObj)
{
    // An ID clash takes max + 1, counting the object itself: with IDs 3 and 5 and a new 5, it
    // becomes 6. A clashing name gains underscores, as in Edit1, Edit1_, Edit1__; an empty name is
    // left alone.
    if (getObjID(aObj->ID, aObj)) {
        aObj->ID = GetMaxID() + 1;
    }
    if (!aObj->SysName.isEmpty()) {
        while (getObjSysName(aObj->SysName, aObj)) {
            aObj->SysName += u'_';
        }
    }
}

bool TTermForm::IsSentToTerminal(const TTFObject* aObj, bool aLabels) const
{
    if (const auto* visual = dynamic_cast<const TTFVisualObj*>(aObj)) {
        // Hidden objects and placeholders are never sent, and only Typ toLabel goes in the labels
        // pass; any other visual type goes in the other pass.
        return visual->Visible() && (visual->Typ == toLabel) == aLabels;
    }
    if (const auto* hotKey = dynamic_cast<const TTFHotKey*>(aObj)) {
        // A hot key goes only in the non-label pass, with a positive key and while enabled; any
        // other object that is not visual is never sent.
        return !aLabels && hotKey->HotKey > 0 && hotKey->Enabled;
    }
    return false;
}

void TTermForm::GenerujScriptINI(TStrIniFile& INI, const QString& PrefixDsg, const QString& aSeznamSysNameObj)
{
    const QString s = PrefixDsg + u"DefForm"_s;
    INI.WriteInteger(s, u"ID"_s, ID);
    INI.WriteBool(s, u"Scanner"_s, Scanner);
    INI.WriteBool(s, u"UserChip"_s, UserChip);
    INI.WriteBool(s, u"ComData"_s, ComData);
    INI.WriteBool(s, u"GPS"_s, GPS);
    INI.WriteInteger(s, u"AutoRefreshInterval"_s, AutoRefreshInterval);
    INI.WriteInteger(s, u"AktivniPoleID"_s, AktivniObjID);
    INI.WriteInteger(s, u"Barva"_s, Barva);
    INI.WriteBool(s, u"XTlacitko"_s, EscToExit);
    ZvukFormNames.Write(INI, s, u"Zvuk"_s, Zvuk);

    // Designer sections are numbered 1 to Count in list order, matching the Objekt numbering that
    // NactiScriptINI reads back.
    if (IsDesigner()) {
        INI.WriteString(s, u"SysName"_s, SysName);
        INI.WriteString(s, u"Popis"_s, PopisStavu);
        INI.WriteInteger(s, u"Popis_MsgNo"_s, PopisStavu_MsgNo);
        INI.WriteInteger(s, u"Sirka"_s, FWidth);
        INI.WriteInteger(s, u"Vyska"_s, FHeight);
        for (int i = 0; i < Count(); ++i) {
            getObj(i)->GenerujScript(INI, PrefixDsg, i + 1);
        }
        return;
    }

    // The client reverses what it reads: objects go last first, the other
    // objects before the labels, so that the terminal's list holds the labels
    // first and then everything in the server's order.
    const QString seznam = u',' + aSeznamSysNameObj + u',';
    // Counts only written objects, so the section numbers have no gaps; a gap would end the
    // reader's loop early.
    int objNo = 0;
    for (const bool labels : {false, true}) {
        // For [L1, E1, L2, B1], the order written is B1, E1, L2, L1, and the client's reversal
        // gives L1, L2, E1, B1.
        for (int i = Count() - 1; i >= 0; --i) {
            TTFObject* obj = getObj(i);
            if (!IsSentToTerminal(obj, labels)) {
                continue;
            }
            if (!aSeznamSysNameObj.isEmpty() &&
                (obj->SysName.isEmpty() || !seznam.contains(u',' + obj->SysName + u','))) {
                continue;
            }
            obj->GenerujScript(INI, PrefixDsg, ++objNo);
        }
    }
}

QString TTermForm::GenerujScript(const QString& aTypDat, int PacketID, const QString& aSeznamSysNameObj, int IDTerm)
{
    TStrIniFile INI;
    const QString h = u"Hlavicka"_s;
    // Without a terminal, InstanceName is written empty; the script follows with no section
    // prefix.
    INI.WriteString(h, u"InstanceName"_s, FTerminal ? FTerminal->InstanceName : QString());
    INI.WriteInteger(h, u"IDTerm"_s, IDTerm);
    INI.WriteString(h, u"TypDat"_s, aTypDat);
    INI.WriteInteger(h, u"PacketID"_s, PacketID);
    GenerujScriptINI(INI, QString(), aSeznamSysNameObj);
    return INI.GetString();
}

// --- Term data -----------------------------------------------------------------------

QString TTermForm::GenerujTermData()
{
    TStrIniFile INI;
    const QString s = u"DataForm"_s;
    INI.WriteInteger(s, u"ID"_s, ID);
    INI.WriteInteger(s, u"ExitID"_s, ExitObjID);
    INI.WriteInteger(s, u"ExitCode"_s, ExitCode);
    INI.WriteString(s, u"ExitParam"_s, ExitParam);
    INI.WriteString(s, u"ScannerDataType"_s, ScannerDataTypeToStr(ScannerDataType));
    INI.WriteString(s, u"ScannerData"_s, ScannerData);
    INI.WriteString(s, u"GPS"_s, DataGPS);
    INI.WriteInteger(s, u"AktivID"_s, AktivniObjID);

    int n = 1;
    for (const auto& obj : FObjects) {
        const QString section = TTFObject::SectionName(QString(), n);
        // Only objects that report taking part get a number, so sections stay contiguous; ID is
        // added to the object's own section afterwards.
        if (obj->GenerujTermData(INI, section)) {
            INI.WriteInteger(section, u"ID"_s, obj->ID);
            ++n;
        }
    }
    return INI.GetString();
}

bool TTermForm::DekodujTermData(const QString& StrTermData)
{
    const TStrIniFile INI(StrTermData);
    const QString s = u"DataForm"_s;
    // A missing ID reads as -999, so it mismatches any other form ID, and the return comes before
    // any field is changed.
    if (INI.ReadInteger(s, u"ID"_s, -999) != ID) {
        return false;
    }
    // Missing keys reset the answer to defaults instead of keeping old values; ExitObjID -999
    // matches no TExitObjID value.
    ExitObjID = INI.ReadInteger(s, u"ExitID"_s, -999);
    ExitCode = INI.ReadInteger(s, u"ExitCode"_s, 0);
    ExitParam = INI.ReadString(s, u"ExitParam"_s, QString());
    ScannerDataType = StrToScannerDataType(INI.ReadString(s, u"ScannerDataType"_s, QString()));
    ScannerData = INI.ReadString(s, u"ScannerData"_s, QString());
    DataGPS = INI.ReadString(s, u"GPS"_s, QString());
    AktivniObjID = INI.ReadInteger(s, u"AktivID"_s, -999);

    for (int n = 1;; ++n) {
        const QString section = TTFObject::SectionName(QString(), n);
        if (!INI.SectionExists(section)) {
            break;
        }
        // Sections whose ID matches no object are skipped; with duplicate IDs, only the first
        // object receives the data.
        if (TTFObject* obj = getObjID(INI.ReadInteger(section, u"ID"_s, -999))) {
            obj->DekodujTermData(INI, section);
        }
    }
    return true;
}

bool TTermForm::InternalOnDataForm()
{
    // Stops at the first object that handles the answer, so later objects are not asked.
    for (const auto& obj : FObjects) {
        if (obj->InternalOnDataForm()) {
            return true;
        }
    }
    return false;
}
