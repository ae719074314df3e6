/*
 * Checks TBarCodeDecoder without a database. A table of codes, each with its own configuration, is
 * decoded by every business getter at once and compared with the expected values. Further tests
 * cover direct input, expiry text, defaults and configuration, weight EAN-13 prefixes, GS1 field
 * parsing, GS1 dates and quantities, batch and serial merging, and browser filter text.
 * MakeDecoder applies a TConfig, Decode gathers all getters into one TDecoded, and Code turns
 * "<GS>" markers into the group separator.
 */
#include "devices/TBarCodeDecoder.h"

#include "BarCodeTestUtil.h"
#include "common/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The defaults equal the decoder's own defaults checked in DefaultsAndConfiguration, so a row with
// {} decodes as a default decoder would.
struct TConfig
{
    bool repair = false;
    bool dataMatrixBezFNC1 = false;
    bool qrGS1 = false;
    bool code39VDA = false;
    TVahovyEAN13_ZdrojHledani zdroj = tvezhPLU;
};

// Every business value of one code, as the getters give it without direct input.
struct TDecoded
{
    // Every member defaults to empty, null or zero, so a row names only the values it expects, and
    // any other value the decoder gives makes the row fail.
    QString kodZbozi{};
    QString sarze{};
    QString serie{};
    QDate expirace{};
    QDate vyroba{};
    double mnozstvi = 0;
    QString umisteni{};
    QString sscc{};
    QString plu{};
    QString interni90{};
    int idPrikaz = 0;
    bool special = false; // JeSpecialBarCode

    // The defaulted comparison checks every member; two null QDates compare equal.
    bool operator==(const TDecoded&) const = default;
};

// Prints every member, with dates in ISO form, so a mismatch shows which value differs.
void PrintTo(const TDecoded& d, std::ostream* os)
{
    *os << "{kod \"" << d.kodZbozi.toStdString() << "\", sarze \"" << d.sarze.toStdString() << "\", serie \""
        << d.serie.toStdString() << "\", exp " << d.expirace.toString(Qt::ISODate).toStdString() << ", vyroba "
        << d.vyroba.toString(Qt::ISODate).toStdString() << ", mnozstvi " << d.mnozstvi << ", umisteni \""
        << d.umisteni.toStdString() << "\", sscc \"" << d.sscc.toStdString() << "\", plu \"" << d.plu.toStdString()
        << "\", i90 \"" << d.interni90.toStdString() << "\", prikaz " << d.idPrikaz
        << (d.special ? ", special}" : ", not special}");
}

TBarCodeDecoder MakeDecoder(const TConfig& c)
{
    TBarCodeDecoder decoder;
    // No database; the second argument is the GS1 repair switch.
    decoder.InicializaceSQL(nullptr, c.repair);
    decoder.InicializaceSpecialDataMatrix(c.dataMatrixBezFNC1);
    decoder.InicializaceSpecialQRCode(c.qrGS1);
    decoder.InicializaceSpecialCode39(c.code39VDA);
    // The weight prefix list is "28", the default, for every row.
    decoder.InicializaceSpecialCode13(c.zdroj, u"28"_s);
    return decoder;
}

// The direct-input flag goes to each getter; JeSpecialBarCode takes none.
TDecoded Decode(const TBarCodeDecoder& d, TScannerDataType type, const QString& code, bool primyVstup)
{
    TDecoded r;
    r.kodZbozi = d.BC_GetKodZbozi(type, code, primyVstup);
    r.sarze = d.BC_GetSarzi(type, code, primyVstup);
    r.serie = d.BC_GetSerii(type, code, primyVstup);
    r.expirace = Date(d.BC_GetDatExpD(type, code, primyVstup));
    r.vyroba = Date(d.BC_GetDatVyroby(type, code, primyVstup));
    r.mnozstvi = d.BC_GetMnozstvi(type, code, primyVstup);
    r.umisteni = d.BC_GetUmisteni(type, code, primyVstup);
    r.sscc = d.BC_GetSSCC(type, code, primyVstup);
    r.plu = d.BC_GetPLUKod(type, code, primyVstup);
    r.interni90 = d.BC_GetInterni90(type, code, primyVstup);
    r.idPrikaz = d.BC_GetIDPrikaz(type, code, primyVstup);
    // special tells whether the decoder recognised the code as a kind it knows.
    r.special = d.JeSpecialBarCode(type, code);
    return r;
}

