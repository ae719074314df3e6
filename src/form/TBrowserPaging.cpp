/*
 * Derives the current page from the focused row and the page count from the row count, turns pages
 * by moving the focus, and writes the page label and the button states into the browser's form.
 * ZpracujDataForm handles a form answer: it dispatches a sort request or a page button and then
 * refreshes the paging objects.
 */
#include "form/TBrowserPaging.h"

#include "form/TTFBrowser.h"
#include "form/TTFLabel.h"
#include "form/TTermForm.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int TBrowserPaging::Stranka(const TTFBrowser& aBrowser)
{
    if (aBrowser.PageSize <= 0) {
        return 1;
    }
    // With PageSize 20, focused row 45 is on page 3. No focused row (a negative index) counts as
    // row 0, which is page 1.
    return std::max(aBrowser.FocusedItemIndex(), 0) / aBrowser.PageSize + 1;
}

int TBrowserPaging::PocetStranek(const TTFBrowser& aBrowser)
{
    if (aBrowser.PageSize <= 0 || aBrowser.ItemsCount() == 0) {
        return 1;
    }
    // Ceiling division done in 64 bits so that the sum cannot overflow: 41 rows with PageSize 20
    // make 3 pages.
    return int((qint64(aBrowser.ItemsCount()) + aBrowser.PageSize - 1) / aBrowser.PageSize);
}

bool TBrowserPaging::PredchoziStranka(TTFBrowser& aBrowser)
{
    const int page = Stranka(aBrowser);
    if (page <= 1) {
        return false;
    }
    // From page 3 with PageSize 20 the focus moves to row 20, the first row of page 2.
    aBrowser.SetFocusedItemIndex((page - 2) * aBrowser.PageSize);
    return true;
}

bool TBrowserPaging::DalsiStranka(TTFBrowser& aBrowser)
{
    const int page = Stranka(aBrowser);
    if (page >= PocetStranek(aBrowser)) {
        return false;
    }
    aBrowser.SetFocusedItemIndex(page * aBrowser.PageSize);
    return true;
}

TTFObject* TBrowserPaging::PageObject(const TTFBrowser& aBrowser, const QString& aSysName, int aStandardID)
{
    const TTermForm* form = aBrowser.Form();
    return aSysName.isEmpty() ? form->getObjID(aStandardID) : form->getObjSysName(aSysName);
}

void TBrowserPaging::AktualizujStrankovani(TTFBrowser& aBrowser)
{
    if (aBrowser.PageSize <= 0) {
        return;
    }
    const int page = Stranka(aBrowser);
    const int pages = PocetStranek(aBrowser);
    if (!aBrowser.Page_Label.isEmpty()) {
        if (auto* label = aBrowser.Form()->getLabelSysName(aBrowser.Page_Label)) {
            label->Text = u"%1/%2"_s.arg(page).arg(pages);
        }
    }
    if (TTFObject* prev = PageObject(aBrowser, aBrowser.Page_BtnPrev, TTFBrowser::kBtnPrevID)) {
        prev->Enabled = page > 1;
    }
    if (TTFObject* next = PageObject(aBrowser, aBrowser.Page_BtnNext, TTFBrowser::kBtnNextID)) {
        next->Enabled = page < pages;
    }
}

bool TBrowserPaging::ZpracujDataForm(TTFBrowser& aBrowser)
{
    TTermForm& F = *aBrowser.Form();
    if (F.ExitObjID == aBrowser.ID && F.ExitCode == TTFBrowser::kSortRequest) {
        // The request is this browser's even when the column refuses it.
        aBrowser.ZpracujTrideni(F.ExitParam);
        AktualizujStrankovani(aBrowser);
        return true;
    }
    if (aBrowser.PageSize <= 0 || F.ExitObjID == 0) {
        return false;
    }
    const TTFObject* button = F.getObjID(F.ExitObjID);
    // The button must be found before it is compared, so a missing exit object cannot equal a page
    // button that is also missing.
    if (button && button == PageObject(aBrowser, aBrowser.Page_BtnPrev, TTFBrowser::kBtnPrevID)) {
        PredchoziStranka(aBrowser);
    } else if (button && button == PageObject(aBrowser, aBrowser.Page_BtnNext, TTFBrowser::kBtnNextID)) {
        DalsiStranka(aBrowser);
    } else {
        return false;
    }
    AktualizujStrankovani(aBrowser);
    return true;
}
