#pragma once

#include "devices/TBarCodeSql.h"
#include "form/TScannerDataType.h"
#include "net/TDateTime.h"

#include <QString>
#include <QStringView>

#include <optional>

// How goods are found from a weight EAN-13 (an in-store code with the weight
// in it): by the PLU code in the code, or by the code's first 6 characters.
enum TVahovyEAN13_ZdrojHledani : int
{
    tvezhPLU = 0,
    tvezhBarCode = 1,
};

// Takes a scanned code with its symbology and extracts business values from
// it: goods code, batch, serial number, expiry and production date, quantity,
// storage location, SSCC, PLU code, order number and internal fields. It
// knows GS1 element strings (in GS1-128, GS1 DataMatrix and GS1 QR Code),
// HIBC, weight EAN-13, Code 39 with VDA data identifiers, ITF-14 and Code 128
// storage-location labels; a code of no known kind can be passed through
// unchanged on request (direct input).
//
// The decoder holds configuration only; decoding never changes it and never
// raises an error: unknown application identifiers, broken fields, numbers
// and dates give empty text, 0 or no date (a TDateTime of 0).
//
// A database may decode codes first (see InicializaceSQL); the connection is
// not owned and must outlive the decoder or be replaced.
class TBarCodeDecoder
{
public:
    // The group separator that scanners send in place of FNC1.
    static constexpr QChar GS = QChar(0x1D);

    // Create: a decoder with the default settings.
    TBarCodeDecoder();

    // --- Configuration -----------------------------------------------------

    // Restores the defaults: no database, no repair of GS1 codes, location
    // prefix "UM ", no VDA Code 39, GS1-128 on, DataMatrix only with a
    // leading GS, QR codes not GS1, weight EAN-13 with prefix 28 by PLU.
    void Init();
    // Stores the connection (may be null) and the repair switch, finds out
    // whether the database has the decoding procedure, and reads the batch and
    // serial number separator from it ("_" without a connection or when the
    // lookup fails, empty for a NULL value).
    void InicializaceSQL(TBarCodeSql* aSQL, bool aKorekceVadnychKoduGS1);
    // An empty prefix leaves the current one; it is kept upper-cased.
    void InicializaceSpecialCode128(const QString& aPrefixUmisteni);
    void InicializaceSpecialCode39(bool aPodporaNormyVDA);
    void InicializaceSpecialEAN128(bool aPodporaGS1);
    void InicializaceSpecialDataMatrix(bool aPodporaGS1BezStartFNC1);
    void InicializaceSpecialQRCode(bool aPodporaGS1);
    // Prefixes as a comma list ("28, 29"); blanks are removed.
    void InicializaceSpecialCode13(TVahovyEAN13_ZdrojHledani aVahovyEAN13_ZdrojHledani,
                                   const QString& aVahovyEAN13_SeznamPrefixu);

    TBarCodeSql* SQL() const { return FSQL; }
    bool Exist_SQL_BP() const { return FExist_SQL_BP; }
    QString Code128_PrefixUmisteni() const { return FCode128_PrefixUmisteni; }
    bool Code39_PodporaNormyVDA() const { return FCode39_PodporaNormyVDA; }
    bool EAN128_PodporaGS1() const { return FEAN128_PodporaGS1; }
    bool DataMatrix_PodporaGS1BezStartFNC1() const { return FDataMatrix_PodporaGS1BezStartFNC1; }
    bool QRCode_PodporaGS1() const { return FQRCode_PodporaGS1; }
    TVahovyEAN13_ZdrojHledani VahovyEAN13_ZdrojHledani() const { return FVahovyEAN13_ZdrojHledani; }
    // ",28," for the default: a comma at each end, no blanks.
    QString VahovyEAN13_SeznamPrefixu() const { return FVahovyEAN13_SeznamPrefixu; }
    QString OddelovacSarzeAVyrCisPriSlouceni() const { return FOddelovacSarzeAVyrCisPriSlouceni; }
    bool KorekceVadnychKoduGS1() const { return FKorekceVadnychKoduGS1; }

    // --- Recognisers -------------------------------------------------------

