/*
 * Decides where the settings file and the Lang folder are looked for, from the executable's folder
 * and the XDG configuration folders. The constructor works out once whether the program is
 * installed: it stores a prefix only when the executable sits in a folder named bin whose parent
 * holds share/virodi32. Every later query reads that prefix through IsInstalled. SettingsFile
 * walks the list that SettingsFileCandidates builds, and LangParentFolder derives from LangFolder.
 */
#include "support/TInstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kLangFolderName = u"Lang";

// QDir::filePath joins with a single separator and returns the name unchanged when it is already
// absolute.
QString Join(const QString& folder, QStringView name)
{
    return QDir(folder).filePath(name.toString());
}

} // namespace

TInstallLayout::TInstallLayout(const QString& programFolder, const QStringList& systemConfigFolders,
                               const QString& userConfigFolder)
    : FProgramFolder(QDir::cleanPath(programFolder)), FSystemConfigFolders(systemConfigFolders),
      FUserConfigFolder(userConfigFolder)
{
    const QFileInfo program(FProgramFolder);
    // Example: /usr/bin gives the prefix /usr, but only if /usr/share/virodi32 is a folder;
    // /home/dev/build gives no prefix at all.
    if (program.fileName() == u"bin"_s) {
        const QString prefix = QFileInfo(program.path()).absoluteFilePath();
        if (QFileInfo(Join(Join(prefix, u"share"), kFolderName)).isDir()) {
            FPrefix = QDir::cleanPath(prefix);
        }
    }
}

TInstallLayout TInstallLayout::ForThisProgram()
{
    // QStandardPaths lists the user's folder first, then the machine's.
    QStringList configFolders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With the user's folder removed, the list holds only the machine folders, and the user's
    // folder is searched once, last.
    configFolders.removeAll(user);
    return TInstallLayout(QCoreApplication::applicationDirPath(), configFolders, user);
}

QStringList TInstallLayout::SettingsFileCandidates() const
{
    // The file beside the executable is always the first candidate, and it is the only one when
    // the program is not installed.
    QStringList candidates{Join(FProgramFolder, kSettingsFileName)};
    if (!IsInstalled()) {
        return candidates;
    }
    QStringList folders = FSystemConfigFolders;
    folders.append(FUserConfigFolder);
    for (const QString& folder : folders) {
        // Empty folder entries are skipped, so they never turn into a path relative to the current
        // folder.
        if (!folder.isEmpty()) {
            candidates.append(Join(Join(folder, kFolderName), kSettingsFileName));
        }
    }
    return candidates;
}

QString TInstallLayout::SettingsFile() const
{
    const QStringList candidates = SettingsFileCandidates();
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    // When no candidate exists, the first one is returned; the list is never empty because that
    // one is always added.
    return candidates.first();
}

QString TInstallLayout::LangFolder() const
{
    const QString beside = Join(FProgramFolder, kLangFolderName);
    // A Lang folder beside the executable wins even when the program is installed.
    if (IsInstalled() && !QFileInfo(beside).isDir()) {
        const QString installed = Join(Join(Join(FPrefix, u"share"), kFolderName), kLangFolderName);
        if (QFileInfo(installed).isDir()) {
            return installed;
        }
    }
    return beside;
}

QString TInstallLayout::LangParentFolder() const
{
    // Example: the Lang folder /usr/share/virodi32/Lang gives /usr/share/virodi32.
    return QFileInfo(LangFolder()).path();
}
