/*
 * A check box drawn by hand: a style-drawn empty square on the left, the caption to its right,
 * and, when checked, a mark painted over the square, either the check character sized to the
 * square or two black diagonal strokes. ComputeLayout derives the square and text rectangles from
 * the client size and the check character's measured size. UpdateLayout stores the result in
 * FLayout on resize, font and parent changes, and paintEvent draws from it. A click is a left
 * press and release inside the widget or a non-repeated Space release. Click emits Clicked, then
 * toggles and takes the focus only when enabled; SetChecked emits CheckedChanged only on a real
 * change.
 */
#include "ui/TCheckboxEx.h"

#include "ui/FormFont.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

TCheckboxEx::TCheckboxEx(QWidget* aParent) : QWidget(aParent), FColor(palette().color(QPalette::Window))
{
    // Tab focus alone means a mouse press does not focus the box; Click sets the focus itself.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);
    // Without a parent this returns early, so FLayout stays empty until the ParentChange handled
    // in changeEvent.
    UpdateLayout();
}

void TCheckboxEx::SetCaption(const QString& aValue)
{
    if (aValue != FCaption) {
        FCaption = aValue;
        update();
    }
}

void TCheckboxEx::SetChecked(bool aValue)
{
    if (aValue != FChecked) {
        FChecked = aValue;
        update();
        Q_EMIT CheckedChanged(FChecked);
    }
}

void TCheckboxEx::SetCheckChar(QChar aValue)
{
    if (aValue != FCheckChar) {
        FCheckChar = aValue;
        if (FChecked) {
            update();
        }
    }
}

void TCheckboxEx::SetCrossType(TCrossType aValue)
{
    if (aValue != FCrossType) {
        FCrossType = aValue;
        if (FChecked) {
            update();
        }
    }
}

void TCheckboxEx::SetColor(const QColor& aValue)
{
    if (aValue != FColor) {
        FColor = aValue;
        update();
    }
}

void TCheckboxEx::SetParentBackground(bool aValue)
{
    if (aValue != FParentBackground) {
        FParentBackground = aValue;
        update();
    }
}

// Each '&' is dropped and the character after it kept, so "&Save && exit&" becomes "Save & exit":
// the doubled ampersand leaves one, and the trailing one is dropped.
QString TCheckboxEx::ShownCaption(const QString& aCaption)
{
    QString shown;
    shown.reserve(aCaption.size());
    for (qsizetype i = 0; i < aCaption.size(); ++i) {
        if (aCaption.at(i) == u'&') {
            if (++i == aCaption.size()) {
                break;
            }
        }
        shown += aCaption.at(i);
    }
    return shown;
}

// The rectangle spans the shown caption's width and one cell height, centred vertically; for h =
// 20 and cy = 14 it runs from y = 2 to y = 17.
QRect TCheckboxEx::FocusRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const int cx = metrics.horizontalAdvance(ShownCaption(FCaption));
    const int cy = metrics.height();
    const int left = FLayout.TextRect.left();
    const int h = height();
    // Corners (left - 1, top) and (left + cx + 1, bottom), the latter just
    // outside the rectangle.
    return QRect(QPoint(left - 1, (h - cy) / 2 - 1), QPoint(left + cx, (h + cy) / 2));
}

void TCheckboxEx::Click()
{
    Q_EMIT Clicked();
    if (isEnabled()) {
        SetChecked(!FChecked);
        setFocus(Qt::MouseFocusReason);
    }
}

// The square side s never exceeds the shorter client side, and the text starts a fifth of s past
// the square.
TCheckboxLayout TCheckboxEx::ComputeLayout(const QSize& aClient, const QSize& aGlyph)
{
    const int w = std::max(0, aClient.width());
    const int h = std::max(0, aClient.height());
    const int a = std::min(w, h);
    const int b = std::min(std::max(aGlyph.width(), aGlyph.height()), a);
    // 20 - (20 - b) * 0.8 and (b - 20) * 0.4 + 20, truncated, in integers.
    const int s = b <= 20 ? std::min(a, (20 + 4 * std::max(0, b)) / 5) : (2 * b + 60) / 5;

    TCheckboxLayout layout;
    layout.Side = s;
    const int top = (h - s) / 2;
    const int bottom = (h + s) / 2;
    layout.CheckRect = QRect(0, top, s, bottom - top);
    const int textLeft = s + s / 5;
    layout.TextRect = QRect(textLeft, 0, w - textLeft, h);
    return layout;
}

