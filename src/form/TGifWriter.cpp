#include "form/TGifWriter.h"

#include <QHash>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

void PutWord(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

// Packs variable-width codes least significant bit first into the data
// sub-blocks of at most 255 bytes that GIF image data consists of.
class TCodeWriter
{
public:
    explicit TCodeWriter(QByteArray& out) : FOut(out) {}

    void Put(int code, int width)
    {
        FBits |= static_cast<std::uint32_t>(code) << FCount;
        FCount += width;
        while (FCount >= 8) {
            PutByte(static_cast<char>(FBits & 0xFF));
            FBits >>= 8;
            FCount -= 8;
        }
    }

    void Finish()
    {
        if (FCount > 0) {
            PutByte(static_cast<char>(FBits & 0xFF));
        }
        FlushBlock();
        FOut.append('\0'); // block terminator
    }

private:
    void PutByte(char b)
    {
        FBlock.append(b);
        if (FBlock.size() == 255) {
            FlushBlock();
        }
    }
    void FlushBlock()
    {
        if (!FBlock.isEmpty()) {
            FOut.append(static_cast<char>(FBlock.size()));
            FOut.append(FBlock);
            FBlock.clear();
        }
    }

    QByteArray& FOut;
    QByteArray FBlock;
    std::uint32_t FBits = 0;
    int FCount = 0;
};

void WriteLzw(QByteArray& out, const QImage& indexed, int minCodeSize)
{
    out.append(static_cast<char>(minCodeSize));
    TCodeWriter writer(out);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int codeSize = minCodeSize + 1;
    int maxCode = endCode; // the last code in use
    std::unordered_map<std::uint32_t, int> dictionary;
    dictionary.reserve(4096);

    writer.Put(clearCode, codeSize);
    int current = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = line[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            const std::uint32_t key = (static_cast<std::uint32_t>(current) << 8) | static_cast<std::uint32_t>(pixel);
            const auto found = dictionary.find(key);
            if (found != dictionary.end()) {
                current = found->second;
                continue;
            }
            writer.Put(current, codeSize);
            dictionary.emplace(key, ++maxCode);
            // The reader adds its entry one code later and widens its codes
            // when its table reaches the power of two; this matches it.
            if (maxCode >= (1 << codeSize) && codeSize < 12) {
                ++codeSize;
            }
            if (maxCode == 4095) {
                writer.Put(clearCode, codeSize);
                dictionary.clear();
                codeSize = minCodeSize + 1;
                maxCode = endCode;
            }
            current = pixel;
        }
    }
    writer.Put(current, codeSize);
    // The reader adds one more entry for the last code before it reads the end.
    if (maxCode + 1 >= (1 << codeSize) && codeSize < 12) {
        ++codeSize;
    }
    writer.Put(endCode, codeSize);
    writer.Finish();
}

// The picture with its own colours when it has at most 256 (fully and mostly
// transparent pixels count as one transparent colour); a null image otherwise.
QImage ExactPalette(const QImage& image, QList<QRgb>& colors, int& transparent)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    QHash<QRgb, int> index;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb color = qAlpha(in[x]) < 128 ? 0 : (in[x] | 0xFF000000u);
            auto it = index.find(color);
            if (it == index.end()) {
                if (index.size() == 256) {
                    return QImage();
                }
                if (color == 0) {
                    transparent = int(index.size());
                }
                it = index.insert(color, int(index.size()));
                colors.append(color);
            }
            out[x] = static_cast<uchar>(*it);
        }
    }
    indexed.setColorTable(colors);
    return indexed;
}

} // namespace

namespace TGifWriter {

QByteArray Encode(const QImage& image)
{
    if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF) {
        return QByteArray();
    }
    int transparent = -1;
    QList<QRgb> colors;
    QImage indexed = ExactPalette(image, colors, transparent);
    if (indexed.isNull()) {
        // More than 256 colours: Qt's palette conversion, without transparency.
        indexed = image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
        colors = indexed.colorTable();
        transparent = -1;
    }
    if (indexed.isNull()) {
        return QByteArray();
    }
    if (colors.isEmpty()) {
        colors.append(qRgb(0, 0, 0));
    }
    int tableBits = 1;
    while ((1 << tableBits) < colors.size()) {
        ++tableBits;
    }

    QByteArray out("GIF89a");
    PutWord(out, indexed.width());
    PutWord(out, indexed.height());
    out.append(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1))); // global colour table
    out.append('\0');                                                               // background colour
    out.append('\0');                                                               // pixel aspect
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < colors.size() ? colors[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qBlue(c)));
    }
    if (transparent >= 0) {
        out.append("\x21\xF9\x04\x01\x00\x00", 6); // graphic control: transparency, no delay
        out.append(static_cast<char>(transparent));
        out.append('\0');
    }
    out.append('\x2C'); // image descriptor
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, indexed.width());
    PutWord(out, indexed.height());
    out.append('\0');
    WriteLzw(out, indexed, tableBits < 2 ? 2 : tableBits);
    out.append('\x3B');
    return out;
}

} // namespace TGifWriter
