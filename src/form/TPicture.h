#pragma once

#include "form/TEnumNames.h"
#include "form/TReadResult.h"

#include <QByteArray>
#include <QImage>

// Picture formats as scripts name them ("---" = no picture).
enum TTypObrazku
{
    tgfNic = 0,
    tgfBMP = 1,
    tgfJPG = 2,
    tgfGIF = 3,
    tgfPNG = 4,
    tgfTIF = 5,
    tgfSVG = 6,
};

inline constexpr TEnumNames<TTypObrazku, 7> TypObrazkuNames{{u"---", u"BMP", u"JPG", u"GIF", u"PNG", u"TIF", u"SVG"}};

// A picture as form objects hold it: the file's bytes exactly as they came,
// the format recognised from those bytes, and the decoded image.
//
// The format is always taken from the content, never from the name a script
// gives it: a script may call a JPEG "PNG". Only BMP, JPEG, GIF, PNG, TIFF
// and SVG are accepted; other formats Qt could read are refused, so a script
// reaches no other decoder. A picture whose decoded image would take more than
// kMaxImageBytes is refused as undecodable, so that one script line cannot
// make a terminal allocate gigabytes. (Qt's allocation limit, which guards the
// decoders that allocate before they can be asked for the size, is one for
// the whole process: decoding sets it to the same figure.)
class TPicture
{
public:
    static constexpr qint64 kMaxImageBytes = 64 * 1024 * 1024;
    static constexpr int kJpegQuality = 85;

    bool IsEmpty() const { return FTyp == tgfNic; }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    // The format of the stored bytes; tgfNic when empty.
    TTypObrazku Typ() const { return FTyp; }
    const QByteArray& Bytes() const { return FBytes; }
    const QImage& Image() const { return FImage; }

    void Clear();

    // The loaders' rule: tgfNic or no bytes clear the picture; otherwise the
    // bytes are decoded by content (aTyp only has to be one of the six).
    // An undecodable picture clears it and returns the error.
    TReadResult Load(TTypObrazku aTyp, const QByteArray& aBytes);
    // Decodes by content; empty bytes are an error here.
    TReadResult LoadFromBytes(const QByteArray& aBytes);
    // Encodes the image in the given format (not SVG) and keeps both.
    TReadResult SetImage(const QImage& image, TTypObrazku aTyp);

    // The format of a picture file recognised from its first bytes; tgfNic for
    // anything that is none of the six.
    static TTypObrazku DetectTyp(const QByteArray& bytes);
    // The file bytes of image in format aTyp (BMP, JPG, GIF, PNG or TIF);
    // empty when the format cannot be written.
    static QByteArray Encode(const QImage& image, TTypObrazku aTyp);

    // The picture scaled to width x height and encoded again: a BMP becomes a
    // JPEG, any other keeps its format; an SVG is returned unchanged. When
    // encoding fails the picture is returned unchanged.
    TPicture Resized(int width, int height) const;

private:
    QByteArray FBytes;
    QImage FImage;
    TTypObrazku FTyp = tgfNic;
};
