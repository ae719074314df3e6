/*
 * Keeps a picture's bytes, format and decoded image together. Loading recognises the format from
 * the leading bytes, checks the size the header declares, then decodes with Qt's reader bound to
 * that one format. The three fields are stored only after decoding succeeds. Writing goes the
 * other way, through Qt's writer or the GIF writer, storing bytes and image only once encoding
 * produced bytes. Resized scales the decoded image and encodes it again through SetImage, so its
 * bytes match its image.
 */
#include "form/TPicture.h"

#include "form/TGifWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Binding the reader to the recognised format keeps Qt from choosing a decoder on its own.
// LoadFromBytes returns before tgfNic would reach this.
QByteArray ReaderFormat(TTypObrazku typ)
{
    switch (typ) {
    case tgfBMP:
        return "bmp";
    case tgfJPG:
        return "jpeg";
    case tgfGIF:
        return "gif";
    case tgfPNG:
        return "png";
    case tgfTIF:
        return "tiff";
    case tgfSVG:
        return "svg";
    case tgfNic:
        break;
    }
    return QByteArray();
}

bool StartsWith(const QByteArray& bytes, const char* magic, qsizetype length)
{
    // std::equal compares all length bytes, so signatures holding a zero byte, as TIFF's do,
    // compare in full; the size check keeps short input from being read past its end.
    return bytes.size() >= length && std::equal(magic, magic + length, bytes.constData());
}

bool LooksLikeSvg(const QByteArray& bytes)
{
    // Skips a UTF-8 byte order mark, then blanks and control bytes. The first remaining byte must
    // be '<' and "<svg" must follow somewhere, so an XML declaration or comment may precede the
    // element.
    qsizetype i = StartsWith(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
    while (i < bytes.size() && static_cast<uchar>(bytes[i]) <= 0x20) {
        ++i;
    }
    return i < bytes.size() && bytes[i] == '<' && bytes.indexOf("<svg", i) >= 0;
}

QByteArray WriteWithQt(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality leaves the writer's default.
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    // A failed write gives an empty array, which the callers read as "cannot be written", never
    // partial bytes.
    return writer.write(image) ? bytes : QByteArray();
}

// JPEG has no transparency: what shows through becomes white, as on a form.
QImage Opaque(const QImage& image)
{
    if (!image.hasAlphaChannel()) {
        return image;
    }
    // Half-transparent pixels blend toward the white background.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

void TPicture::Clear()
{
    FBytes.clear();
    FImage = QImage();
    FTyp = tgfNic;
}

TTypObrazku TPicture::DetectTyp(const QByteArray& bytes)
{
    // Binary signatures are tried before the text test for SVG. Two bytes are enough to name BMP;
    // decoding decides whether the file really is one.
    if (StartsWith(bytes, "BM", 2)) {
        return tgfBMP;
    }
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) {
        return tgfJPG;
    }
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6)) {
        return tgfGIF;
    }
    if (StartsWith(bytes, "\x89PNG\r\n\x1A\n", 8)) {
        return tgfPNG;
    }
    if (StartsWith(bytes, "II*\0", 4) || StartsWith(bytes, "MM\0*", 4)) {
        return tgfTIF;
    }
    if (LooksLikeSvg(bytes)) {
        return tgfSVG;
    }
    return tgfNic;
}

TReadResult TPicture::Load(TTypObrazku aTyp, const QByteArray& aBytes)
{
    // Checked before detection, so empty bytes clear the picture without an error.
    if (aTyp == tgfNic || aBytes.isEmpty()) {
        Clear();
        return {};
    }
    return LoadFromBytes(aBytes);
}

TReadResult TPicture::LoadFromBytes(const QByteArray& aBytes)
{
    // Clearing first leaves the picture empty on every error return.
    Clear();
    const TTypObrazku typ = DetectTyp(aBytes);
    if (typ == tgfNic) {
        return TReadResult::Chyba(u"not a BMP, JPEG, GIF, PNG, TIFF or SVG picture"_s);
    }
    QBuffer buffer;
    buffer.setData(aBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, ReaderFormat(typ));
    // The limit is given in megabytes: 64 * 1024 * 1024 / (1024 * 1024) gives 64.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxImageBytes / (1024 * 1024)));
    // The header's size is checked before anything is allocated for the
    // pixels; the allocation limit guards the decoders that allocate first.
    const QSize size = reader.size();
    // Four bytes a pixel, in 64 bits so the product cannot overflow: 4096 x 4096 is exactly the
    // limit and passes, 4097 x 4096 is refused. When the header gives no size, only the allocation
    // limit applies.
    if (size.isValid() && static_cast<qint64>(size.width()) * size.height() * 4 > kMaxImageBytes) {
        return TReadResult::Chyba(u"%1 picture of %2 x %3 pixels is too large"_s.arg(
            TypObrazkuNames.Name(typ), QString::number(size.width()), QString::number(size.height())));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return TReadResult::Chyba(
            u"%1 picture cannot be decoded: %2"_s.arg(TypObrazkuNames.Name(typ), reader.errorString()));
    }
    // The bytes are kept exactly as received, not written again.
    FBytes = aBytes;
    FImage = image;
    FTyp = typ;
    return {};
}

QByteArray TPicture::Encode(const QImage& image, TTypObrazku aTyp)
{
    if (image.isNull()) {
        return QByteArray();
    }
    switch (aTyp) {
    case tgfBMP:
        return WriteWithQt(image, "bmp", -1);
    case tgfJPG:
        return WriteWithQt(Opaque(image), "jpeg", kJpegQuality);
    case tgfGIF:
        return TGifWriter::Encode(image);
    case tgfPNG:
        return WriteWithQt(image, "png", -1);
    case tgfTIF:
        return WriteWithQt(image, "tiff", -1);
    // A raster image cannot become SVG, so SVG gets empty bytes like tgfNic.
    case tgfSVG:
    case tgfNic:
        break;
    }
    return QByteArray();
}

TReadResult TPicture::SetImage(const QImage& image, TTypObrazku aTyp)
{
    // Encoding first leaves the picture as it was when it fails.
    const QByteArray bytes = Encode(image, aTyp);
    if (bytes.isEmpty()) {
        return TReadResult::Chyba(u"the picture cannot be written as %1"_s.arg(TypObrazkuNames.Name(aTyp)));
    }
    FBytes = bytes;
    FImage = image;
    FTyp = aTyp;
    return {};
}

TPicture TPicture::Resized(int width, int height) const
{
    // Returns a copy of this picture.
    if (IsEmpty() || FTyp == tgfSVG || width < 1 || height < 1) {
        return *this;
    }
    // A GIF keeps its palette only when no new colours are blended in.
    const QImage scaled = FImage.scaled(width, height, Qt::IgnoreAspectRatio,
                                        FTyp == tgfGIF ? Qt::FastTransformation : Qt::SmoothTransformation);
    TPicture result;
    // A BMP is written again as JPEG. On a failed encode the original is returned, since the
    // result's bool is true only on success.
    if (!result.SetImage(scaled, FTyp == tgfBMP ? tgfJPG : FTyp)) {
        return *this;
    }
    return result;
}
