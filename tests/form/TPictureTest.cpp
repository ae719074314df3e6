/*
 * Tests TPicture, which decodes picture bytes by their content and encodes images. It also tests
 * the TTFImage loaders that feed TPicture from scripts, variants, files and streams, and
 * TGifWriter. Sample pictures from the FormTest helpers are round-tripped through Encode and
 * LoadFromBytes and compared by type, size and bytes. A failing load must return a TReadResult
 * whose Error tells the reason, and it must leave the picture empty. GIF output is checked pixel
 * by pixel after both sides are converted to ARGB32.
 */
#include "form/TPicture.h"

#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TGifWriter.h"
#include "form/TTFImage.h"
#include "net/ValueText.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A BMP header that promises width x height pixels of 24 bits and no data.
QByteArray BmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP stores its fields little-endian, so the stream is switched before anything is written.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << quint32(0) << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

// Brings both sides of a comparison to one pixel format, so QRgb values can be compared directly.
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(TPicture, DecodesTheSixFormatsByContentAndEncodesAllButSvg)
{
    const struct
    {
        TTypObrazku typ;
    } cases[] = {{tgfBMP}, {tgfJPG}, {tgfGIF}, {tgfPNG}, {tgfTIF}};
    for (const auto& c : cases) {
        // Encodes a 30 x 20 sample. An empty result would mean this format cannot be written.
        const QByteArray bytes = TPicture::Encode(FormTest::SampleImage(30, 20), c.typ);
        ASSERT_FALSE(bytes.isEmpty()) << TypObrazkuNames.Name(c.typ).toStdString();
        TPicture picture;
        ASSERT_TRUE(picture.LoadFromBytes(bytes));
        // Nothing tells LoadFromBytes the format; the type comes from the bytes themselves.
        EXPECT_EQ(picture.Typ(), c.typ);
        EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(30, 20));
        // Bytes() returns the loaded bytes unchanged, not a re-encoding.
        EXPECT_EQ(picture.Bytes(), bytes);
    }
    TPicture svg;
    // The SVG is recognised even with three bytes prepended to its text, and its size comes from
    // the SVG itself.
    ASSERT_TRUE(svg.LoadFromBytes("\xEF\xBB\xBF" + FormTest::SampleSvg(40, 10)));
    EXPECT_EQ(svg.Typ(), tgfSVG);
    EXPECT_EQ(QSize(svg.Width(), svg.Height()), QSize(40, 10));
    // Encode returns an empty array for SVG, the one format here that it does not write.
    EXPECT_TRUE(TPicture::Encode(FormTest::SampleImage(2, 2), tgfSVG).isEmpty());
}

TEST(TPicture, RefusesWhatItCannotOrMustNotDecode)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"empty", QByteArray(), "not a BMP"},
        {"text", "hello", "not a BMP"},
        {"portable pixmap Qt could read", "P6\n2 2\n255\n" + QByteArray(12, 'x'), "not a BMP"},
        {"truncated PNG", FormTest::SampleFile("png", 30, 20).left(60), "cannot be decoded"},
        {"BMP header only", BmpHeader(10, 10), "cannot be decoded"},
        {"BMP header of 30000 x 30000", BmpHeader(30000, 30000), "BMP picture"},
        {"SVG of 100000 x 100000", FormTest::SampleSvg(100000, 100000), "too large"},
    };
    for (const auto& c : cases) {
        TPicture picture;
        // A valid picture is loaded first, so IsEmpty after the failure shows that a failed load
        // also clears what was there.
        ASSERT_TRUE(picture.LoadFromBytes(FormTest::SampleFile("png", 2, 2)));
        // Content that no format recognises reports "not a BMP", even the pixmap Qt itself could
        // read. Recognised but broken data reports "cannot be decoded". Oversized BMP and SVG
        // pictures are refused for their size.
        const TReadResult result = picture.LoadFromBytes(c.bytes);
        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(result.Error().contains(QLatin1StringView(c.message)))
            << c.name << ": " << result.Error().toStdString();
        EXPECT_TRUE(picture.IsEmpty()) << c.name;
    }
}

TEST(TPicture, ScriptTypeOnlySaysWhetherThereIsAPicture)
{
    // Hex of a 4 x 3 PNG and, in lower case, of a 5 x 4 JPEG, so the script's hex must be accepted
    // in either case.
    const QString png = ValueText::BinToHex(FormTest::SampleFile("png", 4, 3));
    const QString jpeg = ValueText::BinToHex(FormTest::SampleFile("jpeg", 5, 4)).toLower();
    const struct
    {
        QString imageType;
        QString image;
        TTypObrazku expected; // tgfNic: no picture
    } cases[] = {
        {u"---"_s, png, tgfNic},       {u"png"_s, jpeg, tgfJPG}, {u" Gif "_s, png, tgfPNG},
        {u"PNG"_s, QString(), tgfNic}, {QString(), png, tgfNic}, {u"WEBP"_s, png, tgfNic},
    };
    // ImageType only decides whether a picture is read. ---, an empty value or an unknown name
    // such as WEBP give none. A known name, trimmed and in any case, lets the content decide, so
    // png with JPEG bytes gives tgfJPG. An empty Image gives none whatever the type.
    for (const auto& c : cases) {
        const auto form = FormTest::Read(
            FormTest::Crlf(u"[Objekt1]\nTyp=Image\nID=1\nImageType=%1\nImage=%2\n"_s.arg(c.imageType, c.image)));
        const TTFImage* image = form->getImageID(1);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetImageTyp(), c.expected) << c.imageType.toStdString();
        EXPECT_EQ(image->ImageIsEmpty(), c.expected == tgfNic) << c.imageType.toStdString();
    }
    auto form = TTermForm::CreateCli();
    // Image text that is not hex makes the whole read fail.
    const TReadResult bad = form->NactiScriptINI(
        TStrIniFile(FormTest::Crlf(u"[Objekt1]\nTyp=Image\nImageType=BMP\nImage=424DZZ\n"_s)), QString(), false);
    EXPECT_FALSE(bad);
}

