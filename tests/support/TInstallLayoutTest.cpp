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
    Installed, // prefix/share/virodi32/Lang
};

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
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[Pripojeni]\nIP=server\n") > 0;
}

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
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir r(root.path());
        ASSERT_TRUE(r.mkpath(u"prefix/bin"_s));
        if (c.installed) {
            ASSERT_TRUE(r.mkpath(u"prefix/share/virodi32"_s));
        }
        for (TPlace place : c.settingsFiles) {
            ASSERT_TRUE(WriteFile(r.filePath(PathOf(place))));
        }
        const TInstallLayout layout(r.filePath(u"prefix/bin"_s), {r.filePath(u"etc/xdg"_s), r.filePath(u"etc/site"_s)},
                                    r.filePath(u"home/.config"_s));
        EXPECT_EQ(layout.IsInstalled(), c.installed);
        EXPECT_EQ(layout.Prefix(), c.installed ? r.filePath(u"prefix"_s) : QString());
        EXPECT_EQ(layout.SettingsFile(), r.filePath(PathOf(c.expectedSettings)));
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
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir r(root.path());
        ASSERT_TRUE(r.mkpath(u"prefix/bin"_s));
        if (c.installed) {
            ASSERT_TRUE(r.mkpath(u"prefix/share/virodi32"_s));
        }
        if (c.langBeside) {
            ASSERT_TRUE(r.mkpath(u"prefix/bin/Lang"_s));
        }
        if (c.langInstalled) {
            ASSERT_TRUE(r.mkpath(PathOf(Installed)));
        }
        const TInstallLayout layout(r.filePath(u"prefix/bin"_s), {r.filePath(u"etc/xdg"_s)},
                                    r.filePath(u"home/.config"_s));
        const QString expected =
            c.expected == Beside ? r.filePath(u"prefix/bin/Lang"_s) : r.filePath(PathOf(Installed));
        EXPECT_EQ(layout.LangFolder(), expected);
    }
}
