/*
 * Turns a scanned code and its symbology into business values. The Inicializace methods only store
 * settings. DruhKodu classifies a scan by trying the recognisers in a fixed order, and each BC_
 * getter first asks SQL_Decode, then dispatches on that kind to the per-symbology helpers. All GS1
 * parsing goes through EAN128_GetPole, which walks fields by kGS1Pole; JeValidGS1 reuses it by
 * appending a marker field. Database exceptions are caught everywhere, and decoding then goes on
 * locally.
 */
#include "devices/TBarCodeDecoder.h"

#include "devices/BarCodeText.h"
#include "devices/THIBCDecoder.h"
#include "net/ValueText.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;
using BarCodeText::At;
using BarCodeText::Copy;
using BarCodeText::Digits;

namespace {

// One row of the GS1 field table: the application identifier as written at
// the start of a field and its data, of fixed length or variable up to a
// maximum (a variable field also ends at the next GS).
struct TGS1Pole
{
    // Matched as a prefix of the remaining text.
    QStringView AI;
    // The exact data length for a fixed field, the maximum for a variable one.
    qsizetype Delka;
    bool Promenna;
};

// Rows are tried top to bottom; "??" is the end marker of the validity test.
constexpr TGS1Pole kGS1Pole[] = {
    {u"00", 18, false},  {u"01", 14, false},  {u"02", 14, false}, {u"10", 20, true},  {u"11", 6, false},
    {u"12", 6, false},   {u"13", 6, false},   {u"15", 6, false},  {u"16", 6, false},  {u"17", 6, false},
    {u"20", 2, false},   {u"21", 20, true},   {u"240", 30, true}, {u"243", 20, true}, {u"30", 8, true},
    {u"310", 7, false},  {u"315", 7, false},  {u"330", 7, false}, {u"37", 8, true},   {u"422", 3, false},
    {u"8002", 20, true}, {u"8012", 20, true}, {u"90", 30, true},  {u"91", 30, true},  {u"93", 30, true},
    {u"94", 30, true},   {u"95", 30, true},   {u"??", 2, false},
};

constexpr QStringView kValidityMarker = u"??";
constexpr QStringView kValidityData = u"!!";

// Returns the first row whose AI begins the text, or null for an unknown AI. No AI in the table is
// a prefix of another, so the row order does not change the match.
const TGS1Pole* NajdiPole(QStringView code)
{
    for (const TGS1Pole& row : kGS1Pole) {
        if (code.startsWith(row.AI)) {
            return &row;
        }
    }
    return nullptr;
}

// With the repair of faulty codes a field may be written "(AI)" as on the
// human-readable line; then a bracketed known AI also ends a variable field.
bool JeAIVZavorkach(QStringView text)
{
    if (!text.startsWith(u'(')) {
        return false;
    }
    const TGS1Pole* row = NajdiPole(text.mid(1));
    // Needs '(' first, a known AI right after it, and a ')' read by At at the position just past
    // that AI.
    return row && At(text, row->AI.size() + 2) == u')';
}

} // namespace

TBarCodeDecoder::TBarCodeDecoder()
{
    Init();
}

// --- Configuration ----------------------------------------------------------

void TBarCodeDecoder::Init()
{
    // Null connection: no database hook, repair off and separator "_".
    InicializaceSQL(nullptr, false);
    InicializaceSpecialCode128(u"UM "_s);
    InicializaceSpecialCode39(false);
    InicializaceSpecialEAN128(true);
    InicializaceSpecialDataMatrix(false);
    InicializaceSpecialQRCode(false);
    InicializaceSpecialCode13(tvezhPLU, u"28"_s);
}

