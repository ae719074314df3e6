#include "ui/TFormLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Paragraphs of a text: CR LF, CR and LF end a line; a final break adds no
// empty line.
QStringList Paragraphs(const QString& aText)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList result = aText.split(breaks);
    if (result.size() > 1 && result.constLast().isEmpty()) {
        result.removeLast();
    }
    return result;
}

int TrimmedEnd(const QString& aText, int aEnd)
{
    while (aEnd > 0 && aText.at(aEnd - 1).isSpace()) {
        --aEnd;
    }
    return aEnd;
}

// Greedy word wrap of one paragraph: each line takes as many whole words as
// fit; a word wider than the box stands alone on its line.
void WrapParagraph(const QFontMetrics& aMetrics, const QString& aPar, int aWidth, QStringList& aLines)
{
    const int length = static_cast<int>(aPar.size());
    const qsizetype before = aLines.size();
    int start = 0;
    while (start < length) {
        int lineEnd = -1; // end of the last word that fits
        int pos = start;
        while (pos < length) {
            while (pos < length && aPar.at(pos).isSpace()) {
                ++pos;
            }
            int wordEnd = pos;
            while (wordEnd < length && !aPar.at(wordEnd).isSpace()) {
                ++wordEnd;
            }
            if (wordEnd == pos) {
                break;
            }
            if (lineEnd >= 0 && aMetrics.horizontalAdvance(aPar.mid(start, wordEnd - start)) > aWidth) {
                break;
            }
            lineEnd = wordEnd;
            pos = wordEnd;
            if (aMetrics.horizontalAdvance(aPar.mid(start, lineEnd - start)) > aWidth) {
                break; // a first word too wide: alone on its line
            }
        }
        if (lineEnd < 0) {
            break; // only blanks are left
        }
        aLines.append(aPar.mid(start, lineEnd - start));
        start = lineEnd;
        while (start < length && aPar.at(start).isSpace()) {
            ++start;
        }
    }
    if (aLines.size() == before) {
        aLines.append(QString()); // an empty paragraph still takes its line
    }
}

} // namespace

TFormLabel::TFormLabel(QWidget* aParent) : QWidget(aParent)
{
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
    for (const QString& line : LayoutText(fontMetrics(), FText, width(), height(), FWordWrap)) {
        FLines.append(prepared(line));
    }
    return FLines;
}

QString TFormLabel::CutAtWordEnd(const QFontMetrics& aMetrics, const QString& aLine, int aWidth)
{
    if (aMetrics.horizontalAdvance(aLine) <= aWidth) {
        return aLine;
    }
    // Whole words first: the longest run of words that leaves room for "...".
    for (int pos = static_cast<int>(aLine.size()) - 1; pos > 0; --pos) {
        if (aLine.at(pos).isSpace() && !aLine.at(pos - 1).isSpace()) {
            const QString candidate = aLine.left(TrimmedEnd(aLine, pos)) + kEllipsis;
            if (aMetrics.horizontalAdvance(candidate) <= aWidth) {
                return candidate;
            }
        }
    }
    // Not even the first word fits: cut inside it.
    int low = 0;
    int high = static_cast<int>(aLine.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (aMetrics.horizontalAdvance(aLine.left(mid) + kEllipsis) <= aWidth) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return aLine.left(low) + kEllipsis;
}

QStringList TFormLabel::LayoutText(const QFontMetrics& aMetrics, const QString& aText, int aWidth, int aHeight,
                                   bool aWordWrap)
{
    QStringList lines;
    if (aText.isEmpty()) {
        return lines;
    }
    const QStringList paragraphs = Paragraphs(aText);
    if (aWordWrap) {
        for (const QString& par : paragraphs) {
            WrapParagraph(aMetrics, par, aWidth, lines);
        }
    } else {
        lines = paragraphs;
    }
    const int lineHeight = std::max(1, aMetrics.height());
    const int room = std::max(1, aHeight / lineHeight);
    if (lines.size() > room) {
        // The last line that shows says that more text follows.
        QString last = lines.at(room - 1);
        lines.resize(room);
        lines.last() = CutAtWordEnd(aMetrics, last + kEllipsis, aWidth);
    }
    for (QString& line : lines) {
        line = CutAtWordEnd(aMetrics, line, aWidth);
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
            const int free = width() - static_cast<int>(std::ceil(line.size().width()));
            x = (FAlignment & Qt::AlignRight) ? free : free / 2;
        }
        painter.drawStaticText(x, y, line);
        y += lineHeight;
    }
}

void TFormLabel::resizeEvent(QResizeEvent* event)
{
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

void TFormLabel::Invalidate()
{
    FLinesValid = false;
    update();
}
