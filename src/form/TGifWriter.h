#pragma once

#include <QByteArray>
#include <QImage>

// Writes a single-frame GIF89a file. Qt reads GIF but cannot write it, and a
// GIF picture the server shrinks for a terminal must stay a GIF.
//
// Pictures with more than 256 colours are reduced by Qt's palette conversion;
// fully transparent pixels become the GIF's transparent colour.
namespace TGifWriter {

QByteArray Encode(const QImage& image);

} // namespace TGifWriter
