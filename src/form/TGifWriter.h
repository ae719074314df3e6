#pragma once

#include <QByteArray>
#include <QImage>

// Writes a single-frame GIF89a file. Qt reads GIF but cannot write it, and a
// GIF picture the server shrinks for a terminal must stay a GIF.
//
// A picture of at most 256 colours keeps them exactly, its transparent pixels
// (alpha below 128) becoming the GIF's transparent colour; one with more
// colours is reduced by Qt's palette conversion and loses its transparency.
namespace TGifWriter {

QByteArray Encode(const QImage& image);

} // namespace TGifWriter
