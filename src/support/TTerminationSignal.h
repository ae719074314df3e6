#pragma once

#include <QObject>

class QSocketNotifier;

// The operating system asks the program to end: SIGTERM (shutdown, log-off,
// a service manager or `kill`), SIGINT (Ctrl+C in the console that started
// it) or SIGHUP (that console closed). The signal arrives on the main
// thread's event loop as Received, so that the program ends as it ends on
// any other request: windows closed, connections told, files tidied up.
//
// One watcher at a time; while it lives it owns the three signals, and its
// end gives them back their former handlers. On Windows the session end
// reaches the program as the commit-data request instead, and the watcher
// watches nothing (IsWatching false).
class TTerminationSignal final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TTerminationSignal)

public:
    explicit TTerminationSignal(QObject* aParent = nullptr);
    ~TTerminationSignal() override;

    bool IsWatching() const { return FNotifier != nullptr; }

Q_SIGNALS:
    // The signal's number.
    void Received(int aSignal);

private:
    void OnReadable();

    QSocketNotifier* FNotifier = nullptr;
};
