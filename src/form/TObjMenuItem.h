#pragma once

#include <QString>

class TObjMenuItems;

// One command of a browser's popup menu. A caption "-" makes the entry a
// separator line. The server puts entries of its own before (FSystemovyPred)
// or after (FSystemovyPo) the form's entries; entries read from a script are
// the form's.
class TObjMenuItem
{
public:
    explicit TObjMenuItem(TObjMenuItems* aMenuItems) : FMenuItems(aMenuItems) {}

    TObjMenuItems* MenuItems() const { return FMenuItems; }
    bool IsSeparator() const { return Nazev == QStringLiteral("-"); }

    int ID = 0;
    QString SysName;
    QString Nazev; // caption
    int Nazev_MsgNo = 0;
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    int Tag = 0;
    bool FSystemovyPred = false;
    bool FSystemovyPo = false;

private:
    TObjMenuItems* FMenuItems;
};
