/*
 * Joins the serial ports, the scanner emulator and an optional keyboard-wedge filter to the
 * TSerialDevices signals, so that a scan from any of them leaves as ScanReceived. Opening and
 * closing the ports also installs and removes the wedge filter, and the emulator's enabled state
 * is kept here so that a newly shown emulator gets it.
 */
#include "devices/TTerminalSerialDevices.h"

#include "devices/TWedgeScanner.h"
#include "devices/TWedgeScannerFilter.h"

#include <QWidget>

TTerminalSerialDevices::TTerminalSerialDevices(const TComPorts::TConfig& aPorts, const QString& aWedgePrefix,
                                               const TMonitor& aMonitor, QWidget* aMainWindow, TShowError aShowError,
                                               QObject* aParent)
    : TSerialDevices(aParent), FPorts(aPorts), FEmulator(aMonitor, aMainWindow), FMainWindow(aMainWindow)
{
    connect(&FPorts, &TComPorts::ScannerRead, this, &TSerialDevices::ScanReceived);
    connect(&FPorts, &TComPorts::UserChipRead, this, &TSerialDevices::UserChipReceived);
    connect(&FPorts, &TComPorts::ComDataRead, this, &TSerialDevices::ComDataReceived);
    // The callback is moved into the lambda; an empty one makes port failures at start-up silent.
    connect(&FPorts, &TComPorts::InitFailed, this, [show = std::move(aShowError)](const QString& aText) {
        if (show) {
            show(aText);
        }
    });
    // An empty or unusable prefix gives no filter, so Wedge() stays null and every use of FWedge
    // below is guarded.
    if (const auto prefix = TWedgeScanner::PrefixKey(aWedgePrefix)) {
        FWedge = std::make_unique<TWedgeScannerFilter>(*prefix, aPorts.BarCodePrefix);
        connect(FWedge.get(), &TWedgeScannerFilter::Scanned, this, &TSerialDevices::ScanReceived);
    }
}

TTerminalSerialDevices::~TTerminalSerialDevices()
{
    // Closing the ports also removes the wedge filter, before the emulator is killed.
    CloseComPorts();
    KillEmulator();
}

void TTerminalSerialDevices::OpenComPorts()
{
    FPorts.OpenComPorts();
    if (FWedge) {
        FWedge->Install();
    }
}

void TTerminalSerialDevices::CloseComPorts()
{
    // The filter goes before the ports, the reverse of the order in OpenComPorts.
    if (FWedge) {
        FWedge->Remove();
    }
    FPorts.CloseComPorts();
}

void TTerminalSerialDevices::ShowScannerEmulator()
{
    if (FMainWindow && !FMainWindow->isActiveWindow()) {
        if (FMainWindow->isMinimized()) {
            FMainWindow->showNormal();
        }
        FMainWindow->raise();
        FMainWindow->activateWindow();
        return;
    }
    // The emulator's codes leave through the same ScanReceived signal as the port's scanner;
    // FEmulatorEnabled lets a freshly shown emulator start in the state that EnabledEmulator last
    // set.
    FEmulator.ShowEmulator([this](TScannerDataType aTyp, const QString& aKod) { Q_EMIT ScanReceived(aTyp, aKod); },
                           FEmulatorEnabled);
}

void TTerminalSerialDevices::CloseScannerEmulator()
{
    FEmulator.CloseEmulator();
}

void TTerminalSerialDevices::KillEmulator()
{
    FEmulator.KillEmulator();
}

void TTerminalSerialDevices::EnabledEmulator(bool aEnable)
{
    // Kept here as well, because ShowScannerEmulator passes it again each time the emulator is
    // shown.
    FEmulatorEnabled = aEnable;
    FEmulator.EnabledEmulator(aEnable);
}
