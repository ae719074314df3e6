#include "devices/TWedgeScannerFilter.h"

#include "devices/DevicesLog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TWedgeScannerFilter::TWedgeScannerFilter(QKeyCombination aPrefix, TTypBarCodePrefix aMode, QObject* aParent)
    : QObject(aParent), FScanner(aPrefix, aMode)
{
    FIdle.setSingleShot(true);
    FIdle.setInterval(IdleMs);
    connect(&FIdle, &QTimer::timeout, this, &TWedgeScannerFilter::Idle);
}

TWedgeScannerFilter::~TWedgeScannerFilter()
{
    Remove();
}

void TWedgeScannerFilter::Install()
{
    if (!FInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        FInstalled = true;
    }
}

void TWedgeScannerFilter::Remove()
{
    if (FInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    FInstalled = false;
}

bool TWedgeScannerFilter::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    const QEvent::Type type = aEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
        return false;
    }
    // A key press passes the filter once for the window and once for the
    // focused widget (and its parents when the widget leaves it): the
    // focused widget's stage counts, or the window's when nothing has the
    // focus. The window stage forwards the very event to that stage.
    if (!aWatched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(aWatched);
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : !widget->isWindow()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(aEvent);
    const QKeyCombination combination = key->keyCombination();
    if (type != QEvent::KeyPress) {
        // Short-cuts and releases of a scan's keys go nowhere either.
        const bool ours = FScanner.Collecting() || FScanner.Takes(combination);
        if (ours && type == QEvent::ShortcutOverride) {
            key->accept();
        }
        return ours;
    }
    switch (FScanner.KeyPress(combination, key->text())) {
    case TWedgeScanner::wsPass:
        return false;
    case TWedgeScanner::wsSwallow:
        FIdle.start();
        return true;
    case TWedgeScanner::wsScan: {
        FIdle.stop();
        const ComPortText::TScan scan = FScanner.TakeScan();
        qCDebug(lcDevices) << "wedge scan of" << scan.Kod.size() << "characters";
        if (!scan.Kod.isEmpty()) {
            Q_EMIT Scanned(scan.Typ, scan.Kod);
        }
        return true;
    }
    }
    return false;
}

void TWedgeScannerFilter::Idle()
{
    if (FScanner.Collecting()) {
        qCWarning(lcDevices) << "wedge scanner: a scan without its Enter was dropped";
        FScanner.Abort();
    }
}
