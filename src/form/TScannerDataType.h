#pragma once

#include <QString>
#include <QStringView>

// Barcode symbology reported by the scanner (or chosen in the scanner
// emulator). It travels with the scanned code in the term data by its
// written name, and the barcode decoder chooses its rules by it.
enum TScannerDataType : int
{
    sdtNic = 0, // no or unknown symbology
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

inline constexpr int kScannerDataTypeCount = 11;

// The written name of the term data: "", "CODABAR", "EAN 13", "EAN 128",
// "CODE 128", "CODE 39", "DATAMATRIX", "QRCODE", "I2OF5", "EAN 8", "PDF417".
// A value outside the enumeration writes as sdtNic (empty).
QString ScannerDataTypeToStr(TScannerDataType value);

// Reads a written name: blanks and control characters are trimmed at both
// ends and letters compared upper-cased ("ean 13" is sdtEAN13); the inner
// blank is part of the name ("EAN13" is not). Anything else gives sdtNic.
TScannerDataType StrToScannerDataType(QStringView text);
