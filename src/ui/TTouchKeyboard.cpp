/*
 * Paints a touch keyboard from a TTouchKeyLayout and turns finger presses into key events sent to
 * the focused control through SendKeyToFocus. resizeEvent picks the layout (Standard or Compact
 * for the standard kind, NumPad otherwise) and computes one rectangle per key into FRects.
 * FittedLabel measures and caches each key's label and font cell in FLabels, which a resize or a
 * modifier change clears. A press runs Press then Send; the lift, hiding or the next press runs
 * Release then Send. FDown, FShift, FCapsLock, FCzech and FDownShifted are the state these share
 * with painting and Keys().
 */
#include "ui/TTouchKeyboard.h"

#include "ui/FormFont.h"
#include "ui/KeyInjection.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Labels of the keys that type no character: the word where it fits, else
// the symbol.
struct TSpecialLabel
{
    QString Long;
    QString Short;
};

TSpecialLabel SpecialLabel(TTouchKeyAction aAction)
{
    // Character and space keys have no special label; for the space bar this leaves it blank,
    // since LabelOf uses Long for every key that is not a character.
    switch (aAction) {
    case tkCharacter:
    case tkSpace:
        return {};
    case tkBackspace:
        return {u"⌫"_s, u"⌫"_s};
    case tkTab:
        return {u"Tab ⇥"_s, u"⇥"_s};
    case tkEnter:
        return {u"Enter"_s, u"⏎"_s};
    case tkEscape:
        return {u"Esc"_s, u"Esc"_s};
    case tkDelete:
        return {u"Del"_s, u"⌦"_s};
    case tkHome:
        return {u"Home"_s, u"⇱"_s};
    case tkEnd:
        return {u"End"_s, u"⇲"_s};
    case tkLeft:
        return {u"←"_s, u"←"_s};
    case tkUp:
        return {u"↑"_s, u"↑"_s};
    case tkRight:
        return {u"→"_s, u"→"_s};
    case tkDown:
        return {u"↓"_s, u"↓"_s};
    case tkShift:
        return {u"⇧ Shift"_s, u"⇧"_s};
    case tkCapsLock:
        return {u"Caps Lock"_s, u"⇪"_s};
    case tkCzech:
        return {u"CZ"_s, u"CZ"_s};
    }
    // Reached only for a value outside the enum, which gets empty labels.
    return {};
}

bool IsModifier(TTouchKeyAction aAction)
{
    // These keys change the keyboard's state instead of typing, so Release sends no key release
    // for them.
    return aAction == tkShift || aAction == tkCapsLock || aAction == tkCzech;
}

// Room left around a label inside its key.
constexpr int kLabelPadding = 2;

} // namespace

TTouchKeyboard::TTouchKeyboard(TKeyboardLayout aLayout, QWidget* aParent)
    : QWidget(aParent), FLayout(aLayout), FFrom(0x80, 0x80, 0x80), FTo(0xC0, 0xC0, 0xC0)
{
    // The focus stays in the control being typed into.
    setFocusPolicy(Qt::NoFocus);
    FRepeat.setSingleShot(false);
    connect(&FRepeat, &QTimer::timeout, this, &TTouchKeyboard::Repeat);
    // FRects is sized to the key count at once so that every key index has a rectangle, empty
    // until the first resize.
    FKeys = aLayout == klStandard ? &TTouchKeyLayout::Standard() : &TTouchKeyLayout::NumPad();
    FRects.resize(FKeys->Keys.size());
}

TTouchKeyboard::~TTouchKeyboard() = default;

const TTouchKeyLayout& TTouchKeyboard::KeyLayout() const
{
    return *FKeys;
}

void TTouchKeyboard::SetGradient(const QColor& aFrom, const QColor& aTo)
{
    FFrom = aFrom;
    FTo = aTo;
    update();
}

QList<TTouchKeyboard::TKeyFace> TTouchKeyboard::Keys() const
{
    const TTouchKeyLayout& layout = KeyLayout();
    QList<TKeyFace> faces;
    faces.reserve(layout.Keys.size());
    for (qsizetype i = 0; i < layout.Keys.size(); ++i) {
        const TTouchKey& key = layout.Keys[i];
        const TFittedLabel& fitted = FittedLabel(i);
        faces.append(
            {key.Action, TextOf(key, FShift), fitted.Label, fitted.Cell, FRects[i], i == FDown || KeyHeld(key)});
    }
    return faces;
}

void TTouchKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FLayout == klStandard) {
        // Keys narrower than a fingertip's edge: the same keys in fewer columns.
        const TTouchKeyLayout& wanted = width() / TTouchKeyLayout::Standard().Columns < kCompactBelowKeyWidth
                                            ? TTouchKeyLayout::Compact()
                                            : TTouchKeyLayout::Standard();
        if (&wanted != FKeys) {
            // The held key's index belongs to the old layout, so it is released before the switch.
            Release();
            FKeys = &wanted;
            FRects.resize(FKeys->Keys.size());
        }
    }
    const TTouchKeyLayout& layout = KeyLayout();
    const double unit = width() / layout.Columns;
    const double rowHeight = height() / static_cast<double>(layout.Rows);
    // Keys touch at their edges' rounded positions, so the gaps stay even at
    // any size.
    const int gap = std::max(1, static_cast<int>(std::min(unit, rowHeight) * 0.06));
    for (qsizetype i = 0; i < layout.Keys.size(); ++i) {
        const TTouchKey& key = layout.Keys[i];
        const int left = static_cast<int>(std::lround(key.Column * unit));
        const int right = static_cast<int>(std::lround((key.Column + key.Width) * unit));
        const int top = static_cast<int>(std::lround(key.Row * rowHeight));
        const int bottom = static_cast<int>(std::lround((key.Row + 1) * rowHeight));
        FRects[i] = QRect(left + gap, top + gap, right - left - 2 * gap, bottom - top - 2 * gap);
    }
    // A row of 60 pixels gives a font cell of 24; rows under 27.5 pixels stay at the 11-pixel
    // minimum.
    FCellHeight = std::max(kMinimumFontCell, static_cast<int>(rowHeight * 0.4));
    // New rectangles invalidate the measured labels; FittedLabel measures them again on next use.
    FLabels.clear();
}

int TTouchKeyboard::KeyAt(QPoint aPos) const
{
    // The gap between keys belongs to the nearest key: a finger that lands
    // between two keys still types.
    int best = -1;
    int bestDistance = 0;
    for (qsizetype i = 0; i < FRects.size(); ++i) {
        const QRect& r = FRects[i];
        // Distance from the point to the rectangle's nearest edge, 0 inside: a rectangle from x 10
        // to 50 and a point at x 5 give dx 5. On equal distances the earlier key wins, since only
        // a strictly smaller distance replaces it; -1 comes only when there are no rectangles.
        const int dx = std::max({r.left() - aPos.x(), 0, aPos.x() - r.right()});
        const int dy = std::max({r.top() - aPos.y(), 0, aPos.y() - r.bottom()});
        const int distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

bool TTouchKeyboard::KeyHeld(const TTouchKey& aKey) const
{
    return (aKey.Action == tkShift && FShift) || (aKey.Action == tkCapsLock && FCapsLock) ||
           (aKey.Action == tkCzech && FCzech);
}

QString TTouchKeyboard::TextOf(const TTouchKey& aKey, bool aShifted) const
{
    if (aKey.Action == tkSpace) {
        return u" "_s;
    }
    if (aKey.Action != tkCharacter) {
        return QString();
    }
    const char16_t normal = FCzech ? aKey.CzechNormal : aKey.Normal;
    const char16_t shifted = FCzech ? aKey.CzechShifted : aKey.Shifted;
    // Caps Lock gives capitals but leaves digits and punctuation alone, and
    // Shift with Caps Lock gives small letters, as on a PC.
    const bool upper = QChar(normal).isLetter() ? aShifted != FCapsLock : aShifted;
    return QString(QChar(upper ? shifted : normal));
}

QString TTouchKeyboard::LabelOf(const TTouchKey& aKey) const
{
    if (aKey.Action == tkCharacter) {
        return TextOf(aKey, FShift);
    }
    return SpecialLabel(aKey.Action).Long;
}

TTouchKeyboard::TFittedLabel TTouchKeyboard::FitLabel(const TTouchKey& aKey, const QRect& aRect) const
{
    // The largest font from the key's size down to 11 pixels that shows the
    // label whole; a long label that does not fit even at 11 pixels takes its
    // symbol, which is then drawn as large as it fits.
    const int room = aRect.width() - kLabelPadding;
    const auto fit = [&](const QString& aLabel) {
        int cell = FCellHeight;
        // Steps the cell down one pixel at a time from FCellHeight until the label's width fits
        // within the key's width less the padding, stopping at 11 pixels even if it still does not
        // fit.
        while (cell > kMinimumFontCell && QFontMetrics(FormFontOfCellHeight(cell)).horizontalAdvance(aLabel) > room) {
            --cell;
        }
        return TFittedLabel{aLabel, cell};
    };
    const QString label = LabelOf(aKey);
    TFittedLabel fitted = fit(label);
    // Only special keys fall back to their short symbol; a character key's single character keeps
    // the smallest cell.
    if (aKey.Action != tkCharacter && QFontMetrics(FormFontOfCellHeight(fitted.Cell)).horizontalAdvance(label) > room) {
        fitted = fit(SpecialLabel(aKey.Action).Short);
    }
    return fitted;
}

const TTouchKeyboard::TFittedLabel& TTouchKeyboard::FittedLabel(qsizetype aIndex) const
{
    // Labels change with the size and with Shift, Caps Lock and the layer;
    // measuring them on every paint would cost more than the painting.
    if (FLabels.size() != FRects.size()) {
        FLabels.clear();
        for (qsizetype i = 0; i < FRects.size(); ++i) {
            FLabels.append(FitLabel(FKeys->Keys[i], FRects[i]));
        }
    }
    return FLabels[aIndex];
}

void TTouchKeyboard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The left button is accepted even when no key is found, so the press does not pass to the
    // parent.
    event->accept();
    if (const int index = KeyAt(event->position().toPoint()); index >= 0) {
        Press(index);
    }
}

void TTouchKeyboard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Release();
    }
}

