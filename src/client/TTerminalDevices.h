#pragma once

class TSignPadReadiness;

// The devices the window starts and stops with its own life: the signature
// pad driver, the three serial ports and the scanner emulator window.
class TTerminalDevices
{
public:
    virtual ~TTerminalDevices() = default;

    virtual void CreateSignPad() = 0;
    virtual void FreeSignPad() = 0;
    // Opens the configured ports; a port that fails is reported and skipped.
    virtual void OpenComPorts() = 0;
    // Closes the ports; errors are ignored.
    virtual void CloseComPorts() = 0;
    virtual void ShowScannerEmulator() = 0;
    virtual void CloseScannerEmulator() = 0;

    // What the form presentation asks of them while a form is shown.
    // The pad as the form builder asks whether it is ready; null: no pad.
    virtual const TSignPadReadiness* SignPad() const = 0;
    // Ends a running signature request on the pad, keeping its picture only
    // with aUlozPodpis (every answer and panel switch ends it without).
    virtual void HideDotazNaPodpis(bool aUlozPodpis) = 0;
    // The scanner emulator may send (its button is enabled) exactly while
    // the shown form accepts scans and waits for the operator.
    virtual void EnabledEmulator(bool aEnable) = 0;
};
