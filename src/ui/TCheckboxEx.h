#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>

// How a ticked check box shows its mark.
enum TCrossType
{
    ctChar = 0, // the character CheckChar
    ctGDI = 1,  // a cross of two drawn lines
};

// Where a check box draws its square and its caption.
struct TCheckboxLayout
{
    int Side = 0;    // FCheckWidth = FCheckHeight
    QRect CheckRect; // the square, Side x Side, left edge 0, vertically centred
    QRect TextRect;  // the caption, from a fifth of the side right of the square to the right edge
};

// A focusable check box that draws its own square, cross and caption and
// sizes the square from its font, so that it stays large enough for a finger
// on a touch screen.
//
// The square follows the size of the check character in the control's font:
// up to a glyph of 20 pixels it is a little larger than the glyph, above 20 it
// grows by only 0.4 pixel per pixel, and it never exceeds the control's
// shorter side.
//
// A click is a press and release of the left button on the control, or the
// release of Space while it has the focus: it emits Clicked and then, when the
// control is enabled, toggles Checked and takes the focus. A double click
// counts once (the second press is a double click, not a click).
class TCheckboxEx final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCheckboxEx)

public:
    static constexpr char16_t kDefaultCheckChar = 0x2718; // heavy ballot X

    // Tab stop; paints the parent's background until told otherwise.
    explicit TCheckboxEx(QWidget* aParent = nullptr);

    // Caption with accelerator marks: "&" underlines the next character,
    // "&&" shows one ampersand. Setting the current text changes nothing.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& aValue);
    bool Checked() const { return FChecked; }
    void SetChecked(bool aValue);
    // Mark and its drawing; a change repaints only while the box is ticked.
    QChar CheckChar() const { return FCheckChar; }
    void SetCheckChar(QChar aValue);
    TCrossType CrossType() const { return FCrossType; }
    void SetCrossType(TCrossType aValue);

    // Background colour, filled only without ParentBackground.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& aValue);
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool aValue);

    int CheckWidth() const { return FLayout.Side; }
    int CheckHeight() const { return FLayout.Side; }
    QRect CheckRect() const { return FLayout.CheckRect; }
    QRect TextRect() const { return FLayout.TextRect; }
    // The dotted rectangle drawn around the caption while the box has the focus.
    QRect FocusRect() const;

    // The click: Clicked, then (enabled only) toggle and take the focus.
    void Click();

    // The layout for a client area and the check character's size in the
    // control's font (its advance width and cell height).
    static TCheckboxLayout ComputeLayout(const QSize& aClient, const QSize& aGlyph);
    static QSize MeasureCheckChar(const QFont& aFont, QChar aCheckChar);
    // The caption as shown: "&&" becomes "&", any other "&" disappears.
    static QString ShownCaption(const QString& aCaption);

Q_SIGNALS:
    void Clicked();
    void DoubleClicked();
    void CheckedChanged(bool aChecked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void UpdateLayout();
    QColor FontColor() const;
    void PaintMark(QPainter& aCanvas);

    QString FCaption;
    bool FChecked = false;
    TCheckboxLayout FLayout;
    QChar FCheckChar{kDefaultCheckChar};
    TCrossType FCrossType = ctGDI;
    QColor FColor;
    bool FParentBackground = true;
    bool FPressed = false;
};