void TTouchKeyboard::hideEvent(QHideEvent* event)
{
    // A key that hides the keyboard (Enter answering the form) never sees
    // its finger lift.
    Release();
    QWidget::hideEvent(event);
}

void TTouchKeyboard::Press(int aIndex)
{
    // A new press first lifts any key still down, sending its release.
    Release();
    const TTouchKey& key = KeyLayout().Keys[aIndex];
    FDown = aIndex;
    switch (key.Action) {
    case tkShift:
        FShift = !FShift;
        // Modifier keys toggle their state and relabel every key; FDown still marks them pressed
        // until the finger lifts, and they send no key event.
        FLabels.clear();
        update();
        return;
    case tkCapsLock:
        FCapsLock = !FCapsLock;
        FLabels.clear();
        update();
        return;
    case tkCzech:
        FCzech = !FCzech;
        FLabels.clear();
        update();
        return;
    default:
        break;
    }
    // Recorded before Send, so the press, its repeats and its release all carry the Shift state at
    // the press.
    FDownShifted = FShift;
    update(FRects[aIndex]);
    QPointer<TTouchKeyboard> alive(this);
    Send(QEvent::KeyPress, key, false);
    // Sending can destroy the keyboard or hide it, and hiding releases the key; in either case
    // nothing here may run further.
    if (!alive || FDown != aIndex) {
        return;
    }
    if (key.Action == tkBackspace) {
        FRepeat.start(kRepeatDelayMs);
    }
    // Shift latches for one key only: after the keyed character is sent, the latch drops and the
    // labels go back to unshifted.
    if (FShift) {
        FShift = false;
        FLabels.clear();
        update();
    }
}

void TTouchKeyboard::Release()
{
    FRepeat.stop();
    if (FDown < 0) {
        return;
    }
    const TTouchKey& key = KeyLayout().Keys[FDown];
    update(FRects[FDown]);
    FDown = -1;
    if (!IsModifier(key.Action)) {
        Send(QEvent::KeyRelease, key, false);
    }
}

void TTouchKeyboard::Repeat()
{
    if (FDown < 0) {
        FRepeat.stop();
        return;
    }
    // The first timeout comes after the 500 ms delay; from then on the interval follows the
    // platform's repeat rate, for example 30 per second giving 33 ms, with at most 1000 ms (rate 0
    // counted as 1) and at least 10 ms.
    const int rate = std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    FRepeat.setInterval(std::max(10, 1000 / rate));
    Send(QEvent::KeyPress, KeyLayout().Keys[FDown], true);
}

