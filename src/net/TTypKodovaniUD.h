#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text encoding of a connection or an item message. The terminal connection
// always uses tkUnicode; server modules may choose UTF-8.
enum TTypKodovaniUD : int
{
    tkNULL = 0,    // no encoding of its own: an item message follows its connection
    tkUnicode = 1, // UTF-16 little-endian, no byte-order mark
    tkUTF8 = 2,    // UTF-8, no byte-order mark
};

// tkUTF8 gives the UTF-8 bytes; every other value the UTF-16LE code units.
// Text is taken as plain 16-bit code units: scrambled text may hold unpaired
// surrogate halves, which survive UTF-16LE unchanged.
QByteArray EncodeNetText(QStringView text, TTypKodovaniUD kodovani);

// tkUTF8 reads UTF-8; every other value reads UTF-16LE, one character per two
// bytes, an odd last byte ignored.
QString DecodeNetText(QByteArrayView bytes, TTypKodovaniUD kodovani);

// UTF-16LE straight from (possibly unaligned) bytes; size / 2 characters.
QString DecodeUtf16LE(const char* data, qsizetype size);
