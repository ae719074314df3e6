// The about window's markup: styles, links, and markup that is not whole.

#include "support/FormattedText.h"

#include "common/QtPrinters.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The document as runs of text with their style: "b" bold, "u" underlined,
// "->address" a link.
QStringList Runs(const QTextDocument& aDocument)
{
    QStringList runs;
    // Each fragment of uniform format becomes one entry, with its style in brackets only when it
    // has one.
    for (QTextBlock block = aDocument.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            QString style;
            if (f.fontWeight() >= QFont::Bold) {
                style += u'b';
            }
            // Underline counts only outside links, so a link's own underline adds no "u".
            if (f.fontUnderline() && !f.isAnchor()) {
                style += u'u';
            }
            if (f.isAnchor()) {
                style += u"->"_s + f.anchorHref();
            }
            runs << fragment.text() + (style.isEmpty() ? QString() : u" ["_s + style + u']');
        }
        // A ¶ goes between blocks. The trailing ¶ in every expected list means the shown text is
        // followed by one empty block.
        if (block.next().isValid()) {
            runs << u"¶"_s;
        }
    }
    return runs;
}

TEST(FormattedText, ShowsTheMarkupAndAlwaysComesToTheEnd)
{
    // The address holds non-ASCII letters and spaces, which must appear percent-encoded in the
    // anchor.
    const QString link = FormattedText::Link(u"Příručka ZR Server"_s, u"https://example.invalid/návod k ZR.pdf"_s);
    // Broken or unknown markup, such as a lone "<__", an unknown tag, an unclosed link or a tag
    // cut short, shows as literal text rather than vanishing. CR LF, CR and LF each start a new
    // block.
    const struct
    {
        const char* Name;
        QString Text;
        QStringList Expected;
    } cases[] = {
        {"bold and underline switch on and off",
         u"<__B__>ZR Virodi32  v6.27<__B__> a <__U__>podtržení<__U__>"_s,
         {u"ZR Virodi32  v6.27 [b]"_s, u" a "_s, u"podtržení [u]"_s, u"¶"_s}},
        {"a link, its address encoded",
         u"Viz "_s + link,
         {u"Viz "_s, u"Příručka ZR Server [->https://example.invalid/n%C3%A1vod%20k%20ZR.pdf]"_s, u"¶"_s}},
        {"line breaks stay", u"a\r\nb\rc\nd"_s, {u"a"_s, u"¶"_s, u"b"_s, u"¶"_s, u"c"_s, u"¶"_s, u"d"_s, u"¶"_s}},
        {"a stray <__ is text", u"x <__ y <__Q__> z<__"_s, {u"x <__ y <__Q__> z<__"_s, u"¶"_s}},
        {"a link without its closing tag shows the rest as text",
         u"a <__L__>Příručka | http://x"_s,
         {u"a Příručka | http://x"_s, u"¶"_s}},
        {"a link without \" | \" shows its text", u"<__L__>Příručka<__L__> b"_s, {u"Příručka b"_s, u"¶"_s}},
        {"a \" | \" after the closing tag is no address", u"<__L__>P<__L__> | x<__L__>"_s, {u"P | x"_s, u"¶"_s}},
        {"a tag cut at the end", u"text<__B__"_s, {u"text<__B__"_s, u"¶"_s}},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        // Filling the document first shows that its old content is replaced, not appended to.
        document.setPlainText(u"old content"_s);
        FormattedText::ShowFormattedText(document, c.Text);
        EXPECT_EQ(Runs(document), c.Expected) << c.Name;
    }
}

} // namespace