struct TRow
{
    const char* name;
    TScannerDataType type;
    QString code; // "<GS>" marks the group separator
    TConfig config{};
    TDecoded want{};
};

void PrintTo(const TRow& row, std::ostream* os)
{
    *os << row.name;
}

// GTIN that AI 01 carries in most rows.
const QString kGtin = u"09501101530003"_s;

// clang-format off
const TRow kRows[] = {
    // GS1-128
    {"Gs1BatchAndExpiry", sdtEAN128, u"0109501101530003" "10ABC<GS>17251231"_s, {},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"Gs1Day00IsLastDayOfMonth", sdtEAN128, u"010950110153000317250200" "10ABC"_s, {},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .expirace = QDate(2025, 2, 28), .special = true}},
    {"Gs1LogisticLabel", sdtEAN128,
     u"00350123451234567894" "0209501101530003" "3724<GS>15260115" "10B-17<GS>21SN001<GS>11250101"
     "90INT-9<GS>934711"_s, {},
     {.kodZbozi = kGtin, .sarze = u"B-17"_s, .serie = u"SN001"_s, .expirace = QDate(2026, 1, 15),
      .vyroba = QDate(2025, 1, 1), .mnozstvi = 24, .sscc = u"350123451234567894"_s, .interni90 = u"INT-9"_s,
      .idPrikaz = 4711, .special = true}},
    {"Gs1NetWeightWithDecimals", sdtEAN128, u"0109501101530003" "3102001250"_s, {},
     {.kodZbozi = kGtin, .mnozstvi = 12.5, .special = true}},
    {"Gs1NetVolume", sdtEAN128, u"0109501101530003" "3153000750"_s, {},
     {.kodZbozi = kGtin, .mnozstvi = 0.75, .special = true}},
    {"Gs1GoodsCodeFromAi91", sdtEAN128, u"91ART-77<GS>10L1"_s, {},
     {.kodZbozi = u"ART-77"_s, .sarze = u"L1"_s, .special = true}},
    {"Gs1BracketsRepaired", sdtEAN128, u"(01)09501101530003(17)251231(10)ABC"_s, {.repair = true},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"Gs1BracketsEndVariableField", sdtEAN128, u"(01)09501101530003(10)AB(C)1(17)251231"_s, {.repair = true},
     {.kodZbozi = kGtin, .sarze = u"AB(C)1"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"Gs1BracketsWithoutRepair", sdtEAN128, u"(01)09501101530003(10)ABC"_s, {}, {}},
    {"Gs1InCode128Repaired", sdtCODE128, u"0109501101530003" "10ABC"_s, {.repair = true},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .special = true}},
    {"Gs1InCode128WithoutRepair", sdtCODE128, u"0109501101530003" "10ABC"_s, {}, {}},
    {"Gs1UnknownAi", sdtEAN128, u"99ABC<GS>0109501101530003"_s, {}, {}},
    {"Gs1ShortFixedField", sdtEAN128, u"010950110153000"_s, {}, {}},
    {"Gs1InvalidFallsThroughToLocation", sdtEAN128, u"UM A-01-02"_s, {},
     {.umisteni = u"A-01-02"_s, .special = true}},
    // GS1 DataMatrix and QR Code
    {"DataMatrixWithLeadingGs", sdtDATAMATRIX, u"<GS>010950110153000317251231" "10ABC<GS>21XYZ"_s, {},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .serie = u"XYZ"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"DataMatrixWithoutGs", sdtDATAMATRIX, u"0109501101530003" "10ABC"_s, {}, {}},
    {"DataMatrixWithoutGsAccepted", sdtDATAMATRIX, u"0109501101530003" "10ABC"_s, {.dataMatrixBezFNC1 = true},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .special = true}},
    {"QrGs1", sdtQRCODE, u"<GS>0109501101530003" "10ABC<GS>3012"_s, {.qrGS1 = true},
     {.kodZbozi = kGtin, .sarze = u"ABC"_s, .mnozstvi = 12, .special = true}},
    {"QrNotGs1", sdtQRCODE, u"<GS>0109501101530003" "10ABC"_s, {}, {}},
    // weight EAN-13 and other retail codes
    {"WeightEan13ByPlu", sdtEAN13, u"2812345012345"_s, {},
     {.mnozstvi = 1.234, .plu = u"1234"_s, .special = true}},
    {"WeightEan13ByCode", sdtEAN13, u"2812345012345"_s, {.zdroj = tvezhBarCode},
     {.kodZbozi = u"281234"_s, .mnozstvi = 1.234, .special = true}},
    {"PlainEan13", sdtEAN13, u"8594001234561"_s, {}, {.kodZbozi = u"8594001234561"_s, .special = true}},
    {"Ean8", sdtEAN8, u"96385074"_s, {}, {.kodZbozi = u"96385074"_s, .special = true}},
    // Code 39 VDA, ITF-14, location labels
    {"Code39VdaPart", sdtCODE39, u"P12345-678"_s, {.code39VDA = true},
     {.kodZbozi = u"12345-678"_s, .special = true}},
    {"Code39VdaBatch", sdtCODE39, u"S2024A17"_s, {.code39VDA = true}, {.sarze = u"2024A17"_s, .special = true}},
    {"Code39VdaBatchH", sdtCODE39, u"hX-9"_s, {.code39VDA = true}, {.sarze = u"X-9"_s, .special = true}},
    {"Code39VdaQuantity", sdtCODE39, u"q12,5"_s, {.code39VDA = true}, {.mnozstvi = 12.5, .special = true}},
    {"Code39WithoutVda", sdtCODE39, u"P12345"_s, {}, {}},
    {"Itf14", sdtITF, u"15400141288763"_s, {}, {.kodZbozi = u"15400141288763"_s, .special = true}},
    {"Itf13IsNoItf14", sdtITF, u"1540014128876"_s, {}, {}},
    {"LocationCode128", sdtCODE128, u"UM A-01-02"_s, {}, {.umisteni = u"A-01-02"_s, .special = true}},
    {"LocationLowerCasePrefix", sdtCODE128, u"um A-01-02"_s, {}, {.umisteni = u"A-01-02"_s, .special = true}},
    {"LocationInDataMatrix", sdtDATAMATRIX, u"Um B-7"_s, {}, {.umisteni = u"B-7"_s, .special = true}},
    {"LocationPrefixWithoutBlank", sdtCODE128, u"UMA-01"_s, {}, {}},
    // HIBC, whatever symbology carries it
    {"HibcPrimaryOnly", sdtCODE128, u"+A999123457"_s, {}, {.kodZbozi = u"1234"_s, .special = true}},
    {"HibcPrimaryAndSecondary", sdtCODE39, u"+A99912345/$$3251231LOT12"_s, {},
     {.kodZbozi = u"1234"_s, .sarze = u"LOT1"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"HibcSecondaryYYMMDD", sdtCODE128, u"+$$3251231LOT173"_s, {},
     {.sarze = u"LOT1"_s, .expirace = QDate(2025, 12, 31), .special = true}},
    {"HibcQuantityMMDDYY", sdtCODE128, u"+$$8052123125L579"_s, {},
     {.sarze = u"L5"_s, .expirace = QDate(2025, 12, 31), .mnozstvi = 5, .special = true}},
    {"HibcLongQuantityYYMMDDHH", sdtCODE128, u"+$$900100425123114B977"_s, {},
     {.sarze = u"B9"_s, .expirace = QDate(2025, 12, 31), .mnozstvi = 100, .special = true}},
    {"HibcMMYY", sdtCODE128, u"+$$1226LOT773"_s, {},
     {.sarze = u"LOT7"_s, .expirace = QDate(2026, 12, 31), .special = true}},
    {"HibcQuantityThenMMYYInLeapYear", sdtCODE128, u"+$$8100228L7$"_s, {},
     {.sarze = u"L"_s, .expirace = QDate(2028, 2, 29), .mnozstvi = 10, .special = true}},
    {"HibcYYJJJ", sdtCODE128, u"+$$525060X176"_s, {},
     {.sarze = u"X1"_s, .expirace = QDate(2025, 3, 1), .special = true}},
    {"HibcYYJJJHHLeapYear", sdtCODE128, u"+$$62406010Y77"_s, {},
     {.sarze = u"Y"_s, .expirace = QDate(2024, 3, 1), .special = true}},
    {"HibcNoDate", sdtCODE128, u"+$$7LOT971"_s, {}, {.sarze = u"LOT9"_s, .special = true}},
    {"HibcLotOnly", sdtCODE128, u"+$LOT57."_s, {}, {.sarze = u"LOT5"_s, .special = true}},
    {"HibcJulianWithoutDollar", sdtCODE128, u"+25032LOT378"_s, {},
     {.sarze = u"LOT3"_s, .expirace = QDate(2025, 2, 1), .special = true}},
    // nothing known
    {"UnknownSymbology", sdtNic, u"ABC-123"_s, {}, {}},
    {"Pdf417", sdtPDF417, u"0109501101530003"_s, {}, {}},
};
// clang-format on

