/*
 * Reads the machine-wide log settings from a QSettings store that is opened anew for each call.
 * MachineStore picks the registry key on Windows and the system-scope native store elsewhere. Read
 * works on any store that is passed to it, and ReadMachineStore and MachineStoreLocation both
 * build on MachineStore.
 */
#include "support/TLogSettings.h"

#include "net/ValueText.h"

#include <QSettings>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QSettings> MachineStore()
{
#if defined(Q_OS_WIN)
    return std::make_unique<QSettings>(u"HKEY_LOCAL_MACHINE\\Software\\Borvek\\ZODozuzo"_s, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::SystemScope, u"Borvek"_s, u"ZODozuzo"_s);
#endif
}

// Stored as decimal text; a registry DWORD reads the same way.
bool ReadFlag(const QSettings& aStore, const QString& aName)
{
    // A missing, blank or non-numeric value falls back to 0 and so reads as off; "2" reads as on.
    return ValueText::StrToIntDef(ValueText::TrimControls(aStore.value(aName).toString()), 0) != 0;
}

} // namespace

TLogSettings TLogSettings::Read(QSettings& aStore)
{
    TLogSettings s;
    // Every name below is read inside the group; endGroup comes before returning so the caller's
    // store is left at its own level.
    aStore.beginGroup(kGroup);
    s.Logovat = ReadFlag(aStore, u"Logovat"_s);
    s.LogFile = aStore.value(u"LogFile"_s).toString();
    for (int i = 0; i < kKategorii; ++i) {
        s.Kategorie[i] = ReadFlag(aStore, QString::fromUtf16(kKategorieNames[i]));
    }
    s.KontrolaPrekladu = ReadFlag(aStore, u"KontrolaPrekladu"_s);
    aStore.endGroup();
    return s;
}

TLogSettings TLogSettings::ReadMachineStore()
{
    return Read(*MachineStore());
}

QString TLogSettings::MachineStoreLocation()
{
    return MachineStore()->fileName() + u" ["_s + kGroup + u']';
}
