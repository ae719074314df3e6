#pragma once

#include <QColor>
#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

class QFont;

// The label of a form: a static text painted in its box, also the filled
// strip of a form line (a label without text).
//
// The text is shown exactly as given: an "&" is a character, never an
// accelerator mark. Line breaks in the text start new lines; with word wrap
// the lines also break between words. Text that does not fit is cut at the
// end of a word and ends in "..." (a single word too long for the box is cut
// inside). Lines are aligned left, right or centred, and the block of lines
// sits at the top, in the middle or at the bottom of the box. A transparent
// label leaves the background to its parent; an opaque one fills its box with
// the palette's window colour.
class TFormLabel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormLabel)

public:
    static inline const QString kEllipsis = QStringLiteral("...");

    explicit TFormLabel(QWidget* aParent = nullptr);

    const QString& Text() const { return FText; }
    void SetText(const QString& aText);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool aValue);
    // Qt::AlignLeft, AlignRight or AlignHCenter combined with AlignTop,
    // AlignVCenter or AlignBottom.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment aValue);
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool aValue) { setAutoFillBackground(!aValue); }

    // The lines as they are painted at the present size and font.
    QStringList ShownLines() const;

    // The lines of aText in a box aWidth x aHeight: broken at line breaks,
    // with aWordWrap also between words, and cut with "..." at a word end
    // where the text is too wide or has more lines than the height holds
    // (the first line is always kept).
    static QStringList LayoutText(const QFont& aFont, const QString& aText, int aWidth, int aHeight, bool aWordWrap);
    // aLine cut at the end of a word so that it and "..." fit in aWidth; a
    // first word too long is cut inside. aLine itself when it fits.
    static QString CutAtWordEnd(const QFont& aFont, const QString& aLine, int aWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Invalidate();
    // The shown lines laid out once, for measuring and painting alike.
    const QList<QStaticText>& PreparedLines() const;

    QString FText;
    bool FWordWrap = false;
    Qt::Alignment FAlignment = Qt::AlignLeft | Qt::AlignTop;
    mutable QList<QStaticText> FLines;
    mutable bool FLinesValid = false;
};
