/*
 * Checks how TBarCodeDecoder uses a TBarCodeSql connection. InicializaceSQL asks whether the
 * decoding procedure exists and which separator joins batch and serial. Each getter may then run
 * an EXEC statement whose one-value answer takes the place of the decoder's own decoding. The
 * recording fake logs every procedure name and statement and returns whatever the test stored, or
 * throws when throws is set. The fixture connects the decoder in SetUp, so each test starts with
 * the procedure found.
 */
#include "BarCodeTestUtil.h"
#include "common/QtPrinters.h"

#include "devices/TBarCodeDecoder.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records what the decoder asks the database and answers as told.
class TRecordingBarCodeSql final : public TBarCodeSql
{
public:
    // By default the procedure exists, the separator lookup yields nothing and every query yields
    // nothing.
    bool procedure = true;
    std::optional<QVariant> separator;
    std::optional<QList<QVariantList>> rows;
    bool throws = false;

    QStringList proceduresAsked;
    QStringList statements;

    bool ProcedureExists(const QString& name) override
    {
        proceduresAsked += name;
        return procedure;
    }
    std::optional<QVariant> BatchSerialSeparator() override
    {
        if (throws) {
            // The separator lookup throws before returning anything, which stands for a lost
            // connection during InicializaceSQL.
            throw std::runtime_error("connection lost");
        }
        return separator;
    }
    std::optional<QList<QVariantList>> Query(const QString& statement) override
    {
        // The statement is recorded before the throw, so tests still see what the decoder asked.
        statements += statement;
        if (throws) {
            throw std::runtime_error("connection lost");
        }
        return rows;
    }

    // One row with one column, the shape the decoder accepts as an answer.
    void Answer(const QVariant& value) { rows = QList<QVariantList>{{value}}; }
};

class TBarCodeDecoderSql : public testing::Test
{
protected:
    // The second argument is false, so GS1 repair starts off in these tests.
    void SetUp() override { decoder.InicializaceSQL(&sql, false); }

    TRecordingBarCodeSql sql;
    TBarCodeDecoder decoder;
};

const QString kStatementStart = u"EXEC BP_Borvek_ZRDecodeBarCode "_s;

TEST_F(TBarCodeDecoderSql, ConnectionFindsProcedureAndSeparator)
{
    EXPECT_EQ(sql.proceduresAsked, QStringList{u"BP_Borvek_ZRDecodeBarCode"_s});
    EXPECT_TRUE(decoder.Exist_SQL_BP());
    EXPECT_EQ(decoder.SQL(), &sql);
    // The fake returned no separator, so the decoder keeps "_".
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), u"_"_s); // lookup failed

    sql.separator = QVariant(u"/"_s);
    decoder.InicializaceSQL(&sql, true);
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), u"/"_s);
    EXPECT_TRUE(decoder.KorekceVadnychKoduGS1());
    // With "/" as the separator, batch B1 and serial S1 are joined as "B1/S1".
    EXPECT_EQ(decoder.BC_GetSarziNeboSerii(sdtEAN128, Code(u"10B1<GS>21S1"_s), false, true), u"B1/S1"_s);

    // A NULL string yields an empty separator, not the default "_".
    sql.separator = QVariant(QMetaType::fromType<QString>()); // NULL
    decoder.InicializaceSQL(&sql, false);
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), QString());

    sql.throws = true;
    decoder.InicializaceSQL(&sql, false);
    // A throwing lookup falls back to "_".
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), u"_"_s);

    decoder.InicializaceSQL(nullptr, false);
    // Without a connection the procedure counts as missing and the separator returns to "_".
    EXPECT_FALSE(decoder.Exist_SQL_BP());
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), u"_"_s);
}