void TBarCodeDecoder::InicializaceSQL(TBarCodeSql* aSQL, bool aKorekceVadnychKoduGS1)
{
    FSQL = aSQL;
    FKorekceVadnychKoduGS1 = aKorekceVadnychKoduGS1;
    // Cleared before the lookup, so a null or throwing connection never keeps an earlier true.
    FExist_SQL_BP = false;
    FOddelovacSarzeAVyrCisPriSlouceni = u"_"_s;
    if (!FSQL) {
        return;
    }
    // A database adaptor should report failures by its results; should one
    // throw anyway, the decoder still works without the database.
    try {
        FExist_SQL_BP = FSQL->ProcedureExists(u"BP_Borvek_ZRDecodeBarCode"_s);
    } catch (...) {
        FExist_SQL_BP = false;
    }
    try {
        // No value keeps "_"; a NULL value gives an empty separator, so merged values are then
        // joined with nothing between them.
        if (const std::optional<QVariant> separator = FSQL->BatchSerialSeparator()) {
            FOddelovacSarzeAVyrCisPriSlouceni = separator->isNull() ? QString() : separator->toString();
        }
    } catch (...) {
        FOddelovacSarzeAVyrCisPriSlouceni = u"_"_s;
    }
}

void TBarCodeDecoder::InicializaceSpecialCode128(const QString& aPrefixUmisteni)
{
    // An empty prefix would turn every Code 128 into a location label.
    if (!aPrefixUmisteni.isEmpty()) {
        FCode128_PrefixUmisteni = aPrefixUmisteni.toUpper();
    }
}

void TBarCodeDecoder::InicializaceSpecialCode39(bool aPodporaNormyVDA)
{
    FCode39_PodporaNormyVDA = aPodporaNormyVDA;
}

void TBarCodeDecoder::InicializaceSpecialEAN128(bool aPodporaGS1)
{
    FEAN128_PodporaGS1 = aPodporaGS1;
}

void TBarCodeDecoder::InicializaceSpecialDataMatrix(bool aPodporaGS1BezStartFNC1)
{
    FDataMatrix_PodporaGS1BezStartFNC1 = aPodporaGS1BezStartFNC1;
}

void TBarCodeDecoder::InicializaceSpecialQRCode(bool aPodporaGS1)
{
    FQRCode_PodporaGS1 = aPodporaGS1;
}

void TBarCodeDecoder::InicializaceSpecialCode13(TVahovyEAN13_ZdrojHledani aVahovyEAN13_ZdrojHledani,
                                                const QString& aVahovyEAN13_SeznamPrefixu)
{
    FVahovyEAN13_ZdrojHledani = aVahovyEAN13_ZdrojHledani;
    QString list = aVahovyEAN13_SeznamPrefixu;
    list.remove(u' ');
    // " 28, 29" becomes ",28,29,", so MaVahovyPrefix can search for ",28," without matching "28"
    // inside another prefix such as "128".
    FVahovyEAN13_SeznamPrefixu = u',' + list + u',';
}

// --- Recognisers ------------------------------------------------------------

bool TBarCodeDecoder::JeSpecialCode_EAN128(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    // With repair on, a plain Code 128 scan is also tried as GS1; both paths still need GS1
    // support on and a valid element string.
    const bool typ = ScannerDataType == sdtEAN128 || (ScannerDataType == sdtCODE128 && FKorekceVadnychKoduGS1);
    return typ && FEAN128_PodporaGS1 && JeValidGS1(ScannerData);
}

bool TBarCodeDecoder::JeSpecialCode_DATAMATRIX(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    // A DataMatrix must start with GS unless the option allows GS1 without the leading separator.
    return ScannerDataType == sdtDATAMATRIX && (FDataMatrix_PodporaGS1BezStartFNC1 || ScannerData.startsWith(GS)) &&
           JeValidGS1(ScannerData);
}

bool TBarCodeDecoder::JeSpecialCode_QRCode(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    return ScannerDataType == sdtQRCODE && FQRCode_PodporaGS1 && JeValidGS1(ScannerData);
}

bool TBarCodeDecoder::JeSpecialCode_CODE128(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    // Code 39, DataMatrix and a GS1-128 that failed the GS1 test can also be location labels.
    // Because DruhKodu tests GS1 first, a valid GS1 code never reaches this.
    const bool typ = ScannerDataType == sdtCODE128 || ScannerDataType == sdtCODE39 ||
                     ScannerDataType == sdtDATAMATRIX ||
                     (ScannerDataType == sdtEAN128 && !JeSpecialCode_EAN128(ScannerDataType, ScannerData));
    // Case-insensitive: with prefix "UM ", the scan "um A-01" matches.
    return typ && ScannerData.startsWith(FCode128_PrefixUmisteni, Qt::CaseInsensitive);
}