    bool JeSpecialCode_EAN128(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_DATAMATRIX(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_QRCode(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_CODE128(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_CODE39(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_ITF(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    bool JeSpecialCode_EAN13(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    // "+" and at least 4 characters, whatever the symbology.
    static bool JeSpecialCode_HIBC(QStringView ScannerData);
    bool JeSpecialBarCode(TScannerDataType ScannerDataType, QStringView ScannerData) const;
    // True when every field of the code is a known application identifier
    // with data of the right length, up to the code's end.
    bool JeValidGS1(QStringView BarCode) const;

    // --- GS1 element strings ----------------------------------------------

    // The data of the field with the application identifier HledanePole,
    // empty when the code has none before its first broken field.
    QString EAN128_GetPole(QStringView BarCode, QStringView HledanePole) const;
    QString EAN128_GetSSCC(QStringView BarCode) const;
    QString EAN128_GetKodZbozi(QStringView BarCode) const;
    QString EAN128_GetSarzi(QStringView BarCode) const;
    QString EAN128_GetSerii(QStringView BarCode) const;
    // Expiry: best before (15), else use by (17), else sell by (16).
    TDateTime EAN128_GetDatExpD(QStringView BarCode) const;
    // That date as "dd.mm.yyyy", empty when there is none.
    QString EAN128_GetDatExp(QStringView BarCode) const;
    TDateTime EAN128_GetDatVyroby(QStringView BarCode) const;
    // Count (30, else 37), else net weight (310n), else net volume (315n).
    double EAN128_GetMnozstvi(QStringView BarCode) const;
    QString EAN128_GetInterni90(QStringView BarCode) const;
    QString EAN128_GetInterni95(QStringView BarCode) const;
    int EAN128_GetIDPrikaz(QStringView BarCode) const;
    QString EAN128_GetBarCodeObal(QStringView BarCode) const;
    // A YYMMDD date field; day 00 is the last day of the month.
    static TDateTime EAN128_StrToDate(QStringView Data);

    // --- Weight EAN-13, Code 39 VDA, ITF-14, Code 128 location ------------

    QString EAN13_GetKodZbozi(QStringView BarCode) const;
    QString EAN13_GetPLUKod(QStringView BarCode) const;
    double EAN13_GetMnozstvi(QStringView BarCode) const;
    static QString CODE39_GetKodZbozi(QStringView BarCode);
    static QString CODE39_GetSarzi(QStringView BarCode);
    static double CODE39_GetMnozstvi(QStringView BarCode);
    static QString ITF_GetKodZbozi(QStringView BarCode);
    QString CODE128_GetUmisteni(QStringView BarCode) const;

    // --- Business getters --------------------------------------------------
    // Each asks the database hook first, then decodes by the first kind the
    // code is of: HIBC, GS1, Code 128 location, Code 39 VDA, EAN-13, ITF-14,
    // EAN-8, other. With PodporaPrimehoVstupu a code of no known kind is
    // passed through as the value.

    QString BC_GetSSCC(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    QString BC_GetKodZbozi(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    QString BC_GetSarzi(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    QString BC_GetSerii(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    TDateTime BC_GetDatExpD(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    // GS1 dates as "dd.mm.yyyy", HIBC dates in the system's short date format.
    QString BC_GetDatExp(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    TDateTime BC_GetDatVyroby(TScannerDataType ScannerDataType, QStringView ScannerData,
                              bool PodporaPrimehoVstupu) const;
    QString BC_GetUmisteni(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    QString BC_GetPLUKod(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    QString BC_GetInterni90(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    double BC_GetMnozstvi(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;
    int BC_GetIDPrikaz(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu) const;

    // Merged (aSarzeAVyrCisSloucene): batch, separator, serial number when
    // the code carries both, else empty. Not merged: the serial number, else
    // the batch, else (with direct input) the code of no known kind.
    QString BC_GetSarziNeboSerii(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu,
                                 bool aSarzeAVyrCisSloucene) const;
    // Not merged and the code carries both a batch and a serial number: the
    // batch. Otherwise empty, or with direct input a code of no known kind.
    QString BC_GetPopisSarze(TScannerDataType ScannerDataType, QStringView ScannerData, bool PodporaPrimehoVstupu,
                             bool aSarzeAVyrCisSloucene) const;

    // The filter text a browser uses for a scanned code: goods code (without
    // leading zeros), batch and location by a default decoder without direct
    // input, the non-empty ones joined by ";"; the code itself when all three
    // are empty.
    static QString BC_GetFiltrProhlizece(TScannerDataType ScannerDataType, QStringView ScannerData);

private:
    // The kinds of code in the order the business getters try them.
    enum TDruhKodu
    {
        dkHIBC,
        dkGS1,
        dkCODE128,
        dkCODE39,
        dkEAN13,
        dkITF,
        dkEAN8,
        dkJiny
    };
    TDruhKodu DruhKodu(TScannerDataType ScannerDataType, QStringView ScannerData) const;

    bool MaVahovyPrefix(QStringView BarCode) const;
    QString PrvniPole(QStringView BarCode, std::initializer_list<QStringView> Pole) const;

    // The database hook: the procedure's answer for a field number in the
    // getter's result type; std::nullopt when it gives no answer.
    template <typename T>
    std::optional<T> SQL_Decode(TScannerDataType ScannerDataType, QStringView ScannerData, TBarCodePole Pole,
                                std::optional<T> (*Prevod)(const QVariant&)) const;

    TBarCodeSql* FSQL = nullptr;
    bool FExist_SQL_BP = false;
    QString FCode128_PrefixUmisteni;
    bool FCode39_PodporaNormyVDA = false;
    bool FEAN128_PodporaGS1 = true;
    bool FDataMatrix_PodporaGS1BezStartFNC1 = false;
    bool FQRCode_PodporaGS1 = false;
    TVahovyEAN13_ZdrojHledani FVahovyEAN13_ZdrojHledani = tvezhPLU;
    QString FVahovyEAN13_SeznamPrefixu;
    QString FOddelovacSarzeAVyrCisPriSlouceni;
    bool FKorekceVadnychKoduGS1 = false;
};
