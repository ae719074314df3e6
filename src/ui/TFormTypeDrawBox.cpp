#include "ui/TFormTypeDrawBox.h"

#include "devices/TSignPadDevice.h"
#include "ui/TFormControlEvents.h"

#include <QPushButton>

namespace {

// With a pad the box keeps 90 % of its height and the pad's button takes the
// lowest 10 %, its text half of that.
constexpr double kBoxShare = 0.9;
constexpr double kPadButtonShare = 0.1;
constexpr double kPadButtonTextShare = 0.5;

int BoxHeight(int aHeight)
{
    return static_cast<int>(aHeight * kBoxShare);
}

} // namespace

QWidget* TFormTypeDrawBox::CreateControl(TTFDrawBox& aDrawBox, TFormBuildContext& aContext) const
{
    const bool padReady = aContext.SignPad && aContext.SignPad->Ready();
    auto* control = Registered(new TMyDrawBox(aContext.PanelForm, &aDrawBox, aContext.Zoom), aDrawBox, aContext);
    // The box starts with a bitmap of the object's size; with a pad the
    // lowest tenth of the box holds the pad's button instead.
    if (padReady) {
        control->NewBitmap(aDrawBox.Width(), BoxHeight(aDrawBox.Height()));
    }
    control->setEnabled(EnabledAndWritable(aDrawBox));
    if (padReady) {
        auto* button = new QPushButton(aContext.PanelForm);
        aContext.Register(button, aDrawBox.ID, fckSignPadButton);
        button->setEnabled(EnabledAndWritable(aDrawBox));
        if (TFormControlEvents* events = aContext.Events) {
            QObject::connect(button, &QPushButton::clicked, events,
                             [events, control] { Q_EMIT events->SignPadButtonClicked(control); });
        }
        control->SetButtonSignPad(button);
        control->SetSignPadActive(false);
    }
    return control;
}

void TFormTypeDrawBox::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    auto* box = qobject_cast<TMyDrawBox*>(&aControl);
    if (!box) {
        return;
    }
    const int h = aObj.Height();
    QAbstractButton* button = box->ButtonSignPad();
    aContext.PlaceControl(box, aObj.Left(), aObj.Top(), aObj.Width(), button ? BoxHeight(h) : h);
    if (button) {
        aContext.PlaceControl(button, aObj.Left(), aObj.Top() + BoxHeight(h), aObj.Width(),
                              static_cast<int>(h * kPadButtonShare), true,
                              static_cast<int>(h * kPadButtonShare * kPadButtonTextShare));
    }
}

void TFormTypeDrawBox::StoreControl(TMyDrawBox& aControl, TTFDrawBox&) const
{
    aControl.StoreDrawing();
}
