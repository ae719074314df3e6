/*
 * Writes the text under the key Data; reading fills FText alone, so OldText stays for the change
 * check.
 */
#include "form/TInputText.h"

#include "net/TStrIniFile.h"

using namespace Qt::StringLiterals;

void TInputText::GenerujTermData(TStrIniFile& INI, const QString& aSection) const
{
    INI.WriteString(aSection, u"Data"_s, FText);
}

void TInputText::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    FText = INI.ReadString(aSection, u"Data"_s, QString());
}
