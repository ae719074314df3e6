#pragma once

#include "form/TTFVisualObj.h"

#include <QStringList>

// A combo box: a list of items to choose from, or free text unless ListStyle.
// Its Text travels in the answer. On the server each item may carry a key
// (KeyItems, parallel to Items), which never reaches a terminal.
class TTFComboBox : public TTFVisualObj
{
public:
    TTFComboBox(TTermForm* F, int aID, const QString& aSysName);

    int Text_MsgNo = 0;
    int Items_MsgNo = 0;            // message number of the item list as one text
    QString Text;                   // the chosen item's text, or free text
    bool ListStyle = true;          // only the items can be chosen
    bool EnterAsTab = false;        // Enter moves on while the list is closed
    bool EventOnChangeData = false; // choosing an item answers the form
    QStringList KeyItems;           // the server's keys of the items
    QStringList Items;

    // Position of the first item equal to Text ignoring letter case; -1 for
    // none. Writing a position in the list selects that item, any other
    // position empties Text.
    int ItemIndex() const;
    void SetItemIndex(int aValue);
    // The item at ItemIndex, empty for none; writing selects the first equal
    // item or empties Text.
    QString Item() const;
    void SetItem(const QString& aValue);
    // The key at ItemIndex when there is one; writing selects the item whose
    // key is equal.
    QString KeyItem() const;
    void SetKeyItem(const QString& aValue);
    // KeyItem as an integer, 0 when it is none.
    int KeyItem_AsInt() const;
    void AddKeyItem(const QString& aKey, const QString& aText);

    // Data: Text.
    bool GenerujTermData(TStrIniFile& INI, const QString& aSection) override;
    void DekodujTermData(const TStrIniFile& INI, const QString& aSection) override;
    // A ListStyle box whose Text is no item is written with the first item
    // chosen (or an empty Text when there are none).
    void GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    TReadResult NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo) override;
    void PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo) override;
};
