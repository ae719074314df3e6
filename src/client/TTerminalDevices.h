#pragma once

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
};