class TBarCodeTable : public testing::TestWithParam<TRow>
{
};

// Row examples: in Gs1BatchAndExpiry, AI 01 takes 14 fixed digits, AI 10 runs to the group
// separator and AI 17 "251231" gives 2025-12-31. Day 00 means the month's last day, so "250200"
// gives 2025-02-28. AI 3102 "001250" with two decimals gives 12.5.
TEST_P(TBarCodeTable, GivesTheBusinessValues)
{
    const TRow& row = GetParam();
    const TBarCodeDecoder decoder = MakeDecoder(row.config);
    // Markers are replaced only here, so the table stays readable while the decoder sees real
    // group separators.
    const QString code = Code(row.code);
    // Rows that expect {} are codes the decoder does not recognise under their configuration
    // (bracketed GS1 without repair, DataMatrix without a leading separator, QR without GS1, Code
    // 39 without VDA), so every getter is empty and the code is not special.
    EXPECT_EQ(Decode(decoder, row.type, code, false), row.want);
    // For an unrecognised code, direct input returns the code itself from the getters (see
    // DirectInputPassesCodesOfNoKnownKind), so only recognised rows must give the same values both
    // ways.
    if (row.want.special) {
        // Direct input only ever concerns codes of no known kind.
        EXPECT_EQ(Decode(decoder, row.type, code, true), row.want);
    }
}

