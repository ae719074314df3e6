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
    // The same from a test that runs under X (RunThisTestUnderX): xdotool on
    // the display of the current process.
    static QString XdoHere(const QStringList& aArguments);
    static bool XdotoolAvailable();

    // The current process runs under this X server (as the child that
    // RunThisTestUnderX starts).
    static bool UnderX();
    // Runs the named test (gtest filter "Suite.Name") of this test binary
    // again on the X server, with UnderX() true; fills aOutput with what it
    // printed. True when it passed.
    bool RunThisTestUnderX(const QString& aTestName, QString& aOutput, int aTimeoutMs = 120000) const;

    // The first step of a test whose body needs X: outside X, runs the
    // current test again on a private X server (skipped when the machine has
    // no Xvfb, or no xdotool when asked for) and returns true, the verdict
    // being the child's; under X returns false and the body goes on.
    static bool RerunCurrentTestUnderX(bool aNeedsXdotool = true);

private:
    static QString RunXdotool(const QStringList& aArguments, const QProcessEnvironment& aEnvironment);

    QProcess FXvfb;
    QString FDisplay;
    QString FError;
};

// Inside a test: skip unless Xvfb runs; on the way, `display` is started.
#define VIRODI_REQUIRE_XVFB(display)                                                                                   \
    if (!(display).Started())                                                                                          \
    GTEST_SKIP() << "no X server: " << (display).Error().toStdString()

// A test whose body needs a real X server and xdotool: outside X it runs
// itself again on a private Xvfb (skipping when there is none) and returns;
// under X it goes on with the body. aTestName: "Suite.Name".
#define VIRODI_RERUN_UNDER_X(aTestName)                                                                                \
    if (!TXvfbDisplay::UnderX()) {                                                                                     \
        TXvfbDisplay display;                                                                                          \
        VIRODI_REQUIRE_XVFB(display);                                                                                  \
        if (!TXvfbDisplay::XdotoolAvailable()) {                                                                       \
            GTEST_SKIP() << "xdotool is needed";                                                                       \
        }                                                                                                              \
        QString output;                                                                                                \
        EXPECT_TRUE(display.RunThisTestUnderX(QStringLiteral(aTestName), output)) << output.toStdString();             \
        return;                                                                                                        \
    }
