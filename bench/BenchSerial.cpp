// A scan's road from the serial line to the server, measured on the whole
// terminal: the real session, main window and serial devices (offscreen),
// a socat pseudo-terminal pair as the scanner's line and a server peer on
// the loopback.
//
// The time runs from the moment the test has written the last byte of a
// scan into the scanner's end of the line to the moment the DataForm with
// the scan has arrived at the server peer's socket and been read. It holds
// the 100 ms of quiet after which a burst counts as one code (by design),
// the prefix and tail rules, the answer (SendFormAction with the term data)
// and the trip over the loopback. Counter "own_ms": the time beyond the
// 100 ms. A second case measures the ports alone: last byte to the scan
// signal.

#include "common/TSocatPair.h"
#include "common/TTestPeer.h"

#include "client/TClientSession.h"
#include "client/TVirodi32Form.h"
#include "devices/TComPorts.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"
#include "support/TMonitorFixed.h"
#include "support/TShell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeoutMs = 5000;
constexpr double kQuietMs = TComPortSlot::MessageGapMs;

// Runs the event loop until the condition holds, waking on every event: no
// polling interval adds to the time measured.
template <class F>
bool WaitUntil(F aCondition)
{
    QElapsedTimer limit;
    limit.start();
    while (!aCondition()) {
        if (limit.elapsed() > kTimeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

class TNoShell final : public TShell
{
public:
    QString OpenFile(const QString&) override { return QString(); }
    QString PrintFile(const QString&) override { return QString(); }
};

QString PortPath(const QTemporaryDir& aDir)
{
    return aDir.filePath(u"bench-scan-"_s + QFileInfo(aDir.path()).fileName());
}

void BM_LastByteToDataForm(benchmark::State& state)
{
    QTemporaryDir dir;
    TSocatPair line(PortPath(dir));
    if (!line.Start()) {
        state.SkipWithError("socat did not start");
        return;
    }
    TTestPeer peer;
    peer.Listen();
    peer.SetTerminal(u"Srv"_s, 7);
    TClientSettings settings;
    settings.K_IP = u"127.0.0.1"_s;
    settings.K_Port = peer.Port();
    settings.K_Width = 240;
    settings.K_Height = 320;
    settings.K_VirtKlavesnice = 0;
    settings.K_ComScanner = line.ProgramEnd();
    settings.K_TypBarCodePrefix = bcpAimID;
    settings.K_Zvuk = false;
    const TMonitorFixed monitor(1280, 800, 96);
    TNoShell shell;
    TClientSession session(settings, monitor, shell);
    TVirodi32Form window(settings, session, monitor, {});
    window.show();
    if (!peer.WaitForMessage(mtStartClient)) {
        state.SkipWithError("the terminal did not connect");
        return;
    }
    peer.Send(mtInitClient, u"[InitClient]\r\nServerVerze=12\r\nServerPodVerze=0\r\n"_s);

    const TTerminalInfo terminal{u"Srv"_s, 240, 320, 96, QString()};
    auto form = TTermForm::CreateSrv(terminal, 1, u"Sken"_s, QString());
    form->SetWidth(240);
    form->SetHeight(320);
    form->Scanner = true;
    TStrIniFile ini;
    form->GenerujScriptINI(ini, QString(), QString());
    const QString script = ini.GetString();

    int packet = 0;
    double own = 0;
    for (auto _ : state) {
        peer.Send(mtDefForm, script, ++packet);
        if (!QTest::qWaitFor([&] { return session.ReceiveFormPacketID() == packet && window.FormPanelEnabled(); },
                             kTimeoutMs)) {
            state.SkipWithError("the form was not shown");
            return;
        }
        line.Write("]C10108594001234567\r\n");
        QElapsedTimer timer;
        timer.start();
        if (!WaitUntil([&] { return peer.Count(mtDataForm) >= packet; })) {
            state.SkipWithError("no answer");
            return;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        own += seconds * 1000 - kQuietMs;
        state.SetIterationTime(seconds);
    }
    state.counters["own_ms"] = benchmark::Counter(own / double(state.iterations()));
}
BENCHMARK(BM_LastByteToDataForm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_LastByteToScanSignal(benchmark::State& state)
{
    QTemporaryDir dir;
    TSocatPair line(PortPath(dir));
    if (!line.Start()) {
        state.SkipWithError("socat did not start");
        return;
    }
    TComPorts::TConfig config;
    config.Scanner = {line.ProgramEnd(), 9600};
    config.BarCodePrefix = bcpAimID;
    TComPorts ports(config);
    ports.OpenComPorts();
    int scans = 0;
    QObject::connect(&ports, &TComPorts::ScannerRead, &ports, [&] { ++scans; });
    double own = 0;
    for (auto _ : state) {
        const int before = scans;
        line.Write("]C10108594001234567\r\n");
        QElapsedTimer timer;
        timer.start();
        if (!WaitUntil([&] { return scans > before; })) {
            state.SkipWithError("no scan");
            return;
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        own += seconds * 1000 - kQuietMs;
        state.SetIterationTime(seconds);
    }
    state.counters["own_ms"] = benchmark::Counter(own / double(state.iterations()));
}
BENCHMARK(BM_LastByteToScanSignal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
