#include "devices/ComPortText.h"

#include <QStringDecoder>

#include <array>

namespace ComPortText {

namespace {

bool IsScannerBlank(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

// bcpAimID: the AIM identifier ("]" + symbology character) with its
// modifier, first match wins.
TScannerDataType AimIdType(QChar aSymbology, QChar aModifier)
{
    switch (aSymbology.unicode()) {
    case u'F':
        return sdtCodaBar;
    case u'E':
        return aModifier == u'0' ? sdtEAN13 : aModifier == u'4' ? sdtEAN8 : sdtNic;
    case u'C':
        return (aModifier == u'1' || aModifier == u'2') ? sdtEAN128 : aModifier == u'0' ? sdtCODE128 : sdtNic;
    case u'A':
        return sdtCODE39;
    case u'd':
        return sdtDATAMATRIX;
    case u'Q':
        return sdtQRCODE;
    case u'I':
        return sdtITF;
    case u'L':
        return sdtPDF417;
    default:
        return sdtNic;
    }
}

// bcpAimID_CodeID: the identifier and the scanner's code ID must both match;
// the AIM modifier is not looked at. ITF, EAN-8 and PDF417 have no row.
TScannerDataType AimCodeIdType(QChar aSymbology, QChar aCodeId)
{
    const char16_t code = aCodeId.unicode();
    switch (aSymbology.unicode()) {
    case u'F':
        return code == u'a' ? sdtCodaBar : sdtNic;
    case u'E':
        return (code == u'd' || code == u'c') ? sdtEAN13 : sdtNic;
    case u'C':
        return code == u'I' ? sdtEAN128 : code == u'j' ? sdtCODE128 : sdtNic;
    case u'A':
        return code == u'b' ? sdtCODE39 : sdtNic;
    case u'd':
        return code == u'w' ? sdtDATAMATRIX : sdtNic;
    case u'Q':
        return code == u's' ? sdtQRCODE : sdtNic;
    default:
        return sdtNic;
    }
}

// One character for each byte. The system's decoder counts only when it is
// an 8-bit one: a UTF-8 locale turns every lone byte above 0x7F into U+FFFD.
std::array<char16_t, 256> ByteTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x100; ++b) {
        table[b] = char16_t(b); // Latin-1 unless a code page is found
    }
    const auto decodeHigh = [&](QStringDecoder&& decoder) {
        if (!decoder.isValid()) {
            return false;
        }
        std::array<char16_t, 256> high = table;
        int undefined = 0;
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = char(b);
            decoder.resetState();
            const QString c = decoder.decode(QByteArrayView(&byte, 1));
            if (c.size() != 1 || c[0] == QChar::ReplacementCharacter) {
                // A code page leaves a few bytes undefined (Windows-1250 five);
                // they keep their own value rather than a replacement mark.
                ++undefined;
                continue;
            }
            high[b] = c[0].unicode();
        }
        if (undefined > 16) {
            return false;
        }
        table = high;
        return true;
    };
    if (!decodeHigh(QStringDecoder(QStringDecoder::System))) {
        decodeHigh(QStringDecoder("windows-1250"));
    }
    return table;
}

} // namespace

QStringView TrimScannerTail(QStringView aText)
{
    qsizetype n = aText.size();
    while (n > 0 && IsScannerBlank(aText[n - 1])) {
        --n;
    }
    return aText.first(n);
}

TScan DecodeBarCodePrefix(QStringView aText, TTypBarCodePrefix aMode)
{
    switch (aMode) {
    case bcpAimID:
        if (aText.size() >= 3 && aText[0] == u']') {
            return {AimIdType(aText[1], aText[2]), aText.sliced(3).toString()};
        }
        break;
    case bcpAimID_CodeID:
        if (aText.size() >= 4 && aText[0] == u']') {
            return {AimCodeIdType(aText[1], aText[3]), aText.sliced(4).toString()};
        }
        if (aText.size() >= 4 && aText[1] == u']') {
            return {AimCodeIdType(aText[2], aText[0]), aText.sliced(4).toString()};
        }
        break;
    default:
        break;
    }
    return {sdtNic, aText.toString()};
}

TScan ScannerMessage(QStringView aBuffer, TTypBarCodePrefix aMode)
{
    const QStringView text = TrimScannerTail(aBuffer);
    if (text.isEmpty()) {
        return {};
    }
    return DecodeBarCodePrefix(text, aMode);
}

QString UserChipCode(QStringView aBuffer)
{
    qsizetype n = 0;
    while (n < aBuffer.size() && !IsScannerBlank(aBuffer[n])) {
        ++n;
    }
    return aBuffer.first(n).toString();
}

QString DecodeBytes(QByteArrayView aBytes)
{
    static const std::array<char16_t, 256> Table = ByteTable();
    QString text(aBytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : aBytes) {
        *out++ = QChar(Table[static_cast<unsigned char>(c)]);
    }
    return text;
}

} // namespace ComPortText
