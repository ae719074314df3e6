#pragma once

#include "form/TPicture.h"
#include "form/TTFVisualObj.h"

#include <QVariant>

class QIODevice;

// A picture on the form.
class TTFImage : public TTFVisualObj
{
public:
    TTFImage(TTermForm* F, int aID, const QString& aSysName);

    // The server may shrink and re-encode the picture for the object's size.
    bool AutoResizeImage = true;
    TPicture Picture;

    bool ImageIsEmpty() const { return Picture.IsEmpty(); }
    int ImageWidth() const { return Picture.Width(); }
    int ImageHeight() const { return Picture.Height(); }
    // The format of the stored picture, tgfNic when there is none.
    TTypObrazku GetImageTyp() const { return Picture.Typ(); }
    void ClearImage() { Picture.Clear(); }

    // The loaders clear the picture for tgfNic or no data and otherwise decode
    // the bytes by content; an undecodable picture is an error.
    TReadResult SetImageFromBytes(TTypObrazku aTypObrazku, const QByteArray& aBytes);
    TReadResult SetImageFromStream(TTypObrazku aTypObrazku, QIODevice& aStream);
    // A QByteArray, or a list of numbers 0 ... 255.
    TReadResult SetImageFromVariant(TTypObrazku aTypObrazku, const QVariant& aVarArrayOfByte);
    // The extension names the type ("JPEG" and "TIFF" are taken as JPG and TIF).
    TReadResult SetImageFromFile(const QString& aFileName);

    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
