#pragma once

#include "form/TScannerDataType.h"
#include "net/TDateTime.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

// The field the database's decoding procedure is asked for: one number per
// business getter of the decoder, as the customers' procedures know them.
enum TBarCodePole
{
    bpUmisteni = -1,   // storage location
    bpPopisSarze = -2, // batch description
    bpSSCC = 0,
    bpKodZbozi = 1,   // goods code
    bpSarze = 10,     // batch
    bpDatVyroby = 11, // production date
    bpDatExp = 15,    // expiry date
    bpSerie = 21,     // serial number
    bpMnozstvi = 30,  // quantity
    bpInterni90 = 90, // the internal field of AI 90
    bpIDPrikaz = 93,  // order number
};

// The database access the barcode decoder may use: a customer's database can
// decode its own label layouts in a stored procedure and keeps the separator
// of merged batch and serial numbers in its global settings.
//
// Implementations report failures by their results and never throw. A SQL
// NULL is a null QVariant (isNull()).
class TBarCodeSql
{
public:
    virtual ~TBarCodeSql() = default;

    // True when the database holds a stored procedure of this name.
    virtual bool ProcedureExists(const QString& name) = 0;

    // The separator between batch and serial number when both are kept as one
    // value; std::nullopt when the lookup failed.
    virtual std::optional<QVariant> BatchSerialSeparator() = 0;

    // Runs a statement and returns its rows, each as its column values;
    // std::nullopt when the statement failed.
    virtual std::optional<QList<QVariantList>> Query(const QString& statement) = 0;

    // The call of the decoding procedure: symbology name and code as Unicode
    // string literals, then the number of the wanted field.
    static QString DecodeStatement(TScannerDataType type, QStringView code, TBarCodePole field);

    // The procedure's answer as a getter's result: a NULL is the empty value
    // (empty text, 0, no date); std::nullopt when the value does not convert.
    static std::optional<QString> AnswerText(const QVariant& value);
    static std::optional<TDateTime> AnswerDate(const QVariant& value);
    static std::optional<double> AnswerFloat(const QVariant& value);
    static std::optional<int> AnswerInt(const QVariant& value);
};

// The terminal client has no database connection of its own: this
// implementation knows no procedure and every lookup and statement fails, so
// the decoder always decodes by itself.
class TBarCodeSqlDisabled final : public TBarCodeSql
{
public:
    bool ProcedureExists(const QString& name) override;
    std::optional<QVariant> BatchSerialSeparator() override;
    std::optional<QList<QVariantList>> Query(const QString& statement) override;
};
