/*
 * Builds a floating on-screen keyboard frame with a three-button top strip and one or two touch
 * keyboards below it. The strip buttons are laid out from a fixed design width: each keeps its
 * distance from the right edge, and the move strip also stretches. Presses and moves on the move
 * strip and the size grip reach the panel through its event filter, which records the press point
 * and applies MovedKeyboardPanel or ResizedKeyboardPanel. Every resize, including those from a
 * drag, runs PanelKeyboardResize again.
 */
#include "ui/TKeyboardPanel.h"

#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TTouchKeyboard.h"

#include <QMouseEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Key faces shade from grey to silver.
constexpr int kGradientFrom = 8421504;
constexpr int kGradientTo = 12632256;

// A strip button as placed on a panel of the design width: anchored at the
// right edge, and with Stretch also at the left edge (it grows with the
// panel).
struct TStripPlace
{
    // The button's rectangle on a panel of the design width.
    QRect Rect;
    bool Stretch;
};

// One keyboard kind's strip. Width is the panel width the rectangles were designed for, the same
// as DefaultSize's width.
struct TStripDesign
{
    int Width;
    TStripPlace Move;
    TStripPlace Close;
    TStripPlace Size;
};

const TStripDesign& StripDesign(TKeyboardKind aKind)
{
    static const TStripDesign full{
        746, {QRect(4, -2, 550, 31), true}, {QRect(560, 5, 90, 25), false}, {QRect(696, 1, 48, 31), false}};
    static const TStripDesign numeric{
        203, {QRect(5, 1, 91, 31), true}, {QRect(99, 5, 51, 25), false}, {QRect(153, 1, 48, 31), false}};
    // Any kind other than kkNumeric uses the full design.
    return aKind == kkNumeric ? numeric : full;
}

QRect Anchored(const TStripPlace& aPlace, int aDesignWidth, int aWidth)
{
    // The distance from the right edge is kept. Full Close (560, 5, 90, 25) has a margin of 746 -
    // 560 - 90 = 96, so on a 600-wide panel its left edge moves to 600 - 96 - 90 = 414. Move (4,
    // -2, 550, 31) has a margin of 192 and becomes 600 - 192 - 4 = 404 wide, never less than 0.
    const int rightMargin = aDesignWidth - aPlace.Rect.left() - aPlace.Rect.width();
    QRect r = aPlace.Rect;
    if (aPlace.Stretch) {
        r.setWidth(std::max(0, aWidth - rightMargin - r.left()));
    } else {
        r.moveLeft(aWidth - rightMargin - r.width());
    }
    return r;
}

TTouchKeyboard* AddKeys(QWidget* aPanel, TTouchKeyboard::TKeyboardLayout aLayout, const QString& aName)
{
    // Parented to the panel, so Qt destroys the keys with it.
    auto* keys = new TTouchKeyboard(aLayout, aPanel);
    keys->setObjectName(aName);
    keys->SetGradient(BarvaToColor(kGradientFrom), BarvaToColor(kGradientTo));
    return keys;
}

} // namespace

TKeyboardPanel::TKeyboardPanel(TKeyboardKind aKind, QWidget* aParent) : QFrame(aParent), FKind(aKind)
{
    const bool numeric = aKind == kkNumeric;
    setObjectName(numeric ? u"PanelKeyboardNum"_s : u"PanelKeyboard"_s);
    // A raised outer and a lowered inner bevel.
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setLineWidth(1);
    // Its own background and texts, whatever the window around it paints.
    setAutoFillBackground(true);
    // A fixed light grey for the fills and black for the texts, set on a copy of the palette and
    // applied in one step.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        colours.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        colours.setColor(role, Qt::black);
    }
    setPalette(colours);
    setFocusPolicy(Qt::NoFocus);
    setFont(FormFontOfCellHeight(11));
    // The size grip's drag passes minimumSize() to ResizedKeyboardPanel, which bounds the size
    // with it.
    setMinimumSize(MinimumPanelSize(aKind));

    const QString prefix = numeric ? u"SpeedButtonKeyNum_"_s : u"SpeedButtonKey_"_s;
    FMove = AddStripButton(prefix + u"Move"_s, u"<     >"_s, true);
    FClose = AddStripButton(prefix + u"Close"_s, u"X"_s, false);
    // The size grip is flat like the move strip; Close is the only raised button.
    FSize = AddStripButton(prefix + u"Size"_s, u"┐"_s, true);
    connect(FClose, &QToolButton::clicked, this, &TKeyboardPanel::CloseClicked);

    if (numeric) {
        FNumbers = AddKeys(this, TTouchKeyboard::klNumPad, u"TouchKeyboardNum2"_s);
    } else {
        FLetters = AddKeys(this, TTouchKeyboard::klStandard, u"TouchKeyboardAlpha"_s);
        FNumbers = AddKeys(this, TTouchKeyboard::klNumPad, u"TouchKeyboardNum"_s);
    }
    // Hidden until its owner shows it. A hidden widget's resize event waits until it is shown, so
    // the layout is done directly below.
    hide();
    resize(DefaultSize(aKind));
    PanelKeyboardResize();
}