QSize TCheckboxEx::MeasureCheckChar(const QFont& aFont, QChar aCheckChar)
{
    const QFontMetrics metrics(aFont);
    return QSize(metrics.horizontalAdvance(aCheckChar), metrics.height());
}

void TCheckboxEx::UpdateLayout()
{
    // Only a placed control has a size worth a layout.
    if (!parentWidget()) {
        return;
    }
    FLayout = ComputeLayout(size(), MeasureCheckChar(font(), FCheckChar));
}

QColor TCheckboxEx::FontColor() const
{
    // The caption keeps its colour when the box is disabled; only the
    // square shows that state.
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TCheckboxEx::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (!FParentBackground) {
        canvas.fillRect(rect(), FColor);
    }

    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.rect = FLayout.CheckRect;
    // The style always draws an empty, unfocused square; the mark comes from PaintMark and the
    // focus from the dotted caption rectangle.
    frame.state &= ~(QStyle::State_On | QStyle::State_NoChange | QStyle::State_HasFocus | QStyle::State_MouseOver);
    frame.state |= QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &frame, &canvas, this);

    if (hasFocus()) {
        QPen dots(FontColor(), 1);
        dots.setDashPattern({1.0, 1.0});
        canvas.setPen(dots);
        canvas.setBrush(Qt::NoBrush);
        const QRect focus = FocusRect();
        canvas.drawRect(focus.adjusted(0, 0, -1, -1));
    }

    canvas.save();
    canvas.setFont(font());
    canvas.setPen(FontColor());
    canvas.setBrush(Qt::NoBrush);
    // The clip keeps a long caption off the widget's edge. TextShowMnemonic underlines the
    // character after '&', matching the width that ShownCaption measures.
    canvas.setClipRect(FLayout.TextRect);
    canvas.drawText(FLayout.TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                    FCaption);
    canvas.restore();

    if (FChecked) {
        PaintMark(canvas);
    }
}

void TCheckboxEx::PaintMark(QPainter& aCanvas)
{
    const QRect& r = FLayout.CheckRect;
    const int h = r.height();
    if (FCrossType == ctChar) {
        QFont mark = font();
        // A character mark gets a cell height equal to the square's height, so it fills the square
        // whatever the widget font's size.
        SetFontCellHeight(mark, h);
        aCanvas.setFont(mark);
        aCanvas.setPen(FontColor());
        aCanvas.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString(FCheckChar));
        return;
    }
    // For h = 12, c = 3 and the pen is 2 pixels wide, so the strokes run 3 pixels in from each
    // corner. For h = 4, c = 2 leaves no room and nothing is drawn.
    const int c = std::max(2, h * 3 / 10);
    if (h - 2 * c <= 0) {
        return;
    }
    // Right and bottom are the edges just outside the square.
    const int left = r.x();
    const int top = r.y();
    const int right = r.x() + r.width();
    const int bottom = r.y() + h;
    aCanvas.setRenderHint(QPainter::Antialiasing, false);
    aCanvas.setPen(QPen(Qt::black, std::max(2, h * 15 / 100), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    aCanvas.drawLine(left + c, top + c, right - c, bottom - c);
    aCanvas.drawLine(right - c, top + c, left + c, bottom - c);
}

void TCheckboxEx::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateLayout();
    update();
}

void TCheckboxEx::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    // A parent change is what first lets UpdateLayout compute a layout.
    case QEvent::ParentChange:
        UpdateLayout();
        update();
        break;
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
        update();
        break;
    default:
        break;
    }
}

void TCheckboxEx::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void TCheckboxEx::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TCheckboxEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        FPressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TCheckboxEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Only a press that started on this widget and a release still inside it count as a click;
        // releasing outside cancels.
        const bool click = FPressed && rect().contains(event->position().toPoint());
        FPressed = false;
        event->accept();
        if (click) {
            Click();
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TCheckboxEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no click of its own.
    if (event->button() == Qt::LeftButton) {
        FPressed = false;
        event->accept();
        Q_EMIT DoubleClicked();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void TCheckboxEx::keyPressEvent(QKeyEvent* event)
{
    // Pressing Space shows nothing; its release is the click.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCheckboxEx::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->accept();
        // Auto-repeated releases are skipped, so holding Space down toggles the box once.
        if (!event->isAutoRepeat()) {
            Click();
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}
