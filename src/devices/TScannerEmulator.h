#pragma once

#include "devices/TEmulaceScaneruForm.h"

#include <QPointer>

class QWidget;
class TMonitor;

// Owns the scanner emulator window: at most one, created on first use, kept
// (hidden) when closed, freed with the main window.
class TScannerEmulator
{
public:
    // aMonitor: the monitor of the main window (the emulator appears on it);
    // aMainWindow: the window the emulator stays with. Both outlive this.
    TScannerEmulator(const TMonitor& aMonitor, QWidget* aMainWindow);
    ~TScannerEmulator();
    TScannerEmulator(const TScannerEmulator&) = delete;
    TScannerEmulator& operator=(const TScannerEmulator&) = delete;

    // Creates the window if there is none yet, at the right edge of the work
    // area, half-way down; then sets where its codes go, whether it may send,
    // and shows and activates it.
    void ShowEmulator(TOnScanerData aOnScanerData, bool aPovoleno);
    // Sending on or off; nothing while the window does not exist.
    void EnabledEmulator(bool aEnable);
    // Hides the window, if there is one.
    void CloseEmulator();
    // Frees the window (the main window is going away).
    void KillEmulator();

    // The window, or null before the first ShowEmulator and after KillEmulator.
    TEmulaceScaneruForm* Form() const { return FForm.data(); }

private:
    const TMonitor& FMonitor;
    QPointer<QWidget> FMainWindow;
    // A child of the main window: it goes with the window also when the
    // window is freed first.
    QPointer<TEmulaceScaneruForm> FForm;
};
