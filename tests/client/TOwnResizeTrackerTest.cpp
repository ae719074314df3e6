#include "client/TOwnResizeTracker.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(TOwnResizeTracker, ReportsOfOwnSizesInOrderOrFoldedAreOwn)
{
    TOwnResizeTracker t;
    const QSize a(100, 100), b(200, 200), c(300, 300);
    t.ProgramSetSize(a);
    t.ProgramSetSize(b);
    t.ProgramSetSize(c);

    EXPECT_TRUE(t.IsOwnSize(a));
    // b was folded into c's report: c answers both.
    EXPECT_TRUE(t.IsOwnSize(c));
    EXPECT_FALSE(t.IsOwnSize(b)) << "answered already";
    EXPECT_FALSE(t.IsOwnSize(QSize(250, 250)));
    // The last size stays the program's, reported again or not.
    EXPECT_TRUE(t.IsOwnSize(c));
    EXPECT_EQ(t.LastProgramSize(), c);
}

TEST(TOwnResizeTracker, UnansweredChangesAreForgottenAfterAWhile)
{
    TOwnResizeTracker t;
    const QSize first(1, 1);
    t.ProgramSetSize(first);
    for (int i = 2; i < 40; ++i) {
        t.ProgramSetSize(QSize(i, i));
    }
    EXPECT_FALSE(t.IsOwnSize(first));
    EXPECT_TRUE(t.IsOwnSize(QSize(30, 30)));
}

} // namespace
