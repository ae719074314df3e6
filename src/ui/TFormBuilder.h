#pragma once

#include "ui/TFormControlRegistry.h"
#include "ui/TZoomProvider.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QKeyEvent;
class QScrollArea;
class TFormBuildContext;
class TFormButton;
class TFormControlEvents;
class TFormValueRefresh;
class TSignPadDevice;
class TTermForm;
class TTFObject;

// Turns the shown form model into controls on the form panel (PanelForm, the
// widget inside the scroll box ScrollBoxPanel), scaled by the zoom factor,
// and lays them out again after a change of zoom or window size.
//
// A full build destroys the controls of the previous form and creates one
// control per visual object, in list order (which is the tab order); a
// re-layout keeps every control, value and handler and only recomputes
// positions, sizes and font heights. Model sizes are terminal pixels: the
// shown size is the model size x FMeritko / 100, truncated, at least 1 for
// widths, heights and font cell heights.
//
// What each type of object gets is its home's (TFormType): the builder walks
// the objects, hands each home a build context (TFormBuildContext) and keeps
// the panel-wide steps: the panel's colour and height, the Esc action, the
// default and cancel buttons for Enter and Esc, painting suspended for the
// whole build.
//
// The builder owns nothing of the window: the form presentation (or a test)
// gives it the panel, the scroll box, the form model and its settings,
// connects the signals below and those of Events(), and calls
// BuildFormControls after the server link has swapped a received form in
// (full build) and after every window layout (re-layout). Values() serves the
// answers (StoreFormValues) and the partial refresh (RefreshFormControls).
class TFormBuilder final : public QObject, public TZoomProvider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormBuilder)

public:
    // aPanelForm must lie inside aScrollBoxPanel (as its widget); both are
    // the caller's and must outlive the builder.
    TFormBuilder(QWidget* aPanelForm, QScrollArea* aScrollBoxPanel, QObject* aParent = nullptr);
    ~TFormBuilder() override;

    // --- What the builder works with ------------------------------------------------
    QWidget* PanelForm() const { return FPanelForm; }
    QScrollArea* ScrollBoxPanel() const { return FScrollBoxPanel; }
    // The shown form (FTermForm); the caller owns it. Null builds an empty panel.
    TTermForm* TermForm() const { return FTermForm; }
    void SetTermForm(TTermForm* aForm) { FTermForm = aForm; }
    // Zoom factor in percent (FMeritko); the next build or re-layout applies it.
    int Meritko() const override { return FMeritko; }
    void SetMeritko(int aMeritko) { FMeritko = aMeritko; }
    // Width of the form area in model pixels; 0 leaves the scroll box's width alone.
    int K_Width() const { return FK_Width; }
    void SetK_Width(int aWidth) { FK_Width = aWidth; }
    // On-screen keyboard mode 0-3: in modes 1 and 3 every build hides the keyboards.
    int K_VirtKlavesnice() const { return FK_VirtKlavesnice; }
    void SetK_VirtKlavesnice(int aMode) { FK_VirtKlavesnice = aMode; }
    // Asked at every full build whether signature boxes get a pad button;
    // null counts as a pad that is never ready. Not owned.
    void SetSignPad(const TSignPadDevice* aSignPad) { FSignPad = aSignPad; }
    // The server's version: from 4.5 list views show visible columns only and
    // let the operator drag them.
    void SetServerVersion(int aVerze, int aPodVerze);
    // Pixels per inch of the monitor showing the window: chart fonts are in points.
    int MonitorPPI() const { return FMonitorPPI; }
    void SetMonitorPPI(int aPPI) { FMonitorPPI = aPPI > 0 ? aPPI : 96; }

    // The zoom the controls were last built or laid out at; 0 before the first build.
    int FMeritkoVygenerovanehoFormulare() const { return FMeritkoVygenerovano; }
    // The shown form has a keypad object.
    bool Exist_toKeyboard() const { return FExist_toKeyboard; }

    // --- Building ---------------------------------------------------------------------
    // Full build (false) or re-layout (true) of the shown form.
    void BuildFormControls(bool OnlyRelayout);
    // Screen bounds (and with HasFont the font cell height) of a control from
    // model values at the current zoom; a push button of the shown form with
    // a picture gets its glyph made afresh for the new size.
    void PlaceControl(QWidget* Control, int Left, int Top, int Width, int Height, bool HasFont = false,
                      int TextHeight = 0);
    // The first control of the shown form with this object ID and kind name
    // ("TLabel", "TEdit", ..., ignoring letter case; empty: any kind); null
    // for none.
    QWidget* FindFormControl(int ID, QStringView Kind) const { return FControls.Find(ID, Kind); }
    QWidget* FindFormControl(int ID, TFormControlKind Kind) const { return FControls.Find(ID, Kind); }
    // The control made for an object (found by its ID and the kind of control
    // its type gets); null when it has none.
    QWidget* ControlOf(const TTFObject& aObj) const;
    // The form control that aWidget is or lies in, when that control sits
    // directly on the form panel; null otherwise (a widget outside the form).
    QWidget* FormControlAt(QWidget* aWidget) const;
    // Object ID a control carries; 0 for a widget that is no form control.
    static int ControlTag(const QWidget* aControl) { return TFormControlRegistry::ControlTag(aControl); }
    const TFormControlRegistry& Controls() const { return FControls; }

    // What the operator does with the controls: clicks, changes, focus.
    TFormControlEvents& Events() const { return *FEvents; }
    // Storing values, partial refresh and the system labels' clock.
    TFormValueRefresh& Values() const { return *FValues; }
    // The context the object types' homes work in, for the shown form at the
    // current settings (a full build when aFullBuild).
    TFormBuildContext Context(bool aFullBuild);

Q_SIGNALS:
    // Build step 1 in keyboard modes 1 and 3: hide both on-screen keyboards.
    void HideVirtualKeyboards();
    // Full build: the form allows Esc (ActionEscToExit enabled) or not.
    void EscToExitChanged(bool aEnabled);
    // Full build, once the controls stand: activate the form panel unless the
    // exit-password panel is up (ActivatePanel: enabling, focus, keyboards,
    // automatic refresh).
    void ActivatePanelDue();
    // A build or re-layout has ended and painting is on again.
    void FormBuilt(bool aOnlyRelayout);
    // A click on the bare form panel, not on a control (PanelFormClick).
    void PanelFormClicked();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void DestroyControls();
    void SizeFormPanel();
    bool HandleDialogKey(QKeyEvent* aEvent);

    QWidget* FPanelForm;
    QScrollArea* FScrollBoxPanel;
    TTermForm* FTermForm = nullptr;
    int FMeritko = 100;
    int FK_Width = 0;
    int FK_VirtKlavesnice = 0;
    const TSignPadDevice* FSignPad = nullptr;
    int FServerVerze = 0;
    int FServerPodVerze = 0;
    int FMonitorPPI = 96;
    int FMeritkoVygenerovano = 0;
    bool FExist_toKeyboard = false;
    TFormControlRegistry FControls;
    // Enter and Esc on the form press the first shown and enabled of these.
    QList<QPointer<TFormButton>> FDefaultButtons;
    QList<QPointer<TFormButton>> FCancelButtons;
    TFormControlEvents* FEvents; // child
    std::unique_ptr<TFormValueRefresh> FValues;
};
