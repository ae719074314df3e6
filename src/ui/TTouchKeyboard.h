#pragma once

#include "ui/TTouchKeyLayout.h"

#include <QColor>
#include <QEvent>
#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

// The touch keyboard: a painted grid of keys for operators on touch screens
// without a hardware keyboard.
//
// It never takes the focus. A key pressed with the finger (or the mouse)
// goes to the control that has the keyboard focus as a hardware key press,
// with its text, and the lifted finger as its key release; the form's
// Enter, Tab and Esc handling sees it as any key. The pressed key shows as
// pressed until the finger lifts; Backspace repeats while held.
//
// Shift shifts the next key only; Caps Lock and the Czech layer stay until
// pressed again, and their keys show as held meanwhile. The key labels show
// what each key types now.
//
// Keys and labels scale with the widget; no label is drawn in a font cell
// below 11 pixels: a label that does not fit its key at that size takes its
// short symbol form, and on a narrow keyboard (a small terminal's screen)
// the Standard layout puts the same keys in fewer, wider columns.
class TTouchKeyboard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTouchKeyboard)

public:
    enum TKeyboardLayout
    {
        klStandard,
        klNumPad,
    };

    // A key as it is shown now.
    struct TKeyFace
    {
        TTouchKeyAction Action = tkCharacter;
        QString Text;      // what a character key types now
        QString Label;     // what the key shows
        int FontCell = 0;  // the font cell height of the label, in pixels
        QRect Rect;        // in the keyboard's coordinates
        bool Down = false; // pressed, or held (Shift, Caps Lock, the Czech layer)
    };

    static constexpr int kMinimumFontCell = 11;
    // Below this key width the Standard layout takes its compact form.
    static constexpr int kCompactBelowKeyWidth = 20;
    // Backspace starts repeating after this long.
    static constexpr int kRepeatDelayMs = 500;

    explicit TTouchKeyboard(TKeyboardLayout aLayout, QWidget* aParent = nullptr);
    ~TTouchKeyboard() override;

    TKeyboardLayout Layout() const { return FLayout; }

    // Key faces shade from aFrom at the top to aTo at the bottom.
    void SetGradient(const QColor& aFrom, const QColor& aTo);

    bool ShiftLatched() const { return FShift; }
    bool CapsLock() const { return FCapsLock; }
    bool CzechLayer() const { return FCzech; }

    QList<TKeyFace> Keys() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct TFittedLabel
    {
        QString Label;
        int Cell = kMinimumFontCell;
    };

    const TTouchKeyLayout& KeyLayout() const;
    TFittedLabel FitLabel(const TTouchKey& aKey, const QRect& aRect) const;
    const TFittedLabel& FittedLabel(qsizetype aIndex) const;
    int KeyAt(QPoint aPos) const;
    bool KeyHeld(const TTouchKey& aKey) const;
    QString TextOf(const TTouchKey& aKey, bool aShifted) const;
    QString LabelOf(const TTouchKey& aKey) const;
    void Press(int aIndex);
    void Release();
    void Send(QEvent::Type aType, const TTouchKey& aKey, bool aAutoRepeat);
    void Repeat();

    TKeyboardLayout FLayout;
    const TTouchKeyLayout* FKeys = nullptr;
    QList<QRect> FRects;                 // per key of the layout
    mutable QList<TFittedLabel> FLabels; // per key; empty when to be measured again
    int FCellHeight = kMinimumFontCell;
    QColor FFrom;
    QColor FTo;
    bool FShift = false;
    bool FCapsLock = false;
    bool FCzech = false;
    int FDown = -1; // the key under the finger
    // The modifiers the pressed key went with, for its release.
    bool FDownShifted = false;
    QTimer FRepeat;
};
