/*
 * On a full build with a received form, paints the form panel in the form's background colour and
 * enables Esc to exit as the form says; a relayout, or no form yet, changes nothing.
 */
#include "client/TFormPresentationBackgroundOnly.h"

#include "client/TExitPassPanel.h"
#include "client/TServerLink.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "client/TVirodi32Form.h"
#include "form/TTermForm.h"
#include "ui/BarvaColor.h"

#include <QAction>
#include <QWidget>

void TFormPresentationBackgroundOnly::BuildFormControls(bool OnlyRelayout)
{
    const TTermForm* form = FWindow.Link().TermForm();
    if (OnlyRelayout || !form) {
        return;
    }
    QWidget* panelForm = FWindow.Controls().PanelForm;
    QPalette palette = panelForm->palette();
    palette.setColor(QPalette::Window, BarvaToColor(form->Barva));
    panelForm->setPalette(palette);
    FWindow.Actions().ActionEscToExit->setEnabled(form->EscToExit);
    // While the exit-password panel is enabled it stays active, and only the colour changes behind
    // it.
    if (!FWindow.Controls().PanelExitPass->isEnabled()) {
        FWindow.ActivatePanel(panelForm);
    }
}
