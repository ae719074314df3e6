/*
 * An image form object holding one TPicture. All loaders, from bytes, stream, variant or file, end
 * in Picture.Load, and the script writes and reads the picture through the shared picture helpers
 * under the ImageType and Image keys.
 */
#include "form/TTFImage.h"

#include "form/FormValueText.h"
#include "net/TStrIniFile.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TTFImage::TTFImage(TTermForm* F, int aID, const QString& aSysName) : TTFVisualObj(F, aID, toImage, aSysName, false)
{
    SetWidth(100);
    SetHeight(100);
}

TReadResult TTFImage::SetImageFromBytes(TTypObrazku aTypObrazku, const QByteArray& aBytes)
{
    return Picture.Load(aTypObrazku, aBytes);
}

TReadResult TTFImage::SetImageFromStream(TTypObrazku aTypObrazku, QIODevice& aStream)
{
    // For tgfNic the stream is not read, so its position is left where it was.
    return Picture.Load(aTypObrazku, aTypObrazku == tgfNic ? QByteArray() : aStream.readAll());
}

TReadResult TTFImage::SetImageFromVariant(TTypObrazku aTypObrazku, const QVariant& aVarArrayOfByte)
{
    return Picture.Load(aTypObrazku, FormValueText::BytesFromVariant(aVarArrayOfByte));
}

TReadResult TTFImage::SetImageFromFile(const QString& aFileName)
{
    // The suffix is upper-cased and its long forms mapped, e.g. "photo.jpeg" is looked up as
    // "JPG".
    QString suffix = QFileInfo(aFileName).suffix().toUpper();
    if (suffix == u"JPEG"_s) {
        suffix = u"JPG"_s;
    } else if (suffix == u"TIFF"_s) {
        suffix = u"TIF"_s;
    }
    const TTypObrazku typ = TypObrazkuNames.Value(suffix);
    // A suffix that yields tgfNic clears the picture and returns success without opening the file.
    if (typ == tgfNic) {
        Picture.Clear();
        return {};
    }
    QFile file(aFileName);
    // A file that cannot be opened also clears the picture; the error names the file and gives the
    // reason.
    if (!file.open(QIODevice::ReadOnly)) {
        Picture.Clear();
        return TReadResult::Chyba(u"%1: %2"_s.arg(aFileName, file.errorString()));
    }
    return Picture.Load(typ, file.readAll());
}

void TTFImage::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    if (WritesDesignKeys()) {
        // The flag is written only with the design keys, yet the picture writer below uses it in
        // every mode.
        INI.WriteBool(s, u"AutoResizeImage"_s, AutoResizeImage);
    }
    GenerujPictureScript(INI, s, u"ImageType"_s, u"Image"_s, Picture, AutoResizeImage);
}

TReadResult TTFImage::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    AutoResizeImage = INI.ReadBool(s, u"AutoResizeImage"_s, AutoResizeImage);
    const TReadResult picture = NactiPictureScript(INI, s, u"ImageType"_s, u"Image"_s, Picture);
    // The picture is read even after a base failure, but the base failure is what gets reported.
    return result ? picture : result;
}
