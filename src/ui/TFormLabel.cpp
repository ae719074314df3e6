/*
 * Turns a label's text into the lines painted in its box, and paints them. PreparedLines lays the
 * text out once and caches the lines as QStaticText in FLines. SetText, SetWordWrap, resizeEvent
 * and changeEvent only clear FLinesValid, so the next paint or ShownLines call rebuilds the lines
 * at the present size and font. LayoutText splits the text into paragraphs, word-wraps them when
 * asked, drops lines the height cannot hold and cuts each line with CutAtWordEnd. paintEvent then
 * places the block of lines by FAlignment, which only triggers a repaint because it does not
 * change the lines.
 */
#include "ui/TFormLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Paragraphs of a text: CR LF, CR and LF end a line; a final break adds no
// empty line.
QStringList Paragraphs(const QString& aText)
{
    // Static, so the pattern is compiled once; CR LF is tried before a lone CR, so "a\r\nb" gives
    // two paragraphs, not three.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = aText.split(breaks);
    // Example: "a\n" splits into ["a", ""] and the empty tail is dropped; "\n" alone gives ["",
    // ""], which becomes one empty paragraph.
    if (result.size() > 1 && result.constLast().isEmpty()) {
        result.removeLast();
    }
    return result;
}

// Moves aEnd back over the whitespace just before it; the result is 0 when everything before aEnd
// is space.
int TrimmedEnd(const QString& aText, int aEnd)
{
    while (aEnd > 0 && aText.at(aEnd - 1).isSpace()) {
        --aEnd;
    }
    return aEnd;
}

// One shaping of a text, from which the width of any of its beginnings is read.
class TMeasuredLine
{
public:
    // NoWrap keeps the whole text on one line, so a single shaping gives the width of every prefix
    // through cursorToX, which CutAtWordEnd queries many times.
    TMeasuredLine(const QString& aText, const QFont& aFont) : FLayout(aText, aFont)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        FLayout.setTextOption(option);
        FLayout.beginLayout();
        FLine = FLayout.createLine();
        FLayout.endLayout();
    }
    // Width of the first aLength characters, in whole pixels.
    int Width(int aLength) const { return static_cast<int>(std::lround(FLine.cursorToX(aLength))); }

private:
    QTextLayout FLayout;
    QTextLine FLine;
};

// Word wrap of one paragraph: each line takes as many whole words as fit; a
// word wider than the box stands alone on its line (and is cut later).
void WrapParagraph(const QFont& aFont, const QString& aPar, int aWidth, QStringList& aLines)
{
    QTextLayout layout(aPar, aFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const qsizetype before = aLines.size();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of 0 or less is raised to 1 so that layout can still proceed; the line's text
        // range is read only after its width is set, because the width decides where it breaks.
        line.setLineWidth(std::max(1, aWidth));
        const int start = line.textStart();
        const int end = TrimmedEnd(aPar, start + line.textLength());
        // A line that is only spaces is dropped unless it is the paragraph's first, so every
        // paragraph keeps at least one line.
        if (end > start || aLines.size() == before) {
            aLines.append(aPar.mid(start, std::max(0, end - start)));
        }
    }
    layout.endLayout();
    if (aLines.size() == before) {
        aLines.append(QString()); // an empty paragraph still takes its line
    }
}

} // namespace

TFormLabel::TFormLabel(QWidget* aParent) : QWidget(aParent)
{
    // No background fill by default, so a new label is transparent (Transparent() is
    // !autoFillBackground()).
    setAutoFillBackground(false);
}

void TFormLabel::SetText(const QString& aText)
{
    if (aText != FText) {
        FText = aText;
        Invalidate();
    }
}

void TFormLabel::SetWordWrap(bool aValue)
{
    if (aValue != FWordWrap) {
        FWordWrap = aValue;
        Invalidate();
    }
}

void TFormLabel::SetAlignment(Qt::Alignment aValue)
{
    if (aValue != FAlignment) {
        FAlignment = aValue;
        update();
    }
}

QStringList TFormLabel::ShownLines() const
{
    QStringList result;
    for (const QStaticText& line : PreparedLines()) {
        result.append(line.text());
    }
    return result;
}

