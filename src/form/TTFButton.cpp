/*
 * Builds a 60 by 25 button with a text parameter object and writes or reads its script keys:
 * flags, picture alignment, hot key, text with message number, and a picture. The keyboard and
 * camera flags exclude each other through their setters, and reading uses those setters, so that
 * rule also holds for loaded scripts. The picture can be loaded from raw bytes or from a variant
 * holding them.
 */
#include "form/TTFButton.h"

#include "form/FormValueText.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

TTFButton::TTFButton(TTermForm* F, int aID, const QString& aSysName, const QString& aText)
    : TTFVisualObj(F, aID, toButton, aSysName, true), Text(aText)
{
    TextX = std::make_unique<TTxtParam>(this);
    SetWidth(60);
    SetHeight(25);
}

void TTFButton::SetWordWrap(bool aValue)
{
    // Goes through the form's SetLayoutValue instead of a plain assignment, so the form handles
    // the change.
    Form()->SetLayoutValue(FWordWrap, aValue);
}

void TTFButton::SetKeyboard(bool aValue)
{
    FKeyboard = aValue;
    if (aValue) {
        // Turning keyboard on turns camera off; turning it off leaves camera as it was.
        FCamera = false;
    }
}

void TTFButton::SetCamera(bool aValue)
{
    FCamera = aValue;
    if (aValue) {
        FKeyboard = false;
    }
}

TReadResult TTFButton::SetPictureFromBytes(TTypObrazku aTypObrazku, const QByteArray& aBytes)
{
    return Picture.Load(aTypObrazku, aBytes);
}

TReadResult TTFButton::SetPictureFromVariant(TTypObrazku aTypObrazku, const QVariant& aVarArrayOfByte)
{
    return Picture.Load(aTypObrazku, FormValueText::BytesFromVariant(aVarArrayOfByte));
}

void TTFButton::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    INI.WriteBool(s, u"Default"_s, Default);
    INI.WriteBool(s, u"Cancel"_s, Cancel);
    INI.WriteBool(s, u"Keyboard"_s, FKeyboard);
    INI.WriteBool(s, u"Camera"_s, FCamera);
    INI.WriteBool(s, u"WordWrap"_s, FWordWrap);
    PictureAlignmentNames.Write(INI, s, u"PictureAlignment"_s, PictureAlignment);
    INI.WriteInteger(s, u"HotKey"_s, HotKey);
    GenerujTextKeys(INI, s, Text, Text_MsgNo);
    if (WritesDesignKeys()) {
        // Only design output carries this key, while reading always accepts it and otherwise keeps
        // the current value.
        INI.WriteBool(s, u"AutoResizePicture"_s, AutoResizePicture);
    }
    GenerujPictureScript(INI, s, u"PictureType"_s, u"Picture"_s, Picture, AutoResizePicture);
}

TReadResult TTFButton::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    Default = INI.ReadBool(s, u"Default"_s, Default);
    Cancel = INI.ReadBool(s, u"Cancel"_s, Cancel);
    // Through the properties and in this order: a button marked as both is a
    // camera button.
    SetKeyboard(INI.ReadBool(s, u"Keyboard"_s, FKeyboard));
    SetCamera(INI.ReadBool(s, u"Camera"_s, FCamera));
    SetWordWrap(INI.ReadBool(s, u"WordWrap"_s, FWordWrap));
    // The one name whose fallback, for a missing key too, is not the first value.
    PictureAlignment = PictureAlignmentNames.Value(INI.ReadString(s, u"PictureAlignment"_s, u"Left"_s), paLeft);
    HotKey = INI.ReadInteger(s, u"HotKey"_s, HotKey);
    NactiTextKeys(INI, s, Text, Text_MsgNo);
    AutoResizePicture = INI.ReadBool(s, u"AutoResizePicture"_s, AutoResizePicture);
    const TReadResult picture = NactiPictureScript(INI, s, u"PictureType"_s, u"Picture"_s, Picture);
    // A failed base read is returned as is; otherwise the picture's result decides.
    return result ? picture : result;
}

void TTFButton::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    Text = Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text);
}
