#pragma once

#include <QString>
#include <QVariantList>

// The printf-like formats of the system's message texts, as translators write
// them in the dictionaries: "%" [index ":"] ["-"] [width] ["." precision]
// type, with the types d (integer), u (unsigned), x (hexadecimal), s (text),
// f (fixed), e (scientific), g (general), n (fixed with thousands), m (money),
// p (pointer) and "%%" for a percent sign. Index, width and precision may be
// "*", taken from the next argument. Numbers follow the locale.
namespace MsgFormat {

// Fills the arguments in. False when the format does not fit them (a missing
// argument, a number where text is expected, an unknown type); the result
// then holds what could be formatted, the faulty placeholders as they stand.
// Arguments the format does not use are ignored.
bool Format(const QString& aFormat, const QVariantList& aArgs, QString& aResult);

// The format filled in, or when it does not fit, the default format filled in
// (or, when that does not fit either, as much of it as fits).
QString FormatOr(const QString& aFormat, const QString& aDefaultFormat, const QVariantList& aArgs);

} // namespace MsgFormat
