#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class TMyDrawBox;

// Where the controls of the shown form report what the operator does with
// them: the homes of the object types connect their controls here when they
// make them, and the form presentation connects these signals to its actions
// and to the on-screen keyboard.
//
// It also watches the controls given to Watch: the double clicks and focus
// changes of edit boxes and memos, and the drop-down of date pickers, whose
// calendar it sizes when it opens.
class TFormControlEvents final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormControlEvents)

public:
    using QObject::QObject;

    // Watches an edit box, a memo (with its viewport) or a date picker.
    void Watch(QWidget* aControl);

Q_SIGNALS:
    // A push button was clicked (FormButtonClick): aSender is the button, aID its object.
    void ButtonClicked(QWidget* aSender, int aID);
    // A list-style combo box with EventOnChangeData changed its selection (FormComboChange).
    void ComboChanged(QComboBox* aSender, int aID);
    // A list view asks to answer the form: header click, double click or menu command.
    void ListViewAction(int aExitObjID, const QString& aExitParam, int aExitCode);
    // The pad button of a signature box was clicked (SignPadButtonClick).
    void SignPadButtonClicked(TMyDrawBox* aBox);
    // Edit boxes and memos: double click, focus in, focus out (the keyboard's handlers).
    void EditDblClick(QWidget* aSender);
    void EditEnter(QWidget* aSender);
    void EditExit(QWidget* aSender);
    void MemoDblClick(QWidget* aSender);
    void MemoEnter(QWidget* aSender);
    void MemoExit(QWidget* aSender);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
};
