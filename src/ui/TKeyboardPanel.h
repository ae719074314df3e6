#pragma once

#include "ui/KeyboardGeometry.h"

#include <QFrame>
#include <QPoint>

class QToolButton;
class TTouchKeyboard;

// One on-screen keyboard panel floating over the main window's client area:
// PanelKeyboard (the letters with the numeric block at the right, a fifth of
// the panel's width) or PanelKeyboardNum (the numeric pad alone).
//
// Its top strip holds the move strip ("<     >"), the close button ("X")
// and the size grip ("┐") at the top-right corner. Dragging the move strip
// moves the panel with the pointer; dragging the size grip right makes it
// wider and up makes it taller while its bottom edge stays where it was.
// Neither keeps the panel inside the window: the next showing brings it
// back. None of the panel's parts takes the focus.
class TKeyboardPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TKeyboardPanel)

public:
    static constexpr int kStripHeight = 30;
    static constexpr int kMargin = 3;

    // aKind is kkFull or kkNumeric; the panel starts hidden, at its default
    // size (746 x 220 and 203 x 214).
    TKeyboardPanel(TKeyboardKind aKind, QWidget* aParent);
    ~TKeyboardPanel() override;

    TKeyboardKind Kind() const { return FKind; }
    static QSize DefaultSize(TKeyboardKind aKind);
    // No drag makes the panel smaller than this.
    static QSize MinimumPanelSize(TKeyboardKind aKind);

    QToolButton* MoveButton() const { return FMove; }
    QToolButton* CloseButton() const { return FClose; }
    QToolButton* SizeButton() const { return FSize; }
    // TouchKeyboardAlpha of the full panel; none on the numeric panel.
    TTouchKeyboard* LetterKeys() const { return FLetters; }
    // TouchKeyboardNum of the full panel, TouchKeyboardNum2 of the numeric one.
    TTouchKeyboard* NumberKeys() const { return FNumbers; }

    // The strip's mouse handlers; X and Y are in the strip button's own
    // coordinates, which travel with the panel.
    void SpeedButtonKey_MoveMouseDown(QPoint aPos);
    void SpeedButtonKey_MoveMouseMove(Qt::MouseButtons aButtons, QPoint aPos);
    void SpeedButtonKey_SizeMouseDown(Qt::MouseButton aButton, QPoint aPos);
    void SpeedButtonKey_SizeMouseMove(Qt::MouseButtons aButtons, QPoint aPos);

    // Lays out the strip and the keys for the panel's size; the full panel's
    // numeric block is a fifth of the client width.
    void PanelKeyboardResize();

Q_SIGNALS:
    // SpeedButtonKey_CloseClick.
    void CloseClicked();
    // The operator moved or resized the panel by its strip.
    void PlacementChanged();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* AddStripButton(const QString& aName, const QString& aCaption, bool aFlat);

    TKeyboardKind FKind;
    QToolButton* FMove = nullptr;
    QToolButton* FClose = nullptr;
    QToolButton* FSize = nullptr;
    TTouchKeyboard* FLetters = nullptr;
    TTouchKeyboard* FNumbers = nullptr;
    // FMouseDownPos: where the drag of the move strip or the size grip began.
    QPoint FMouseDownPos;
};
