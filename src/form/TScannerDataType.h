#pragma once

#include <QString>
#include <QStringView>

// Symbology of a scanned barcode, as the scanner reports it and as term data
// carries it to the server.
enum TScannerDataType {
    sdtNic = 0,
    sdtCodaBar = 1,
    sdtEAN13 = 2,
    sdtEAN128 = 3,
    sdtCODE128 = 4,
    sdtCODE39 = 5,
    sdtDATAMATRIX = 6,
    sdtQRCODE = 7,
    sdtITF = 8,
    sdtEAN8 = 9,
    sdtPDF417 = 10,
};

constexpr int kScannerDataTypeCount = 11;

// The written name: "" for sdtNic, "EAN 13" with its blank, "I2OF5" for ITF.
QString ScannerDataTypeToStr(TScannerDataType value);

// Blanks and control characters trimmed at both ends, upper-cased, compared
// with the written names; anything else is sdtNic ("EAN13" without the blank too).
TScannerDataType StrToScannerDataType(QStringView text);
