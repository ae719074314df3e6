/*
 * A combo box form object whose selection is held only as Text. The index, item and key views are
 * all worked out on demand by a case-insensitive search of Items or KeyItems, so there is no
 * stored index to keep in step with the lists. The script carries Text, the options and Items
 * joined into lines; KeyItems is never written there. The answer carries Text under the Data key.
 */
#include "form/TTFComboBox.h"

#include "form/FormValueText.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"
#include "net/ValueText.h"

using namespace Qt::StringLiterals;

namespace {

// The first match wins, so an item repeated later in the list, or differing only in case, is never
// found by this search.
int IndexOfText(const QStringList& list, const QString& text)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].compare(text, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

TTFComboBox::TTFComboBox(TTermForm* F, int aID, const QString& aSysName)
    : TTFVisualObj(F, aID, toComboBox, aSysName, true)
{
    TextX = std::make_unique<TTxtParam>(this);
    Barva = 16777215; // white
    SetWidth(120);
    SetHeight(20);
}

int TTFComboBox::ItemIndex() const
{
    // Example: with Items "A", "B" and Text "b", the result is 1.
    return IndexOfText(Items, Text);
}

void TTFComboBox::SetItemIndex(int aValue)
{
    // Example: with Items "A", "B", 1 sets Text to "B", while 2 or -1 empties it.
    Text = (aValue >= 0 && aValue < Items.size()) ? Items[aValue] : QString();
}

QString TTFComboBox::Item() const
{
    const int i = ItemIndex();
    // Gives the item's own spelling, not Text's: Text "b" gives "B".
    return i >= 0 ? Items[i] : QString();
}

void TTFComboBox::SetItem(const QString& aValue)
{
    SetItemIndex(IndexOfText(Items, aValue));
}

QString TTFComboBox::KeyItem() const
{
    const int i = ItemIndex();
    // A KeyItems list shorter than Items gives an empty key for the items past its end.
    return (i >= 0 && i < KeyItems.size()) ? KeyItems[i] : QString();
}

void TTFComboBox::SetKeyItem(const QString& aValue)
{
    // Keys are also compared ignoring case; a key that matches nothing empties Text.
    SetItemIndex(IndexOfText(KeyItems, aValue));
}

int TTFComboBox::KeyItem_AsInt() const
{
    // Example: key "12" gives 12; an empty or non-numeric key gives 0.
    return ValueText::StrToIntDef(KeyItem(), 0);
}

void TTFComboBox::AddKeyItem(const QString& aKey, const QString& aText)
{
    // Both lists grow together, so the key at position i belongs to the item at i; filling Items
    // on its own shifts that pairing.
    KeyItems << aKey;
    Items << aText;
}

bool TTFComboBox::GenerujTermData(TStrIniFile& INI, const QString& aSection)
{
    INI.WriteString(aSection, u"Data"_s, Text);
    return true;
}

void TTFComboBox::DekodujTermData(const TStrIniFile& INI, const QString& aSection)
{
    Text = INI.ReadString(aSection, u"Data"_s, QString());
}

void TTFComboBox::GenerujScript(TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    // Writing the script can change Text itself: it is set to the first item, or emptied when
    // there are no items.
    if (ListStyle && ItemIndex() == -1) {
        SetItemIndex(0);
    }
    TTFVisualObj::GenerujScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    GenerujTextKeys(INI, s, Text, Text_MsgNo);
    INI.WriteBool(s, u"ListStyle"_s, ListStyle);
    INI.WriteBool(s, u"EnterAsTab"_s, EnterAsTab);
    INI.WriteString(s, u"Items"_s, FormValueText::JoinLines(Items));
    if (WritesDesignKeys()) {
        INI.WriteInteger(s, u"Items_MsgNo"_s, Items_MsgNo);
    }
    INI.WriteBool(s, u"EventOnChangeData"_s, EventOnChangeData);
}

TReadResult TTFComboBox::NactiScript(const TStrIniFile& INI, const QString& PrefixDsg, int ObjNo)
{
    const TReadResult result = TTFVisualObj::NactiScript(INI, PrefixDsg, ObjNo);
    const QString s = SectionName(PrefixDsg, ObjNo);
    NactiTextKeys(INI, s, Text, Text_MsgNo);
    ListStyle = INI.ReadBool(s, u"ListStyle"_s, ListStyle);
    EnterAsTab = INI.ReadBool(s, u"EnterAsTab"_s, EnterAsTab);
    // The default is the current list joined, so a section without Items keeps the list; KeyItems
    // is left as it is.
    Items = FormValueText::SplitLines(INI.ReadString(s, u"Items"_s, FormValueText::JoinLines(Items)));
    Items_MsgNo = INI.ReadInteger(s, u"Items_MsgNo"_s, Items_MsgNo);
    EventOnChangeData = INI.ReadBool(s, u"EventOnChangeData"_s, EventOnChangeData);
    return result;
}

void TTFComboBox::PrelozMsgNo(const QString& Jazyk, const TGetMsgNo& aGetMsgNo)
{
    // The whole list is translated as a single text and split again, so the translation must keep
    // one item per line.
    if (Items_MsgNo > 0) {
        // The items as one text, a line each.
        Items = FormValueText::SplitLines(Preloz(Jazyk, aGetMsgNo, Items_MsgNo, FormValueText::JoinLines(Items)));
    }
    // Text is translated on its own message number and is not matched against the translated
    // items.
    Text = Preloz(Jazyk, aGetMsgNo, Text_MsgNo, Text);
}