bool TBarCodeDecoder::JeSpecialCode_CODE39(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    // VDA data identifiers P, S, H or Q, upper- or lower-case.
    return FCode39_PodporaNormyVDA && ScannerDataType == sdtCODE39 && !ScannerData.isEmpty() &&
           u"PSHQ"_s.contains(BarCodeText::AsciiUpper(ScannerData[0]));
}

bool TBarCodeDecoder::JeSpecialCode_ITF(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    // Only the length is checked; any 14 characters count.
    return ScannerDataType == sdtITF && ScannerData.size() == 14;
}

bool TBarCodeDecoder::JeSpecialCode_EAN13(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    return ScannerDataType == sdtEAN13 && MaVahovyPrefix(ScannerData);
}

bool TBarCodeDecoder::JeSpecialCode_HIBC(QStringView ScannerData)
{
    // The symbology is ignored; DruhKodu tests this first, so a '+' code is never decoded as GS1
    // or any other kind.
    return ScannerData.size() >= 4 && ScannerData.startsWith(u'+');
}

bool TBarCodeDecoder::JeSpecialBarCode(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    return DruhKodu(ScannerDataType, ScannerData) != dkJiny;
}

bool TBarCodeDecoder::JeValidGS1(QStringView BarCode) const
{
    if (BarCode.isEmpty()) {
        return false;
    }
    // The marker field after the code is reached only when every field of the
    // code parsed cleanly up to its end.
    const QString extended = BarCode + GS + kValidityMarker + kValidityData;
    return EAN128_GetPole(extended, kValidityMarker) == kValidityData;
}

TBarCodeDecoder::TDruhKodu TBarCodeDecoder::DruhKodu(TScannerDataType ScannerDataType, QStringView ScannerData) const
{
    if (JeSpecialCode_HIBC(ScannerData)) {
        return dkHIBC;
    }
    if (JeSpecialCode_EAN128(ScannerDataType, ScannerData) || JeSpecialCode_DATAMATRIX(ScannerDataType, ScannerData) ||
        JeSpecialCode_QRCode(ScannerDataType, ScannerData)) {
        return dkGS1;
    }
    if (JeSpecialCode_CODE128(ScannerDataType, ScannerData)) {
        return dkCODE128;
    }
    if (JeSpecialCode_CODE39(ScannerDataType, ScannerData)) {
        return dkCODE39;
    }
    // Every EAN-13 lands here whether or not it has a weight prefix; the EAN13_ helpers check the
    // prefix themselves.
    if (ScannerDataType == sdtEAN13) {
        return dkEAN13;
    }
    if (JeSpecialCode_ITF(ScannerDataType, ScannerData)) {
        return dkITF;
    }
    if (ScannerDataType == sdtEAN8) {
        return dkEAN8;
    }
    return dkJiny;
}

// --- GS1 element strings ------------------------------------------------------

