// Feeds arbitrary bytes from a serial device, and arbitrary key sequences
// from a keyboard-wedge scanner, to the rules that read them: nothing may
// crash, read out of range or loop, and every byte stays one character.
//
// Input: byte 0 the prefix mode (values outside the enumeration too), then
// the bytes the device sent.

#include "devices/ComPortText.h"
#include "devices/TWedgeScanner.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const auto mode = static_cast<TTypBarCodePrefix>(static_cast<int8_t>(data[0]));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QString text = ComPortText::DecodeBytes(bytes);
    if (text.size() != bytes.size()) {
        std::abort();
    }
    const ComPortText::TScan scan = ComPortText::ScannerMessage(text, mode);
    if (scan.Kod.size() > text.size()) {
        std::abort();
    }
    ComPortText::UserChipCode(text);

    // The same bytes typed by a wedge scanner: each byte one key, 0x02 the
    // prefix (Ctrl+B), CR the Enter.
    TWedgeScanner wedge(QKeyCombination(Qt::ControlModifier, Qt::Key_B), mode);
    for (const QChar c : text) {
        if (c == u'\x02') {
            wedge.KeyPress(QKeyCombination(Qt::ControlModifier, Qt::Key_B), QString(c));
        } else if (c == u'\r') {
            if (wedge.KeyPress(QKeyCombination(Qt::Key_Return), QString(c)) == TWedgeScanner::wsScan) {
                wedge.TakeScan();
            }
        } else {
            wedge.KeyPress(QKeyCombination(Qt::Key(c.toUpper().unicode())), QString(c));
        }
    }
    return 0;
}