// Weight EAN-13 "2812345012345" gives PLU 1234 and quantity 1.234 when searched by PLU, and goods
// code "281234" when searched by code. MMYY HIBC expiries give the month's last day: "1226" gives
// 2026-12-31 and "0228" gives 2028-02-29.
INSTANTIATE_TEST_SUITE_P(Codes, TBarCodeTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<TRow>& info) { return std::string(info.param.name); });

TEST(TBarCodeDecoder, DirectInputPassesCodesOfNoKnownKind)
{
    // A default decoder, with no database and default configuration.
    const TBarCodeDecoder d;
    const QString code = u"ABC-123"_s;
    // "ABC-123" is no valid code of any of these kinds, so with direct input every text getter
    // returns it unchanged.
    for (const TScannerDataType type : {sdtNic, sdtCodaBar, sdtPDF417, sdtCODE128, sdtEAN128, sdtITF}) {
        SCOPED_TRACE(ScannerDataTypeToStr(type).toStdString());
        TDecoded want{.kodZbozi = code,
                      .sarze = code,
                      .serie = code,
                      .umisteni = code,
                      .sscc = code,
                      .plu = code,
                      .interni90 = code};
        EXPECT_EQ(Decode(d, type, code, true), want);
        EXPECT_EQ(d.BC_GetDatExp(type, code, true), code);
        // The expiry text getter returns the code itself only with direct input; without it, it
        // returns nothing.
        EXPECT_EQ(d.BC_GetDatExp(type, code, false), QString());
    }
    // Numbers are read from the code; a location prefix is still cut off.
    EXPECT_DOUBLE_EQ(d.BC_GetMnozstvi(sdtNic, u" 12,5 "_s, true), 12.5);
    EXPECT_EQ(d.BC_GetIDPrikaz(sdtNic, u"4711"_s, true), 4711);
    // "47.11" is no integer, so IDPrikaz is 0.
    EXPECT_EQ(d.BC_GetIDPrikaz(sdtNic, u"47.11"_s, true), 0);
    // The location prefix is matched regardless of case even under direct input.
    EXPECT_EQ(d.BC_GetUmisteni(sdtNic, u"um C-3"_s, true), u"C-3"_s);
}

