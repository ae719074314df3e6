#pragma once

#include "devices/TComPortSlot.h"
#include "devices/TTypBarCodePrefix.h"
#include "form/TScannerDataType.h"

#include <QObject>
#include <QString>

// The terminal's three serial devices, each on its own port with a fixed
// role: the barcode scanner, the user chip reader and the data device. Each
// message of a port becomes what its role reads from it; whether the shown
// form takes it is decided by whoever listens.
class TComPorts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TComPorts)

public:
    struct TPort
    {
        QString Name; // empty: the slot is not used
        int BaudRate = 9600;
    };
    struct TConfig
    {
        TPort Scanner;
        TPort UserChip;
        TPort Data;
        TTypBarCodePrefix BarCodePrefix = bcpAimID_CodeID;
        bool Reopen = true;
    };

    explicit TComPorts(const TConfig& aConfig, QObject* aParent = nullptr);
    ~TComPorts() override;

    // Opens the used ports, the scanner's first. Each port that fails is
    // reported once by InitFailed and the next one is tried; the call never
    // waits for anyone.
    void OpenComPorts();
    // Closes the three ports; errors are ignored.
    void CloseComPorts();

    TComPortSlot& ScannerSlot() { return FScanner; }
    TComPortSlot& UserChipSlot() { return FUserChip; }
    TComPortSlot& DataSlot() { return FData; }

Q_SIGNALS:
    // A code from the scanner, its symbology prefix read and removed.
    void ScannerRead(TScannerDataType aTyp, const QString& aKod);
    // A chip number from the chip reader.
    void UserChipRead(const QString& aKod);
    // A message of the data device, one character for each byte (Latin-1:
    // the byte's own value, whatever the code page), for its hex text.
    void ComDataRead(const QString& aData);
    // A port could not be opened at start-up: the text for the operator.
    void InitFailed(const QString& aText);

private:
    void ComPortTimer1Timer(const QByteArray& aBytes);
    void ComPortTimer2Timer(const QByteArray& aBytes);
    void ComPortTimer3Timer(const QByteArray& aBytes);
    void OpenSlot(TComPortSlot& aSlot, const TPort& aPort);

    TConfig FConfig;
    TComPortSlot FScanner;
    TComPortSlot FUserChip;
    TComPortSlot FData;
};
