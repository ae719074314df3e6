#pragma once

#include "client/TTerminalDevices.h"

// No devices attached yet: no signature pad, no serial ports, no scanner
// emulator. The device parts replace this when they exist.
class TTerminalDevicesNone final : public TTerminalDevices
{
public:
    void CreateSignPad() override {}
    void FreeSignPad() override {}
    void OpenComPorts() override {}
    void CloseComPorts() override {}
    void ShowScannerEmulator() override {}
    void CloseScannerEmulator() override {}
    const TSignPadReadiness* SignPad() const override { return nullptr; }
    void HideDotazNaPodpis(bool) override {}
    void EnabledEmulator(bool) override {}
};