TEST_F(TBarCodeDecoderSql, EachGetterAsksWithItsFieldNumber)
{
    using Getter = std::function<void(const TBarCodeDecoder&, TScannerDataType, const QString&)>;
    const struct
    {
        const char* name;
        Getter call;
        int field;
    } cases[] = {
        {"SSCC", [](auto& d, auto t, auto& c) { d.BC_GetSSCC(t, c, true); }, 0},
        {"KodZbozi", [](auto& d, auto t, auto& c) { d.BC_GetKodZbozi(t, c, true); }, 1},
        {"Sarzi", [](auto& d, auto t, auto& c) { d.BC_GetSarzi(t, c, true); }, 10},
        {"Serii", [](auto& d, auto t, auto& c) { d.BC_GetSerii(t, c, true); }, 21},
        {"DatExpD", [](auto& d, auto t, auto& c) { d.BC_GetDatExpD(t, c, true); }, 15},
        {"DatVyroby", [](auto& d, auto t, auto& c) { d.BC_GetDatVyroby(t, c, true); }, 11},
        {"Umisteni", [](auto& d, auto t, auto& c) { d.BC_GetUmisteni(t, c, true); }, -1},
        {"Interni90", [](auto& d, auto t, auto& c) { d.BC_GetInterni90(t, c, true); }, 90},
        {"Mnozstvi", [](auto& d, auto t, auto& c) { d.BC_GetMnozstvi(t, c, true); }, 30},
        {"IDPrikaz", [](auto& d, auto t, auto& c) { d.BC_GetIDPrikaz(t, c, true); }, 93},
        {"PopisSarze", [](auto& d, auto t, auto& c) { d.BC_GetPopisSarze(t, c, true, false); }, -2},
    };
    // A valid answer is stored so every getter runs its statement normally.
    sql.Answer(QVariant(u"1"_s));
    for (const auto& c : cases) {
        sql.statements.clear();
        c.call(decoder, sdtCODE39, u"O'Neil"_s);
        // The statement quotes the symbology name and the code as N'...' strings, doubles the
        // quote in O'Neil to O''Neil, then adds the getter's field number and NULL.
        EXPECT_EQ(sql.statements,
                  QStringList{kStatementStart + u"N'CODE 39', N'O''Neil', "_s + QString::number(c.field) + u", NULL"_s})
            << c.name;
    }

    // The symbology of no kind is an empty name; the group separator travels as it is.
    sql.statements.clear();
    decoder.BC_GetKodZbozi(sdtNic, Code(u"10A<GS>21B"_s), false);
    // Direct input is false here, and the decoder still asks the database.
    EXPECT_EQ(sql.statements, QStringList{kStatementStart + Code(u"N'', N'10A<GS>21B', 1, NULL"_s)});

    // The text expiry and the PLU code never ask; an empty code never asks.
    sql.statements.clear();
    decoder.BC_GetDatExp(sdtEAN128, u"17251231"_s, false);
    decoder.BC_GetPLUKod(sdtEAN13, u"2812345012345"_s, false);
    decoder.BC_GetKodZbozi(sdtEAN13, QString(), true);
    // No statement is recorded even though the connection and procedure exist.
    EXPECT_TRUE(sql.statements.isEmpty());
}

