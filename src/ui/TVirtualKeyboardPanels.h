#pragma once

#include "ui/TVirtualKeyboard.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <functional>

class QWidget;
class TKeyboardPanel;
class TTermForm;
struct TKeyboardPanelPlacement;
struct TKeyboardPlacement;

// The on-screen keyboards of the main window: the full keyboard panel
// (PanelKeyboard) and the numeric one (PanelKeyboardNum) floating over its
// client area, shown, hidden and placed as the keyboard mode asks.
//
// Modes (K_VirtKlavesnice): 0 none; 1 on request (the keyboard button, a
// double click on an edit box or memo, an edit box or memo with
// AutoKeyboard getting the focus); 2 always (the full keyboard at every
// panel switch and layout, without close buttons); 3 automatic (as 1, and
// any edit box or memo getting the focus while the form has no keypad). In
// modes 1 and 3 every build, answer, panel switch and click on the bare form
// hides the keyboards. Keyboards exist only in full screen: in a window
// nothing ever shows.
//
// A keyboard opened for a control goes beside it, numeric for a numeric edit
// box; it disappears when the focus leaves that control. The operator's
// moving and resizing lasts for the run; the placement comes from the user's
// settings at the first showing and is kept up to date in the window's
// TKeyboardPlacement, which the window stores at shutdown.
class TVirtualKeyboardPanels final : public QObject, public TVirtualKeyboard
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVirtualKeyboardPanels)

public:
    // aClientArea: the window's client area, parent of both panels (their
    // positions are in its coordinates). aPlacement: the window's, outlives
    // this. aFullScreen, aClientSize and aTermForm tell the window's state
    // and the shown form (may be null) when asked.
    TVirtualKeyboardPanels(QWidget* aClientArea, TKeyboardPlacement& aPlacement, int aK_VirtKlavesnice,
                           std::function<bool()> aFullScreen, std::function<QSize()> aClientSize,
                           std::function<const TTermForm*()> aTermForm, QObject* aParent = nullptr);
    ~TVirtualKeyboardPanels() override;

    void ShowVirtualKeyboard(bool Show, QWidget* Control) override;
    void SpeedButtonKeyboardClick() override;
    void PanelFormClick() override;
    void EditDblClick(QWidget* Sender) override;
    void EditEnter(QWidget* Sender) override;
    void EditExit(QWidget* Sender) override;
    void MemoDblClick(QWidget* Sender) override;
    void MemoEnter(QWidget* Sender) override;
    void MemoExit(QWidget* Sender) override;
    // Either close button: both panels hide; leaving the control still
    // counts as before.
    void SpeedButtonKey_CloseClick();

    TKeyboardPanel* PanelKeyboard() const;
    TKeyboardPanel* PanelKeyboardNum() const;
    // The keyboard on screen was opened for a particular control.
    bool KlavesniceAktivovanaForControl() const { return FKlavesniceAktivovanaForControl; }
    // The shown form has a keypad object: in mode 3 only AutoKeyboard opens
    // a keyboard then.
    bool Exist_toKeyboard() const;

private:
    bool NumericEdit(const QWidget* aControl) const;
    bool AutoKeyboardWanted(bool aAutoKeyboard) const;
    void HideBoth();
    void LoadPlacement(QSize aClient);
    void StorePlacement();

    QPointer<QWidget> FClientArea;
    TKeyboardPlacement& FPlacement;
    int FK_VirtKlavesnice;
    std::function<bool()> FFullScreen;
    std::function<QSize()> FClientSize;
    std::function<const TTermForm*()> FTermForm;
    // Children of the client area, which deletes them.
    QPointer<TKeyboardPanel> FPanelKeyboard;
    QPointer<TKeyboardPanel> FPanelKeyboardNum;
    bool FKlavesniceAktivovanaForControl = false;
};
