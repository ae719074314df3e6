#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A straight progress bar with its own text: a sunken border two pixels wide,
// the background, the filled part from the left (lying) or from the bottom
// (standing), and the text centred over both in the widget's font and its
// palette's text colour.
//
// The range is held as real numbers and taken as given; the filled fraction
// is (position - minimum) / (maximum - minimum), kept within 0 ... 1 (an
// empty range fills nothing).
class TFormProgressBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormProgressBar)

public:
    static constexpr int kBorderWidth = 2;

    explicit TFormProgressBar(QWidget* aParent = nullptr);

    QColor BackgroundColor() const { return FBackground; }
    void SetBackgroundColor(const QColor& aColor);
    QColor BarColor() const { return FBarColor; }
    void SetBarColor(const QColor& aColor);
    const QString& Text() const { return FText; }
    void SetText(const QString& aText);
    Qt::Orientation Orientation() const { return FOrientation; }
    void SetOrientation(Qt::Orientation aOrientation);

    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double Position() const { return FPosition; }
    void SetMin(double aValue);
    void SetMax(double aValue);
    void SetPosition(double aValue);

    // The filled part at the present size (inside the border).
    QRect BarRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FBackground{Qt::white};
    QColor FBarColor{Qt::darkGreen};
    QString FText;
    Qt::Orientation FOrientation = Qt::Horizontal;
    double FMin = 0;
    double FMax = 100;
    double FPosition = 0;
};
