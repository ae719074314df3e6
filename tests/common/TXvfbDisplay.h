#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A private X server (Xvfb without a window manager) for the tests whose
// faults live in the window system's focus, activation and popup handling,
// which synthetic events skip. Xvfb picks a free display itself, so several
// test runs may share the machine.
//
// Two ways to use it:
// - start programs on it (Environment()) and drive them with Xdo();
// - run one test of the current test binary again on it (RunThisTestUnderX):
//   the test body checks UnderX() and does the real work only there.
class TXvfbDisplay
{
public:
    // Starts Xvfb with one screen of the given size; Started() tells whether
    // it came up (the test skips when the machine has no Xvfb).
    explicit TXvfbDisplay(const QString& aScreen = QStringLiteral("1280x800x24"));
    ~TXvfbDisplay();
    TXvfbDisplay(const TXvfbDisplay&) = delete;
    TXvfbDisplay& operator=(const TXvfbDisplay&) = delete;

    bool Started() const { return !FDisplay.isEmpty(); }
    // Why it did not start, for the skip message.
    QString Error() const { return FError; }
    // ":N"
    QString Display() const { return FDisplay; }
    // The system environment with DISPLAY set and the xcb platform.
    QProcessEnvironment Environment() const;

    // Runs xdotool with the arguments on this display and returns what it
    // printed; empty when xdotool is missing.
    QString Xdo(const QStringList& aArguments) const;
    static bool XdotoolAvailable();
    // The same on the display this process runs on (inside a test that
    // RunThisTestUnderX started).
    static QString XdoHere(const QStringList& aArguments);

    // The current process runs under this X server (as the child that
    // RunThisTestUnderX starts).
    static bool UnderX();
    // Runs the named test (gtest filter "Suite.Name") of this test binary
    // again on the X server, with UnderX() true; fills aOutput with what it
    // printed. True when it passed.
    bool RunThisTestUnderX(const QString& aTestName, QString& aOutput, int aTimeoutMs = 120000) const;

private:
    QProcess FXvfb;
    QString FDisplay;
    QString FError;
};

// Inside a test: skip unless Xvfb runs; on the way, `display` is started.
#define VIRODI_REQUIRE_XVFB(display)                                                                                   \
    if (!(display).Started())                                                                                          \
    GTEST_SKIP() << "no X server: " << (display).Error().toStdString()

// First line of a test that drives real widgets with xdotool: outside X it
// starts a private X server of `screen` ("1024x768x24"), runs this very test
// again on it and ends; under X the test body goes on. Skips where Xvfb or
// xdotool is missing.
#define VIRODI_RUN_THIS_TEST_UNDER_X(screen)                                                                           \
    if (!TXvfbDisplay::UnderX()) {                                                                                     \
        if (!TXvfbDisplay::XdotoolAvailable())                                                                         \
            GTEST_SKIP() << "xdotool is needed";                                                                       \
        TXvfbDisplay display_(screen);                                                                                 \
        VIRODI_REQUIRE_XVFB(display_);                                                                                 \
        const ::testing::TestInfo* info_ = ::testing::UnitTest::GetInstance()->current_test_info();                    \
        QString output_;                                                                                               \
        EXPECT_TRUE(display_.RunThisTestUnderX(                                                                        \
            QString::fromLatin1(info_->test_suite_name()) + u'.' + QString::fromLatin1(info_->name()), output_))       \
            << output_.toStdString();                                                                                  \
        return;                                                                                                        \
    }
