#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The picture of a form image: scaled up or down to fit the box with its
// proportions kept, drawn from the box's top-left corner; the rest of the box
// (and any transparent part of the picture) shows the parent's background.
class TFormImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormImage)

public:
    explicit TFormImage(QWidget* aParent = nullptr);

    void SetPicture(const QImage& aPicture);
    const QImage& Picture() const { return FPicture; }
    // Where the picture is drawn at the present size; empty without one.
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage FPicture;
    QPixmap FScaled; // the picture at PictureRect's size, made at the first paint after a change
};
