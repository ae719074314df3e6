#pragma once

#include <QComboBox>

// The combo box of a form. Most combo boxes of a form are never opened, so
// the drop-down list is made only when it is first needed: a change of font
// before then does not make it (it takes the box's font when it is made).
class TFormComboBox final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormComboBox)

public:
    explicit TFormComboBox(QWidget* aParent = nullptr) : QComboBox(aParent) {}

    // The drop-down list exists.
    bool DropDownMade() const;

protected:
    void changeEvent(QEvent* event) override;
    // Only the focused box takes the wheel: scrolling the form across a list
    // box that answers on change must not answer the form.
    void wheelEvent(QWheelEvent* event) override;
};
