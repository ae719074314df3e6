#pragma once

#include "devices/TComPorts.h"
#include "devices/TScannerEmulator.h"
#include "devices/TSerialDevices.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;
class TMonitor;
class TWedgeScannerFilter;

// The terminal's serial devices as they really are: the three ports, the
// scanner emulator window and, when the settings name its prefix key, a
// keyboard-wedge scanner. Everything they read leaves as the seam's signals.
class TTerminalSerialDevices final : public TSerialDevices
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTerminalSerialDevices)

public:
    using TShowError = std::function<void(const QString& aText)>;

    // aWedgePrefix: the wedge scanner's prefix key as the settings give it
    // (empty or unusable: no wedge scanner). aMainWindow: the window the
    // emulator belongs to and whose monitor it appears on (aMonitor).
    // aShowError: a port that fails at start-up, for the operator; it must
    // not wait for him.
    TTerminalSerialDevices(const TComPorts::TConfig& aPorts, const QString& aWedgePrefix, const TMonitor& aMonitor,
                           QWidget* aMainWindow, TShowError aShowError, QObject* aParent = nullptr);
    ~TTerminalSerialDevices() override;

    // The ports and, after the form's key hook, the wedge scanner's filter:
    // installed later, it sees every key before the hook does.
    void OpenComPorts() override;
    void CloseComPorts() override;
    // With the main window active: the emulator, able to send while the form
    // takes scans. Otherwise (F12 in the emulator itself) the main window
    // comes to the front.
    void ShowScannerEmulator() override;
    void CloseScannerEmulator() override;
    void KillEmulator() override;
    void EnabledEmulator(bool aEnable) override;

    TComPorts& ComPorts() { return FPorts; }
    TScannerEmulator& Emulator() { return FEmulator; }
    // Null without a usable prefix.
    TWedgeScannerFilter* Wedge() const { return FWedge.get(); }

private:
    TComPorts FPorts;
    TScannerEmulator FEmulator;
    std::unique_ptr<TWedgeScannerFilter> FWedge;
    QPointer<QWidget> FMainWindow;
    bool FEmulatorEnabled = false;
};