TEST_F(TBarCodeDecoderSql, AnswersAreConvertedOrIgnored)
{
    // GTIN followed by batch ABC, so the decoder by itself would give "ABC" as the batch.
    const QString code = u"0109501101530003"
                         "10ABC"_s;
    const QVariant null = QVariant(QMetaType::fromType<QString>());

    // One row: its first column is the answer, NULL included.
    sql.rows = QList<QVariantList>{{QVariant(u"X-1"_s), QVariant(u"ignored"_s)}};
    EXPECT_EQ(decoder.BC_GetKodZbozi(sdtEAN128, code, false), u"X-1"_s);
    sql.Answer(null);
    // A NULL answer is still an answer: it gives an empty string, a zero date and zero quantity
    // instead of the decoder's own values.
    EXPECT_EQ(decoder.BC_GetKodZbozi(sdtEAN128, code, false), QString());
    EXPECT_EQ(decoder.BC_GetDatExpD(sdtEAN128, u"17251231"_s, false), 0.0);
    EXPECT_EQ(decoder.BC_GetMnozstvi(sdtEAN128, u"3012"_s, false), 0.0);

    // No row, two rows, a failing statement or one that throws: the decoder decodes by itself.
    for (const std::optional<QList<QVariantList>>& rows :
         {std::optional<QList<QVariantList>>(QList<QVariantList>{}),
          std::optional<QList<QVariantList>>(QList<QVariantList>{{QVariant(u"A"_s)}, {QVariant(u"B"_s)}}),
          std::optional<QList<QVariantList>>(QList<QVariantList>{QVariantList{}}),
          std::optional<QList<QVariantList>>()}) {
        sql.rows = rows;
        // Each of these shapes, and the empty optional, leaves the decoder to its own reading of
        // AI 10, "ABC".
        EXPECT_EQ(decoder.BC_GetSarzi(sdtEAN128, code, false), u"ABC"_s);
    }
    sql.throws = true;
    EXPECT_EQ(decoder.BC_GetSarzi(sdtEAN128, code, false), u"ABC"_s);
    sql.throws = false;

    // Values of the getter's type, or convertible to it.
    sql.Answer(QDate(2026, 3, 4));
    // A date, a datetime (its date part) and yyyyMMdd text all convert to the getter's date.
    EXPECT_EQ(Date(decoder.BC_GetDatExpD(sdtEAN128, code, false)), QDate(2026, 3, 4));
    sql.Answer(QDateTime(QDate(2026, 3, 5), QTime(12, 0)));
    EXPECT_EQ(Date(decoder.BC_GetDatVyroby(sdtEAN128, code, false)), QDate(2026, 3, 5));
    sql.Answer(u"20260306"_s);
    EXPECT_EQ(Date(decoder.BC_GetDatExpD(sdtEAN128, code, false)), QDate(2026, 3, 6));
    sql.Answer(u"2,5"_s);
    // Text with a decimal comma, "2,5", converts to 2.5.
    EXPECT_DOUBLE_EQ(decoder.BC_GetMnozstvi(sdtEAN128, code, false), 2.5);
    sql.Answer(7.25);
    EXPECT_DOUBLE_EQ(decoder.BC_GetMnozstvi(sdtEAN128, code, false), 7.25);
    sql.Answer(qlonglong(815));
    EXPECT_EQ(decoder.BC_GetIDPrikaz(sdtEAN128, code, false), 815);
    sql.Answer(42);
    // An integer answer becomes the text "42" for a text getter.
    EXPECT_EQ(decoder.BC_GetKodZbozi(sdtEAN128, code, false), u"42"_s);

    // Values that do not convert: no answer.
    sql.Answer(u"soon"_s);
    // "soon" does not convert, so the decoder reads the code itself: AI 17 251231 gives 2025-12-31
    // and AI 30 "12" gives 12.
    EXPECT_EQ(Date(decoder.BC_GetDatExpD(sdtEAN128, u"17251231"_s, false)), QDate(2025, 12, 31));
    EXPECT_DOUBLE_EQ(decoder.BC_GetMnozstvi(sdtEAN128, u"3012"_s, false), 12);
    sql.Answer(2.5);
    // 2.5 is no integer and 1 << 40 is beyond int, so IDPrikaz comes from the code: AI 93 with
    // "77".
    EXPECT_EQ(decoder.BC_GetIDPrikaz(sdtEAN128, u"9377"_s, false), 77);
    sql.Answer(qlonglong(1) << 40);
    EXPECT_EQ(decoder.BC_GetIDPrikaz(sdtEAN128, u"9377"_s, false), 77);
}

TEST(TBarCodeSqlDisabled, DecoderDecodesByItself)
{
    TBarCodeSqlDisabled off;
    TBarCodeDecoder decoder;
    decoder.InicializaceSQL(&off, false);
    // The disabled connection reports no procedure, and the separator stays at "_".
    EXPECT_FALSE(decoder.Exist_SQL_BP());
    EXPECT_EQ(decoder.OddelovacSarzeAVyrCisPriSlouceni(), u"_"_s);
    EXPECT_EQ(decoder.BC_GetSarzi(sdtEAN128, u"10ABC"_s, false), u"ABC"_s);
    EXPECT_FALSE(off.Query(u"SELECT 1"_s).has_value());
}

} // namespace
