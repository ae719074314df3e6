/*
 * On Unix, handlers for SIGTERM, SIGINT and SIGHUP each write the signal's number as one byte into
 * a non-blocking socket pair. A QSocketNotifier on the read end wakes the event loop, and
 * OnReadable emits Received once per byte. The state is global because a handler cannot reach the
 * object. A second watcher made while one lives installs nothing. Elsewhere, all three methods do
 * nothing.
 */
#include "support/TTerminationSignal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};
// The handler may only write: the signal's number goes through a socket pair
// to the event loop (the self-pipe way).
int gWriteFd = -1;
int gReadFd = -1;
std::array<struct sigaction, kSignals.size()> gFormer{};

void OnSignal(int aSignal)
{
    // write may change errno, and the interrupted code may still be reading it.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(aSignal);
    [[maybe_unused]] const ssize_t written = ::write(gWriteFd, &byte, 1);
    errno = saved;
}

} // namespace

TTerminationSignal::TTerminationSignal(QObject* aParent) : QObject(aParent)
{
    int fds[2];
    if (gWriteFd >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
        return;
    }
    // With O_NONBLOCK, a full buffer drops the byte instead of blocking the handler, and the read
    // loop stops once the pair is empty. FD_CLOEXEC keeps both ends out of started programs.
    for (const int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    gWriteFd = fds[0];
    gReadFd = fds[1];
    FNotifier = new QSocketNotifier(gReadFd, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTerminationSignal::OnReadable);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by a signal are resumed.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &action, &gFormer[i]);
    }
}

TTerminationSignal::~TTerminationSignal()
{
    if (!FNotifier) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        ::sigaction(kSignals[i], &gFormer[i], nullptr);
    }
    delete FNotifier;
    ::close(gWriteFd);
    ::close(gReadFd);
    gWriteFd = gReadFd = -1;
}

void TTerminationSignal::OnReadable()
{
    unsigned char byte = 0;
    // Drains every pending byte, so signals that arrive close together each give their own
    // Received.
    while (::read(gReadFd, &byte, 1) == 1) {
        Q_EMIT Received(byte);
    }
}

#else

TTerminationSignal::TTerminationSignal(QObject* aParent) : QObject(aParent) {}

TTerminationSignal::~TTerminationSignal() = default;

void TTerminationSignal::OnReadable() {}

#endif
