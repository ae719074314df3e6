/*
 * Turns the messages of three serial slots into signals for their roles. The constructor ties each
 * slot's Message to its own handler. OpenComPorts then opens the scanner, the chip reader and the
 * data device in that order; it reports each slot that fails through InitFailed and goes on with
 * the next. Scanner and chip messages are decoded through ComPortText and dropped when no code
 * comes out. Data messages go on byte for byte as Latin-1.
 */
#include "devices/TComPorts.h"

#include "devices/ComPortText.h"

using namespace Qt::StringLiterals;

TComPorts::TComPorts(const TConfig& aConfig, QObject* aParent)
    : QObject(aParent), FConfig(aConfig), FScanner(u"scanner"_s), FUserChip(u"chip reader"_s), FData(u"data device"_s)
{
    connect(&FScanner, &TComPortSlot::Message, this, &TComPorts::ComPortTimer1Timer);
    connect(&FUserChip, &TComPortSlot::Message, this, &TComPorts::ComPortTimer2Timer);
    connect(&FData, &TComPortSlot::Message, this, &TComPorts::ComPortTimer3Timer);
}

TComPorts::~TComPorts()
{
    CloseComPorts();
}

void TComPorts::OpenComPorts()
{
    OpenSlot(FScanner, FConfig.Scanner);
    OpenSlot(FUserChip, FConfig.UserChip);
    OpenSlot(FData, FConfig.Data);
}

void TComPorts::OpenSlot(TComPortSlot& aSlot, const TPort& aPort)
{
    // Open is false only when the first attempt failed, so the operator text goes out once, here,
    // even when the slot later reopens in the background.
    if (!aSlot.Open(aPort.Name, aPort.BaudRate, FConfig.Reopen)) {
        Q_EMIT InitFailed(u"Došlo k chybě při inicializaci vstupu "_s + aPort.Name);
    }
}

void TComPorts::CloseComPorts()
{
    FScanner.Close();
    FUserChip.Close();
    FData.Close();
}

void TComPorts::ComPortTimer1Timer(const QByteArray& aBytes)
{
    const ComPortText::TScan scan =
        ComPortText::ScannerMessage(ComPortText::DecodeBytes(aBytes), FConfig.BarCodePrefix);
    if (!scan.Kod.isEmpty()) {
        Q_EMIT ScannerRead(scan.Typ, scan.Kod);
    }
}

void TComPorts::ComPortTimer2Timer(const QByteArray& aBytes)
{
    const QString kod = ComPortText::UserChipCode(ComPortText::DecodeBytes(aBytes));
    if (!kod.isEmpty()) {
        Q_EMIT UserChipRead(kod);
    }
}

void TComPorts::ComPortTimer3Timer(const QByteArray& aBytes)
{
    // The hex text sent to the server is made of each character's low byte:
    // a byte above 0x7F must keep its value, whatever the code page makes of it.
    Q_EMIT ComDataRead(QString::fromLatin1(aBytes));
}
