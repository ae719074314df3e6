// The Debian package as an administrator gets it: built with cpack from this
// build into a scratch folder, then read with dpkg-deb. Building it takes a
// few seconds (stripping, dpkg-shlibdeps), once for all tests here.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The outcome of one tool run; RunTool sets ExitCode to -1 when the tool did not start, did not
// finish in time or crashed, so -1 never comes from a normal exit here.
struct TRun
{
    int ExitCode = -1;
    QString Output; // standard output and error
};

// Channels are merged, so Output holds the tool's standard output and error together. An empty
// folder leaves the working directory to QProcess, which then keeps the test's own. The wait is
// 300000 ms, five minutes, which leaves room for cpack's stripping.
TRun RunTool(const QString& program, const QStringList& arguments, const QString& folder = QString(),
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // A failed start also lands here, because waitForFinished returns false; Output then names the
    // program and Qt's error text instead of anything the tool printed.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, program + u" did not finish: "_s + process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

class Package : public ::testing::Test
{
protected:
    // Builds the package once for the whole suite: cpack reads this build's CPackConfig.cmake and,
    // through -B and the working folder, puts its files in a fresh temporary folder.
    static void SetUpTestSuite()
    {
        FFolder = std::make_unique<QTemporaryDir>();
        const TRun cpack =
            RunTool(QStringLiteral(VIRODI_CPACK_COMMAND),
                    {u"--config"_s, QStringLiteral(VIRODI_BUILD_DIR "/CPackConfig.cmake"), u"-B"_s, FFolder->path()},
                    FFolder->path());
        FCpackOutput = cpack.Output;
        const QStringList debs = QDir(FFolder->path()).entryList({u"*.deb"_s}, QDir::Files);
        // FDeb is set only for a clean cpack run that left exactly one .deb; with none or several
        // it stays empty, and every test then fails in SetUp, showing cpack's output.
        if (cpack.ExitCode == 0 && debs.size() == 1) {
            FDeb = QDir(FFolder->path()).filePath(debs.first());
        }
    }
    // Deletes the scratch folder together with the package in it.
    static void TearDownTestSuite() { FFolder.reset(); }

    // An assertion failing in SetUp ends the test before its body, so no test reads the package
    // through an empty path.
    void SetUp() override { ASSERT_FALSE(FDeb.isEmpty()) << FCpackOutput.toStdString(); }

    // dpkg-deb prints the field's value followed by a newline, which trimmed drops; newlines
    // inside a multi-line field such as Description stay in.
    static QString Field(const QString& name)
    {
        return RunTool(u"dpkg-deb"_s, {u"--field"_s, FDeb, name}).Output.trimmed();
    }

    static inline std::unique_ptr<QTemporaryDir> FFolder;
    static inline QString FDeb;
    static inline QString FCpackOutput;
};

TEST_F(Package, ControlFields)
{
    const QString architecture = RunTool(u"dpkg"_s, {u"--print-architecture"_s}).Output.trimmed();
    // With VIRODI_VERSION "1.2.3" and architecture "amd64", the name must read
    // "virodi32_1.2.3-1_amd64.deb".
    EXPECT_EQ(QFileInfo(FDeb).fileName(), u"virodi32_%1-1_%2.deb"_s.arg(QStringLiteral(VIRODI_VERSION), architecture));
    EXPECT_EQ(Field(u"Package"_s), u"virodi32"_s);
    EXPECT_EQ(Field(u"Version"_s), QStringLiteral(VIRODI_VERSION) + u"-1"_s);
    EXPECT_EQ(Field(u"Architecture"_s), architecture);
    EXPECT_FALSE(Field(u"Maintainer"_s).isEmpty());
    EXPECT_TRUE(Field(u"Description"_s).startsWith(u"ZR Virodi32 shop-floor terminal client\n"_s))
        << Field(u"Description"_s).toStdString();

    // Depends: name -> version condition. The libraries the programs link,
    // each with the least version dpkg-shlibdeps found, and the plugins and
    // fonts Qt loads at run time; never a development package.
    std::map<QString, QString> depends;
    // Each comma-separated entry must be a name with an optional condition in brackets: "libc6 (>=
    // 2.34)" gives "libc6" and ">= 2.34", "fonts-dejavu-core" gives an empty condition. An entry
    // with alternatives ("a | b") does not match, and the assertion stops the test.
    for (const QString& item : Field(u"Depends"_s).split(u',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m =
            QRegularExpression(u"^\\s*([a-z0-9.+-]+)(?:\\s*\\((.*)\\))?\\s*$"_s).match(item);
        ASSERT_TRUE(m.hasMatch()) << item.toStdString();
        EXPECT_FALSE(depends.count(m.captured(1))) << "named twice: " << item.toStdString();
        depends[m.captured(1)] = m.captured(2);
    }
    // The whole field, kept for the failure messages below.
    const std::string all = Field(u"Depends"_s).toStdString();
    for (const QString& library : {u"libc6"_s, u"libstdc++6"_s, u"libqt6core6"_s, u"libqt6gui6"_s, u"libqt6widgets6"_s,
                                   u"libqt6network6"_s, u"libqt6charts6"_s}) {
        ASSERT_TRUE(depends.count(library)) << library.toStdString() << " missing from " << all;
        // A linked library needs a lower bound; an exact or missing condition fails.
        EXPECT_TRUE(depends[library].startsWith(u">= "_s)) << library.toStdString() << " in " << all;
    }
    // For these run-time packages only their presence is checked, not any version.
    for (const QString& runtime : {u"libqt6svg6"_s, u"qt6-image-formats-plugins"_s, u"fonts-dejavu-core"_s}) {
        EXPECT_TRUE(depends.count(runtime)) << runtime.toStdString() << " missing from " << all;
    }
    for (const auto& [name, version] : depends) {
        EXPECT_FALSE(name.endsWith(u"-dev"_s)) << all;
    }
}

TEST_F(Package, FileList)
{
    // path -> mode and owner as dpkg-deb lists them; folders are left out.
    std::map<QString, QString> files;
    // dpkg-deb lists entries as tar does: mode, owner/group, size, date, time, path. simplified
    // collapses runs of spaces, so columns[0] is the mode and columns[1] the owner.
    for (const QString& line :
         RunTool(u"dpkg-deb"_s, {u"--contents"_s, FDeb}).Output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.simplified().split(u' ');
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        // An entry whose mode starts with 'd' is a folder.
        if (!columns[0].startsWith(u'd')) {
            files[columns.last()] = columns[0] + u' ' + columns[1];
        }
    }
    const QString program = u"-rwxr-xr-x root/root"_s;
    const QString data = u"-rw-r--r-- root/root"_s;
    const std::map<QString, QString> expected = {
        {u"./usr/bin/virodi32"_s, program},
        {u"./usr/bin/virodi-demo-server"_s, program},
        {u"./usr/share/applications/virodi32.desktop"_s, data},
        {u"./usr/share/icons/hicolor/scalable/apps/virodi32.svg"_s, data},
        {u"./usr/share/doc/virodi32/README.md"_s, data},
        {u"./usr/share/doc/virodi32/demo-server.md"_s, data},
        {u"./usr/share/virodi32/kiosk/virodi32.service"_s, data},
        {u"./usr/share/virodi32/kiosk/virodi32-kiosk.desktop"_s, data},
        {u"./usr/share/virodi32/kiosk/xsession"_s, program},
        {u"./usr/share/virodi32/Lang/cesky.lns"_s, data},
        {u"./usr/share/virodi32/Lang/english.lns"_s, data},
    };
    // Comparing whole maps fails on any extra file, any missing file and any wrong mode or owner.
    EXPECT_EQ(files, expected);
}

// What the package installs works as the system reads it: the programs are
// stripped and run, the desktop entries and the systemd unit are valid.
TEST_F(Package, InstalledFilesAreValid)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const TRun extract = RunTool(u"dpkg-deb"_s, {u"--extract"_s, FDeb, root.path()});
    ASSERT_EQ(extract.ExitCode, 0) << extract.Output.toStdString();
    const QDir usr(root.filePath(u"usr"_s));

    for (const QString& program : {u"bin/virodi32"_s, u"bin/virodi-demo-server"_s}) {
        const TRun file = RunTool(u"file"_s, {usr.filePath(program)});
        // For an unstripped binary, file prints ", not stripped", which does not contain ",
        // stripped", so such a binary fails here.
        EXPECT_TRUE(file.Output.contains(u", stripped"_s)) << file.Output.toStdString();
    }
    const TRun help = RunTool(usr.filePath(u"bin/virodi-demo-server"_s), {u"--help"_s});
    EXPECT_EQ(help.ExitCode, 0) << help.Output.toStdString();
    // One version: the package's is the program's.
    const TRun version = RunTool(usr.filePath(u"bin/virodi32"_s), {u"--version"_s});
    EXPECT_EQ(version.ExitCode, 0) << version.Output.toStdString();
    // The part of the Version field before the first '-' is compared: "1.2.3-1" requires the first
    // output line "ZR Virodi32 1.2.3".
    EXPECT_EQ(version.Output.section(u'\n', 0, 0), u"ZR Virodi32 "_s + Field(u"Version"_s).section(u'-', 0, 0));

    const TRun desktop =
        RunTool(u"desktop-file-validate"_s, {usr.filePath(u"share/applications/virodi32.desktop"_s),
                                             usr.filePath(u"share/virodi32/kiosk/virodi32-kiosk.desktop"_s)});
    EXPECT_EQ(desktop.ExitCode, 0) << desktop.Output.toStdString();
    // desktop-file-validate can exit with 0 and still print hints; the empty output rules those
    // out too.
    EXPECT_EQ(desktop.Output, QString()) << "no hints either";

    // The unit as systemd reads it, with its program where the package puts
    // it (systemd would find "virodi32" in /usr/bin): no unknown key, no
    // wrong section, a program that exists.
    if (QStandardPaths::findExecutable(u"systemd-analyze"_s).isEmpty()) {
        // The checks made above still count when the test is skipped here.
        GTEST_SKIP() << "systemd-analyze is not installed";
    }
    QFile unit(usr.filePath(u"share/virodi32/kiosk/virodi32.service"_s));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(unit.readAll());
    // These are checked on the unit as packaged, before the ExecStart line is rewritten.
    EXPECT_TRUE(text.contains(u"\nExecStart=virodi32 -f 1\n"_s)) << "full screen";
    EXPECT_TRUE(text.contains(u"\nRestart=on-failure\n"_s)) << "after a crash, not after a normal end";
    // "ExecStart=virodi32 -f 1" becomes "ExecStart=<root>/usr/bin/virodi32 -f 1", so verify finds
    // the extracted program. The change goes into a copy, and the extracted unit is left as it
    // was.
    text.replace(u"\nExecStart=virodi32 "_s, u"\nExecStart="_s + usr.filePath(u"bin/virodi32 "_s));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QFile copy(scratch.filePath(u"virodi32.service"_s));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text.toUtf8());
    copy.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_RUNTIME_DIR, which the --user run reads, points at the scratch folder.
    environment.insert(u"XDG_RUNTIME_DIR"_s, scratch.path());
    const TRun verify =
        RunTool(u"systemd-analyze"_s, {u"--user"_s, u"verify"_s, copy.fileName()}, scratch.path(), environment);
    EXPECT_EQ(verify.ExitCode, 0) << verify.Output.toStdString();
    // Any warning printed with a zero exit code fails here as well.
    EXPECT_EQ(verify.Output, QString()) << verify.Output.toStdString();
}

} // namespace
