#pragma once

#include <QWidget>

// A bevel of the form: a sunken or raised line along one edge, a box or a
// frame, painted in the palette's light and dark (shadow) colours. It has no
// background of its own.
class TFormBevel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormBevel)

public:
    enum TShape
    {
        TopLine,
        BottomLine,
        LeftLine,
        RightLine,
        Box,
        Frame,
    };

    explicit TFormBevel(QWidget* aParent = nullptr);

    TShape Shape() const { return FShape; }
    bool Lowered() const { return FLowered; }
    void SetBevel(TShape aShape, bool aLowered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShape FShape = TopLine;
    bool FLowered = true;
};
