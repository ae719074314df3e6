/*
 * Checks which settings file and which Lang folder TInstallLayout picks. Each case builds a fresh
 * temporary tree with TScratch and writes files or creates folders at TPlace positions. It then
 * builds a layout from the bin folder, the two machine folders in search order and the user
 * folder. A tree counts as installed only when prefix/share/virodi32 exists. From a build folder
 * only the place beside the program is expected to count; installed, the file beside the program
 * wins, then the machine folders in order, then the user's.
 */
#include "support/TInstallLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The places a terminal's files can be, relative to a scratch root.
enum TPlace
{
    Beside,    // prefix/bin/Virodi32.ini, prefix/bin/Lang
    Machine,   // etc/xdg/virodi32/Virodi32.ini
    Machine2,  // etc/site/virodi32/Virodi32.ini, the second machine folder
    User,      // home/.config/virodi32/Virodi32.ini
    // Unlike the other places this is a folder, used only by the Lang test.
    Installed, // prefix/share/virodi32/Lang
};

// Paths are relative to the scratch root and joined by TScratch::Path; the final return is reached
// only for a value outside the enum.
QString PathOf(TPlace place)
{
    switch (place) {
    case Beside:
        return u"prefix/bin/Virodi32.ini"_s;
    case Machine:
        return u"etc/xdg/virodi32/Virodi32.ini"_s;
    case Machine2:
        return u"etc/site/virodi32/Virodi32.ini"_s;
    case User:
        return u"home/.config/virodi32/Virodi32.ini"_s;
    case Installed:
        return u"prefix/share/virodi32/Lang"_s;
    }
    return QString();
}

bool WriteFile(const QString& path)
{
    // Parent folders are made first, since a scratch tree starts with only prefix/bin; the
    // contents are a token INI, as only the chosen path is checked.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[Pripojeni]\nIP=server\n") > 0;
}

// A scratch root with prefix/bin, and prefix/share/virodi32 when installed;
// the layout looks in etc/xdg, then etc/site, then home/.config.
class TScratch
{
public:
    explicit TScratch(bool installed)
    {
        // The chain stops at the first failure, leaving FOk false; a build-folder tree skips the
        // share folder, which is what marks it as not installed.
        FOk =
            FRoot.isValid() && FDir.mkpath(u"prefix/bin"_s) && (!installed || FDir.mkpath(u"prefix/share/virodi32"_s));
    }

    bool Ok() const { return FOk; }
    QString Path(const QString& relative) const { return FDir.filePath(relative); }
    TInstallLayout Layout() const
    {
        return TInstallLayout(Path(u"prefix/bin"_s), {Path(u"etc/xdg"_s), Path(u"etc/site"_s)},
                              Path(u"home/.config"_s));
    }

private:
    // Declared before FDir so the temporary folder exists before FDir is initialised from its
    // path.
    QTemporaryDir FRoot;
    QDir FDir{FRoot.path()};
    bool FOk = false;
};

} // namespace

// Which settings file and which Lang folder a program uses, from a build
// folder and installed, with files in any of the places.
TEST(TInstallLayoutTest, TheFirstFileFoundIsTheOneRead)
{
    struct TCase
    {
        const char* name;
        bool installed;              // prefix/share/virodi32 exists
        QList<TPlace> settingsFiles; // where a Virodi32.ini exists
        TPlace expectedSettings;
    };
    // The machine-before-user case writes User first and still expects Machine: the search order
    // decides, not the order the files were written.
    const TCase cases[] = {
        {"build folder, nothing anywhere", false, {}, Beside},
        {"build folder ignores the machine's file", false, {Machine, User}, Beside},
        {"installed, nothing anywhere: the defaults", true, {}, Beside},
        {"installed, the machine's file", true, {Machine}, Machine},
        {"installed, the user's file", true, {User}, User},
        {"installed, the machine's before the user's", true, {User, Machine}, Machine},
        {"installed, machine folders in their order", true, {Machine2, User}, Machine2},
        {"installed, the file beside the program wins", true, {Beside, Machine, User}, Beside},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree per case keeps one case's files from deciding the next.
        const TScratch scratch(c.installed);
        ASSERT_TRUE(scratch.Ok());
        for (TPlace place : c.settingsFiles) {
            ASSERT_TRUE(WriteFile(scratch.Path(PathOf(place))));
        }
        const TInstallLayout layout = scratch.Layout();
        EXPECT_EQ(layout.IsInstalled(), c.installed);
        // Prefix is bin's parent folder when installed and empty for a build folder.
        EXPECT_EQ(layout.Prefix(), c.installed ? scratch.Path(u"prefix"_s) : QString());
        // With no file anywhere the path beside the program is still expected, although nothing
        // exists there.
        EXPECT_EQ(layout.SettingsFile(), scratch.Path(PathOf(c.expectedSettings)));
    }
}

TEST(TInstallLayoutTest, LangFolderBesideTheProgramOrInstalled)
{
    struct TCase
    {
        const char* name;
        bool installed;
        bool langBeside;
        bool langInstalled;
        TPlace expected;
    };
    const TCase cases[] = {
        {"build folder without Lang", false, false, false, Beside},
        {"build folder with Lang", false, true, false, Beside},
        {"installed with the package's Lang", true, false, true, Installed},
        {"installed, a Lang beside the program wins", true, true, true, Beside},
        {"installed without any Lang", true, false, false, Beside},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TScratch scratch(c.installed);
        ASSERT_TRUE(scratch.Ok());
        if (c.langBeside) {
            ASSERT_TRUE(QDir().mkpath(scratch.Path(u"prefix/bin/Lang"_s)));
        }
        if (c.langInstalled) {
            ASSERT_TRUE(QDir().mkpath(scratch.Path(PathOf(Installed))));
        }
        const TInstallLayout layout = scratch.Layout();
        // Beside stands for prefix/bin/Lang here, not for the settings file PathOf would give.
        const QString expected = scratch.Path(c.expected == Beside ? u"prefix/bin/Lang"_s : PathOf(Installed));
        EXPECT_EQ(layout.LangFolder(), expected);
    }
}
