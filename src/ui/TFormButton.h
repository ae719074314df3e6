#pragma once

#include <QPixmap>
#include <QPushButton>

// The push button of a form: a caption whose "&" marks the accelerator
// letter, an optional glyph left of the caption or above it, word wrap, and
// the colours of its palette (Button for the face, ButtonText for the
// caption). The face is drawn by the style; glyph and caption are laid out
// here, centred together in the button's contents.
class TFormButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormButton)

public:
    // Room between the glyph and the caption.
    static constexpr int kGlyphSpacing = 4;

    explicit TFormButton(QWidget* aParent = nullptr);

    bool GlyphOnTop() const { return FGlyphOnTop; }
    void SetGlyphOnTop(bool aValue);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool aValue);
    const QPixmap& Glyph() const { return FGlyph; }
    void SetGlyph(const QPixmap& aGlyph);

    // The glyph size for a picture of aPicture pixels on a button of aButton
    // pixels whose caption is aTextHeight high: the picture's proportions,
    // at most 70 % of the width and 70 % of the height beside the caption
    // (the full height with the glyph left of it, the height above the caption
    // with the glyph on top). Enlarges small pictures up to that limit.
    static QSize GlyphSizeFor(QSize aPicture, QSize aButton, int aTextHeight, bool aGlyphOnTop);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;

    bool FGlyphOnTop = false;
    bool FWordWrap = false;
    QPixmap FGlyph;
};
