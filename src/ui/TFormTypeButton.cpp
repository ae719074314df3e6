/*
 * Builds push buttons. Creation adds the control to the form's default and cancel button lists
 * when the context has them, hides it for the keyboard, and sets the glyph side. It then applies
 * the refreshable properties and wires clicks to the form's events with the button's ID. Placement
 * asks the context to place the control and size its caption, then rebuilds the glyph for the new
 * size from the cell height it returns.
 */
#include "ui/TFormTypeButton.h"

#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TFormControlEvents.h"

QWidget* TFormTypeButton::CreateControl(TTFButton& aButton, TFormBuildContext& aContext) const
{
    auto* control = Registered(new TFormButton(aContext.PanelForm), aButton, aContext);
    if (aButton.Default && aContext.DefaultButtons) {
        aContext.DefaultButtons->append(control);
    }
    if (aButton.Cancel && aContext.CancelButtons) {
        aContext.CancelButtons->append(control);
    }
    if (aButton.Keyboard()) {
        control->setVisible(false);
    }
    // Any picture alignment other than paLeft puts the glyph above the caption.
    control->SetGlyphOnTop(aButton.PictureAlignment != paLeft);
    RefreshControl(*control, aButton, aContext);
    if (TFormControlEvents* events = aContext.Events) {
        const int id = aButton.ID;
        // The ID is copied into the lambda, so the signal carries the model's ID as it was at
        // creation.
        QObject::connect(control, &QPushButton::clicked, events,
                         [events, control, id] { Q_EMIT events->ButtonClicked(control, id); });
    }
    return control;
}

void TFormTypeButton::RefreshControl(TFormButton& aControl, const TTFButton& aButton,
                                     const TFormBuildContext& aContext) const
{
    aControl.setText(aButton.Text);
    ApplyFont(aControl, aButton, aContext);
    aControl.SetWordWrap(aButton.WordWrap());
    QPalette palette = aControl.palette();
    palette.setColor(QPalette::Button, BarvaToColor(aButton.Barva));
    // Without a text parameter the caption is black.
    palette.setColor(QPalette::ButtonText, aButton.TextX ? TextParamColor(*aButton.TextX) : QColor(Qt::black));
    aControl.setPalette(palette);
    aControl.setEnabled(aButton.Enabled);
}

void TFormTypeButton::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    const int cellHeight = aContext.PlaceControl(&aControl, aObj.Left(), aObj.Top(), aObj.Width(), aObj.Height(), true,
                                                 TextHeightOf(aObj));
    auto* control = qobject_cast<TFormButton*>(&aControl);
    const auto* button = dynamic_cast<const TTFButton*>(&aObj);
    if (control && button) {
        PlaceGlyph(*control, *button, cellHeight);
    }
}

void TFormTypeButton::PlaceGlyph(TFormButton& aButton, const TTFButton& aModel, int aCellHeight)
{
    if (aModel.PictureIsEmpty()) {
        return;
    }
    // A cell height of zero or less falls back to the line height of the button's own font.
    const int textHeight = aCellHeight > 0 ? aCellHeight : aButton.fontMetrics().height();
    const QImage& picture = aModel.Picture.Image();
    const QSize size = TFormButton::GlyphSizeFor(picture.size(), aButton.size(), textHeight, aButton.GlyphOnTop());
    // An empty size from GlyphSizeFor clears the glyph rather than scaling the picture down to
    // nothing.
    aButton.SetGlyph(size.isEmpty()
                         ? QPixmap()
                         : QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
