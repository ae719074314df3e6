/*
 * Checks that ScannerDataTypeToStr and StrToScannerDataType map each of the kScannerDataTypeCount
 * values to a single written name and back. sdtNic and values outside the range are written as
 * empty. Reading trims surrounding whitespace and ignores case, but it needs the exact inner
 * blanks and letters and never accepts numbers.
 */
#include "form/TScannerDataType.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TScannerDataType, WrittenNamesRoundTrip)
{
    // The order must match the enum: the name at index i belongs to value i.
    const QString names[kScannerDataTypeCount] = {
        QString(),       u"CODABAR"_s, u"EAN 13"_s, u"EAN 128"_s, u"CODE 128"_s, u"CODE 39"_s,
        u"DATAMATRIX"_s, u"QRCODE"_s,  u"I2OF5"_s,  u"EAN 8"_s,   u"PDF417"_s,
    };
    for (int i = 0; i < kScannerDataTypeCount; ++i) {
        const auto type = static_cast<TScannerDataType>(i);
        EXPECT_EQ(ScannerDataTypeToStr(type), names[i]);
        EXPECT_EQ(StrToScannerDataType(names[i]), type);
    }
    EXPECT_EQ(ScannerDataTypeToStr(static_cast<TScannerDataType>(11)), QString());
    EXPECT_EQ(ScannerDataTypeToStr(static_cast<TScannerDataType>(-1)), QString());
}

TEST(TScannerDataType, ReadingTrimsAndIgnoresCase)
{
    const struct
    {
        QString text;
        TScannerDataType type;
    } cases[] = {
        {u"ean 13"_s, sdtEAN13},
        {u" \t Code 128\r\n"_s, sdtCODE128},
        {u"i2of5"_s, sdtITF},
        {u"EAN13"_s, sdtNic}, // the blank belongs to the name
        {u"EAN  13"_s, sdtNic},
        {u"QR CODE"_s, sdtNic},
        {u"DATAMATR\u0131X"_s, sdtNic}, // a dotless i is no I
        {u"   "_s, sdtNic},
        {u"8"_s, sdtNic}, // names only, never numbers
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToScannerDataType(c.text), c.type) << c.text.toStdString();
    }
}

} // namespace