void TTouchKeyboard::Send(QEvent::Type aType, const TTouchKey& aKey, bool aAutoRepeat)
{
    // The key goes as it was pressed: its release and repeats keep the Shift
    // of the press even though the latch is gone by then.
    const bool shifted = FDownShifted;
    Qt::KeyboardModifiers modifiers = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    int qtKey = 0;
    QString text;
    switch (aKey.Action) {
    case tkCharacter:
    case tkSpace:
        text = TextOf(aKey, shifted);
        // Qt names a character's key by its capital, as keyboards label them.
        qtKey = text.at(0).toUpper().unicode();
        break;
    case tkBackspace:
        qtKey = Qt::Key_Backspace;
        text = u"\b"_s;
        break;
    case tkTab:
        qtKey = shifted ? Qt::Key_Backtab : Qt::Key_Tab;
        // Shift with Tab goes as Backtab with no text.
        text = shifted ? QString() : u"\t"_s;
        break;
    case tkEnter:
        qtKey = aKey.Keypad ? Qt::Key_Enter : Qt::Key_Return;
        text = u"\r"_s;
        break;
    case tkEscape:
        qtKey = Qt::Key_Escape;
        text = u"\x1b"_s;
        break;
    case tkDelete:
        qtKey = Qt::Key_Delete;
        text = u"\x7f"_s;
        break;
    case tkHome:
        qtKey = Qt::Key_Home;
        break;
    case tkEnd:
        qtKey = Qt::Key_End;
        break;
    case tkLeft:
        qtKey = Qt::Key_Left;
        break;
    case tkUp:
        qtKey = Qt::Key_Up;
        break;
    case tkRight:
        qtKey = Qt::Key_Right;
        break;
    case tkDown:
        qtKey = Qt::Key_Down;
        break;
    case tkShift:
    case tkCapsLock:
    case tkCzech:
        return;
    }
    // Only digits, the pad's other characters and Enter on the numeric pad carry the keypad
    // modifier.
    if (aKey.Keypad && (aKey.Action == tkCharacter || aKey.Action == tkEnter)) {
        modifiers |= Qt::KeypadModifier;
    }
    SendKeyToFocus(aType, qtKey, modifiers, text, aAutoRepeat, this);
}

void TTouchKeyboard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TTouchKeyLayout& layout = KeyLayout();
    const QRect dirty = event->rect();
    const QColor border(0x40, 0x40, 0x40);
    for (qsizetype i = 0; i < layout.Keys.size(); ++i) {
        const QRect& r = FRects[i];
        // Keys with no area yet, or outside the region being repainted, are skipped.
        if (r.isEmpty() || !dirty.intersects(r)) {
            continue;
        }
        const TTouchKey& key = layout.Keys[i];
        const bool pressed = i == FDown;
        const bool held = KeyHeld(key);
        QLinearGradient face(r.topLeft(), r.bottomLeft());
        if (pressed || held) {
            // Sunk in: darker and turned over.
            face.setColorAt(0, FTo.darker(pressed ? 190 : 160));
            face.setColorAt(1, FFrom.darker(pressed ? 190 : 160));
        } else {
            face.setColorAt(0, FFrom);
            face.setColorAt(1, FTo);
        }
        const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = std::min(4.0, r.height() / 6.0);
        painter.setPen(QPen(pressed ? QColor(0x00, 0x66, 0xCC) : border, pressed ? 2 : 1));
        painter.setBrush(face);
        painter.drawRoundedRect(box, radius, radius);
        if (held) {
            // The lamp of a held key, as on a keyboard's Caps Lock.
            const int lamp = std::max(3, r.height() / 10);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x40, 0xE0, 0x40));
            painter.drawRect(QRect(r.left() + r.width() / 4, r.top() + 3, r.width() / 2, lamp));
        }

        const TFittedLabel& fitted = FittedLabel(i);
        painter.setFont(FormFontOfCellHeight(fitted.Cell));
        painter.setPen(pressed || held ? Qt::white : Qt::black);
        // The pressed key's label moves one pixel down and right, as if the key sank.
        const QRect textRect = pressed ? r.translated(1, 1) : r;
        painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, fitted.Label);
    }
}
