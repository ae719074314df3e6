#pragma once

#include <QString>

#include <vector>

class TBrowserCol;
class TStrIniFile;
class TTFBrowser;

// The column keys and rows of a browser's script section, as the designer
// and the server write them (TTFBrowser::GenerujScript writes the keys
// before them).
//
// The designer writes every column as it is. The server writes for a
// terminal: first the row-number and selection-mark columns it adds itself,
// then the shown columns, the key column and the colour columns in display
// order with widths scaled to the terminal, and the rows of the current page
// with numbers formatted for display. So the terminal's column list is what
// it shows, and each row line has exactly one field per column.
class TBrowserScriptWriter
{
public:
    static void GenerujDesigner(const TTFBrowser& aBrowser, TStrIniFile& INI, const QString& aSection);
    // Also makes the server's colour columns known ("_RB", "_CB_") and
    // focuses the first row when none is focused.
    static void GenerujProTerminal(TTFBrowser& aBrowser, TStrIniFile& INI, const QString& aSection);

    // The browser's columns a terminal receives, in display order (the row-
    // number and selection columns not included): the shown columns, the key
    // column and the colour columns.
    static std::vector<TBrowserCol*> SloupceProTerminal(const TTFBrowser& aBrowser);
    // The Items text: the rows of the current page, each ended by a CR.
    static QString RadkyProTerminal(const TTFBrowser& aBrowser, const std::vector<TBrowserCol*>& aColumns);

    // A colour column named by the server's convention: a system name that
    // ends in "_RB" or "_RB_COLOR" (row colours) or holds "_CB_" (the cell
    // colours of the column named after it). It travels but is never shown.
    static bool JeBarevnySloupec(const TBrowserCol* aColumn);
    // A field of a tab-separated list: without tabs and line breaks.
    static QString ListField(const QString& aText);

private:
    static void PriradBarevneSloupce(TTFBrowser& aBrowser);
    static void AppendCell(const TTFBrowser& aBrowser, QString& aOut, const TBrowserCol* aColumn, QStringView aCell);
};
