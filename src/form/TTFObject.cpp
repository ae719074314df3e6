/*
 * Implements the part every form object shares. The constructor settles the ID and registers the
 * object with its form, and the position setters route each value through the form. The script
 * methods write and read the identity and geometry keys of the object's section. Geometry is
 * stored in form pixels and scaled on writing, while reading stores the values as found. The
 * term-data, translation and answer hooks do nothing here.
 */
#include "form/TTFObject.h"

#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFObject::TTFObject(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName)
    : ID(aID), Typ(aTyp), SysName(aSysName), FForm(F)
{
    // Q_ASSERT checks only in debug builds, and F is dereferenced in the very next steps.
    Q_ASSERT(F);
    // If GetMaxID() returns 7, the new object gets ID 8.
    if (ID == 0) {
        ID = F->GetMaxID() + 1;
    }
    // This runs inside the base constructor, so the form receives the object before any derived
    // constructor has run.
    F->AddObj(this);
}

TTFObject::~TTFObject() = default;

QString TTFObject::SectionName(const QString& PrefixDsg, int ObjNo)
{
    // A prefix "X" and ObjNo 3 give the section "XObjekt3".
    return PrefixDsg + u"Objekt"_s + QString::number(ObjNo);
}

bool TTFObject::WritesDesignKeys() const
{
    return FForm->IsDesigner();
}

void TTFObject::SetLeft(int aValue)
{
    FForm->SetLayoutValue(FLeft, aValue);
}

void TTFObject::SetTop(int aValue)
{
    FForm->SetLayoutValue(FTop, aValue);
}

void TTFObject::SetWidth(int aValue)
{
    FForm->SetLayoutValue(FWidth, aValue);
}

void TTFObject::SetHeight(int aValue)
{
    FForm->SetLayoutValue(FHeight, aValue);
}

void TTFObject::SetBounds(int aLeft, int aTop, int aWidth, int aHeight)
{
    SetLeft(aLeft);
    SetTop(aTop);
    SetWidth(aWidth);
    SetHeight(aHeight);
}

bool TTFObject::GenerujTermData(TStrIniFile& /*INI*/, const QString& /*aSection*/)
{
    return false;
}

void TTFObject::DekodujTermData(const TStrIniFile& /*INI*/, const QString& /*aSection*/) {}

void TTFObject::PrelozMsgNo(const QString& /*Jazyk*/, const TGetMsgNo& /*aGetMsgNo*/) {}

QString TTFObject::Preloz(const QString& Jazyk, const TGetMsgNo& aGetMsgNo, int aMsgNo, const QString& aText) const
{
    return aMsgNo > 0 && aGetMsgNo ? aGetMsgNo(Jazyk, aMsgNo, aText, FForm->ModulName()) : aText;
}

bool TTFObject::InternalOnDataForm()
{
    return false;
}

void TTFObject::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const QString s = SectionName(PrefixDsg, ObjNo);
    INI.WriteInteger(s, u"ID"_s, ID);
    // Typ is written but never read back, because the factory has already chosen the class from
    // the type before reading.
    TypFormObjNames.Write(INI, s, u"Typ"_s, Typ);
    INI.WriteString(s, u"SysName"_s, SysName);
    INI.WriteBool(s, u"Enabled"_s, Enabled);
    // Geometry goes out through the form's ScaleX and ScaleY, so the script holds scaled values,
    // not the stored pixels.
    INI.WriteInteger(s, u"PoziceX"_s, FForm->ScaleX(FLeft));
    INI.WriteInteger(s, u"PoziceY"_s, FForm->ScaleY(FTop));
    INI.WriteInteger(s, u"Sirka"_s, FForm->ScaleX(FWidth));
    INI.WriteInteger(s, u"Vyska"_s, FForm->ScaleY(FHeight));
}

TReadResult TTFObject::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const QString s = SectionName(PrefixDsg, ObjNo);
    ID = INI.ReadInteger(s, u"ID"_s, ID);
    SysName = INI.ReadString(s, u"SysName"_s, SysName);
    Enabled = INI.ReadBool(s, u"Enabled"_s, Enabled);
    // The setters are used instead of the fields, so the form handles each new value as a layout
    // change.
    SetLeft(INI.ReadInteger(s, u"PoziceX"_s, FLeft));
    SetTop(INI.ReadInteger(s, u"PoziceY"_s, FTop));
    SetWidth(INI.ReadInteger(s, u"Sirka"_s, FWidth));
    SetHeight(INI.ReadInteger(s, u"Vyska"_s, FHeight));
    return {};
}
