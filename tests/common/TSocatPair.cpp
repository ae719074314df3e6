/*
 * Runs socat to join two raw, non-echoing pseudo-terminals linked at the program's path and at
 * that path plus "-dev", then opens the device end for writing and holds the program end open.
 * Start calls Kill first, so calling it again replaces the pair at the same paths. Kill closes
 * both descriptors before ending socat.
 */
#include "common/TSocatPair.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int StartMs = 10000;

} // namespace

TSocatPair::TSocatPair(const QString& aProgramEnd) : FProgramEnd(aProgramEnd) {}

TSocatPair::~TSocatPair()
{
    Kill();
}

bool TSocatPair::SocatAvailable()
{
    return !QStandardPaths::findExecutable(u"socat"_s).isEmpty();
}

bool TSocatPair::Start()
{
    Kill();
    const QString socat = QStandardPaths::findExecutable(u"socat"_s);
    if (socat.isEmpty()) {
        return false;
    }
    const auto end = [](const QString& link) -> QString { return u"pty,raw,echo=0,link="_s + link; };
    FSocat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FSocat.start(socat, {end(FProgramEnd), end(DeviceEnd())});
    if (!FSocat.waitForStarted(StartMs)) {
        return false;
    }
    // Waits until socat has made both links or has exited; if socat ended during the wait, Start
    // fails even when the links appeared.
    if (!QTest::qWaitFor(
            [&] { return !Running() || (QFileInfo::exists(FProgramEnd) && QFileInfo::exists(DeviceEnd())); },
            StartMs) ||
        !Running()) {
        return false;
    }
    // Opened only after both links exist, since open on a missing path fails.
    FDeviceFd = ::open(QFile::encodeName(DeviceEnd()).constData(), O_RDWR | O_NOCTTY);
    FHoldFd = ::open(QFile::encodeName(FProgramEnd).constData(), O_WRONLY | O_NOCTTY);
    return FDeviceFd >= 0 && FHoldFd >= 0;
}

void TSocatPair::CloseFds()
{
    if (FDeviceFd >= 0) {
        ::close(FDeviceFd);
        FDeviceFd = -1;
    }
    if (FHoldFd >= 0) {
        ::close(FHoldFd);
        FHoldFd = -1;
    }
}

void TSocatPair::Kill()
{
    CloseFds();
    if (FSocat.state() != QProcess::NotRunning) {
        FSocat.terminate();
        if (!FSocat.waitForFinished(StartMs)) {
            FSocat.kill();
            FSocat.waitForFinished();
        }
    }
}

bool TSocatPair::Write(const QByteArray& aBytes)
{
    if (FDeviceFd < 0) {
        return false;
    }
    qsizetype done = 0;
    // Loops because write may take fewer bytes than asked; a zero or negative return stops with
    // false.
    while (done < aBytes.size()) {
        const ssize_t n = ::write(FDeviceFd, aBytes.constData() + done, size_t(aBytes.size() - done));
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return true;
}
