#pragma once

#include "form/TPicture.h"
#include "form/TTFVisualObj.h"

#include <QVariant>

// Where a button's picture stands: above the caption or left of it.
enum TPictureAlignment
{
    paTop = 0,
    paLeft = 1,
};
inline constexpr TEnumNames<TPictureAlignment, 2> PictureAlignmentNames{{u"Top", u"Left"}};

// A push button: a caption, an optional picture, and the answer it gives when
// pressed (by touch, its hot key, Enter for the default button or Esc for the
// cancel button). A camera button takes a picture first; a keyboard button
// stands for the on-screen keyboard and is not shown as a button.
class TTFButton : public TTFVisualObj
{
public:
    TTFButton(TTermForm* F, int aID, const QString& aSysName, const QString& aText = QString());

    // A change sets the form's BylaZmenaUsporadani.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool aValue);
    // Keyboard and Camera exclude each other: setting one true clears the
    // other; setting one false changes only itself.
    bool Keyboard() const { return FKeyboard; }
    void SetKeyboard(bool aValue);
    bool Camera() const { return FCamera; }
    void SetCamera(bool aValue);

    int Text_MsgNo = 0;
    bool Default = false; // Enter presses it
    bool Cancel = false;  // Esc presses it
    QString Text;         // "&" marks the accelerator letter
    int HotKey = 0;       // key code that presses it; 0 = none
    // The server may shrink and re-encode the picture for the button's size.
    bool AutoResizePicture = true;
    TPicture Picture;
    TPictureAlignment PictureAlignment = paLeft;

    bool PictureIsEmpty() const { return Picture.IsEmpty(); }
    int PictureWidth() const { return Picture.Width(); }
    int PictureHeight() const { return Picture.Height(); }
    // The format of the stored picture, tgfNic when there is none.
    TTypObrazku GetPictureTyp() const { return Picture.Typ(); }
    void ClearPicture() { Picture.Clear(); }
    // As the image loaders: tgfNic or no bytes clear the picture, otherwise
    // the bytes are decoded by content; undecodable bytes are an error.
    TReadResult SetPictureFromBytes(TTypObrazku aTypObrazku, const QByteArray& aBytes);
    // A QByteArray, or a list of numbers 0 ... 255.
    TReadResult SetPictureFromVariant(TTypObrazku aTypObrazku, const QVariant& aVarArrayOfByte);

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;

private:
    bool FWordWrap = false;
    bool FKeyboard = false;
    bool FCamera = false;
};
