#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Number formatting of the server for texts shown on terminals: a space
// between thousands and a decimal comma unless told otherwise.
//
// FormatFloat reads display masks as the form designer writes them:
//   0  a digit, always shown          #  a digit, shown when significant
//   .  the decimal separator          ,  thousands grouping of the integer part
//   E+ E- e+ e-  scientific notation, followed by the exponent's digits (0)
//   'text' "text"  literal text; any other character is literal too
//   ;  separates the masks for positive, negative and zero values
// The value is rounded to the digits the mask shows. Literal text before the
// first digit and after the last is kept; text between digits is not. A
// decimal separator followed by optional digits only disappears with them.
struct TFormatSettings
{
    QChar ThousandSeparator = u' ';
    QChar DecimalSeparator = u',';

    QString FormatFloat(QStringView aMask, double aValue) const;
};
