#include "devices/TBarCodeSql.h"

bool TBarCodeSqlDisabled::ProcedureExists(const QString&)
{
    return false;
}

std::optional<QVariant> TBarCodeSqlDisabled::BatchSerialSeparator()
{
    return std::nullopt;
}

std::optional<QList<QVariantList>> TBarCodeSqlDisabled::Query(const QString&)
{
    return std::nullopt;
}