QString TBarCodeDecoder::EAN128_GetPole(QStringView BarCode, QStringView HledanePole) const
{
    QStringView rest = BarCode;
    while (!rest.isEmpty()) {
        // Skips the separators between fields and a leading one that stands for FNC1.
        while (!rest.isEmpty() && rest[0] == GS) {
            rest = rest.mid(1);
        }
        // With repair on, "(AI)" is accepted as well as a bare AI.
        if (FKorekceVadnychKoduGS1 && rest.startsWith(u'(')) {
            rest = rest.mid(1);
        }
        const TGS1Pole* row = NajdiPole(rest);
        // An unknown AI stops the walk, so no field after it can be found.
        if (!row) {
            return {};
        }
        const QStringView ai = rest.left(row->AI.size());
        rest = rest.mid(ai.size());
        if (FKorekceVadnychKoduGS1 && rest.startsWith(u')')) {
            rest = rest.mid(1);
        }

        qsizetype length = row->Delka;
        if (row->Promenna) {
            // A variable field ends at the first GS within its maximum length, else at that
            // maximum or at the end of the code. For AI 10 followed by "ABC", GS, "21…", the batch
            // is "ABC".
            const QStringView window = rest.left(row->Delka);
            length = window.indexOf(GS);
            if (length < 0) {
                length = window.size();
            }
            // With repair on, a bracketed known AI inside the data also ends it, e.g.
            // "(10)ABC(21)X" gives batch "ABC".
            if (FKorekceVadnychKoduGS1) {
                for (qsizetype i = 0; i < length; ++i) {
                    if (JeAIVZavorkach(rest.mid(i))) {
                        length = i;
                        break;
                    }
                }
            }
        }
        const QStringView data = rest.left(length);
        rest = rest.mid(data.size());
        // Only a fixed field can be short: "11" followed by just 4 digits fails. The walk then
        // gives up rather than guessing where the next field starts.
        if (data.size() != length || data.contains(GS)) {
            return {}; // short fixed field, or a separator inside one
        }
        // The first field with that AI wins; a repeat later in the code is never seen.
        if (ai == HledanePole) {
            return data.toString();
        }
    }
    return {};
}

QString TBarCodeDecoder::PrvniPole(QStringView BarCode, std::initializer_list<QStringView> Pole) const
{
    // AIs are tried in the given order, and a field with empty data counts as absent.
    for (const QStringView ai : Pole) {
        QString data = EAN128_GetPole(BarCode, ai);
        if (!data.isEmpty()) {
            return data;
        }
    }
    return {};
}

QString TBarCodeDecoder::EAN128_GetSSCC(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"00");
}

QString TBarCodeDecoder::EAN128_GetKodZbozi(QStringView BarCode) const
{
    // GTIN (01), then contained GTIN (02), then internal field 91.
    return PrvniPole(BarCode, {u"01", u"02", u"91"});
}

QString TBarCodeDecoder::EAN128_GetSarzi(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"10");
}

QString TBarCodeDecoder::EAN128_GetSerii(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"21");
}

TDateTime TBarCodeDecoder::EAN128_StrToDate(QStringView Data)
{
    // Anything but 6 characters, a non-digit or a month outside 1–12 gives 0.
    if (Data.size() != 6) {
        return 0;
    }
    const std::optional<int> yy = Digits(Data.mid(0, 2));
    const std::optional<int> mm = Digits(Data.mid(2, 2));
    const std::optional<int> dd = Digits(Data.mid(4, 2));
    if (!yy || !mm || !dd || *mm < 1 || *mm > 12) {
        return 0;
    }
    // Years are always 2000–2099: "991231" is 31.12.2099.
    const int year = 2000 + *yy;
    // Day 00 means the last day: "240200" becomes 29.02.2024. A day the month lacks, such as 31 in
    // February, fails TryEncodeDate and gives 0.
    const int day = *dd == 0 ? QDate(year, *mm, 1).daysInMonth() : *dd;
    TDateTime result = 0;
    return DateTimeUtil::TryEncodeDate(year, *mm, day, result) ? result : 0.0;
}

TDateTime TBarCodeDecoder::EAN128_GetDatExpD(QStringView BarCode) const
{
    // The first of best before, use by and sell by that holds a date.
    for (const QStringView ai : {u"15", u"17", u"16"}) {
        const TDateTime date = EAN128_StrToDate(EAN128_GetPole(BarCode, ai));
        if (date != 0) {
            return date;
        }
    }
    return 0;
}

QString TBarCodeDecoder::EAN128_GetDatExp(QStringView BarCode) const
{
    const TDateTime date = EAN128_GetDatExpD(BarCode);
    // A TDateTime of 0 stands for "no date", so nothing is formatted.
    return date == 0 ? QString() : DateTimeUtil::ToQDate(date).toString(u"dd.MM.yyyy");
}

TDateTime TBarCodeDecoder::EAN128_GetDatVyroby(QStringView BarCode) const
{
    return EAN128_StrToDate(EAN128_GetPole(BarCode, u"11"));
}

