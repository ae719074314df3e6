#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// One of the project's programs started as a process, and the lines it has
// printed so far on standard output and standard error. It is killed when
// the object goes, if it still runs.
class TProgram
{
public:
    static constexpr int kWaitMs = 20000;

    TProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& folder);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    bool Started() { return FProcess.waitForStarted(kWaitMs); }
    const QStringList& Lines() const { return FOut.Lines; }
    const QStringList& ErrorLines() const { return FErr.Lines; }
    // Everything printed, standard output first, for failure messages.
    QString Output() const;

    // Waits for a line on standard output (or standard error) that contains part.
    bool WaitForLine(const QString& part, int waitMs = kWaitMs);
    bool WaitForErrorLine(const QString& part, int waitMs = kWaitMs);

    // Asks the program to end as the system does, and waits for its end: true
    // when it ended by itself with exit code 0.
    bool EndsCleanly();
    // Waits for the program to end by itself: its exit code, or -1 when it
    // crashed or did not end in time.
    int ExitCode(int waitMs = kWaitMs);

private:
    struct TChannel
    {
        QByteArray Pending;
        QStringList Lines;
        void Append(const QByteArray& bytes);
    };

    static bool WaitFor(const QStringList& lines, const QString& part, int waitMs);

    QProcess FProcess;
    TChannel FOut;
    TChannel FErr;
};
