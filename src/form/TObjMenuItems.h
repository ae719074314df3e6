#pragma once

#include "form/TObjMenuItem.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class TTFBrowser;

// The popup menu of a browser: an owned, ordered list of entries.
//
// In the script the menu is one text, an entry per line (each ended by a CR),
// fields separated by tabs: ID, Enabled, Checked, caption, message number,
// Visible, system name.
class TObjMenuItems
{
public:
    explicit TObjMenuItems(TTFBrowser* aOwner) : FOwner(aOwner) {}
    TObjMenuItems(const TObjMenuItems&) = delete;
    TObjMenuItems& operator=(const TObjMenuItems&) = delete;

    TTFBrowser* Owner() const { return FOwner; }
    int ItemsCount() const { return static_cast<int>(FItems.size()); }
    // Null outside 0 ... ItemsCount() - 1.
    TObjMenuItem* GetItem(int aIndex) const;

    // A new entry, enabled and visible. It goes to the end, but before the
    // trailing entries the server placed after the form's own, unless it is
    // one of them (aSystemovyPo).
    TObjMenuItem* Add(int aID, const QString& aNazev, const QString& aSysName = QString(), bool aSystemovyPred = false,
                      bool aSystemovyPo = false);
    void Clear() { FItems.clear(); }

    // The designer writes every entry as it is. For a terminal the server
    // writes the visible entries and a separator where the server's entries
    // before, the form's and the server's entries after meet; a separator is
    // never first, last or next to another.
    QString GenerujText(bool aProTerminal) const;
    // Replaces the entries. Lines end with CR, LF or CR LF; a missing or
    // malformed ID gives -1, a missing message number 0, missing flags false.
    void NactiText(QStringView aText);

private:
    TTFBrowser* FOwner;
    std::vector<std::unique_ptr<TObjMenuItem>> FItems;
};
