#pragma once

#include "devices/TSerialDevices.h"

// Serial devices the test makes read something (by emitting their signals),
// and that show whether the scanner emulator may send.
class TSerialDevicesFake final : public TSerialDevices
{
public:
    void OpenComPorts() override {}
    void CloseComPorts() override {}
    void ShowScannerEmulator() override {}
    void CloseScannerEmulator() override {}
    void KillEmulator() override {}
    void EnabledEmulator(bool aEnable) override { EmulatorEnabled = aEnable; }
    bool EmulatorEnabled = false;
};
