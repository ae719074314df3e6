/*
 * Collects Qt log messages into one file-wide list while a capture object lives. The constructor
 * clears the list, sets the category filter rules and installs the handler, keeping the previous
 * one; the destructor puts that handler back and resets the rules. Lines, WaitFor and Dump read
 * the list under the mutex, since messages may be logged from other threads. The list and the
 * saved handler are shared by the whole file, so only one capture works at a time.
 */
#include "common/TLogCapture.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QTest>

#include <algorithm>

namespace {

QMutex gMutex;
QList<TLogCapture::TLine> gLines;
QtMessageHandler gPrevious = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QMutexLocker lock(&gMutex);
    // A message with no category is filed under "default".
    gLines.append({QString::fromUtf8(context.category ? context.category : "default"), type, text});
}

} // namespace

TLogCapture::TLogCapture(const QString& rules)
{
    gLines.clear();
    QLoggingCategory::setFilterRules(rules);
    gPrevious = qInstallMessageHandler(Capture);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(gPrevious);
    QLoggingCategory::setFilterRules(QString());
}

QList<TLogCapture::TLine> TLogCapture::Lines(QStringView category) const
{
    const QMutexLocker lock(&gMutex);
    QList<TLine> lines;
    std::copy_if(gLines.begin(), gLines.end(), std::back_inserter(lines),
                 [&](const TLine& line) { return line.Category == category; });
    return lines;
}

bool TLogCapture::WaitFor(QStringView category, QStringView part, int ms) const
{
    // qWaitFor processes events between checks, so messages queued for the event loop can still
    // arrive; the call gives false once ms runs out.
    return QTest::qWaitFor(
        [&] {
            // Lines returns a copy taken under the lock, so the search runs without holding the
            // mutex.
            const QList<TLine> lines = Lines(category);
            return std::any_of(lines.begin(), lines.end(), [&](const TLine& l) { return l.Text.contains(part); });
        },
        ms);
}

std::string TLogCapture::Dump() const
{
    const QMutexLocker lock(&gMutex);
    QString all;
    for (const TLine& line : gLines) {
        all += line.Category + u' ' + QLatin1StringView(TypeName(line.Type)) + u": " + line.Text + u'\n';
    }
    return all.toStdString();
}

const char* TLogCapture::TypeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    // Any value outside the listed types prints as "?".
    return "?";
}
