#include "form/TScannerDataType.h"

namespace {

const char16_t* const kNames[kScannerDataTypeCount] = {
    u"",      u"CODABAR",    u"EAN 13", u"EAN 128", u"CODE 128", u"CODE 39",
    u"DATAMATRIX", u"QRCODE", u"I2OF5",  u"EAN 8",   u"PDF417",
};

} // namespace

QString ScannerDataTypeToStr(TScannerDataType value)
{
    const int i = static_cast<int>(value);
    return (i >= 0 && i < kScannerDataTypeCount) ? QString::fromUtf16(kNames[i]) : QString();
}

TScannerDataType StrToScannerDataType(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20) {
        ++b;
    }
    while (e > b && text[e - 1].unicode() <= 0x20) {
        --e;
    }
    const QString upper = text.mid(b, e - b).toString().toUpper();
    for (int i = 0; i < kScannerDataTypeCount; ++i) {
        if (upper == QStringView(kNames[i])) {
            return static_cast<TScannerDataType>(i);
        }
    }
    return sdtNic;
}
