#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <vector>

// The kinds of control the form builder makes, named as the rest of the
// client asks for them ("TLabel" for labels, lines and system labels).
enum TFormControlKind
{
    fckNone = -1, // no kind given: any control matches
    fckLabel = 0,
    fckBevel,
    fckButton,
    fckEdit,
    fckDateTimePicker,
    fckComboBox,
    fckCheckBoxEx,
    fckImage,
    fckListView,
    fckDrawBox,
    fckMemo,
    fckGridPanel,
    fckProgressBar,
    fckSpeedProgressBar,
    fckChart,
    fckSignPadButton, // the plain button under a signature box
    fckCount
};

// The control <-> object link of the form panel.
//
// Every control made for a form object carries the object's ID (its tag) and
// its kind, both as dynamic properties that any part of the client can read
// from a widget (ControlTag, ControlKind), and a stable objectName
// "<kind>_<ID>" that tests and diagnostics find it by. The registry keeps the
// controls in creation order and finds them by ID without walking the panel.
class TFormControlRegistry
{
public:
    static QString KindName(TFormControlKind aKind);
    // Case-insensitive; an empty name is fckNone; an unknown name fckCount
    // (which matches nothing).
    static TFormControlKind KindFromName(QStringView aName);

    // Tag and kind of a control; 0 and fckNone for a widget the builder did
    // not make.
    static int ControlTag(const QWidget* aControl);
    static TFormControlKind ControlKind(const QWidget* aControl);

    // Marks aControl with tag and kind and names it; Add also registers it.
    static void Mark(QWidget* aControl, int aID, TFormControlKind aKind);
    void Add(QWidget* aControl, int aID, TFormControlKind aKind);

    // The first registered control that still exists with this ID and kind
    // (fckNone: any kind); null for none.
    QWidget* Find(int aID, TFormControlKind aKind) const;
    // As FindFormControl is asked: kind by name, ignoring letter case.
    QWidget* Find(int aID, QStringView aKindName) const { return Find(aID, KindFromName(aKindName)); }

    // Destroys every registered control (children and all) and forgets them.
    void DestroyAll();
    int Count() const { return static_cast<int>(FEntries.size()); }
    // The controls in creation order (entries of destroyed controls are null).
    QList<QWidget*> Controls() const;

private:
    struct TEntry
    {
        QPointer<QWidget> Control;
        int ID;
        TFormControlKind Kind;
    };
    std::vector<TEntry> FEntries;
    QMultiHash<int, int> FByID; // ID -> entry index
};
