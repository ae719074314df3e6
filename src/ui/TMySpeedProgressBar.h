#pragma once

#include <QWidget>

class QPainter;
class TTFSpeedProgressBar;
class TZoomProvider;

// The round speed gauge of a toSpeedProgressBar object: a ring open at the
// bottom whose coloured part shows the position in the range, an optional disc
// in the gauge's colour and a centred text.
//
// The gauge keeps no state: every paint reads the model object and the zoom,
// so a refresh only changes the model and calls update(). Where no disc is
// drawn the parent's background shows through. Both references are the
// caller's and must outlive the control (the form keeps its objects until the
// next full build destroys the controls).
class TMySpeedProgressBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMySpeedProgressBar)

public:
    TMySpeedProgressBar(QWidget* aParent, TTFSpeedProgressBar* aSpeedProgressBar, const TZoomProvider* aZoom);

    TTFSpeedProgressBar* SpeedProgressBar() const { return FSpeedProgressBar; }

    // Paints the gauge of aGauge at zoom aMeritko from (0, 0).
    static void PaintGauge(QPainter& aCanvas, const TTFSpeedProgressBar& aGauge, int aMeritko);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTFSpeedProgressBar* FSpeedProgressBar;
    const TZoomProvider* FZoom;
};
