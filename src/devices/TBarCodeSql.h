#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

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
