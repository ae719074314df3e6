#pragma once

#include <QString>

class TTFBrowser;
class TTFObject;

// The server's paging of a browser and its answers to the terminal's header
// clicks and page buttons.
//
// Pages hold PageSize rows (0: one page of all rows); the current page is the
// one with the focused row, and moving to another page focuses its first row.
// The form's page label (Page_Label) shows "page/pages", and its previous and
// next buttons (Page_BtnPrev and Page_BtnNext, or the server's standard
// buttons) are enabled where there is a page to go to.
class TBrowserPaging
{
public:
    static int Stranka(const TTFBrowser& aBrowser);
    static int PocetStranek(const TTFBrowser& aBrowser);
    // False on the first (last) page, where nothing changes.
    static bool PredchoziStranka(TTFBrowser& aBrowser);
    static bool DalsiStranka(TTFBrowser& aBrowser);
    static void AktualizujStrankovani(TTFBrowser& aBrowser);
    // The answer of the browser's form: a header click on this browser
    // re-sorts it, a page button turns the page; then the paging objects are
    // brought up to date. False when the answer was none of these.
    static bool ZpracujDataForm(TTFBrowser& aBrowser);

private:
    // The page button or label: by its system name, else the standard button.
    static TTFObject* PageObject(const TTFBrowser& aBrowser, const QString& aSysName, int aStandardID);
};
