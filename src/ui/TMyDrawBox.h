#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class TTFDrawBox;
class TZoomProvider;

// What happened to a signature box's content since the form was built.
enum TBylaZmena
{
    tzNe = 0,      // nothing
    tzRucni = 1,   // drawn by hand
    tzSignPad = 2, // filled from the signature pad
};

// The signature box of a toDrawBox object: a white bitmap in model pixels
// that the operator writes on with a finger or stylus, shown stretched over
// the control; the signature pad can fill it instead.
//
// Strokes are drawn into the bitmap in model pixels (the pointer position
// times 100 / zoom), so a drawing does not depend on the zoom at which it was
// made. A picture from the pad replaces the bitmap and is shown keeping its
// proportions, centred. While the box waits for the pad, and once the pad has
// filled it, it is disabled and takes no strokes.
class TMyDrawBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyDrawBox)

public:
    static inline const QString kCaptionActivate = QStringLiteral("Aktivace podpisové podložky");
    static inline const QString kCaptionDeactivate = QStringLiteral("Deaktivace podpisové podložky");

    // The bitmap starts white at the object's model size; the builder calls
    // NewBitmap when the pad's button takes part of the height. aZoom gives
    // the zoom for pointer input; both references must outlive the control.
    TMyDrawBox(QWidget* aParent, TTFDrawBox* aTFDrawBox, const TZoomProvider* aZoom);

    TTFDrawBox* TFDrawBox() const { return FTFDrawBox; }
    TBylaZmena BylaZmena() const { return FBylaZmena; }

    // A fresh white drawing bitmap of aWidth x aHeight model pixels (at least
    // 1 x 1), shown stretched; the pen returns to (0, 0).
    void NewBitmap(int aWidth, int aHeight);
    // The current picture: the hand drawing in model pixels, or the pad's
    // picture at its own size.
    const QImage& Bitmap() const { return FBitmap; }

    // The box's pad button (owned by the form panel), or none.
    QAbstractButton* ButtonSignPad() const { return FButtonSignPad; }
    void SetButtonSignPad(QAbstractButton* aButton) { FButtonSignPad = aButton; }

    // Waiting for a signature from the pad. A change enables the box exactly
    // when it stops waiting and its content did not come from the pad; the
    // pad button's caption follows the state on every call.
    bool SignPadActive() const { return FSignPadActive; }
    void SetSignPadActive(bool aValue);

    // The pad's picture (any format QImage reads, by content). It replaces
    // the bitmap, is shown proportionally and makes the box tzSignPad.
    // Bytes that are no picture change nothing and return false.
    bool SetSign(const QByteArray& aStream);
    bool SetSign(const QImage& aPicture);

    // The value store's rule: a box that was drawn on or filled from the pad
    // stores its picture as a JPEG in the model object, any other box clears
    // the model's picture.
    void StoreDrawing() const;

    // Pointer handlers: pen down moves the pen, a move with the left button
    // held draws a line to the pointer and marks the box tzRucni. aPos is in
    // the control's screen pixels. A disabled box ignores both.
    void DrawBoxMouseDown(Qt::MouseButtons aButtons, const QPoint& aPos);
    void DrawBoxMouseMove(Qt::MouseButtons aButtons, const QPoint& aPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint ToModel(const QPoint& aPos) const;

    TTFDrawBox* FTFDrawBox;
    const TZoomProvider* FZoom;
    TBylaZmena FBylaZmena = tzNe;
    QPointer<QAbstractButton> FButtonSignPad;
    bool FSignPadActive = false;
    QImage FBitmap;
    QPoint FPenPos;
    bool FProportional = false;
};
