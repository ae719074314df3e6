#pragma once

#include "form/TPicture.h"
#include "form/TTFVisualObj.h"

class QIODevice;

// A white area the operator signs or draws on, also filled from the signature
// pad. The script never carries a drawing: reading the section empties it. The
// terminal stores the drawing as a JPEG picture before it answers, and the
// answer carries the picture's bytes to the server.
class TTFDrawBox : public TTFVisualObj
{
public:
    TTFDrawBox(TTermForm* F, int aID, const QString& aSysName);

    TPicture Picture;

    bool ImageIsEmpty() const { return Picture.IsEmpty(); }
    int ImageWidth() const { return Picture.Width(); }
    int ImageHeight() const { return Picture.Height(); }
    // Always JPG: the drawing is stored as a JPEG.
    TTypObrazku GetImageTyp() const { return tgfJPG; }
    void ClearImage() { Picture.Clear(); }
    // Stores a drawing as a JPEG picture; a null image clears the picture.
    TReadResult SetImageFromBitmap(const QImage& aBitmap);

    // The picture's bytes as stored; nothing for an empty picture. The file
    // and stream writers report whether everything was written.
    bool SaveImageToFile(const QString& aFileName) const;
    bool SeveImageToStream(QIODevice& aStream) const;
    QByteArray SaveImageToBytes() const { return Picture.Bytes(); }
    // Two upper-case hexadecimal digits per byte.
    QString SaveImageToHexaString() const;

    // Data: the picture's bytes in hexadecimal, empty without a picture.
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    // The server decodes the bytes into the picture; no bytes, or bytes that
    // are no picture, leave it empty.
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
};
