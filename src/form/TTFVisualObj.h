#pragma once

#include "form/TTFObject.h"

class TPicture;

// Base of the objects that appear on the screen.
//
// Adds visibility, focus, colour, the placeholder flag and read-only state, and
// the picture keys shared by images and buttons.
class TTFVisualObj : public TTFObject
{
public:
    // aCanFocus is fixed per class. A focusable object created while the form
    // has no active object becomes the active one.
    TTFVisualObj(TTermForm* F, int aID, TTypFormObj aTyp, const QString& aSysName, bool aCanFocus);

    bool CanFocus() const { return FCanFocus; }

    // Shown: FVisible and not a placeholder.
    bool Visible() const { return FVisible && !FakeItem; }
    void SetVisible(bool aValue) { FVisible = aValue; }
    // The stored flag alone (script key Visible).
    bool VisibleFlag() const { return FVisible; }

    // The form's AktivniObjID is this object. Writing true makes a focusable
    // object the active one, false clears AktivniObjID; objects that cannot
    // take the focus ignore the write.
    bool Focused() const;
    void SetFocused(bool aValue);
    void SetFocus() { SetFocused(true); }

    // Position in the form's list; writing moves the object within 0 ... Count-1.
    int TabOrder() const;
    void SetTabOrder(int aValue);

    // Centres the object in a strip aWidth wide that starts at aFromLeft.
    void LeftCenter(int aWidth, int aFromLeft);

    int Barva;             // background, 0x00BBGGRR; the form's at creation
    bool FakeItem = false; // placeholder: kept in the form, never shown or sent
    bool ReadOnly = false;

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;

protected:
    // The caption keys of the text objects: Text, Text_MsgNo (designer only)
    // and the font keys of TextX, in that order.
    void GenerujTextKeys(TStrIniFile& INI, const QString& aSection, const QString& aText, int aTextMsgNo) const;
    void NactiTextKeys(const TStrIniFile& INI, const QString& aSection, QString& aText, int& aTextMsgNo);

    // Picture keys (ImageType/Image, PictureType/Picture). Reading: a type
    // naming no format, or no bytes, clear the picture; undecodable bytes, or
    // a picture beyond the script's picture memory, are an error. Writing
    // (only for a picture): the designer writes the stored bytes; the server
    // writes a reference for web terminals and otherwise shrinks the picture
    // to the object when aAutoResize allows and it saves 50 pixels or more
    // (a BMP is always re-encoded, as a JPEG).
    TReadResult NactiPictureScript(const TStrIniFile& INI, const QString& aSection, const QString& aTypeKey,
                                   const QString& aDataKey, TPicture& aPicture);
    void GenerujPictureScript(TStrIniFile& INI, const QString& aSection, const QString& aTypeKey,
                              const QString& aDataKey, const TPicture& aPicture, bool aAutoResize) const;

private:
    const bool FCanFocus;
    bool FVisible = true;
};
