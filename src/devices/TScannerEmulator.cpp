#include "devices/TScannerEmulator.h"

#include "support/TMonitor.h"

#include <QWidget>

TScannerEmulator::TScannerEmulator(const TMonitor& aMonitor, QWidget* aMainWindow)
    : FMonitor(aMonitor), FMainWindow(aMainWindow)
{
}

TScannerEmulator::~TScannerEmulator()
{
    KillEmulator();
}

void TScannerEmulator::ShowEmulator(TOnScanerData aOnScanerData, bool aPovoleno)
{
    const bool created = !FForm;
    if (created) {
        FForm = new TEmulaceScaneruForm(GetMonitorPPI(FMonitor), FMainWindow.data());
    }
    FForm->SetOnScanerData(std::move(aOnScanerData));
    FForm->SetSendingEnabled(aPovoleno);
    FForm->show();
    if (created) {
        // Placed once shown, when the window's frame is known: touching the
        // right edge of the work area, half-way down, and on a screen
        // narrower than the window still whole on the screen.
        const QRect area = FMonitor.WorkArea();
        const QSize frame = FForm->frameGeometry().size() - FForm->size();
        QSize size = FForm->size();
        const QSize room = area.size() - frame;
        if (size.width() > room.width() || size.height() > room.height()) {
            size = size.boundedTo(room);
            FForm->setFixedSize(size);
        }
        const QSize outer = size + frame;
        FForm->move(area.x() + area.width() - outer.width(), area.y() + (area.height() - outer.height()) / 2);
    }
    FForm->raise();
    FForm->activateWindow();
}

void TScannerEmulator::EnabledEmulator(bool aEnable)
{
    if (FForm) {
        FForm->SetSendingEnabled(aEnable);
    }
}

void TScannerEmulator::CloseEmulator()
{
    if (FForm) {
        FForm->hide();
    }
}

void TScannerEmulator::KillEmulator()
{
    delete FForm.data();
}
