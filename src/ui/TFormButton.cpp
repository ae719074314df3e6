/*
 * Draws a push button whose face comes from the style while its glyph and caption are placed here.
 * The constructor switches the button to a shared Fusion style unless the application already uses
 * Fusion. Each setter stores its value and calls update, so the next paintEvent picks it up.
 * paintEvent draws the bare face, measures the caption with TextFlags, and centres the glyph and
 * caption together inside the contents rectangle.
 */
#include "ui/TFormButton.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Form buttons take their face colour from the palette, which native styles
// ignore; they share one Fusion style where the application's differs.
QStyle* FormButtonStyle()
{
    // The lambda runs once, when the first button is made. A null result keeps the application's
    // style. Parenting Fusion to qApp ties its lifetime to the application rather than to any one
    // button sharing it.
    static QStyle* style = [] {
        if (QApplication::style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) == 0) {
            return static_cast<QStyle*>(nullptr);
        }
        QStyle* fusion = QStyleFactory::create(u"Fusion"_s);
        if (fusion) {
            fusion->setParent(qApp);
        }
        return fusion;
    }();
    return style;
}

} // namespace

TFormButton::TFormButton(QWidget* aParent) : QPushButton(aParent)
{
    if (QStyle* style = FormButtonStyle()) {
        setStyle(style);
    }
    // Enter on a focused button presses it, as on every terminal button.
    setAutoDefault(true);
}

void TFormButton::SetGlyphOnTop(bool aValue)
{
    FGlyphOnTop = aValue;
    update();
}

void TFormButton::SetWordWrap(bool aValue)
{
    FWordWrap = aValue;
    update();
}

void TFormButton::SetGlyph(const QPixmap& aGlyph)
{
    FGlyph = aGlyph;
    update();
}

QSize TFormButton::GlyphSizeFor(QSize aPicture, QSize aButton, int aTextHeight, bool aGlyphOnTop)
{
    if (aPicture.isEmpty()) {
        return {};
    }
    // Worked example: a 32x32 picture on a 100x60 button with 20-pixel text on top gives room 40.
    // Then sH = 0.875 and sW = 2.1875, so s = 0.875 and the glyph is 28x28. If the caption is
    // taller than the button, max with 0 turns the negative scale into an empty size.
    const int room = aButton.height() - (aGlyphOnTop ? aTextHeight : 0);
    const double sH = room * 0.7 / aPicture.height();
    const double sW = aButton.width() * 0.7 / aPicture.width();
    const double s = std::max(0.0, std::min(sH, sW));
    return QSize(static_cast<int>(aPicture.width() * s), static_cast<int>(aPicture.height() * s));
}

int TFormButton::TextFlags() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int flags = Qt::AlignCenter;
    flags |=
        style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    flags |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return flags;
}

void TFormButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared so the style paints only the face; the glyph and caption are drawn
    // by hand below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button moves its content by the style's shift metrics, so it looks
    // pushed in.
    if (isDown() || isChecked()) {
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    const QSize glyph = FGlyph.isNull() ? QSize(0, 0) : FGlyph.deviceIndependentSize().toSize();
    // The spacing applies only when both a glyph and a caption are present.
    const int gap = (glyph.isEmpty() || text().isEmpty()) ? 0 : kGlyphSpacing;
    const int flags = TextFlags();

    QRect textRoom = contents;
    if (FGlyphOnTop) {
        // The caption gets what the glyph and gap leave, never a negative extent.
        textRoom.setHeight(std::max(0, contents.height() - glyph.height() - gap));
    } else {
        textRoom.setWidth(std::max(0, contents.width() - glyph.width() - gap));
    }
    // boundedTo keeps a wrapped caption taller than its room inside textRoom.
    const QSize textSize = text().isEmpty()
                               ? QSize(0, 0)
                               : fontMetrics().boundingRect(textRoom, flags, text()).size().boundedTo(textRoom.size());

    QRect glyphRect;
    QRect textRect;
    if (FGlyphOnTop) {
        const int block = glyph.height() + gap + textSize.height();
        // Example: contents 60 high, glyph 28, gap 4 and text 16 make a block of 48, which starts
        // 6 pixels below the top.
        const int top = contents.top() + (contents.height() - block) / 2;
        glyphRect = QRect(contents.left() + (contents.width() - glyph.width()) / 2, top, glyph.width(), glyph.height());
        textRect = QRect(contents.left(), top + glyph.height() + gap, contents.width(), textSize.height());
    } else {
        const int block = glyph.width() + gap + textSize.width();
        const int left = contents.left() + (contents.width() - block) / 2;
        glyphRect =
            QRect(left, contents.top() + (contents.height() - glyph.height()) / 2, glyph.width(), glyph.height());
        textRect = QRect(left + glyph.width() + gap, contents.top(), textSize.width(), contents.height());
    }
    if (!glyph.isEmpty()) {
        painter.drawPixmap(glyphRect, FGlyph);
    }
    if (!text().isEmpty()) {
        painter.drawItemText(textRect, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    }
}
