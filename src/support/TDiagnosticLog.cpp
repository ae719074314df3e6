#include "support/TDiagnosticLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Twenty character codes to a line of the data dump.
constexpr int kKoduNaRadek = 20;

// A log file opened for reading and writing by this writer alone. Windows
// refuses a second opening of a file opened without sharing; elsewhere
// writers of the log agree through an exclusive lock on the whole file,
// which readers (an administrator's pager) never take.
class TExclusiveFile
{
public:
    TExclusiveFile() = default;
    TExclusiveFile(const TExclusiveFile&) = delete;
    TExclusiveFile& operator=(const TExclusiveFile&) = delete;
    ~TExclusiveFile() { Close(); }

    // An existing file; false when it is missing or another writer holds it.
    bool OpenExisting(const QString& aPath) { return Open(aPath, false); }
    // Creates the file (an existing one is opened as it is, never emptied).
    bool Create(const QString& aPath) { return Open(aPath, true); }

    // Appends the entry, after the UTF-8 byte-order mark when the file is empty.
    bool Append(const QByteArray& aEntry)
    {
#if defined(Q_OS_WIN)
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(FHandle, &size) || !SetFilePointerEx(FHandle, LARGE_INTEGER{}, nullptr, FILE_END)) {
            return false;
        }
#else
        const off_t size = ::lseek(FFd, 0, SEEK_END);
        if (size < 0) {
            return false;
        }
#endif
        const QByteArray bytes = (FileSize(size) == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + aEntry;
        return WriteAll(bytes);
    }

private:
#if defined(Q_OS_WIN)
    static qint64 FileSize(const LARGE_INTEGER& aSize)
    {
        return aSize.QuadPart;
    }

    bool Open(const QString& aPath, bool aCreate)
    {
        FHandle = CreateFileW(reinterpret_cast<const wchar_t*>(aPath.utf16()), GENERIC_READ | GENERIC_WRITE,
                              0 /* no sharing */, nullptr, aCreate ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
        return FHandle != INVALID_HANDLE_VALUE;
    }

    bool WriteAll(const QByteArray& aBytes)
    {
        DWORD written = 0;
        return WriteFile(FHandle, aBytes.constData(), DWORD(aBytes.size()), &written, nullptr) &&
               written == DWORD(aBytes.size());
    }

    void Close()
    {
        if (FHandle != INVALID_HANDLE_VALUE) {
            CloseHandle(FHandle);
            FHandle = INVALID_HANDLE_VALUE;
        }
    }

    HANDLE FHandle = INVALID_HANDLE_VALUE;
#else
    static qint64 FileSize(off_t aSize)
    {
        return qint64(aSize);
    }

    bool Open(const QString& aPath, bool aCreate)
    {
        const QByteArray path = QFile::encodeName(aPath);
        FFd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (aCreate ? O_CREAT : 0), 0644);
        if (FFd < 0) {
            return false;
        }
        struct stat info
        {
        };
        // Only a plain file, and only when no other writer holds it.
        if (::fstat(FFd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(FFd, LOCK_EX | LOCK_NB) != 0) {
            Close();
            return false;
        }
        return true;
    }

    bool WriteAll(const QByteArray& aBytes)
    {
        const char* p = aBytes.constData();
        qsizetype left = aBytes.size();
        while (left > 0) {
            const ssize_t n = ::write(FFd, p, std::size_t(left));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return false;
            }
            p += n;
            left -= n;
        }
        return true;
    }

    void Close()
    {
        if (FFd >= 0) {
            ::close(FFd); // releases the lock
            FFd = -1;
        }
    }

    int FFd = -1;
#endif
};

} // namespace

TDiagnosticLog::TDiagnosticLog(const TLogSettings& aSettings, const QString& aInstanceID, TClock aClock)
    : FSettings(aSettings), FInstanceID(aInstanceID),
      FClock(aClock ? std::move(aClock) : TClock([] { return QDateTime::currentDateTime(); })),
      FMainThread(CurrentThreadNumber())
{
}

void TDiagnosticLog::ReadSettings(QSettings& aStore)
{
    QMutexLocker lock(&FLock);
    FSettings = TLogSettings::Read(aStore);
}

TLogSettings TDiagnosticLog::Settings() const
{
    QMutexLocker lock(&FLock);
    return FSettings;
}

bool TDiagnosticLog::IsOn(int aKategorie) const
{
    QMutexLocker lock(&FLock);
    return FSettings.Logovat && FSettings.IsOn(aKategorie) && !FSettings.LogFile.trimmed().isEmpty();
}

QString TDiagnosticLog::CurrentFileName() const
{
    QMutexLocker lock(&FLock);
    return FileName(FSettings.LogFile, FClock().date(), FInstanceID, FCounter);
}

