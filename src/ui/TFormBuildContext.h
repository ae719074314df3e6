#pragma once

#include "ui/TFormControlRegistry.h"

#include <QList>
#include <QPointer>

class QWidget;
class TFormButton;
class TFormControlEvents;
class TSignPadDevice;
class TTermForm;
class TZoomProvider;

// What the home of an object type (TFormType) works with while the form
// builder builds or lays out the shown form, or while the value refresh
// applies a partial refresh to it. The builder fills it for each build, the
// value refresh for each refresh; the homes read it and add what they make.
class TFormBuildContext
{
public:
    // The form panel: parent of every control, its colour the form's.
    QWidget* PanelForm = nullptr;
    // The shown form.
    TTermForm* Form = nullptr;
    // The form colour that a label on the form matches to be transparent:
    // the shown form's at a build, the refresh form's at a refresh.
    int FormBarva = 0;
    // Zoom in per cent of this build or re-layout.
    int Meritko = 100;
    // The zoom at which fonts take their cell height; 0 at a refresh, which
    // keeps every font height as placed.
    int FontMeritko = 100;
    // Where controls that paint in model pixels read the zoom later on.
    const TZoomProvider* Zoom = nullptr;
    // The server's version (list views follow it).
    int ServerVerze = 0;
    int ServerPodVerze = 0;
    // Pixels per inch of the monitor: chart fonts are in points.
    int MonitorPPI = 96;
    // Asked whether signature boxes get a pad button; null: no pad.
    const TSignPadDevice* SignPad = nullptr;
    // The controls of the form, where every new one is registered.
    TFormControlRegistry* Controls = nullptr;
    // Where the controls report clicks, changes and focus.
    TFormControlEvents* Events = nullptr;
    // The form's default and cancel buttons: Enter and Esc that no control
    // takes press the first shown and enabled one.
    QList<QPointer<TFormButton>>* DefaultButtons = nullptr;
    QList<QPointer<TFormButton>>* CancelButtons = nullptr;
    // A full build (not a re-layout).
    bool FullBuild = true;
    // Set by placing a keypad: the form has one (Exist_toKeyboard).
    bool Exist_toKeyboard = false;

    // Registers a new control with its object's ID and kind.
    void Register(QWidget* aControl, int aID, TFormControlKind aKind) const;

    // Screen bounds of a control from model values at Meritko, every quotient
    // truncated toward zero, widths and heights at least 1; with aHasFont the
    // font's cell height too: max(1, trunc((aTextHeight + 3) x Z / 100)),
    // which it returns (0 without a font).
    int PlaceControl(QWidget* aControl, int aLeft, int aTop, int aWidth, int aHeight, bool aHasFont = false,
                     int aTextHeight = 0) const;
    // A model coordinate or size at zoom aMeritko, truncated toward zero and
    // kept within what a widget can take.
    static int Scale(int aValue, int aMeritko);
    // Point size of chart texts of model height aTextHeight at Meritko on this
    // monitor: max(1, trunc(height x Z / 100 x 72 / PPI)).
    int ChartPointSize(int aTextHeight) const;
};
