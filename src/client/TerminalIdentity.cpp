#include "client/TerminalIdentity.h"

#include <QSysInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <array>
#endif

using namespace Qt::StringLiterals;

namespace TerminalIdentity {

QString FoldMachineId(QByteArrayView id)
{
    if (id.isEmpty()) {
        return QString();
    }
    quint32 hash = 2166136261u;
    for (const char c : id) {
        hash = (hash ^ quint8(c)) * 16777619u;
    }
    return QString::number(hash, 16).rightJustified(8, u'0').toUpper();
}

QString MachineSerialText()
{
#ifdef Q_OS_WIN
    std::array<wchar_t, MAX_PATH + 1> windows{};
    const UINT length = GetWindowsDirectoryW(windows.data(), UINT(windows.size()));
    if (length < 3 || length > windows.size()) {
        return QString();
    }
    // The root of the drive that holds the Windows folder, "C:\".
    const std::wstring root(windows.data(), 3);
    DWORD serial = 0;
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        return QString();
    }
    return QString::number(quint32(serial), 16).rightJustified(8, u'0').toUpper();
#else
    return FoldMachineId(QSysInfo::machineUniqueId().trimmed());
#endif
}

QString RemoteSessionSuffix()
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    if (GetSystemMetrics(SM_REMOTESESSION) && ProcessIdToSessionId(GetCurrentProcessId(), &session)) {
        return u"_"_s + QString::number(session);
    }
#endif
    return QString();
}

QString OperatingSystemText()
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    const QString edition = architecture.contains(u"64"_s) ? u"64-bit"_s : u"32-bit"_s;
    return u"%1, version %2, build %3 %4, %5"_s.arg(QSysInfo::prettyProductName(), QSysInfo::productVersion(),
                                                    QSysInfo::kernelType(), QSysInfo::kernelVersion(), edition);
}

} // namespace TerminalIdentity