double TBarCodeDecoder::EAN128_GetMnozstvi(QStringView BarCode) const
{
    const QString count = PrvniPole(BarCode, {u"30", u"37"});
    if (!count.isEmpty()) {
        return BarCodeText::Number(count);
    }
    // Net weight or volume: a digit for the decimals, then six digits.
    const QString measure = PrvniPole(BarCode, {u"310", u"315"});
    // Example: "3102001250" is read as AI 310 with data "2001250". Two decimals over 001250 gives
    // 12.5.
    const std::optional<int> decimals = Digits(Copy(measure, 1, 1));
    const std::optional<int> digits = Digits(Copy(measure, 2, 6));
    if (!decimals || !digits || measure.size() != 7) {
        return 0;
    }
    return *digits / std::pow(10.0, *decimals);
}

QString TBarCodeDecoder::EAN128_GetInterni90(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"90");
}

QString TBarCodeDecoder::EAN128_GetInterni95(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"95");
}

int TBarCodeDecoder::EAN128_GetIDPrikaz(QStringView BarCode) const
{
    // Data that is not an integer, or a missing field, gives 0.
    return ValueText::StrToIntDef(EAN128_GetPole(BarCode, u"93"), 0);
}

QString TBarCodeDecoder::EAN128_GetBarCodeObal(QStringView BarCode) const
{
    return EAN128_GetPole(BarCode, u"94");
}

// --- Weight EAN-13, Code 39 VDA, ITF-14, Code 128 location --------------------

bool TBarCodeDecoder::MaVahovyPrefix(QStringView BarCode) const
{
    const QStringView prefix = BarCode.left(2);
    // The size check stops a one-character code from matching a one-character prefix. The comma
    // check stops a ',' in the code from matching across list entries.
    return BarCode.size() >= 2 && !prefix.contains(u',') && FVahovyEAN13_SeznamPrefixu.contains(u',' + prefix + u',');
}

QString TBarCodeDecoder::EAN13_GetKodZbozi(QStringView BarCode) const
{
    if (!MaVahovyPrefix(BarCode)) {
        return BarCode.toString();
    }
    // By PLU the goods are found by the PLU code, not by this one.
    return FVahovyEAN13_ZdrojHledani == tvezhBarCode ? Copy(BarCode, 1, 6).toString() : QString();
}

QString TBarCodeDecoder::EAN13_GetPLUKod(QStringView BarCode) const
{
    // Characters 3–6: "2812340012508" gives PLU "1234".
    return FVahovyEAN13_ZdrojHledani == tvezhPLU && MaVahovyPrefix(BarCode) ? Copy(BarCode, 3, 4).toString()
                                                                            : QString();
}

double TBarCodeDecoder::EAN13_GetMnozstvi(QStringView BarCode) const
{
    if (!MaVahovyPrefix(BarCode)) {
        return 0;
    }
    // Characters 8–9 are kilograms and 10–12 grams. "2812340012508" gives 1 and 250, so 1.25; a
    // non-digit part counts as 0.
    const int kilograms = Digits(Copy(BarCode, 8, 2)).value_or(0);
    const int grams = Digits(Copy(BarCode, 10, 3)).value_or(0);
    return (kilograms * 1000 + grams) / 1000.0;
}

namespace {

// The rest of a VDA Code 39 after its data identifier, when it has one of these.
QStringView VDAData(QStringView code, QStringView identifiers)
{
    // The first character is compared upper-cased: "p12345" with "P" gives "12345"; no matching
    // identifier gives an empty view.
    return !code.isEmpty() && identifiers.contains(BarCodeText::AsciiUpper(code[0])) ? code.mid(1) : QStringView();
}

} // namespace

QString TBarCodeDecoder::CODE39_GetKodZbozi(QStringView BarCode)
{
    return VDAData(BarCode, u"P").toString();
}

QString TBarCodeDecoder::CODE39_GetSarzi(QStringView BarCode)
{
    // Both S and H identifiers carry a batch.
    return VDAData(BarCode, u"SH").toString();
}

