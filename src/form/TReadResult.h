#pragma once

#include <QString>

// What reading a script, an object section or a picture came to: success, or
// the error that ended the reading (a picture whose bytes cannot be decoded,
// a chart value that is not a number). Reading never throws.
class [[nodiscard]] TReadResult
{
public:
    TReadResult() = default;

    static TReadResult Chyba(const QString& message)
    {
        TReadResult r;
        r.FError = message.isEmpty() ? QStringLiteral("unknown error") : message;
        return r;
    }

    bool Ok() const { return FError.isEmpty(); }
    explicit operator bool() const { return Ok(); }
    const QString& Error() const { return FError; }

private:
    QString FError;
};
