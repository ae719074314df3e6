/*
 * Starts a program with separate standard output and error pipes and splits each stream into lines
 * as bytes arrive, through readyRead handlers that feed two TChannel buffers. The buffers only
 * grow while the event loop runs, so every wait spins it with QTest::qWaitFor instead of blocking.
 * ExitCode drains both pipes once the program has ended, and EndsCleanly sends the terminate
 * request and then relies on ExitCode for the wait.
 */
#include "common/TProgram.h"

#include <QTest>

#include <algorithm>

TProgram::TProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   const QString& folder)
{
    FProcess.setProcessEnvironment(environment);
    FProcess.setWorkingDirectory(folder);
    FProcess.setProcessChannelMode(QProcess::SeparateChannels);
    QObject::connect(&FProcess, &QProcess::readyReadStandardOutput, &FProcess,
                     [this] { FOut.Append(FProcess.readAllStandardOutput()); });
    QObject::connect(&FProcess, &QProcess::readyReadStandardError, &FProcess,
                     [this] { FErr.Append(FProcess.readAllStandardError()); });
    FProcess.start(program, arguments);
}

TProgram::~TProgram()
{
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.kill();
        FProcess.waitForFinished();
    }
}

void TProgram::TChannel::Append(const QByteArray& bytes)
{
    Pending += bytes;
    // Each complete line is cut at its newline and the rest stays pending; e.g. Pending "ab\ncd"
    // yields the line "ab" and keeps "cd" until its newline arrives.
    for (qsizetype end; (end = Pending.indexOf('\n')) >= 0; Pending.remove(0, end + 1)) {
        Lines << QString::fromUtf8(Pending.left(end));
    }
}

QString TProgram::Output() const
{
    return FOut.Lines.join(u'\n') + u'\n' + FErr.Lines.join(u'\n') + u'\n' + QString::fromUtf8(FErr.Pending);
}

bool TProgram::WaitFor(const QStringList& lines, const QString& part, int waitMs)
{
    return QTest::qWaitFor(
        [&] { return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(part); }); },
        waitMs);
}

bool TProgram::WaitForLine(const QString& part, int waitMs)
{
    return WaitFor(FOut.Lines, part, waitMs);
}

bool TProgram::WaitForErrorLine(const QString& part, int waitMs)
{
    return WaitFor(FErr.Lines, part, waitMs);
}

bool TProgram::EndsCleanly()
{
    FProcess.terminate();
    return ExitCode() == 0;
}

int TProgram::ExitCode(int waitMs)
{
    // A timeout gives -1, the same value as a crash.
    if (!QTest::qWaitFor([&] { return FProcess.state() == QProcess::NotRunning; }, waitMs)) {
        return -1;
    }
    // What is still in the pipes once the program has ended.
    FOut.Append(FProcess.readAllStandardOutput());
    FErr.Append(FProcess.readAllStandardError());
    // Standard error's unterminated tail stays in Pending here and is shown only through Output.
    return FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
}
