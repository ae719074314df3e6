/*
 * Builds the texts the terminal reports about its computer: a fixed machine key, a remote-session
 * suffix and an operating-system line. MachineSerialText tries the system drive's volume serial on
 * Windows, or a number folded from a machine-id file elsewhere. When that gives nothing, it falls
 * back to an identifier kept in the user's settings. Hex8 gives every path the same eight-digit
 * upper-case form.
 */
#include "client/TerminalIdentity.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <array>
#endif

using namespace Qt::StringLiterals;

namespace TerminalIdentity {

namespace {

const QString kTerminalIdKey = u"TerminalId"_s;

// Padding keeps the width fixed: 0xABC gives "abc", then "00000abc", then "00000ABC".
QString Hex8(quint32 value)
{
    return QString::number(value, 16).rightJustified(8, u'0').toUpper();
}

bool IsHex(QByteArrayView text, qsizetype length)
{
    // The length is checked first, so a longer run of valid digits is still refused.
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

QString VolumeSerialText()
{
#ifdef Q_OS_WIN
    std::array<wchar_t, MAX_PATH + 1> windows{};
    const UINT length = GetWindowsDirectoryW(windows.data(), UINT(windows.size()));
    // A result above the buffer size is the size the call needed, so the path was not written;
    // under 3 characters cannot hold "X:\".
    if (length < 3 || length > windows.size()) {
        return QString();
    }
    // The root of the drive that holds the Windows folder, "C:\".
    const std::wstring root(windows.data(), 3);
    DWORD serial = 0;
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        return QString();
    }
    return Hex8(quint32(serial));
#else
    return MachineIdFromFiles(MachineIdFiles());
#endif
}

} // namespace

QString FoldMachineId(QByteArrayView id)
{
    if (id.isEmpty()) {
        return QString();
    }
    // The arithmetic is on quint32, so each multiplication wraps modulo 2^32 rather than
    // overflowing.
    quint32 hash = 2166136261u;
    for (const char c : id) {
        // The quint8 cast stops bytes above 0x7F from sign-extending before the xor.
        hash = (hash ^ quint8(c)) * 16777619u;
    }
    return Hex8(hash);
}

QStringList MachineIdFiles()
{
    return {u"/etc/machine-id"_s, u"/var/lib/dbus/machine-id"_s};
}

QString MachineIdFromFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // One line of 32 digits; anything much longer is not an identifier.
        const QByteArray id = file.read(64).trimmed();
        if (IsHex(id, 32)) {
            return FoldMachineId(id);
        }
    }
    return QString();
}

QString KeptTerminalId(QSettings& settings)
{
    const QString kept = settings.value(kTerminalIdKey).toString().trimmed();
    // A lower-case kept value passes and is returned upper-cased, while the stored text stays as
    // it was.
    if (IsHex(kept.toLatin1(), 8)) {
        return kept.toUpper();
    }
    // generate() yields 32 bits, so Hex8 always makes exactly eight digits.
    const QString made = Hex8(QRandomGenerator::system()->generate());
    settings.setValue(kTerminalIdKey, made);
    // A settings file that cannot be written leaves the identifier good for
    // this run only; the terminal still has a key the server can tell apart.
    settings.sync();
    return made;
}

QString MachineSerialText()
{
    const QString serial = VolumeSerialText();
    if (!serial.isEmpty()) {
        return serial;
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, u"Borvek"_s, u"ZRVirodi32"_s);
    return KeptTerminalId(settings);
}

QString RemoteSessionSuffix()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    // A suffix is given only when both hold: the session is remote and its number could be read.
    if (GetSystemMetrics(SM_REMOTESESSION) && ProcessIdToSessionId(GetCurrentProcessId(), &session)) {
        return u"_"_s + QString::number(session);
    }
#endif
    return QString();
}

QString OperatingSystemText()
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    // The test is a substring match: "x86_64" and "arm64" count as 64-bit, "i386" as 32-bit.
    const QString edition = architecture.contains(u"64"_s) ? u"64-bit"_s : u"32-bit"_s;
    return u"%1, version %2, build %3 %4, %5"_s.arg(QSysInfo::prettyProductName(), QSysInfo::productVersion(),
                                                    QSysInfo::kernelType(), QSysInfo::kernelVersion(), edition);
}

} // namespace TerminalIdentity
