#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the files an administrator gives it: the settings
// file Virodi32.ini and the Lang folder of the translation dictionaries.
//
// The program's own folder comes first, as it always has on the terminals: a
// Virodi32.ini beside the executable is the one read, and a Lang folder beside
// it is the one used. A program installed in a system folder has no folder of
// its own that an administrator would edit, so it also looks, in this order,
// for virodi32/Virodi32.ini in the machine's configuration folders
// ($XDG_CONFIG_DIRS, by default /etc/xdg) and in the user's
// ($XDG_CONFIG_HOME, by default ~/.config); its Lang folder is
// <prefix>/share/virodi32/Lang. The first settings file found is read, and
// only that one: settings are never merged from several files.
//
// Installed means the executable sits in <prefix>/bin and the package's data
// folder <prefix>/share/virodi32 exists, as `cmake --install` and the Debian
// package lay them out. A build folder is never installed, so a developer's
// build reads only its own Virodi32.ini.
class TInstallLayout
{
public:
    static constexpr QStringView kSettingsFileName = u"Virodi32.ini";
    // Below each configuration folder and below <prefix>/share.
    static constexpr QStringView kFolderName = u"virodi32";

    // systemConfigFolders in the order they are searched; either may be empty.
    TInstallLayout(const QString& programFolder, const QStringList& systemConfigFolders,
                   const QString& userConfigFolder);
    // The running executable's folder and the XDG configuration folders.
    static TInstallLayout ForThisProgram();

    const QString& ProgramFolder() const { return FProgramFolder; }
    bool IsInstalled() const { return !FPrefix.isEmpty(); }
    // The installation prefix (/usr for the package); empty when not installed.
    const QString& Prefix() const { return FPrefix; }

    // Every place a settings file is looked for, in order.
    QStringList SettingsFileCandidates() const;
    // The first candidate that exists; the one beside the executable when none
    // does (a missing file gives the defaults).
    QString SettingsFile() const;
    // The Lang folder beside the executable when there is one, else that of an
    // installed program when there is one, else the one beside the executable.
    QString LangFolder() const;
    // The folder that holds LangFolder(): the base folder the translation
    // dictionary takes.
    QString LangParentFolder() const;

private:
    QString FProgramFolder;
    QStringList FSystemConfigFolders;
    QString FUserConfigFolder;
    QString FPrefix;
};
