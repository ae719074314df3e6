#pragma once

#include "devices/TWedgeScanner.h"
#include "form/TScannerDataType.h"

#include <QObject>
#include <QTimer>

// The keyboard-wedge scanner in the application's key path: an event filter
// on the application that takes the keys from the prefix up to Enter out of
// the way before any window, short-cut, key hook or focused control sees
// them, and reports them as one scan. Installed last, so that it runs before
// the form's key hook (a digit of a code must never be a form's hot key).
class TWedgeScannerFilter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TWedgeScannerFilter)

public:
    // Keys come from a scanner several per 10 ms; a second without one in
    // the middle of a scan means the scan will not end (the prefix pressed by
    // hand, the scanner pulled out while typing).
    static constexpr int IdleMs = 1000;

    TWedgeScannerFilter(QKeyCombination aPrefix, TTypBarCodePrefix aMode, QObject* aParent = nullptr);
    ~TWedgeScannerFilter() override;

    void Install();
    void Remove();
    // Tests shorten the wait; the program keeps IdleMs.
    void SetIdleInterval(int aMs) { FIdle.setInterval(aMs); }

Q_SIGNALS:
    // A scanned code with its symbology (never empty).
    void Scanned(TScannerDataType aTyp, const QString& aKod);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Idle();

    TWedgeScanner FScanner;
    QTimer FIdle;
    bool FInstalled = false;
};
