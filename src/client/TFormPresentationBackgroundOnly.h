#pragma once

#include "client/TFormPresentation.h"

class TVirodi32Form;

// The presentation until the form builder and input handling take over: a
// received form shows as its background colour, with no controls; it answers
// nothing (SendFormAction does nothing), has no key hook and leaves focus,
// keyboards and timers alone.
class TFormPresentationBackgroundOnly : public TFormPresentation
{
public:
    explicit TFormPresentationBackgroundOnly(TVirodi32Form& window) : FWindow(window) {}

    void InstallAppMessageHook() override {}
    void RemoveAppMessageHook() override {}
    void BuildFormControls(bool OnlyRelayout) override;
    void RefreshFormControls() override {}
    void SendFormAction(int, TScannerDataType, const QString&, int, const QString&) override {}
    void PanelActivated(QWidget*) override {}

protected:
    TVirodi32Form& FWindow;
};
