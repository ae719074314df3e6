#pragma once

#include <QScrollArea>

// The form area of the main window (ScrollBoxPanel): a scroll box holding
// the form panel (PanelForm) on which the form's controls are placed.
//
// Its client size is what the layout sets: exactly the zoomed form size. The
// horizontal bar never shows; the vertical bar shows only while the form
// panel is taller than the client height, and then SetClientSize makes the
// box wider by the bar so that the client width stays what was asked.
class TFormScrollBox final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormScrollBox)

public:
    explicit TFormScrollBox(QWidget* parent = nullptr);

    QWidget* PanelForm() const { return FPanelForm; }

    // Resizes the box so that its client area is `client`; the form panel's
    // height decides whether room for the vertical bar is added.
    void SetClientSize(QSize client);
    // The area inside the border and the vertical bar.
    QSize ClientSize() const;
    // Outer size minus client size: the border on both sides, and the
    // vertical bar when it shows.
    QSize BorderSize() const { return size() - ClientSize(); }

private:
    int VerticalBarWidth(int clientHeight) const;

    QWidget* FPanelForm;
};
