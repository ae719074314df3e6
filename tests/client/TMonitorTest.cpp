/*
 * Tests that ScaleToMonitorPPI converts a value given at one density to the monitor's density, and
 * that TScreenMonitor reports the primary screen.
 */
#include "support/TMonitor.h"

#include "common/QtPrinters.h"

#include "support/TMonitorFixed.h"
#include "support/TScreenMonitor.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(ScaleToMonitorPPI, MultipliesByMonitorDensityAndTruncatesTowardZero)
{
    const TMonitorFixed m96(1280, 800, 96);
    const TMonitorFixed m144(1920, 1200, 144);
    const int intMax = std::numeric_limits<int>::max();
    const int intMin = std::numeric_limits<int>::min();
    // In each row, Value at Density is scaled to the monitor: 17 * 144 / 96 = 25.5 becomes 25 and
    // -25.5 becomes -25. A density of 0 or below counts as 1, so 100 becomes 9600, and the int
    // extremes saturate.
    struct
    {
        const TMonitor& Monitor;
        int Value;
        int Density;
        int Expected;
    } const cases[] = {
        {m96, 240, 96, 240},      {m144, 240, 96, 360},     {m144, 17, 96, 25},  {m144, -17, 96, -25},
        {m96, -1, 144, 0},        {m96, 100, 1, 9600},      {m96, 100, 0, 9600}, {m96, 100, -5, 9600},
        {m96, intMax, 1, intMax}, {m96, intMin, 1, intMin}, {m96, 0, 96, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleToMonitorPPI(c.Monitor, c.Value, c.Density), c.Expected)
            << c.Value << " at " << c.Density << " on " << GetMonitorPPI(c.Monitor);
    }
}

TEST(TScreenMonitor, ReportsThePrimaryScreenUntilTheWindowHasOne)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const TScreenMonitor monitor;
    // The density is the screen's logical dots per inch, rounded to an integer.
    EXPECT_EQ(monitor.PixelsPerInch(), qRound(screen->logicalDotsPerInch()));
    EXPECT_EQ(monitor.Geometry(), screen->geometry());
    EXPECT_EQ(monitor.WorkArea(), screen->availableGeometry());
    // The work area always lies within the full geometry.
    EXPECT_TRUE(monitor.Geometry().contains(monitor.WorkArea()));
}

} // namespace