TEST(TBarCodeDecoder, ExpiryTextFollowsTheKindOfCode)
{
    const TBarCodeDecoder d;
    // GS1 expiry text is dd.MM.yyyy, with day 00 turned into the month's last day.
    EXPECT_EQ(d.BC_GetDatExp(sdtEAN128,
                             Code(u"0109501101530003"
                                  "17250200"_s),
                             false),
              u"28.02.2025"_s);
    // HIBC expiry text follows the system locale's short date format instead.
    EXPECT_EQ(d.BC_GetDatExp(sdtCODE128, u"+$$3251231LOT173"_s, false),
              QLocale::system().toString(QDate(2025, 12, 31), QLocale::ShortFormat));
    // A code with no date gives empty text.
    EXPECT_EQ(d.BC_GetDatExp(sdtCODE128, u"+$LOT57."_s, false), QString());
    // With direct input a GS1 code without AI 17 still gives no text, because a recognised code is
    // not passed through.
    EXPECT_EQ(d.BC_GetDatExp(sdtEAN128, u"0109501101530003"_s, true), QString());
}

TEST(TBarCodeDecoder, DefaultsAndConfiguration)
{
    TBarCodeDecoder d;
    EXPECT_EQ(d.SQL(), nullptr);
    EXPECT_FALSE(d.Exist_SQL_BP());
    EXPECT_EQ(d.Code128_PrefixUmisteni(), u"UM "_s);
    EXPECT_FALSE(d.Code39_PodporaNormyVDA());
    EXPECT_TRUE(d.EAN128_PodporaGS1());
    EXPECT_FALSE(d.DataMatrix_PodporaGS1BezStartFNC1());
    EXPECT_FALSE(d.QRCode_PodporaGS1());
    EXPECT_EQ(d.VahovyEAN13_ZdrojHledani(), tvezhPLU);
    EXPECT_EQ(d.VahovyEAN13_SeznamPrefixu(), u",28,"_s);
    EXPECT_EQ(d.OddelovacSarzeAVyrCisPriSlouceni(), u"_"_s);
    EXPECT_FALSE(d.KorekceVadnychKoduGS1());

    // The prefix is stored in upper case, and matching ignores case, so "Lok-A1" gives "A1".
    d.InicializaceSpecialCode128(u"lok-"_s);
    EXPECT_EQ(d.Code128_PrefixUmisteni(), u"LOK-"_s);
    EXPECT_EQ(d.BC_GetUmisteni(sdtCODE128, u"Lok-A1"_s, false), u"A1"_s);
    // An empty prefix is ignored and the previous one stays.
    d.InicializaceSpecialCode128(QString());
    EXPECT_EQ(d.Code128_PrefixUmisteni(), u"LOK-"_s);

    // The list is trimmed and wrapped in commas, " 27, 29 " becoming ",27,29,", and it replaces
    // "28".
    d.InicializaceSpecialCode13(tvezhBarCode, u" 27, 29 "_s);
    EXPECT_EQ(d.VahovyEAN13_SeznamPrefixu(), u",27,29,"_s);
    EXPECT_TRUE(d.JeSpecialCode_EAN13(sdtEAN13, u"2912345012343"_s));
    EXPECT_FALSE(d.JeSpecialCode_EAN13(sdtEAN13, u"2812345012345"_s));
    // The same digits read as EAN-8 are never a weight code.
    EXPECT_FALSE(d.JeSpecialCode_EAN13(sdtEAN8, u"2912345012343"_s));

    // GS1-128 switched off: the code is no longer GS1.
    d.InicializaceSpecialEAN128(false);
    EXPECT_FALSE(d.JeSpecialCode_EAN128(sdtEAN128, u"0109501101530003"_s));

    // Init restores the defaults changed above.
    d.Init();
    EXPECT_EQ(d.Code128_PrefixUmisteni(), u"UM "_s);
    EXPECT_EQ(d.VahovyEAN13_SeznamPrefixu(), u",28,"_s);
    EXPECT_TRUE(d.EAN128_PodporaGS1());
}