void TDiagnosticLog::Write(const QString& aText, const QString& aData, int aKategorie, const QString& aContext)
{
    QMutexLocker lock(&FLock);
    if (!FSettings.Logovat || !FSettings.IsOn(aKategorie) || FSettings.LogFile.trimmed().isEmpty()) {
        return;
    }
    const QDateTime now = FClock();
    const QString entry = FormatEntry(now, QCoreApplication::applicationPid(), FMainThread, CurrentThreadNumber(),
                                      aContext, aText, aData);
    WriteToFile(now.date(), entry.toUtf8());
}

void TDiagnosticLog::WriteToFile(const QDate& aDate, const QByteArray& aEntry)
{
    TExclusiveFile file;
    if (!file.OpenExisting(FileName(FSettings.LogFile, aDate, FInstanceID, FCounter))) {
        // Not there yet, or held by another writer: the first free number.
        while (QFileInfo::exists(FileName(FSettings.LogFile, aDate, FInstanceID, FCounter))) {
            ++FCounter;
        }
        if (!file.Create(FileName(FSettings.LogFile, aDate, FInstanceID, FCounter))) {
            return;
        }
    }
    file.Append(aEntry);
}

QString TDiagnosticLog::NewInstanceID(const QDateTime& aStart, int aRandom)
{
    return u"ZR"_s + aStart.toString(u"yyyyMMddHHmmsszzz"_s) + u'T' + QString::number(aRandom);
}

QString TDiagnosticLog::NewInstanceID()
{
    return NewInstanceID(QDateTime::currentDateTime(), int(QRandomGenerator::global()->bounded(1000)));
}

QString TDiagnosticLog::FileName(const QString& aTemplate, const QDate& aDate, const QString& aInstanceID, int aCounter)
{
    // A dot in a folder's name is no extension: only a dot after the last
    // folder separator or drive colon counts. "/" separates folders on every
    // system the log runs on.
    qsizetype last = -1;
    for (const QChar c : {u'.', u'\\', u':', u'/'}) {
        last = std::max(last, aTemplate.lastIndexOf(c));
    }
    const QString suffix = u'_' + aDate.toString(u"yyyyMMdd"_s) + u'_' + aInstanceID + u'_' +
                           QString::number(aCounter).rightJustified(2, u'0');
    if (last >= 0 && aTemplate.at(last) == u'.') {
        return QString(aTemplate).insert(last, suffix);
    }
    return aTemplate + suffix;
}

QString TDiagnosticLog::FormatEntry(const QDateTime& aTime, qint64 aProcId, quint64 aMainThread, quint64 aCurrentThread,
                                    const QString& aContext, const QString& aText, const QString& aData)
{
    QStringList parts;
    // The time always with dots and colons: administrators grep these files.
    parts << aTime.toString(u"dd.MM.yyyy HH:mm:ss.zzz"_s) + u" ProcId:"_s + QString::number(aProcId) +
                 u" MainThrID:"_s + QString::number(aMainThread) + u" CurrThrId:"_s + QString::number(aCurrentThread) +
                 (aContext.isEmpty() ? QString() : u" ["_s + aContext + u']') + u"   "_s + aText;
    if (!aData.isEmpty()) {
        QString dump;
        dump.reserve(aData.size() * 4 + aData.size() / kKoduNaRadek * 16);
        for (qsizetype i = 1; i <= aData.size(); ++i) {
            // Digits written in place: a large form's dump is a million codes.
            char16_t digits[5];
            int n = 0;
            for (unsigned code = aData.at(i - 1).unicode(); code != 0 || n < 3; code /= 10) {
                digits[n++] = char16_t(u'0' + code % 10);
            }
            while (n > 0) {
                dump += QChar(digits[--n]);
            }
            dump += u' ';
            if (i % kKoduNaRadek == 0) {
                dump += u" :"_s + QString::number(i - kKoduNaRadek + 1) + u".."_s + QString::number(i) + u"\r\n"_s;
            }
        }
        parts << dump;
    }
    // Entries are separated by an empty line.
    if (!parts.last().endsWith(u"\r\n"_s)) {
        parts << QString();
    }
    QString entry;
    for (const QString& part : std::as_const(parts)) {
        entry += part + u"\r\n"_s;
    }
    return entry;
}

quint64 TDiagnosticLog::CurrentThreadNumber()
{
#if defined(Q_OS_WIN)
    return GetCurrentThreadId();
#elif defined(Q_OS_LINUX)
    return quint64(::gettid());
#else
    return quint64(quintptr(QThread::currentThreadId()));
#endif
}
