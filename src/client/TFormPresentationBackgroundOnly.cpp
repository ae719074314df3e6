#include "client/TFormPresentationBackgroundOnly.h"

#include "client/TExitPassPanel.h"
#include "client/TServerLink.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "client/TVirodi32Form.h"
#include "form/TTermForm.h"

#include <QAction>
#include <QColor>
#include <QWidget>

namespace {

// A form colour is 0x00BBGGRR. The system colours of the high byte are the
// form builder's business; here only the three colour bytes count.
QColor FormColour(int barva)
{
    return QColor(barva & 0xFF, (barva >> 8) & 0xFF, (barva >> 16) & 0xFF);
}

} // namespace

void TFormPresentationBackgroundOnly::BuildFormControls(bool OnlyRelayout)
{
    const TTermForm* form = FWindow.Link().TermForm();
    if (OnlyRelayout || !form) {
        return;
    }
    QWidget* panelForm = FWindow.Controls().PanelForm;
    QPalette palette = panelForm->palette();
    palette.setColor(QPalette::Window, FormColour(form->Barva));
    panelForm->setPalette(palette);
    FWindow.Actions().ActionEscToExit->setEnabled(form->EscToExit);
    if (!FWindow.Controls().PanelExitPass->isEnabled()) {
        FWindow.ActivatePanel(panelForm);
    }
}
