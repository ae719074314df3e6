#pragma once

#include "form/TTFBrowser.h"
#include "ui/TFormTypeOf.h"
#include "ui/TMyListView.h"

// List browsers (toBrowser): the list view over the browser's rows. Its
// columns follow the zoom at every placement; the focused row and the
// column widths the operator dragged go back into the browser. A refresh
// changes nothing of it.
class TFormTypeBrowser final : public TFormTypeOf<TTFBrowser, TMyListView>
{
public:
    TFormTypeBrowser() : TFormTypeOf(fckListView) {}
    void Place(QWidget& aControl, const TTFObject& aObj, TFormBuildContext& aContext) const override;
    void StoreLayout(QWidget& aControl, TTFObject& aObj, int aMeritkoVygenerovano) const override;

protected:
    QWidget* CreateControl(TTFBrowser& aBrowser, TFormBuildContext& aContext) const override;
    void StoreControl(TMyListView& aControl, TTFBrowser& aBrowser) const override;
};
