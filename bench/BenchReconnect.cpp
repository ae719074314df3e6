// The terminal while its server is down: the connection keeps trying to
// reconnect for as long as the program runs, so what that costs the terminal
// matters more than how fast it is. Measured as the whole process's CPU time
// (all threads) over a stretch of wall time, with the pause between failed
// attempts as the program uses it and without any pause for comparison.
//
// Arguments: wall time in ms, pause between attempts in ms.
// Counters: cpu_percent (CPU time / wall time) and attempts_per_s.

#include "net/TTermConnection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A loopback port nobody listens on: every connect is refused at once.
quint16 ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

void BM_ReconnectWhileServerDown(benchmark::State& state)
{
    const int wallMs = int(state.range(0));
    const int pauseMs = int(state.range(1));
    const quint16 port = ClosedPort();
    for (auto _ : state) {
        TTermConnection connection;
        connection.SetReconnectPause(pauseMs);
        QEventLoop loop;
        QTimer::singleShot(wallMs, &loop, &QEventLoop::quit);

        const double cpuBefore = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        connection.ConnectToServer(QStringLiteral("127.0.0.1"), port);
        loop.exec();
        const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
        const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;

        state.SetIterationTime(wallSeconds);
        state.counters["cpu_percent"] = 100.0 * cpuSeconds / wallSeconds;
        state.counters["attempts_per_s"] = double(connection.ConnectAttempts()) / wallSeconds;
        if (connection.StavClienta() != scDisconnect) {
            state.SkipWithError("the connection was not down");
        }
    }
}
BENCHMARK(BM_ReconnectWhileServerDown)
    ->Args({20000, TTermConnection::kReconnectPause})
    ->Args({5000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
