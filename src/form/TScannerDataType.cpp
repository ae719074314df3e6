#include "form/TScannerDataType.h"

#include "net/ValueText.h"

namespace {

constexpr QStringView kNames[kScannerDataTypeCount] = {
    u"",           u"CODABAR", u"EAN 13", u"EAN 128", u"CODE 128", u"CODE 39",
    u"DATAMATRIX", u"QRCODE",  u"I2OF5",  u"EAN 8",   u"PDF417",
};

// Letters of the names are ASCII; folding other letters could turn a foreign
// character into one of them (the dotless i upper-cases to "I").
char16_t AsciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

} // namespace

QString ScannerDataTypeToStr(TScannerDataType value)
{
    const int i = static_cast<int>(value);
    return i >= 0 && i < kScannerDataTypeCount ? kNames[i].toString() : QString();
}

TScannerDataType StrToScannerDataType(QStringView text)
{
    const QStringView trimmed = ValueText::TrimControls(text);
    for (int i = 0; i < kScannerDataTypeCount; ++i) {
        const QStringView name = kNames[i];
        if (name.size() != trimmed.size()) {
            continue;
        }
        qsizetype k = 0;
        while (k < name.size() && AsciiUpper(trimmed[k].unicode()) == name[k].unicode()) {
            ++k;
        }
        if (k == name.size()) {
            return static_cast<TScannerDataType>(i);
        }
    }
    return sdtNic;
}
