/*
 * Starts Xvfb with -displayfd 1 so the server writes its chosen display number on standard output,
 * and keeps ":N" as the display, or the reason for failure in FError. Environment points child
 * programs at it through DISPLAY and the xcb platform; xdotool runs with either that environment
 * or the current one. The rerun path starts this test binary again with a gtest filter and the
 * marker variable set, so UnderX is true in the child and the child's pass decides the parent's
 * result.
 */
#include "common/TXvfbDisplay.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// UnderX checks only that it is set; the child gets "1".
constexpr char UnderXVariable[] = "VIRODI_TEST_UNDER_X";
constexpr int StartMs = 20000;

} // namespace

TXvfbDisplay::TXvfbDisplay(const QString& aScreen)
{
    const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (xvfb.isEmpty()) {
        FError = u"Xvfb is not installed"_s;
        return;
    }
    // -noreset: the server stays up when the last client leaves, so that a
    // test may start programs one after another.
    FXvfb.start(xvfb,
                {u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s, aScreen});
    if (!FXvfb.waitForStarted(StartMs)) {
        FError = FXvfb.errorString();
        return;
    }
    // Xvfb prints its display number once it accepts clients.
    if (!QTest::qWaitFor([&] { return FXvfb.canReadLine() || FXvfb.state() == QProcess::NotRunning; }, StartMs) ||
        !FXvfb.canReadLine()) {
        // Reached when Xvfb ended or the wait ran out before a full line; Xvfb's standard error
        // becomes the reason.
        FError = QString::fromLocal8Bit(FXvfb.readAllStandardError());
        return;
    }
    // The line holds just the number, e.g. "99\n" becomes ":99".
    FDisplay = u':' + QString::fromLatin1(FXvfb.readLine()).trimmed();
}

TXvfbDisplay::~TXvfbDisplay()
{
    if (FXvfb.state() != QProcess::NotRunning) {
        FXvfb.terminate();
        if (!FXvfb.waitForFinished(10000)) {
            FXvfb.kill();
            FXvfb.waitForFinished();
        }
    }
}

QProcessEnvironment TXvfbDisplay::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, FDisplay);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    return env;
}

bool TXvfbDisplay::XdotoolAvailable()
{
    return !QStandardPaths::findExecutable(u"xdotool"_s).isEmpty();
}

QString TXvfbDisplay::Xdo(const QStringList& aArguments) const
{
    return RunXdotool(aArguments, Environment());
}

QString TXvfbDisplay::XdoHere(const QStringList& aArguments)
{
    return RunXdotool(aArguments, QProcessEnvironment::systemEnvironment());
}

QString TXvfbDisplay::RunXdotool(const QStringList& aArguments, const QProcessEnvironment& aEnvironment)
{
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    if (xdotool.isEmpty()) {
        return QString();
    }
    QProcess run;
    run.setProcessEnvironment(aEnvironment);
    run.start(xdotool, aArguments);
    // Output is read once the process ends or the wait runs out.
    run.waitForFinished(StartMs);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

bool TXvfbDisplay::UnderX()
{
    return qEnvironmentVariableIsSet(UnderXVariable);
}

namespace {

// The parent's side of a test run again under X; GTEST_SKIP returns from here.
void RerunUnderX(bool aNeedsXdotool)
{
    TXvfbDisplay display;
    if (!display.Started()) {
        // GTEST_SKIP returns from this helper only, so RerunCurrentTestUnderX still returns true
        // and the body is not run outside X.
        GTEST_SKIP() << "no X server: " << display.Error().toStdString();
    }
    if (aNeedsXdotool && !TXvfbDisplay::XdotoolAvailable()) {
        GTEST_SKIP() << "xdotool is needed";
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromStdString(std::string(test->test_suite_name()) + '.' + test->name());
    QString output;
    EXPECT_TRUE(display.RunThisTestUnderX(name, output)) << output.toStdString();
}

} // namespace

bool TXvfbDisplay::RerunCurrentTestUnderX(bool aNeedsXdotool)
{
    if (UnderX()) {
        return false;
    }
    RerunUnderX(aNeedsXdotool);
    return true;
}

bool TXvfbDisplay::RunThisTestUnderX(const QString& aTestName, QString& aOutput, int aTimeoutMs) const
{
    QProcess child;
    QProcessEnvironment env = Environment();
    env.insert(QString::fromLatin1(UnderXVariable), u"1"_s);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child runs only the named test, and its output merges both channels for the failure
    // message.
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_s + aTestName});
    if (!child.waitForFinished(aTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        aOutput = QString::fromLocal8Bit(child.readAll()) + u"\n(the test under X did not finish)"_s;
        return false;
    }
    aOutput = QString::fromLocal8Bit(child.readAll());
    // Besides exit code 0 the output must report one passed test, so a run whose filter selected
    // no test does not count.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           aOutput.contains(u"[  PASSED  ] 1 test"_s);
}
