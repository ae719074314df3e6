#include "ui/DrawTextInRect.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n') {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.mid(start));
    }
    return lines;
}

// Whether line is wider than room. Widths grow with every character, so a
// start of the line that is already too wide answers without shaping a long
// cell text as a whole.
bool WiderThan(const QFontMetrics& metrics, const QString& line, int room)
{
    for (qsizetype length = 16; length < line.size(); length *= 2) {
        if (metrics.horizontalAdvance(QStringView(line).left(length).toString()) > room) {
            return true;
        }
    }
    return metrics.horizontalAdvance(line) > room;
}

// The longest start of line that fits room with "..." appended, plus the
// dots: the same cut as taking characters off the end one by one, found by
// doubling the length from the start and then halving the last step, so
// that a long text costs a few short measurements on every paint of a list.
QString Elide(const QFontMetrics& metrics, const QString& line, int room)
{
    const QString dots = u"..."_s;
    const auto fits = [&](qsizetype length) {
        return metrics.horizontalAdvance(QStringView(line).left(length).toString() + dots) <= room;
    };
    // Nothing left always "fits"; the whole line is never a candidate.
    qsizetype good = 0;
    qsizetype bad = 1;
    while (bad < line.size() && fits(bad)) {
        good = bad;
        bad = std::min(2 * bad, line.size());
    }
    while (bad - good > 1) {
        const qsizetype mid = good + (bad - good) / 2;
        if (fits(mid)) {
            good = mid;
        } else {
            bad = mid;
        }
    }
    return line.left(good) + dots;
}

} // namespace

QList<TTextInRectLine> LayoutTextInRect(const QFontMetrics& aMetrics, const QRect& aRect, const QString& aText,
                                        const TDrawTextOptions& aOptions)
{
    const int roomWidth = aRect.width() - aOptions.LeftMargin;
    const int roomHeight = aRect.height() - aOptions.TopMargin;
    const QStringList lines = SplitLines(aText);

    // Every line is one font cell high, whatever its characters ("yŽ" holds
    // the deepest descender and the tallest accent and still fits the cell).
    const int lineHeight = aMetrics.height();
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    int top = 0;
    if (textHeight < roomHeight) {
        if (aOptions.Alignment & Qt::AlignVCenter) {
            top = (roomHeight - textHeight) / 2;
        } else if (aOptions.Alignment & Qt::AlignBottom) {
            top = roomHeight - textHeight;
        }
    }

    const bool mayElide = aOptions.Ellipsis && ((aOptions.Alignment & Qt::AlignLeft) || aOptions.AlignOnlyWhenFits);
    QList<TTextInRectLine> placed;
    placed.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (mayElide && !line.trimmed().isEmpty() && WiderThan(aMetrics, line, roomWidth)) {
            line = Elide(aMetrics, line, roomWidth);
        }
        int left = 0;
        if (aOptions.Alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            const int width = aMetrics.horizontalAdvance(line);
            if (!aOptions.AlignOnlyWhenFits || width < roomWidth) {
                left = aOptions.Alignment & Qt::AlignRight ? roomWidth - width : (roomWidth - width) / 2;
            }
        }

        const int x = aRect.left() + left + aOptions.LeftMargin;
        const int y = aRect.top() + top + static_cast<int>(i) * lineHeight + aOptions.TopMargin;
        const QRect clip = QRect(QPoint(aRect.left(), std::min(y, aRect.bottom())), aRect.bottomRight()) & aRect;
        placed.append({line, QPoint(x, y), clip});
    }
    return placed;
}

void DrawTextInRect(QPainter& aCanvas, const QRect& aRect, const QString& aText, const TDrawTextOptions& aOptions)
{
    if (aCanvas.brush().style() != Qt::NoBrush) {
        aCanvas.fillRect(aRect, aCanvas.brush());
    }
    const QFontMetrics metrics = aCanvas.fontMetrics();
    for (const TTextInRectLine& line : LayoutTextInRect(metrics, aRect, aText, aOptions)) {
        aCanvas.save();
        aCanvas.setClipRect(line.Clip, aCanvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        aCanvas.drawText(line.TopLeft + QPoint(0, metrics.ascent()), line.Text);
        aCanvas.restore();
    }
}
