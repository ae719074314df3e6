#pragma once

#include "devices/ComPortText.h"
#include "devices/TTypBarCodePrefix.h"

#include <QKeyCombination>
#include <QString>
#include <QStringView>

#include <optional>

// A barcode scanner that types like a keyboard (a keyboard wedge), set up to
// send a prefix key before each code and Enter after it. The keys from the
// prefix up to Enter are one scan; none of them is a key for the program.
//
// This is the pure part: it is fed the key presses in order and says which
// of them belong to a scan. TWedgeScannerFilter feeds it from the
// application's key events and swallows what belongs to a scan.
class TWedgeScanner
{
public:
    // A scan longer than this without its Enter is a stuck key or the prefix
    // pressed by hand, not a barcode.
    static constexpr qsizetype MaxScanLength = 8192;

    // The prefix key of the settings ("Ctrl+B", the STX that many scanners
    // send): one key with Ctrl or Alt (a plain key, or one with Shift alone,
    // is typing and a form's hot key), and none that the program's menu or the
    // edit boxes already use. Nothing, with aWhyNot filled, for a text that
    // cannot serve; nothing without a reason for an empty text.
    static std::optional<QKeyCombination> PrefixKey(QStringView aText, QString* aWhyNot = nullptr);

    enum TStep
    {
        wsPass,    // not a scan's key: it goes on to the program
        wsSwallow, // the prefix or a key inside a scan
        wsScan,    // the scan's Enter: TakeScan() holds the code
    };

    TWedgeScanner(QKeyCombination aPrefix, TTypBarCodePrefix aMode);

    // One key press: the key with its modifiers and the text it types.
    TStep KeyPress(QKeyCombination aKey, QStringView aText);
    // A scan's keys are being collected (the prefix came, Enter not yet).
    bool Collecting() const { return FCollecting; }
    // The key would be swallowed: the prefix, or any key inside a scan.
    bool Takes(QKeyCombination aKey) const;
    // Drops a scan begun but never ended; what was collected is not a code.
    void Abort();
    // The finished scan: the symbology prefix decoded as for a serial scanner.
    ComPortText::TScan TakeScan();

private:
    QKeyCombination FPrefix;
    TTypBarCodePrefix FMode;
    bool FCollecting = false;
    QString FText;
    ComPortText::TScan FScan;
};