double TBarCodeDecoder::CODE39_GetMnozstvi(QStringView BarCode)
{
    const QStringView quantity = VDAData(BarCode, u"Q");
    // A lone "Q" leaves no data and gives 0 rather than a parsed number.
    return quantity.isEmpty() ? 0.0 : BarCodeText::Number(quantity);
}

QString TBarCodeDecoder::ITF_GetKodZbozi(QStringView BarCode)
{
    return BarCode.size() == 14 ? BarCode.toString() : QString();
}

QString TBarCodeDecoder::CODE128_GetUmisteni(QStringView BarCode) const
{
    // The prefix length is cut off: "um A-01" with prefix "UM " gives "A-01".
    return BarCode.startsWith(FCode128_PrefixUmisteni, Qt::CaseInsensitive)
               ? BarCode.mid(FCode128_PrefixUmisteni.size()).toString()
               : QString();
}

// --- Database hook --------------------------------------------------------------

template <typename T>
std::optional<T> TBarCodeDecoder::SQL_Decode(TScannerDataType ScannerDataType, QStringView ScannerData,
                                             TBarCodePole Pole, std::optional<T> (*Prevod)(const QVariant&)) const
{
    // The hook is used only when InicializaceSQL found the procedure. An empty scan never goes to
    // the database.
    if (!FExist_SQL_BP || !FSQL || ScannerData.isEmpty()) {
        return std::nullopt;
    }
    try {
        const std::optional<QList<QVariantList>> rows =
            FSQL->Query(TBarCodeSql::DecodeStatement(ScannerDataType, ScannerData, Pole));
        // Only exactly one row with at least one column is an answer. Its first value is converted
        // by Prevod, and a Prevod of nullopt also falls back to local decoding.
        if (!rows || rows->size() != 1 || rows->first().isEmpty()) {
            return std::nullopt;
        }
        return Prevod(rows->first().first());
    } catch (...) {
        return std::nullopt; // the decoder decodes by itself
    }
}

// --- Business getters ---------------------------------------------------------