TKeyboardPanel::~TKeyboardPanel() = default;

QSize TKeyboardPanel::DefaultSize(TKeyboardKind aKind)
{
    return aKind == kkNumeric ? QSize(203, 214) : QSize(746, 220);
}

QSize TKeyboardPanel::MinimumPanelSize(TKeyboardKind aKind)
{
    // The strip's three buttons side by side, and the key rows below at
    // least as tall as a finger's edge.
    return aKind == kkNumeric ? QSize(120, 100) : QSize(200, 120);
}

QToolButton* TKeyboardPanel::AddStripButton(const QString& aName, const QString& aCaption, bool aFlat)
{
    auto* button = new QToolButton(this);
    button->setObjectName(aName);
    button->setText(aCaption);
    button->setAutoRaise(aFlat);
    button->setFocusPolicy(Qt::NoFocus);
    // The panel watches its own buttons' mouse events to drive the move and size drags.
    button->installEventFilter(this);
    return button;
}

bool TKeyboardPanel::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    const QEvent::Type type = aEvent->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(aEvent);
    // The position is in the watched button's coordinates.
    const QPoint pos = mouse->position().toPoint();
    if (aWatched == FMove) {
        if (type == QEvent::MouseButtonPress) {
            SpeedButtonKey_MoveMouseDown(pos);
        } else {
            SpeedButtonKey_MoveMouseMove(mouse->buttons(), pos);
        }
    } else if (aWatched == FSize) {
        if (type == QEvent::MouseButtonPress) {
            SpeedButtonKey_SizeMouseDown(mouse->button(), pos);
        } else {
            SpeedButtonKey_SizeMouseMove(mouse->buttons(), pos);
        }
    }
    // The strip button still shows its press.
    return false;
}

void TKeyboardPanel::SpeedButtonKey_MoveMouseDown(QPoint aPos)
{
    FMouseDownPos = aPos;
}

void TKeyboardPanel::SpeedButtonKey_MoveMouseMove(Qt::MouseButtons aButtons, QPoint aPos)
{
    // Only a left-button drag on a shown panel moves it. FMouseDownPos is never updated during the
    // drag, because the button travels with the panel and the press point stays under the pointer.
    if (aButtons.testFlag(Qt::LeftButton) && isVisible()) {
        setGeometry(MovedKeyboardPanel(geometry(), FMouseDownPos, aPos));
        Q_EMIT PlacementChanged();
    }
}

void TKeyboardPanel::SpeedButtonKey_SizeMouseDown(Qt::MouseButton aButton, QPoint aPos)
{
    // Only a left press records the size grip's start point, while a press of any button records
    // the move strip's start point.
    if (aButton == Qt::LeftButton) {
        FMouseDownPos = aPos;
    }
}

void TKeyboardPanel::SpeedButtonKey_SizeMouseMove(Qt::MouseButtons aButtons, QPoint aPos)
{
    if (aButtons.testFlag(Qt::LeftButton) && isVisible()) {
        setGeometry(ResizedKeyboardPanel(geometry(), FMouseDownPos, aPos, minimumSize()));
        Q_EMIT PlacementChanged();
    }
}

void TKeyboardPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The base handler runs first, then the strip and keys are laid out for the new size.
    PanelKeyboardResize();
}

void TKeyboardPanel::PanelKeyboardResize()
{
    const TStripDesign& design = StripDesign(FKind);
    FMove->setGeometry(Anchored(design.Move, design.Width, width()));
    FClose->setGeometry(Anchored(design.Close, design.Width, width()));
    FSize->setGeometry(Anchored(design.Size, design.Width, width()));

    const int frame = frameWidth();
    // The key area sits inside the frame by kMargin and below the strip. With a frame width of 2
    // on the 746 x 220 default, it runs from (5, 33) to right 740 and bottom 214.
    const QRect keys = rect().adjusted(frame + kMargin, kStripHeight + kMargin, -frame - kMargin, -frame - kMargin);
    // On the numeric panel, the pad fills the whole key area.
    if (!FLetters) {
        FNumbers->setGeometry(keys);
        return;
    }
    const int numbers = NumericBlockWidth(width());
    // The numeric block is right-aligned in the key area, and the letters fill the rest with a gap
    // of 2 x kMargin. For example, a block 150 wide with keys.right() at 740 starts at x 591,
    // which leaves letters starting at 5 a width of 591 - 6 - 5 = 580, never less than 0.
    FNumbers->setGeometry(keys.right() + 1 - numbers, keys.top(), numbers, keys.height());
    FLetters->setGeometry(keys.left(), keys.top(), std::max(0, FNumbers->x() - 2 * kMargin - keys.left()),
                          keys.height());
}
