/*
 * Implements what every shown object adds to the base: a colour copied from the form, and focus
 * kept as the form's active object ID. The tab order is the object's index in the form's list, and
 * the visual keys go into the script. Derived classes also get helpers for text keys and pictures.
 * When a picture is read, its decoded size is charged against the form's picture budget. When it
 * is written, a server sends a web terminal a reference; other terminals get the stored bytes or a
 * copy shrunk to the shown size.
 */
#include "form/TTFVisualObj.h"

#include "form/TPicture.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TTFVisualObj::TTFVisualObj(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName, bool aCanFocus)
    : TTFObject(F, aID, aTyp, aSysName), Barva(F->Barva), FCanFocus(aCanFocus)
{
    // ID is already final here, since the base constructor has replaced 0. The first focusable
    // object built on a form with no active object becomes the active one.
    if (FCanFocus && F->AktivniObjID == 0) {
        F->AktivniObjID = ID;
    }
}

bool TTFVisualObj::Focused() const
{
    return Form()->AktivniObjID == ID;
}

void TTFVisualObj::SetFocused(bool aValue)
{
    if (!FCanFocus) {
        return;
    }
    // Clearing sets the form's active ID to 0 whether or not this object held it. An object that
    // cannot take the focus leaves the active ID untouched.
    Form()->AktivniObjID = aValue ? ID : 0;
}

int TTFVisualObj::TabOrder() const
{
    // The tab order is not stored on the object; it is the object's current index in the form's
    // list, and SetTabOrder moves the object within that list.
    return Form()->IndexOf(this);
}

void TTFVisualObj::SetTabOrder(int aValue)
{
    Form()->MoveObj(TabOrder(), aValue);
}

void TTFVisualObj::LeftCenter(int aWidth, int aFromLeft)
{
    // With aWidth 200, aFromLeft 10 and Width 60, Left becomes 80. An object wider than the area
    // gets a smaller value: with Width 250, Left becomes -15.
    SetLeft(aFromLeft + (aWidth - Width()) / 2);
}

void TTFVisualObj::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFObject::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    INI.WriteInteger(s, u"Barva"_s, Barva);
    // FakeItem and Visible are written only by the designer but are always read, so a section
    // without them keeps the current values.
    if (WritesDesignKeys()) {
        INI.WriteBool(s, u"FakeItem"_s, FakeItem);
        INI.WriteBool(s, u"Visible"_s, FVisible);
    }
    INI.WriteBool(s, u"ReadOnly"_s, ReadOnly);
}

TReadResult TTFVisualObj::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TReadResult result = TTFObject::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    Barva = INI.ReadInteger(s, u"Barva"_s, Barva);
    FakeItem = INI.ReadBool(s, u"FakeItem"_s, FakeItem);
    FVisible = INI.ReadBool(s, u"Visible"_s, FVisible);
    ReadOnly = INI.ReadBool(s, u"ReadOnly"_s, ReadOnly);
    return result;
}

void TTFVisualObj::GenerujTextKeys(TStrIniFile& INI, const QString& aSection, const QString& aText,
                                   int aTextMsgNo) const
{
    INI.WriteString(aSection, u"Text"_s, aText);
    // As with FakeItem, Text_MsgNo is written only by the designer, though NactiTextKeys always
    // reads it.
    if (WritesDesignKeys()) {
        INI.WriteInteger(aSection, u"Text_MsgNo"_s, aTextMsgNo);
    }
    TextX->GenerujScript(INI, aSection);
}

void TTFVisualObj::NactiTextKeys(const TStrIniFile& INI, const QString& aSection, QString& aText, int& aTextMsgNo)
{
    aText = INI.ReadString(aSection, u"Text"_s, aText);
    aTextMsgNo = INI.ReadInteger(aSection, u"Text_MsgNo"_s, aTextMsgNo);
    TextX->NactiScript(INI, aSection);
}

TReadResult TTFVisualObj::NactiPictureScript(const TStrIniFile& INI, const QString& aSection, const QString& aTypeKey,
                                             const QString& aDataKey, TPicture& aPicture)
{
    const TTypObrazku typ = TypObrazkuNames.Value(INI.ReadString(aSection, aTypeKey, QString()));
    // With no picture type, the data key is not read at all.
    if (typ == tgfNic) {
        aPicture.Clear();
        return {};
    }
    QByteArray bytes;
    INI.ReadBinaryStream(aSection, aDataKey, bytes);
    TReadResult result = aPicture.Load(typ, bytes);
    // The budget is charged only after a successful decode and by the decoded image, not the
    // encoded bytes. A 1000 by 1000 image in a 32-bit format counts 4,000,000 bytes.
    if (result && !Form()->ReservePictureMemory(aPicture.Image().sizeInBytes())) {
        // The picture is cleared so that one over the budget does not stay loaded while the error
        // ends the reading.
        aPicture.Clear();
        result = TReadResult::Chyba(u"the pictures of the script would take more than %1 MB"_s.arg(
            TTermForm::kMaxScriptPictureBytes / (1024 * 1024)));
    }
    return result;
}

void TTFVisualObj::GenerujPictureScript(TStrIniFile& INI, const QString& aSection, const QString& aTypeKey,
                                        const QString& aDataKey, const TPicture& aPicture, bool aAutoResize) const
{
    // An empty picture adds no keys to the section.
    if (aPicture.IsEmpty()) {
        return;
    }
    const TTermForm& F = *Form();
    // Any form that is not a server writes the stored format and bytes unchanged.
    if (!F.IsServer()) {
        TypObrazkuNames.Write(INI, aSection, aTypeKey, aPicture.Typ());
        INI.WriteBinaryStream(aSection, aDataKey, aPicture.Bytes());
        return;
    }
    if (F.Terminal() && F.Terminal()->ClientKind == TTerminalInfo::kWebClient) {
        // The web terminal fetches the picture itself by this reference.
        TypObrazkuNames.Write(INI, aSection, aTypeKey, aPicture.Typ());
        // For a form with ID 5 and an object with ID 12, the reference is "ImgID5_12".
        INI.WriteString(aSection, aDataKey, u"ImgID%1_%2"_s.arg(F.ID).arg(ID));
        return;
    }
    const int w = aPicture.Width();
    const int h = aPicture.Height();
    // The factor fits the whole picture into the shown size. An 800 by 600 picture in a 200 by 100
    // object at scale 1 gives r = min(0.25, 0.1667), so the target is about 133 by 100.
    const double r = std::min(F.GetMeritkoZobrazeniX() * Width() / w, F.GetMeritkoZobrazeniY() * Height() / h);
    const int targetW = TTermForm::TruncScaled(w * r);
    const int targetH = TTermForm::TruncScaled(h * r);
    // Resizing pays only when it saves 50 pixels or more in some direction;
    // a BMP is always re-encoded, it would travel uncompressed.
    const bool asStored = !aAutoResize || aPicture.Typ() == tgfSVG ||
                          (aPicture.Typ() != tgfBMP && qint64(targetW) + 50 >= w && qint64(targetH) + 50 >= h);
    // A 300 by 200 JPG with a 260 by 180 target saves only 40 and 20 pixels and is sent as stored.
    // The same size as a BMP is re-encoded. The sums use qint64 so adding 50 cannot overflow.
    const TPicture sent = asStored ? aPicture : aPicture.Resized(targetW, targetH);
    // The written type is that of the picture actually sent, because the resized copy can have a
    // different format from the stored one.
    TypObrazkuNames.Write(INI, aSection, aTypeKey, sent.Typ());
    INI.WriteBinaryStream(aSection, aDataKey, sent.Bytes());
}
