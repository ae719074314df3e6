#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

// How DrawTextInRect places text in its rectangle.
struct TDrawTextOptions
{
    // One of Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom combined with one
    // of Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter.
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int LeftMargin = 0;
    int TopMargin = 0;
    // Cut a line that is too wide and end it with "..." (only for left
    // alignment or with AlignOnlyWhenFits).
    bool Ellipsis = false;
    // Align a line right or centred only when it is narrower than the room;
    // a wider line then starts at the left edge.
    bool AlignOnlyWhenFits = false;
};

// One line as DrawTextInRect places it: the text after any cut, the top-left
// corner of its cell and the clip rectangle it is drawn in.
struct TTextInRectLine
{
    QString Text;
    QPoint TopLeft;
    QRect Clip;
};

// The lines of aText placed in aRect for a font with aMetrics.
QList<TTextInRectLine> LayoutTextInRect(const QFontMetrics& aMetrics, const QRect& aRect, const QString& aText,
                                        const TDrawTextOptions& aOptions);

// Draws aText into aRect with the painter's font and pen, after filling aRect
// with the painter's brush (nothing for Qt::NoBrush). aRect includes its
// right and bottom edges: the room is aRect.width() - LeftMargin wide and
// aRect.height() - TopMargin high. CR, LF and CR LF start new lines (a
// trailing break adds no empty line); every line is as high as the font's
// cell height and is clipped to aRect. Used by the list view's cells and the
// speed gauge's text.
void DrawTextInRect(QPainter& aCanvas, const QRect& aRect, const QString& aText, const TDrawTextOptions& aOptions);
