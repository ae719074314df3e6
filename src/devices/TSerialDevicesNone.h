#pragma once

#include "devices/TSerialDevices.h"

// No serial devices and no scanner emulator: no port is opened, nothing is
// ever read, the emulator window never shows.
class TSerialDevicesNone final : public TSerialDevices
{
public:
    using TSerialDevices::TSerialDevices;

    void OpenComPorts() override {}
    void CloseComPorts() override {}
    void ShowScannerEmulator() override {}
    void CloseScannerEmulator() override {}
    void KillEmulator() override {}
    void EnabledEmulator(bool) override {}
};
