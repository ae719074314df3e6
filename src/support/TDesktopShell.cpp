/*
 * Carries out the shell's open and print actions on a file and reports the outcome as text, where
 * an empty string means success. On Windows both actions go through `ShellExecuteExW` and report
 * the system's own error message. Elsewhere the file's existence is checked first, then opening
 * uses the desktop services and printing hands the file to `lp` without waiting for it.
 */
#include "support/TDesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <shellapi.h>
#include <vector>
#include <winspool.h>
#endif

using namespace Qt::StringLiterals;

#ifdef Q_OS_WIN
namespace {

// The system allocates the message buffer, which is freed here. When no message is found for the
// code, a text with the bare number is used instead.
QString SystemErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed() : u"System error %1"_s.arg(code);
    if (buffer) {
        LocalFree(buffer);
    }
    return text;
}

// The shell's printto verb takes the printer's device, driver and port, each
// in quotation marks. Empty when there is no default printer.
QString DefaultPrinterParameters()
{
    DWORD size = 0;
    // The first call, with no buffer, only reports the needed size in characters, including the
    // terminator. A size of zero means there is no default printer.
    GetDefaultPrinterW(nullptr, &size);
    if (size == 0) {
        return QString();
    }
    std::vector<wchar_t> name(size);
    if (!GetDefaultPrinterW(name.data(), &size)) {
        return QString();
    }
    QString device = QString::fromWCharArray(name.data());
    QString driver;
    QString port;
    HANDLE printer = nullptr;
    // When the printer cannot be opened or queried, the driver and port stay empty, but all three
    // quoted fields are still returned.
    if (OpenPrinterW(name.data(), &printer, nullptr)) {
        DWORD needed = 0;
        GetPrinterW(printer, 2, nullptr, 0, &needed);
        if (needed > 0) {
            std::vector<BYTE> info(needed);
            if (GetPrinterW(printer, 2, info.data(), needed, &needed)) {
                const auto* p2 = reinterpret_cast<const PRINTER_INFO_2W*>(info.data());
                driver = QString::fromWCharArray(p2->pDriverName ? p2->pDriverName : L"");
                port = QString::fromWCharArray(p2->pPortName ? p2->pPortName : L"");
            }
        }
        ClosePrinter(printer);
    }
    return u"\""_s + device + u"\" \""_s + driver + u"\" \""_s + port + u"\""_s;
}

// Starts the verb on the file; 0 on success, else the system error code.
DWORD ShellVerb(const wchar_t* verb, const QString& path, const QString& parameters)
{
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    const std::wstring params = parameters.toStdWString();
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // `SEE_MASK_FLAG_NO_UI` keeps the shell from showing error dialogs, so failures arrive only as
    // the returned code. `SEE_MASK_NOASYNC` makes the call finish before returning, while the
    // local strings are still alive.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = verb;
    info.lpFile = file.c_str();
    // With no parameters, a null pointer is passed rather than an empty string.
    info.lpParameters = params.empty() ? nullptr : params.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) ? 0 : GetLastError();
}

} // namespace
#endif

QString TDesktopShell::OpenFile(const QString& path)
{
#ifdef Q_OS_WIN
    // A null verb starts the file's default action.
    const DWORD error = ShellVerb(nullptr, path, QString());
    return error ? SystemErrorText(error) : QString();
#else
    if (!QFileInfo::exists(path)) {
        return u"The file \"%1\" does not exist."_s.arg(path);
    }
    // The path is made absolute before it becomes a file URL.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) {
        return u"No program could be started to open \"%1\"."_s.arg(path);
    }
    return QString();
#endif
}

QString TDesktopShell::PrintFile(const QString& path)
{
#ifdef Q_OS_WIN
    DWORD error = ShellVerb(L"printto", path, DefaultPrinterParameters());
    // When no program registers "printto" for the file type, the plain "print" verb is tried,
    // which prints on the default printer.
    if (error == ERROR_NO_ASSOCIATION) {
        error = ShellVerb(L"print", path, QString());
    }
    return error ? SystemErrorText(error) : QString();
#else
    if (!QFileInfo::exists(path)) {
        return u"The file \"%1\" does not exist."_s.arg(path);
    }
    // The spooler takes the file on the default printer; the terminal does not wait for it.
    if (!QProcess::startDetached(u"lp"_s, {u"--"_s, path})) {
        return u"The print command \"lp\" could not be started for \"%1\"."_s.arg(path);
    }
    return QString();
#endif
}
