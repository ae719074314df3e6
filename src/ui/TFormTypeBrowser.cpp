/*
 * Builds the list view for a browser and connects its form actions to the form's events, if there
 * are any. Each placement lays out the columns for the zoom, and only a full build scrolls the
 * focused row into view. Storing writes the focused row and the column widths back.
 */
#include "ui/TFormTypeBrowser.h"

#include "ui/TFormControlEvents.h"

QWidget* TFormTypeBrowser::CreateControl(TTFBrowser& aBrowser, TFormBuildContext& aContext) const
{
    auto* control =
        Registered(new TMyListView(&aBrowser, aContext.ServerVerze, aContext.ServerPodVerze, aContext.PanelForm),
                   aBrowser, aContext);
    if (aContext.Events) {
        QObject::connect(control, &TMyListView::FormAction, aContext.Events, &TFormControlEvents::ListViewAction);
    }
    return control;
}

void TFormTypeBrowser::Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const
{
    TFormType::Place(aControl, aObj, aContext);
    if (auto* list = qobject_cast<TMyListView*>(&aControl)) {
        list->PlaceColumns(aContext.Meritko);
        // Any other placement leaves the list's scroll position as it is.
        if (aContext.FullBuild) {
            list->ScrollFocusedIntoView();
        }
    }
}

void TFormTypeBrowser::StoreControl(TMyListView& aControl, TTFBrowser&) const
{
    aControl.StoreFocusedItem();
}

void TFormTypeBrowser::StoreLayout(QWidget& aControl, TTFObject&, int aMeritkoVygenerovano) const
{
    if (auto* list = qobject_cast<TMyListView*>(&aControl)) {
        list->StoreColumnWidths(aMeritkoVygenerovano);
    }
}
