#pragma once

#include "form/TScannerDataType.h"

#include <QObject>
#include <QString>

// The terminal's serial devices and the scanner emulator window: a barcode
// scanner, a user chip reader and a data device, each on a port of its own,
// and a window in which a code is typed as if it had been scanned.
//
// The main window opens the ports at start-up and closes them at shutdown.
// What the devices read arrives as the signals below; the window hands them
// to the form presentation (ScannerInput, UserChipInput, ComDataInput),
// which alone decides whether the shown form takes it. The devices never
// look at the form.
class TSerialDevices : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSerialDevices)

public:
    using QObject::QObject;
    ~TSerialDevices() override = default;

    // Opens the configured ports; a port that fails is reported and skipped.
    virtual void OpenComPorts() = 0;
    // Closes the ports; errors are ignored.
    virtual void CloseComPorts() = 0;
    virtual void ShowScannerEmulator() = 0;
    virtual void CloseScannerEmulator() = 0;
    // Frees the emulator window: the main window is going away.
    virtual void KillEmulator() = 0;
    // The emulator may send (its OK button is enabled) exactly while the
    // shown form waits for the operator and accepts scans.
    virtual void EnabledEmulator(bool aEnable) = 0;

Q_SIGNALS:
    // A barcode from the scanner, its prefix taken off, or one typed into the
    // emulator, with its symbology.
    void ScanReceived(TScannerDataType TypKodu, const QString& Kod);
    // The code of a chip held to the reader.
    void UserChipReceived(const QString& Kod);
    // One message of the data device, one character for each byte as it
    // came (0 to 255).
    void ComDataReceived(const QString& Data);
};
