/*
 * Converts text between QString and the bytes of a connection or item message, as chosen by a
 * TTypKodovaniUD value. tkUTF8 goes through Qt's UTF-8 codec. Every other value uses raw UTF-16LE
 * code units: on a little-endian host these are copied straight, and on other hosts they are
 * byte-swapped.
 */
#include "net/TTypKodovaniUD.h"

#include <QtEndian>

#include <cstring>

QByteArray EncodeNetText(QStringView text, TTypKodovaniUD kodovani)
{
    if (kodovani == tkUTF8) {
        return text.toUtf8();
    }
    if (text.isEmpty()) {
        // An empty view may have no data at all: never copy from it.
        return QByteArray();
    }
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // On a little-endian host QString's code units already have the wire layout, so one block
        // copy is enough.
        std::memcpy(bytes.data(), text.utf16(), static_cast<size_t>(bytes.size()));
    } else {
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    }
    return bytes;
}

QString DecodeUtf16LE(const char* data, qsizetype size)
{
    // Integer division drops an odd last byte: 5 bytes give 2 characters, and fewer than 2 bytes
    // give an empty string.
    const qsizetype count = size / 2;
    if (count <= 0) {
        return QString();
    }
    QString text(count, Qt::Uninitialized);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(text.data(), data, static_cast<size_t>(count) * 2);
    } else {
        qFromLittleEndian<char16_t>(data, count, text.data());
    }
    return text;
}

QString DecodeNetText(QByteArrayView bytes, TTypKodovaniUD kodovani)
{
    if (kodovani == tkUTF8) {
        return QString::fromUtf8(bytes);
    }
    return DecodeUtf16LE(bytes.data(), bytes.size());
}