TEST(TBarCodeDecoder, WeightPrefixNeedsTwoCharacters)
{
    // An empty list item (",,") must not make short codes weight codes.
    TBarCodeDecoder d;
    // In "28,,2" neither the empty item nor the single-character item "2" may match, so "2" stays
    // an ordinary code that is its own goods code, and ",2345" matches nothing.
    d.InicializaceSpecialCode13(tvezhPLU, u"28,,2"_s);
    EXPECT_FALSE(d.JeSpecialCode_EAN13(sdtEAN13, QString()));
    EXPECT_FALSE(d.JeSpecialCode_EAN13(sdtEAN13, u"2"_s));
    EXPECT_EQ(d.BC_GetKodZbozi(sdtEAN13, u"2"_s, false), u"2"_s);
    EXPECT_FALSE(d.JeSpecialCode_EAN13(sdtEAN13, u",2345"_s));
}

TEST(TBarCodeDecoder, Gs1FieldsParse)
{
    struct Case
    {
        const char* what;
        bool repair;
        QString code;
        QString ai;
        QString data; // empty: not found or broken before it
        bool valid;
    };
    const QString batch20 = u"ABCDEFGHIJ0123456789"_s;
    // batch20 has 20 characters: at that length AI 10 ends without a separator, while one
    // character more breaks the code.
    const Case cases[] = {
        {"variable field full length, next field follows", false, u"10"_s + batch20 + u"17251231"_s, u"17"_s,
         u"251231"_s, true},
        {"variable field too long", false, u"10"_s + batch20 + u"X<GS>17251231"_s, u"17"_s, {}, false},
        {"separator inside a fixed field", false, u"010950110153<GS>003"_s, u"01"_s, {}, false},
        {"separators before, between and after", false, u"<GS><GS>10A<GS><GS>21B<GS>"_s, u"21"_s, u"B"_s, true},
        {"empty variable field", false, u"10<GS>21S1"_s, u"21"_s, u"S1"_s, true},
        {"four-character AI", false, u"8002ABC<GS>8012V1"_s, u"8012"_s, u"V1"_s, true},
        {"three-character AI", false, u"2403-44<GS>4222030109501101530003"_s, u"01"_s, u"09501101530003"_s, true},
        {"found before a broken field", false, u"10A<GS>99X"_s, u"10"_s, u"A"_s, false},
        {"closing bracket only", true, u"01)09501101530003"_s, u"01"_s, u"09501101530003"_s, true},
        {"bracket that is no AI stays in the data", true, u"(10)A(B)C"_s, u"10"_s, u"A(B)C"_s, true},
        {"brackets without repair", false, u"(10)A"_s, u"10"_s, {}, false},
        {"empty code", false, {}, u"10"_s, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh decoder, so the repair switch of one case cannot affect the next.
        TBarCodeDecoder d;
        d.InicializaceSQL(nullptr, c.repair);
        const QString code = Code(c.code);
        // EAN128_GetPole gives the data of the first field with that AI found before any break, so
        // "found before a broken field" returns "A" while JeValidGS1 rejects the whole code.
        EXPECT_EQ(d.EAN128_GetPole(code, c.ai), c.data);
        EXPECT_EQ(d.JeValidGS1(code), c.valid);
    }
}

TEST(TBarCodeDecoder, Gs1DatesAndQuantities)
{
    const struct
    {
        QString data;
        QDate date;
    } dates[] = {
        {u"251231"_s, QDate(2025, 12, 31)},
        {u"250200"_s, QDate(2025, 2, 28)},
        {u"240200"_s, QDate(2024, 2, 29)},
        {u"251200"_s, QDate(2025, 12, 31)},
        {u"991231"_s, QDate(2099, 12, 31)},
        {u"250230"_s, {}},
        {u"251300"_s, {}},
        {u"250001"_s, {}},
        {u"25123A"_s, {}},
        {u" 51231"_s, {}},
        {u"2512"_s, {}},
    };
    for (const auto& c : dates) {
        // Day 00 gives the month's last day, 2025-02-28 but 2024-02-29; "99" gives 2099.
        // Impossible days or months, non-digits, a blank or a wrong length give a null date.
        EXPECT_EQ(Date(TBarCodeDecoder::EAN128_StrToDate(c.data)), c.date) << c.data.toStdString();
    }

    const TBarCodeDecoder d;
    // Best before wins over use by; an impossible best before gives way to use by.
    EXPECT_EQ(Date(d.EAN128_GetDatExpD(Code(u"1525010117251231"_s))), QDate(2025, 1, 1));
    // AI 15 "250230" is no real date, so AI 17 gives the expiry.
    EXPECT_EQ(Date(d.EAN128_GetDatExpD(Code(u"1525023017251231"_s))), QDate(2025, 12, 31));
    // AI 16 alone also gives the expiry.
    EXPECT_EQ(Date(d.EAN128_GetDatExpD(Code(u"16250615"_s))), QDate(2025, 6, 15));

    const struct
    {
        QString code;
        double quantity;
    } quantities[] = {
        {u"3102001250"_s, 12.5},       {u"3100001250"_s, 1250}, {u"3106123456"_s, 0.123456},
        {u"3109123456"_s, 123456e-9},  {u"310A001250"_s, 0},    {u"31020012X0"_s, 0},
        {u"3012,5"_s, 12.5},           {u"30abc"_s, 0},         {u"3724"_s, 24},
        {u"3012<GS>3102001250"_s, 12}, {u"3301000100"_s, 0},    {u"10A"_s, 0},
    };
    for (const auto& c : quantities) {
        // For AI 310n the last digit n is the number of decimals: "3102001250" gives 1250 / 10² =
        // 12.5 and "3109123456" gives 123456e-9. A non-digit gives 0. The first quantity field
        // wins, so "3012<GS>3102001250" gives 12, and AI 3301 gives 0.
        EXPECT_DOUBLE_EQ(d.EAN128_GetMnozstvi(Code(c.code)), c.quantity) << c.code.toStdString();
    }
    // Non-numeric data in AI 93 gives 0.
    EXPECT_EQ(d.EAN128_GetIDPrikaz(u"93X12"_s), 0);
    EXPECT_EQ(d.EAN128_GetInterni95(Code(u"95ABC<GS>94PAL-1"_s)), u"ABC"_s);
    EXPECT_EQ(d.EAN128_GetBarCodeObal(Code(u"95ABC<GS>94PAL-1"_s)), u"PAL-1"_s);
}

TEST(TBarCodeDecoder, BatchAndSerialTogether)
{
    TBarCodeDecoder d;
    const QString both = Code(u"0109501101530003"
                              "10B1<GS>21S1"_s);
    const QString batchOnly = Code(u"0109501101530003"
                                   "10B1"_s);
    const QString serialOnly = Code(u"0109501101530003"
                                    "21S1"_s);
    // A GS1 code with a GTIN but neither batch nor serial.
    const QString neither = Code(u"0109501101530003"_s);
    const struct
    {
        TScannerDataType type;
        QString code;
        bool primyVstup;
        QString merged;
        QString single;
        QString popis;
    } cases[] = {
        {sdtEAN128, both, false, u"B1_S1"_s, u"S1"_s, u"B1"_s}, {sdtEAN128, batchOnly, true, {}, u"B1"_s, {}},
        {sdtEAN128, serialOnly, true, {}, u"S1"_s, {}},         {sdtEAN128, neither, true, {}, {}, {}},
        {sdtNic, u"XYZ"_s, true, {}, u"XYZ"_s, u"XYZ"_s},       {sdtNic, u"XYZ"_s, false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // The merged value exists only when both batch and serial are present, joined by the
        // default "_".
        EXPECT_EQ(d.BC_GetSarziNeboSerii(c.type, c.code, c.primyVstup, true), c.merged);
        // Unmerged, the serial comes before the batch: both give "S1", and one alone gives that
        // one.
        EXPECT_EQ(d.BC_GetSarziNeboSerii(c.type, c.code, c.primyVstup, false), c.single);
        // The batch description is the batch only when both are present; a code of no known kind
        // gives itself only under direct input.
        EXPECT_EQ(d.BC_GetPopisSarze(c.type, c.code, c.primyVstup, false), c.popis);
    }
    // Merged values are no batch description.
    EXPECT_EQ(d.BC_GetPopisSarze(sdtEAN128, both, true, true), QString());
    EXPECT_EQ(d.BC_GetPopisSarze(sdtNic, u"XYZ"_s, true, true), u"XYZ"_s);
}

TEST(TBarCodeDecoder, BrowserFilterText)
{
    const struct
    {
        TScannerDataType type;
        QString code;
        QString filter;
    } cases[] = {
        {sdtEAN128,
         u"0109501101530003"
         "10B7"_s,
         u"9501101530003;B7"_s},
        {sdtCODE128, u"UM A-01-02"_s, u"A-01-02"_s},
        {sdtEAN13, u"0012345678905"_s, u"12345678905"_s},
        {sdtCODE39, u"+A99912345/$$3251231LOT12"_s, u"1234;LOT1"_s},
        {sdtNic, u"XYZ"_s, u"XYZ"_s},
        // A weight EAN-13 by PLU carries no goods code; nothing else either.
        {sdtEAN13, u"2812345012345"_s, u"2812345012345"_s},
    };
    for (const auto& c : cases) {
        // GS1 gives the GTIN without its leading zero and the batch, joined by ";"; a location
        // loses its prefix; EAN-13 loses its leading zeros; HIBC gives goods code and batch; an
        // unrecognised code gives itself.
        EXPECT_EQ(TBarCodeDecoder::BC_GetFiltrProhlizece(c.type, c.code), c.filter) << c.code.toStdString();
    }
}

} // namespace
