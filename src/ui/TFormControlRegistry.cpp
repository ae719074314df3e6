/*
 * Links each control to its form object. Mark writes the ID and kind as dynamic properties and
 * sets the object name. Add also appends an entry to FEntries and records the entry's index in a
 * multi-hash under the ID, so Find looks only at that ID's entries. Entries hold QPointer, so a
 * control deleted elsewhere reads as null and Find skips it. Entries are removed only by
 * DestroyAll.
 */
#include "ui/TFormControlRegistry.h"

#include <QVariant>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kTagProperty = "virodiTag";
constexpr const char* kKindProperty = "virodiKind";

// The order follows TFormControlKind from fckLabel up, since a kind's number indexes this array;
// fckSignPadButton is "TButton".
const std::array<QString, fckCount> kKindNames{
    u"TLabel"_s,          u"TBevel"_s,
    u"TcxButton"_s,       u"TEdit"_s,
    u"TDateTimePicker"_s, u"TComboBox"_s,
    u"TCheckBoxEx"_s,     u"TImage"_s,
    u"TMyListView"_s,     u"TMyDrawBox"_s,
    u"TMemo"_s,           u"TGridPanel"_s,
    u"TcxProgressBar"_s,  u"TMySpeedProgressBar"_s,
    u"TChart"_s,          u"TButton"_s,
};

} // namespace

QString TFormControlRegistry::KindName(TFormControlKind aKind)
{
    // fckNone and out-of-range kinds give an empty name, so Mark then names the control "_<ID>".
    return (aKind >= 0 && aKind < fckCount) ? kKindNames[static_cast<std::size_t>(aKind)] : QString();
}

TFormControlKind TFormControlRegistry::KindFromName(QStringView aName)
{
    if (aName.isEmpty()) {
        return fckNone;
    }
    for (int i = 0; i < fckCount; ++i) {
        if (aName.compare(kKindNames[static_cast<std::size_t>(i)], Qt::CaseInsensitive) == 0) {
            return static_cast<TFormControlKind>(i);
        }
    }
    // fckCount rather than fckNone, so an unknown name never matches any kind.
    return fckCount;
}

int TFormControlRegistry::ControlTag(const QWidget* aControl)
{
    // A widget without the property reads 0.
    return aControl ? aControl->property(kTagProperty).toInt() : 0;
}

TFormControlKind TFormControlRegistry::ControlKind(const QWidget* aControl)
{
    const QVariant kind = aControl ? aControl->property(kKindProperty) : QVariant();
    // The kind is stored as an int, and a missing property means fckNone.
    return kind.isValid() ? static_cast<TFormControlKind>(kind.toInt()) : fckNone;
}

void TFormControlRegistry::Mark(QWidget* aControl, int aID, TFormControlKind aKind)
{
    aControl->setProperty(kTagProperty, aID);
    aControl->setProperty(kKindProperty, static_cast<int>(aKind));
    // For example, fckEdit with ID 12 is named "TEdit_12".
    aControl->setObjectName(KindName(aKind) % u'_' % QString::number(aID));
}

void TFormControlRegistry::Add(QWidget* aControl, int aID, TFormControlKind aKind)
{
    Mark(aControl, aID, aKind);
    // The index is the size before push_back, which is the slot the new entry takes. A repeated ID
    // adds a second value to the hash rather than replacing the first.
    FByID.insert(aID, static_cast<int>(FEntries.size()));
    FEntries.push_back({aControl, aID, aKind});
}

QWidget* TFormControlRegistry::Find(int aID, TFormControlKind aKind) const
{
    if (aKind == fckCount) {
        return nullptr;
    }
    // values() of one key come newest first; the first control made wins.
    QWidget* found = nullptr;
    int foundIndex = -1;
    for (auto it = FByID.constFind(aID); it != FByID.constEnd() && it.key() == aID; ++it) {
        const TEntry& entry = FEntries[static_cast<std::size_t>(it.value())];
        // The smallest index wins. For a draw box at index 5 and its pad button at index 6,
        // fckNone gives index 5.
        if (entry.Control && (aKind == fckNone || entry.Kind == aKind) && (foundIndex < 0 || it.value() < foundIndex)) {
            found = entry.Control;
            foundIndex = it.value();
        }
    }
    return found;
}

void TFormControlRegistry::DestroyAll()
{
    // Earliest first: each one is then near the front of its parent's list of
    // children, which keeps unlinking it cheap on forms of thousands.
    for (TEntry& entry : FEntries) {
        // Deleting a widget also deletes its children. Any registered child's QPointer then reads
        // null, and deleting null does nothing.
        delete entry.Control.data();
    }
    FEntries.clear();
    FByID.clear();
}

QList<QWidget*> TFormControlRegistry::Controls() const
{
    QList<QWidget*> result;
    result.reserve(static_cast<qsizetype>(FEntries.size()));
    for (const TEntry& entry : FEntries) {
        result.append(entry.Control.data());
    }
    return result;
}
