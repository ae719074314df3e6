/*
 * Renders the about window's small markup into a QTextDocument by searching for "<__" and
 * comparing the seven characters found there with the three tags. Bold and underline are toggles
 * kept in local flags and applied to each plain run by one insert helper. A link run gets its own
 * format, copied from the current one and given an anchor, underline and the palette's link
 * colour. Link builds the markup that this parser reads back.
 */
#include "support/FormattedText.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace FormattedText {

namespace {

// Because every tag has this length, a single mid(pos, kTag) is enough to compare with each of
// them.
constexpr qsizetype kTag = 7; // every tag is seven characters long
constexpr QStringView kStart = u"<__";
constexpr QStringView kSeparator = u" | ";

} // namespace

QString Link(const QString& aVisible, const QString& aAddress)
{
    return kLink + aVisible + kSeparator + aAddress + kLink;
}

void ShowFormattedText(QTextDocument& aDocument, const QString& aText)
{
    QString text = aText + u'\n';
    // "\r\n" must be replaced before a lone "\r", or each Windows line ending would give two
    // breaks.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    aDocument.clear();
    QTextCursor cursor(&aDocument);
    QTextCharFormat style;
    bool bold = false;
    bool underline = false;
    const auto insert = [&](QStringView aPart) {
        style.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        style.setFontUnderline(underline);
        cursor.insertText(aPart.toString(), style);
    };

    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype tag = text.indexOf(kStart, pos);
        if (tag < 0) {
            insert(QStringView(text).mid(pos));
            break;
        }
        if (tag > pos) {
            insert(QStringView(text).mid(pos, tag - pos));
            pos = tag;
        }
        // Near the end of the text mid returns fewer than seven characters, which match no tag and
        // fall through to the plain-text branch.
        const QStringView here = QStringView(text).mid(pos, kTag);
        if (here == kBold) {
            bold = !bold;
            pos += kTag;
        } else if (here == kUnderline) {
            underline = !underline;
            pos += kTag;
        } else if (here == kLink) {
            const qsizetype from = pos + kTag;
            const qsizetype close = text.indexOf(kLink, from);
            if (close < 0) {
                // No closing tag: the rest is plain text.
                insert(QStringView(text).mid(from));
                break;
            }
            // The separator is searched from the opening tag, so one that lies only after the
            // closing tag does not count.
            const qsizetype separator = text.indexOf(kSeparator, from);
            if (separator < 0 || separator > close) {
                // Nowhere to go: the text alone.
                insert(QStringView(text).mid(from, close - from));
            } else {
                const QString visible = text.mid(from, separator - from);
                const QString address = text.mid(separator + kSeparator.size(), close - separator - kSeparator.size());
                QTextCharFormat link = style;
                // style keeps the weight of the last plain run, which may be older than a bold
                // toggle, so the weight is set again from the flag.
                link.setFontWeight(bold ? QFont::Bold : QFont::Normal);
                link.setAnchor(true);
                // The address goes in encoded, whatever characters it holds.
                link.setAnchorHref(QString::fromLatin1(QUrl(address, QUrl::TolerantMode).toEncoded()));
                link.setFontUnderline(true);
                link.setForeground(QGuiApplication::palette().link());
                cursor.insertText(visible, link);
            }
            // Parsing resumes after the closing tag whichever branch ran.
            pos = close + kTag;
        } else {
            // A "<__" of no tag is text.
            insert(kStart);
            // Only the three characters are used up, so in "<__<__B__>" the bold tag after them is
            // still found.
            pos += kStart.size();
        }
    }
}

} // namespace FormattedText