const QList<QStaticText>& TFormLabel::PreparedLines() const
{
    if (FLinesValid) {
        return FLines;
    }
    // Set before the rebuild; FLines and FLinesValid are mutable so this const getter can fill the
    // cache.
    FLinesValid = true;
    FLines.clear();
    auto prepared = [this](const QString& aLine) {
        QStaticText line(aLine);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        line.prepare(QTransform(), font());
        return line;
    };
    // Most labels are one line that fits: lay it out once and keep it.
    if (!FText.isEmpty() && !FWordWrap && !FText.contains(u'\r') && !FText.contains(u'\n')) {
        QStaticText whole = prepared(FText);
        if (whole.size().width() <= width()) {
            FLines.append(whole);
            return FLines;
        }
    }
    for (const QString& line : LayoutText(font(), FText, width(), height(), FWordWrap)) {
        FLines.append(prepared(line));
    }
    return FLines;
}

QString TFormLabel::CutAtWordEnd(const QFont& aFont, const QString& aLine, int aWidth)
{
    const TMeasuredLine measured(aLine, aFont);
    const int length = static_cast<int>(aLine.size());
    // A line that already fits comes back unchanged, without an ellipsis.
    if (measured.Width(length) <= aWidth) {
        return aLine;
    }
    const int ellipsis = QFontMetrics(aFont).horizontalAdvance(kEllipsis);
    // Whole words first: the longest run of words that leaves room for "...".
    for (int pos = length - 1; pos > 0; --pos) {
        if (aLine.at(pos).isSpace() && !aLine.at(pos - 1).isSpace()) {
            const int end = TrimmedEnd(aLine, pos);
            if (measured.Width(end) + ellipsis <= aWidth) {
                return aLine.left(end) + kEllipsis;
            }
        }
    }
    // Not even the first word fits: cut inside it.
    int low = 0;
    int high = length;
    while (low < high) {
        // Rounding mid up keeps the loop moving when low is one below high: low 3, high 4 gives
        // mid 4, not 3.
        const int mid = (low + high + 1) / 2;
        if (measured.Width(mid) + ellipsis <= aWidth) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return aLine.left(low) + kEllipsis;
}

QStringList TFormLabel::LayoutText(const QFont& aFont, const QString& aText, int aWidth, int aHeight, bool aWordWrap)
{
    QStringList lines;
    if (aText.isEmpty()) {
        return lines;
    }
    const QStringList paragraphs = Paragraphs(aText);
    if (aWordWrap) {
        for (const QString& par : paragraphs) {
            WrapParagraph(aFont, par, aWidth, lines);
        }
    } else {
        lines = paragraphs;
    }
    // The line height is at least 1 so the division cannot be by zero; room is at least 1, so the
    // first line survives even in a box lower than one line.
    const int lineHeight = std::max(1, QFontMetrics(aFont).height());
    const int room = std::max(1, aHeight / lineHeight);
    if (lines.size() > room) {
        // The last line that shows says that more text follows.
        const QString last = lines.at(room - 1);
        lines.resize(room);
        lines.last() = CutAtWordEnd(aFont, last + kEllipsis, aWidth);
    }
    for (QString& line : lines) {
        line = CutAtWordEnd(aFont, line, aWidth);
    }
    return lines;
}

void TFormLabel::paintEvent(QPaintEvent*)
{
    const QList<QStaticText>& lines = PreparedLines();
    if (lines.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The block height covers all lines; it is centred or aligned to the bottom, otherwise it
    // starts at the top.
    const int lineHeight = fontMetrics().height();
    const int block = lineHeight * static_cast<int>(lines.size());
    int y = 0;
    if (FAlignment & Qt::AlignVCenter) {
        y = (height() - block) / 2;
    } else if (FAlignment & Qt::AlignBottom) {
        y = height() - block;
    }
    for (const QStaticText& line : lines) {
        int x = 0;
        if (FAlignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            // The static text width is rounded up; example: box 100, text 41.3 gives 42, free 58,
            // so x is 58 for right and 29 for centred.
            const int free = width() - static_cast<int>(std::ceil(line.size().width()));
            x = (FAlignment & Qt::AlignRight) ? free : free / 2;
        }
        painter.drawStaticText(x, y, line);
        y += lineHeight;
    }
}

void TFormLabel::resizeEvent(QResizeEvent* event)
{
    // Only drops the cache; the next PreparedLines call lays the lines out at the new size.
    FLinesValid = false;
    QWidget::resizeEvent(event);
}

void TFormLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        FLinesValid = false;
    }
    QWidget::changeEvent(event);
}

// Used by the setters that change the lines; alignment changes only repaint.
void TFormLabel::Invalidate()
{
    FLinesValid = false;
    update();
}
