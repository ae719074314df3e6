/*
 * Turns a TDemoText into the operator's language. When a dictionary list was given it looks the
 * text up by message number, language and Czech fallback; with no list it uses the Czech wording
 * itself, formatted through MsgFormat. It also maps between the language names offered on the
 * login form and the dictionary names.
 */
#include "demo-server/TDemoJazyk.h"

#include "support/MsgFormat.h"
#include "support/TSeznamJazyku.h"

using namespace Qt::StringLiterals;

QString TDemoJazyk::operator()(const TDemoText& aText) const
{
    // The texts of the code hold line breaks where a dictionary has "%%".
    return FJazyky ? FJazyky->GetMsgNo(FJazyk, aText.MsgNo, aText.Text()) : aText.Text();
}

QString TDemoJazyk::Format(const TDemoText& aText, const QVariantList& aArgs) const
{
    // The Czech wording goes in as the fallback for a missing entry, so a missing number never
    // yields an empty text.
    if (FJazyky) {
        return FJazyky->GetMsgFormat(FJazyk, aText.MsgNo, aArgs, aText.Text());
    }
    // With no dictionary, the same Czech text is both the format and the fallback.
    return MsgFormat::FormatOr(aText.Text(), aText.Text(), aArgs);
}

QString TDemoJazyk::JazykZNazvu(const QString& aNazev)
{
    for (const TVolba& volba : kJazyky) {
        // The match is exact and case-sensitive against the offered display names. An unknown name
        // gives an empty string.
        if (aNazev == QStringView(volba.Nazev)) {
            return QString::fromUtf16(volba.Jazyk);
        }
    }
    return QString();
}

QString TDemoJazyk::NazevJazyka(const QString& aJazyk)
{
    for (const TVolba& volba : kJazyky) {
        // Matched case-insensitively. An unknown dictionary name falls back to the first entry,
        // the server default, so this never returns an empty string.
        if (aJazyk.compare(QStringView(volba.Jazyk), Qt::CaseInsensitive) == 0) {
            return QString::fromUtf16(volba.Nazev);
        }
    }
    return QString::fromUtf16(kJazyky[0].Nazev);
}
