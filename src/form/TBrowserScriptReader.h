#pragma once

#include <QString>
#include <QStringView>

class TStrIniFile;
class TTFBrowser;

// The column keys and rows of a browser's script section as the designer and
// the server write them (TBrowserScriptWriter), read back into the browser;
// TTFBrowser::NactiScript reads the keys before them.
//
// Columns come as tab-separated lists of names, headers, widths and masks
// and one code character per column for alignment, data type, sorting,
// visibility and system columns; the alignment codes decide how many columns
// there are. Rows (client only) come one per line, cells tab-separated; a
// row's cells are kept as read, never copied per cell.
class TBrowserScriptReader
{
public:
    // Replaces the columns; the key column is the one named KeyColumn, or the
    // first one. The designer's and the server's widths are at least 20.
    static void NactiSloupce(TTFBrowser& aBrowser, const TStrIniFile& INI, const QString& aSection);
    // Replaces the rows with the lines of aText (Items).
    static void NactiRadky(TTFBrowser& aBrowser, QStringView aText);
};