QString TBarCodeDecoder::BC_GetSSCC(TScannerDataType ScannerDataType, QStringView ScannerData,
                                    bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer = SQL_Decode(ScannerDataType, ScannerData, bpSSCC, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkGS1:
        return EAN128_GetSSCC(ScannerData);
    case dkJiny:
        // Direct input passes an unknown code through as the value itself.
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

QString TBarCodeDecoder::BC_GetKodZbozi(TScannerDataType ScannerDataType, QStringView ScannerData,
                                        bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer = SQL_Decode(ScannerDataType, ScannerData, bpKodZbozi, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkHIBC:
        return THIBCDecoder::HIBC_GetKodZbozi(ScannerData);
    case dkGS1:
        return EAN128_GetKodZbozi(ScannerData);
    // A location label carries no goods code.
    case dkCODE128:
        return {};
    case dkCODE39:
        return CODE39_GetKodZbozi(ScannerData);
    case dkEAN13:
        return EAN13_GetKodZbozi(ScannerData);
    case dkITF:
        return ITF_GetKodZbozi(ScannerData);
    case dkEAN8:
        // An EAN-8 is the goods code as a whole.
        return ScannerData.toString();
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    }
    return {};
}

QString TBarCodeDecoder::BC_GetSarzi(TScannerDataType ScannerDataType, QStringView ScannerData,
                                     bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer = SQL_Decode(ScannerDataType, ScannerData, bpSarze, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkHIBC:
        return THIBCDecoder::HIBC_GetSarzi(ScannerData);
    case dkGS1:
        return EAN128_GetSarzi(ScannerData);
    case dkCODE39:
        return CODE39_GetSarzi(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

QString TBarCodeDecoder::BC_GetSerii(TScannerDataType ScannerDataType, QStringView ScannerData,
                                     bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer = SQL_Decode(ScannerDataType, ScannerData, bpSerie, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkGS1:
        return EAN128_GetSerii(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

// A date comes only from a code of a known kind: unlike the text variants,
// a scan of any other kind is never taken as typed in.
TDateTime TBarCodeDecoder::BC_GetDatExpD(TScannerDataType ScannerDataType, QStringView ScannerData,
                                         bool /*PodporaPrimehoVstupu*/) const
{
    if (std::optional<TDateTime> answer = SQL_Decode(ScannerDataType, ScannerData, bpDatExp, TBarCodeSql::AnswerDate)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkHIBC:
        return THIBCDecoder::HIBC_GetDatExp(ScannerData);
    case dkGS1:
        return EAN128_GetDatExpD(ScannerData);
    default:
        return 0; // a code of no known kind is no date
    }
}

QString TBarCodeDecoder::BC_GetDatExp(TScannerDataType ScannerDataType, QStringView ScannerData,
                                      bool PodporaPrimehoVstupu) const
{
    // Unlike BC_GetDatExpD, this text variant never asks the database, and with direct input an
    // unknown code is passed through as typed.
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkHIBC: {
        const TDateTime date = THIBCDecoder::HIBC_GetDatExp(ScannerData);
        return date == 0 ? QString() : QLocale::system().toString(DateTimeUtil::ToQDate(date), QLocale::ShortFormat);
    }
    case dkGS1:
        return EAN128_GetDatExp(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

TDateTime TBarCodeDecoder::BC_GetDatVyroby(TScannerDataType ScannerDataType, QStringView ScannerData,
                                           bool /*PodporaPrimehoVstupu*/) const
{
    if (std::optional<TDateTime> answer =
            SQL_Decode(ScannerDataType, ScannerData, bpDatVyroby, TBarCodeSql::AnswerDate)) {
        return *answer;
    }
    // Only GS1 codes carry a production date here.
    return DruhKodu(ScannerDataType, ScannerData) == dkGS1 ? EAN128_GetDatVyroby(ScannerData) : 0.0;
}

QString TBarCodeDecoder::BC_GetUmisteni(TScannerDataType ScannerDataType, QStringView ScannerData,
                                        bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer = SQL_Decode(ScannerDataType, ScannerData, bpUmisteni, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkCODE128:
        return CODE128_GetUmisteni(ScannerData);
    case dkJiny:
        if (!PodporaPrimehoVstupu) {
            return {};
        }
        // With direct input, an unknown code that starts with the location prefix still has the
        // prefix removed.
        if (ScannerData.startsWith(FCode128_PrefixUmisteni, Qt::CaseInsensitive)) {
            return CODE128_GetUmisteni(ScannerData);
        }
        return ScannerData.toString();
    default:
        return {};
    }
}

QString TBarCodeDecoder::BC_GetPLUKod(TScannerDataType ScannerDataType, QStringView ScannerData,
                                      bool PodporaPrimehoVstupu) const
{
    // The PLU code is never asked of the database.
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkEAN13:
        return EAN13_GetPLUKod(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

QString TBarCodeDecoder::BC_GetInterni90(TScannerDataType ScannerDataType, QStringView ScannerData,
                                         bool PodporaPrimehoVstupu) const
{
    if (std::optional<QString> answer =
            SQL_Decode(ScannerDataType, ScannerData, bpInterni90, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkGS1:
        return EAN128_GetInterni90(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? ScannerData.toString() : QString();
    default:
        return {};
    }
}

double TBarCodeDecoder::BC_GetMnozstvi(TScannerDataType ScannerDataType, QStringView ScannerData,
                                       bool PodporaPrimehoVstupu) const
{
    if (std::optional<double> answer = SQL_Decode(ScannerDataType, ScannerData, bpMnozstvi, TBarCodeSql::AnswerFloat)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkHIBC:
        return THIBCDecoder::HIBC_GetMnozstvi(ScannerData);
    case dkGS1:
        return EAN128_GetMnozstvi(ScannerData);
    case dkCODE39:
        return CODE39_GetMnozstvi(ScannerData);
    case dkEAN13:
        return EAN13_GetMnozstvi(ScannerData);
    case dkJiny:
        return PodporaPrimehoVstupu ? BarCodeText::Number(ScannerData) : 0.0;
    default:
        return 0;
    }
}

int TBarCodeDecoder::BC_GetIDPrikaz(TScannerDataType ScannerDataType, QStringView ScannerData,
                                    bool PodporaPrimehoVstupu) const
{
    if (std::optional<int> answer = SQL_Decode(ScannerDataType, ScannerData, bpIDPrikaz, TBarCodeSql::AnswerInt)) {
        return *answer;
    }
    switch (DruhKodu(ScannerDataType, ScannerData)) {
    case dkGS1:
        return EAN128_GetIDPrikaz(ScannerData);
    case dkJiny:
        // Direct input must be a whole integer, else 0.
        return PodporaPrimehoVstupu ? ValueText::StrToIntDef(ScannerData, 0) : 0;
    default:
        return 0;
    }
}

QString TBarCodeDecoder::BC_GetSarziNeboSerii(TScannerDataType ScannerDataType, QStringView ScannerData,
                                              bool PodporaPrimehoVstupu, bool aSarzeAVyrCisSloucene) const
{
    // Both parts are taken without direct input, so an unknown code never counts as batch or
    // serial. Batch "L1", serial "S9" and separator "_" give "L1_S9".
    if (aSarzeAVyrCisSloucene) {
        const QString batch = BC_GetSarzi(ScannerDataType, ScannerData, false);
        const QString serial = BC_GetSerii(ScannerDataType, ScannerData, false);
        if (batch.isEmpty() || serial.isEmpty()) {
            return {};
        }
        return batch + FOddelovacSarzeAVyrCisPriSlouceni + serial;
    }
    if (QString serial = BC_GetSerii(ScannerDataType, ScannerData, false); !serial.isEmpty()) {
        return serial;
    }
    if (QString batch = BC_GetSarzi(ScannerDataType, ScannerData, false); !batch.isEmpty()) {
        return batch;
    }
    // Last resort: BC_GetSarzi with direct input, which returns a database answer or an unknown
    // code as it is.
    return PodporaPrimehoVstupu ? BC_GetSarzi(ScannerDataType, ScannerData, true) : QString();
}

QString TBarCodeDecoder::BC_GetPopisSarze(TScannerDataType ScannerDataType, QStringView ScannerData,
                                          bool PodporaPrimehoVstupu, bool aSarzeAVyrCisSloucene) const
{
    if (std::optional<QString> answer =
            SQL_Decode(ScannerDataType, ScannerData, bpPopisSarze, TBarCodeSql::AnswerText)) {
        return *answer;
    }
    // The batch is the description only when a separate serial number also exists.
    if (!aSarzeAVyrCisSloucene) {
        QString batch = BC_GetSarzi(ScannerDataType, ScannerData, false);
        if (!batch.isEmpty() && !BC_GetSerii(ScannerDataType, ScannerData, false).isEmpty()) {
            return batch;
        }
    }
    // A code of a known kind is never used as the description, even with direct input.
    if (!PodporaPrimehoVstupu || JeSpecialBarCode(ScannerDataType, ScannerData)) {
        return {};
    }
    return ScannerData.toString();
}

QString TBarCodeDecoder::BC_GetFiltrProhlizece(TScannerDataType ScannerDataType, QStringView ScannerData)
{
    // A fresh default decoder without database: any configured decoder's settings are ignored
    // here.
    const TBarCodeDecoder decoder;
    QString goods = decoder.BC_GetKodZbozi(ScannerDataType, ScannerData, false);
    qsizetype zeros = 0;
    // Leading zeros are dropped: "05901234123457" filters as "5901234123457".
    while (zeros < goods.size() && goods[zeros] == u'0') {
        ++zeros;
    }
    goods.remove(0, zeros);

    QStringList parts;
    for (const QString& part : {goods, decoder.BC_GetSarzi(ScannerDataType, ScannerData, false),
                                decoder.BC_GetUmisteni(ScannerDataType, ScannerData, false)}) {
        if (!part.isEmpty()) {
            parts += part;
        }
    }
    // Empty parts are skipped: goods "123" and location "A-01" give "123;A-01".
    return parts.isEmpty() ? ScannerData.toString() : parts.join(u';');
}
