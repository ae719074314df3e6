#pragma once

#include "devices/TTypBarCodePrefix.h"
#include "form/TScannerDataType.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// What a serial device's message means: the scanner's code with its
// symbology, the chip reader's chip number, the data device's bytes as hex
// text. Pure text rules, shared by the serial slots and the keyboard-wedge
// scanner.
namespace ComPortText {

struct TScan
{
    TScannerDataType Typ = sdtNic;
    QString Kod; // empty: nothing to send

    bool operator==(const TScan&) const = default;
};

// The scanner's terminator (CR, LF, TAB, blanks) cut from the end; leading
// and inner blanks belong to the code.
QStringView TrimScannerTail(QStringView aText);

// The symbology prefix in front of a code, removed and read. An AIM
// identifier that is not known is still removed (the code goes as sdtNic); a
// text too short for a prefix, or without "]" where one must be, is the code
// unchanged. Any mode other than bcpAimID and bcpAimID_CodeID strips nothing.
TScan DecodeBarCodePrefix(QStringView aText, TTypBarCodePrefix aMode);

// One message of the scanner's port: the tail cut, then the prefix read.
TScan ScannerMessage(QStringView aBuffer, TTypBarCodePrefix aMode);

// The chip reader's message up to its first TAB, LF, CR or blank; a message
// that begins with one of them gives nothing.
QString UserChipCode(QStringView aBuffer);

// Received bytes as text, one character per byte: 0x00 to 0x7F as they are,
// 0x80 to 0xFF through the system's 8-bit code page (Windows-1250, the Czech
// one, where the system's own code page is not an 8-bit one, as with UTF-8
// locales). A chunk boundary never changes a character.
QString DecodeBytes(QByteArrayView aBytes);

} // namespace ComPortText
