/*
 * A drawing area form object whose drawing lives in one TPicture stored as JPEG.
 * SetImageFromBitmap stores a drawing; the save methods hand out the stored bytes unchanged. On
 * the answer the terminal writes those bytes under Data and the server loads them back into the
 * picture. Reading the script empties the picture.
 */
#include "form/TTFDrawBox.h"

#include "net/TStrIniFile.h"
#include "net/ValueText.h"

#include <QFile>

using namespace Qt::StringLiterals;

TTFDrawBox::TTFDrawBox(TTermForm* F, int aID, const QString& aSysName)
    : TTFVisualObj(F, aID, toDrawBox, aSysName, false)
{
    Barva = 16777215; // white
    SetWidth(100);
    SetHeight(100);
}

TReadResult TTFDrawBox::SetImageFromBitmap(const QImage& aBitmap)
{
    if (aBitmap.isNull()) {
        Picture.Clear();
        return {};
    }
    // SetImage encodes the bitmap as JPEG; its result, error included, goes back to the caller.
    return Picture.SetImage(aBitmap, tgfJPG);
}

bool TTFDrawBox::SaveImageToFile(const QString& aFileName) const
{
    QFile file(aFileName);
    // The file is truncated on opening, so a write that stops part way leaves a shorter file
    // behind and returns false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && SeveImageToStream(file);
}

bool TTFDrawBox::SeveImageToStream(QIODevice& aStream) const
{
    // A short write returns false; an empty picture writes nothing and returns true.
    return aStream.write(Picture.Bytes()) == Picture.Bytes().size();
}

QString TTFDrawBox::SaveImageToHexaString() const
{
    return ValueText::BinToHex(Picture.Bytes());
}

bool TTFDrawBox::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    INI.WriteBinaryStream(aSection, u"Data"_s, Picture.Bytes());
    return true;
}

void TTFDrawBox::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    QByteArray bytes;
    INI.ReadBinaryStream(aSection, u"Data"_s, bytes);
    // An answer is never rejected for its drawing: what cannot be decoded
    // leaves the box empty, as if nothing had been drawn.
    (void)Picture.Load(tgfJPG, bytes);
}

TReadResult TTFDrawBox::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    // The picture is cleared after the base keys are read, whatever the section holds.
    Picture.Clear();
    return result;
}
