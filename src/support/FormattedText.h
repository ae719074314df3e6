#pragma once

#include <QString>

class QTextDocument;

// The small markup of the about window's text: "<__B__>" switches bold on or
// off, "<__U__>" underline, and "<__L__>visible text | address<__L__>" is a
// link. Everything else is plain text; line breaks are kept.
namespace FormattedText {

inline constexpr QStringView kBold = u"<__B__>";
inline constexpr QStringView kUnderline = u"<__U__>";
inline constexpr QStringView kLink = u"<__L__>";

// Empties the document and fills it with the text. Markup that is not whole
// (a "<__" of no tag, a link without its closing tag or without " | ") goes in
// as plain text: the text is always shown to its end.
void ShowFormattedText(QTextDocument& aDocument, const QString& aText);

// A link in the markup.
QString Link(const QString& aVisible, const QString& aAddress);

} // namespace FormattedText
