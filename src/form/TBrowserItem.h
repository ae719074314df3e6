#pragma once

#include "form/TBrowserCells.h"
#include "net/TDateTime.h"

#include <QString>
#include <QStringView>

class TTFBrowser;

// One row of a list browser: its cell texts indexed by column index and its
// selection mark.
//
// Cell texts never hold a carriage return or a tab (both separate rows and
// cells in the script): writing a cell turns every CR LF pair, every other CR
// and every tab into one space each; a lone line feed stays. An empty text
// counts as NULL. The typed readers and writers use the forms the server
// writes into cells: integers in decimal, reals with "." and at most six
// decimals, booleans "X" and " ", dates "dd.mm.yyyy" with " hh:nn:ss" when
// there is a time of day.
class TBrowserItem
{
public:
    explicit TBrowserItem(TTFBrowser* aBrowser);
    TBrowserItem(const TBrowserItem&) = delete;
    TBrowserItem& operator=(const TBrowserItem&) = delete;

    TTFBrowser* Browser() const { return FBrowser; }

    // Cells stored; the cells after them read as empty.
    int Count() const { return FSL.Count(); }
    // The cell without a copy; valid until the row changes.
    QStringView Cell(int aIndex) const { return FSL.Cell(aIndex); }
    // Empty for a negative index or one beyond the stored cells.
    QString ReadData(int aIndex) const { return Cell(aIndex).toString(); }
    void WriteData(int aIndex, QStringView aText);
    bool IsNull(int aIndex) const { return Cell(aIndex).isEmpty(); }

    int ReadInteger(int aIndex) const { return TextToInteger(Cell(aIndex)); }
    void WriteInteger(int aIndex, int aValue);
    double ReadFloat(int aIndex) const { return TextToFloat(Cell(aIndex)); }
    void WriteFloat(int aIndex, double aValue);
    bool ReadBool(int aIndex) const { return TextToBool(Cell(aIndex)); }
    void WriteBool(int aIndex, bool aValue);
    TDateTime ReadDateTime(int aIndex) const { return TextToDateTime(Cell(aIndex)); }
    void WriteDateTime(int aIndex, TDateTime aValue);

    // The selection mark; setting it adds the row to the browser's selected
    // rows or removes it.
    bool Selected() const { return FSelected; }
    void SetSelected(bool aValue);

    // Bytes this row holds besides the object itself.
    std::size_t DataSize() const { return FSL.BlockSize(); }

    // The cell forms, also for callers that hold a cell view.
    static QString CleanText(QStringView aText);
    static int TextToInteger(QStringView aText);        // empty or malformed: 0
    static double TextToFloat(QStringView aText);       // "," or "."; malformed: 0
    static bool TextToBool(QStringView aText);          // "X", "A", "1", "Y" in either case
    static TDateTime TextToDateTime(QStringView aText); // invalid: 0
    static QString FloatToText(double aValue);          // at most 6 decimals, "."
    static QString DateTimeToText(TDateTime aValue);    // "dd.mm.yyyy[ hh:nn:ss]"

private:
    friend class TTFBrowser;
    friend class TBrowserScriptReader;

    // The reader's path: the texts come from a script line and are clean.
    void AssignCells(const QStringView* aCells, int aCount) { FSL.Assign(aCells, aCount); }

    TTFBrowser* FBrowser;
    TBrowserCells FSL;
    bool FSelected = false;
};
