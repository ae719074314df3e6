/*
 * Raises each termination signal inside the test process and checks that TTerminationSignal turns
 * it into exactly one Received emission on the event loop, carrying the signal number. It also
 * checks that a second watcher created while the first lives does not take the signals. Unix only.
 */
#include "support/TTerminationSignal.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>

TEST(TTerminationSignal, EachRequestToEndArrivesOnTheEventLoopOnce)
{
    TTerminationSignal watcher;
    ASSERT_TRUE(watcher.IsWatching());
    QSignalSpy received(&watcher, &TTerminationSignal::Received);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        received.clear();
        ASSERT_EQ(std::raise(signal), 0);
        // Nothing happens inside the handler: the program hears of it from its loop.
        EXPECT_EQ(received.count(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() > 0; }, 5000));
        EXPECT_EQ(received.takeFirst().at(0).toInt(), signal);
        // Processes events still queued, so a second delivery of the same signal would show before
        // the emptiness check.
        QTest::qWait(0);
        EXPECT_TRUE(received.isEmpty());
    }
}

TEST(TTerminationSignal, OnlyOneWatcherOwnsTheSignals)
{
    TTerminationSignal first;
    TTerminationSignal second;
    EXPECT_TRUE(first.IsWatching());
    EXPECT_FALSE(second.IsWatching());
}
#endif
