// Feeds arbitrary symbologies, settings and texts to every getter of the
// barcode decoder: nothing may crash, read out of range or loop.
//
// Input: byte 0 the symbology (including values outside the enumeration),
// byte 1 the settings, then UTF-8 text: the code, and after optional 0x01
// bytes the location prefix, the weight prefix list and the text that the
// database answers.

#include "devices/TBarCodeDecoder.h"
#include "devices/THIBCDecoder.h"
#include "form/TScannerDataType.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// Answers every database request with the one value it was built with, so the decoder's database
// paths see either fuzzed text or a null string; every procedure counts as present.
class TFuzzSql final : public TBarCodeSql
{
public:
    explicit TFuzzSql(QVariant answer) : FAnswer(std::move(answer)) {}

    bool ProcedureExists(const QString&) override { return true; }
    std::optional<QVariant> BatchSerialSeparator() override { return FAnswer; }
    // Whatever the statement, the answer is one row with one column holding that value.
    std::optional<QList<QVariantList>> Query(const QString& statement) override
    {
        // Keep the statement alive long enough for the sanitizers to see it.
        volatile qsizetype length = statement.size();
        (void)length;
        return QList<QVariantList>{{FAnswer}};
    }

private:
    QVariant FAnswer;
};

// Results are thrown away: only crashes, out-of-range reads and endless loops count. Each getter
// runs with both values of primy, and the two that take sloucene run with both values of that too,
// giving 32 calls in the loops.
void AllGetters(const TBarCodeDecoder& d, TScannerDataType t, const QString& c)
{
    for (const bool primy : {false, true}) {
        d.BC_GetSSCC(t, c, primy);
        d.BC_GetKodZbozi(t, c, primy);
        d.BC_GetSarzi(t, c, primy);
        d.BC_GetSerii(t, c, primy);
        d.BC_GetDatExpD(t, c, primy);
        d.BC_GetDatExp(t, c, primy);
        d.BC_GetDatVyroby(t, c, primy);
        d.BC_GetUmisteni(t, c, primy);
        d.BC_GetPLUKod(t, c, primy);
        d.BC_GetInterni90(t, c, primy);
        d.BC_GetMnozstvi(t, c, primy);
        d.BC_GetIDPrikaz(t, c, primy);
        for (const bool sloucene : {false, true}) {
            d.BC_GetSarziNeboSerii(t, c, primy, sloucene);
            d.BC_GetPopisSarze(t, c, primy, sloucene);
        }
    }
    d.JeSpecialBarCode(t, c);
    d.JeSpecialCode_EAN13(t, c);
    // The second argument is the code's first four characters, e.g. "0112" for "0112345"; a
    // shorter code is passed whole.
    d.EAN128_GetPole(c, c.left(4));
    d.EAN128_GetInterni95(c);
    d.EAN128_GetBarCodeObal(c);
    d.EAN128_GetDatExp(c);
    d.EAN13_GetKodZbozi(c);
    d.EAN13_GetPLUKod(c);
    d.EAN13_GetMnozstvi(c);
    TBarCodeDecoder::CODE39_GetKodZbozi(c);
    TBarCodeDecoder::CODE39_GetSarzi(c);
    TBarCodeDecoder::CODE39_GetMnozstvi(c);
    TBarCodeDecoder::ITF_GetKodZbozi(c);
    d.CODE128_GetUmisteni(c);
}

void Hibc(const QString& c)
{
    QString primary;
    QString secondary;
    THIBCDecoder::HIBC_GetDataFromCode(c, primary, secondary);
    double quantity = 0;
    TDateTime expiry = 0;
    QString lot;
    THIBCDecoder::HIBC_GetSeparateArea(c, quantity, expiry, lot);
    THIBCDecoder::HIBC_GetKodZbozi(c);
    // The loop goes one value past hdtYYJJJHH, so a date type outside the enumeration reaches the
    // conversion as well.
    for (int type = hdtMMYY; type <= hdtYYJJJHH + 1; ++type) {
        THIBCDecoder::HIBC_StrToDate(c, static_cast<THIBCDateType>(type));
    }
    int month = 0;
    int day = 0;
    // For an empty code the first argument is -1.
    THIBCDecoder::HIBC_JulianSeparate(c.size() - 1, month, day);
    THIBCDecoder::HIBC_GetCheckChar(c);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two header bytes are needed before any text.
    if (size < 2) {
        return 0;
    }
    // The value lands in -1..11, so values outside the enumeration are tried too; e.g. byte 14
    // gives 14 % 13 - 1 = 0, and bytes 0 and 13 both give -1.
    const auto type = static_cast<TScannerDataType>(int(data[0] % 13) - 1);
    const uint8_t flags = data[1];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    // parts.value(n) gives an empty string when the text has fewer parts, so every later use is in
    // range.
    const QStringList parts = text.split(QChar(0x01));
    const QString code = parts.value(0);

    // With bit 0x40 set, the database answers with the fourth part; otherwise it answers with a
    // null QString.
    TFuzzSql sql(flags & 0x40 ? QVariant(parts.value(3)) : QVariant(QMetaType::fromType<QString>()));
    TBarCodeDecoder decoder;
    // Bit 0x80 decides whether the decoder gets a database at all.
    decoder.InicializaceSQL(flags & 0x80 ? &sql : nullptr, flags & 0x01);
    decoder.InicializaceSpecialDataMatrix(flags & 0x02);
    decoder.InicializaceSpecialQRCode(flags & 0x04);
    decoder.InicializaceSpecialCode39(flags & 0x08);
    // The bit is inverted: EAN128 handling is on when bit 0x10 is clear.
    decoder.InicializaceSpecialEAN128(!(flags & 0x10));
    // The location prefix is set only when the text has a part after the first 0x01.
    if (parts.size() > 1) {
        decoder.InicializaceSpecialCode128(parts[1]);
    }
    // Bit 0x20 picks the weight type; without a third part the prefix list is "28".
    decoder.InicializaceSpecialCode13(flags & 0x20 ? tvezhBarCode : tvezhPLU,
                                      parts.size() > 2 ? parts[2] : QStringLiteral("28"));

    AllGetters(decoder, type, code);
    TBarCodeDecoder::BC_GetFiltrProhlizece(type, code);
    Hibc(code);
    ScannerDataTypeToStr(type);
    StrToScannerDataType(code);
    return 0;
}