TEST(TPicture, LoadersAgreeOnTheReadingRule)
{
    const QByteArray jpeg = FormTest::SampleFile("jpeg", 6, 5);
    TTermForm form(rpServer);
    auto* image = new TTFImage(&form, 1, QString());

    // One int per byte, 0 to 255. Going through uchar keeps bytes above 127 from turning negative.
    QVariantList list;
    for (const char b : jpeg) {
        list << int(static_cast<uchar>(b));
    }
    // Given type JPG, the bytes are kept exactly as they came.
    ASSERT_TRUE(image->SetImageFromVariant(tgfJPG, list));
    EXPECT_EQ(image->Picture.Bytes(), jpeg);
    // The type tgfNic empties the picture even though the list holds a valid JPEG.
    ASSERT_TRUE(image->SetImageFromVariant(tgfNic, list));
    EXPECT_TRUE(image->ImageIsEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"obrazek.jpeg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    ASSERT_TRUE(image->SetImageFromFile(path));
    EXPECT_EQ(image->GetImageTyp(), tgfJPG);
    EXPECT_EQ(image->ImageWidth(), 6);
    // The .txt file is never created, yet the call succeeds and empties the picture. The missing
    // .png fails instead.
    ASSERT_TRUE(image->SetImageFromFile(dir.filePath(u"obrazek.txt"_s)));
    EXPECT_TRUE(image->ImageIsEmpty());
    EXPECT_FALSE(image->SetImageFromFile(dir.filePath(u"chybi.png"_s)));

    // The same JPEG file, reopened for reading.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stream is declared PNG but holds a JPEG. The content wins, as it does for the script's
    // ImageType.
    ASSERT_TRUE(image->SetImageFromStream(tgfPNG, file));
    EXPECT_EQ(image->GetImageTyp(), tgfJPG);
    EXPECT_EQ(image->ImageHeight(), 5);
    // ClearImage drops the picture, so its height becomes 0.
    image->ClearImage();
    EXPECT_EQ(image->ImageHeight(), 0);
}

TEST(TGifWriter, QtReadsBackEveryPixel)
{
    // A fixed seed keeps the random images the same on every run.
    QRandomGenerator random(7);
    const auto paletteImage = [&](int width, int height, int colours) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int i = int(random.bounded(colours));
                // Colour i has red i, so the first 256 indices give distinct colours and an image
                // uses at most the number of colours asked for.
                image.setPixel(x, y, qRgb(i, 255 - i, (i * 37) & 0xFF));
            }
        }
        return image;
    };
    // Even rows are opaque red and odd rows are fully transparent.
    QImage transparent(40, 30, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    for (int y = 0; y < 30; y += 2) {
        for (int x = 0; x < 40; ++x) {
            transparent.setPixel(x, y, qRgb(200, 10, 10));
        }
    }
    const struct
    {
        const char* name;
        QImage image;
    } cases[] = {
        {"one pixel", paletteImage(1, 1, 1)},
        {"three colours", paletteImage(17, 5, 3)},
        {"two colours, long runs", paletteImage(640, 480, 2)},
        {"256 colours, the table fills again and again", paletteImage(300, 200, 256)},
        {"transparent rows", transparent},
    };
    for (const auto& c : cases) {
        TPicture gif;
        // Encode's output must load as a GIF through the ordinary loader.
        ASSERT_TRUE(gif.LoadFromBytes(TGifWriter::Encode(c.image))) << c.name;
        EXPECT_EQ(gif.Typ(), tgfGIF);
        const QImage expected = Argb(c.image);
        const QImage decoded = Argb(gif.Image());
        ASSERT_EQ(decoded.size(), expected.size()) << c.name;
        bool same = true;
        // same ends both loops at the first differing pixel.
        for (int y = 0; y < expected.height() && same; ++y) {
            for (int x = 0; x < expected.width() && same; ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = decoded.pixel(x, y);
                // A fully transparent pixel matches any fully transparent pixel, whatever its
                // colour channels. Every other pixel must match exactly.
                same = qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b;
            }
        }
        EXPECT_TRUE(same) << c.name;
    }

    // More colours than a GIF holds: reduced, but still the whole picture.
    QImage gradient(64, 64, QImage::Format_RGB32);
    // 64 x 64 = 4096 distinct colours, more than 256, so the pixels cannot all survive and only
    // the size is checked.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            gradient.setPixel(x, y, qRgb(x * 4, y * 4, 128));
        }
    }
    TPicture reduced;
    ASSERT_TRUE(reduced.LoadFromBytes(TGifWriter::Encode(gradient)));
    EXPECT_EQ(reduced.Image().size(), gradient.size());
}
