// The layers of the client, checked on the sources: who may include whom,
// and that the widget-free library stays free of widgets.
//
//   net -> form -> support, devices -> ui -> client
//
// (a layer includes its own headers and those of the layers before it;
// devices may use support's platform services, support never devices). The
// demo server sits on the pure layers only. An interface lives in the layer
// that implements it, so a device or a keyboard never needs the client.

#include "common/QtPrinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TInclude
{
    QString File; // relative to the source tree
    int Line;
    QString Target; // as written between the quotes or angle brackets
    bool Angle;
};

QString SourceDir()
{
    return QString::fromUtf8(VIRODI_SOURCE_DIR);
}

QStringList ReadLines(const QString& aPath)
{
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QList<TInclude> IncludesOf(const QString& aPath)
{
    static const QRegularExpression include(uR"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"_s);
    QList<TInclude> result;
    const QString relative = QDir(SourceDir()).relativeFilePath(aPath);
    const QStringList lines = ReadLines(aPath);
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines[i]);
        if (m.hasMatch()) {
            result.append({relative, i + 1, m.captured(2), m.captured(1) == u"<"_s});
        }
    }
    return result;
}

// Every C++ source and header below a folder of the source tree.
QStringList SourcesUnder(const QString& aFolder)
{
    QStringList files;
    QDirIterator it(SourceDir() + u'/' + aFolder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    files.sort();
    return files;
}

// The layers each layer may include, itself included.
const QHash<QString, QSet<QString>>& Allowed()
{
    static const QHash<QString, QSet<QString>> allowed{
        {u"net"_s, {u"net"_s}},
        {u"form"_s, {u"form"_s, u"net"_s}},
        {u"support"_s, {u"support"_s, u"form"_s, u"net"_s}},
        {u"devices"_s, {u"devices"_s, u"support"_s, u"form"_s, u"net"_s}},
        {u"ui"_s, {u"ui"_s, u"devices"_s, u"support"_s, u"form"_s, u"net"_s}},
        {u"client"_s, {u"client"_s, u"ui"_s, u"devices"_s, u"support"_s, u"form"_s, u"net"_s}},
        {u"tools/demo-server"_s, {u"demo-server"_s, u"devices"_s, u"support"_s, u"form"_s, u"net"_s}},
    };
    return allowed;
}

QString Where(const TInclude& aInclude)
{
    return u"%1:%2 includes %3"_s.arg(aInclude.File).arg(aInclude.Line).arg(aInclude.Target);
}

TEST(Layers, EveryProjectIncludePointsDownTheLayers)
{
    QStringList wrong;
    int checked = 0;
    for (auto it = Allowed().cbegin(); it != Allowed().cend(); ++it) {
        const QString folder = it.key().startsWith(u"tools/"_s) ? it.key() : u"src/"_s + it.key();
        for (const QString& file : SourcesUnder(folder)) {
            for (const TInclude& include : IncludesOf(file)) {
                const qsizetype slash = include.Target.indexOf(u'/');
                if (include.Angle || slash < 0) {
                    continue; // a system header, or one beside the file
                }
                ++checked;
                if (!it.value().contains(include.Target.left(slash))) {
                    wrong << Where(include);
                }
            }
        }
    }
    EXPECT_GT(checked, 100) << "the sources were not found under " << SourceDir().toStdString();
    EXPECT_EQ(wrong, QStringList());
}

// Only the program's entry point and the window itself know the window: every
// part gets what it needs through its constructor.
TEST(Layers, NoPartIncludesTheMainWindow)
{
    QStringList wrong;
    for (const QString& file : SourcesUnder(u"src"_s)) {
        const QString name = QFileInfo(file).fileName();
        if (name == u"main.cpp"_s || name.startsWith(u"TVirodi32Form."_s)) {
            continue;
        }
        for (const TInclude& include : IncludesOf(file)) {
            if (include.Target == u"client/TVirodi32Form.h"_s) {
                wrong << Where(include);
            }
        }
    }
    EXPECT_EQ(wrong, QStringList());
}

// virodi_core links Qt Core, Gui and Network only: a Qt header of any other
// module (widgets, charts, serial ports) has no place in its sources.
TEST(Layers, TheCoreLibraryIncludesNoQtHeaderBeyondCoreGuiAndNetwork)
{
    // The module folders of the three (QtCore, QtGui, QtNetwork); the
    // include lists also name their common parent, which holds every module.
    static const QStringList coreModules{u"QtCore"_s, u"QtGui"_s, u"QtNetwork"_s};
    QStringList coreQtDirs;
    for (const QString& line : ReadLines(QString::fromUtf8(VIRODI_CORE_QT_INCLUDES))) {
        const QString dir = line.trimmed();
        if (coreModules.contains(QFileInfo(dir).fileName())) {
            coreQtDirs << dir;
        }
    }
    const auto coreHeader = [&](const QString& aName) {
        if (aName.contains(u'/')) {
            return coreModules.contains(aName.section(u'/', 0, 0));
        }
        for (const QString& dir : coreQtDirs) {
            if (QFileInfo::exists(dir + u'/' + aName)) {
                return true;
            }
        }
        return false;
    };

    QStringList wrong;
    int sources = 0;
    for (const QString& source : ReadLines(QString::fromUtf8(VIRODI_CORE_SOURCES))) {
        if (source.trimmed().isEmpty()) {
            continue;
        }
        ++sources;
        for (const TInclude& include : IncludesOf(source.trimmed())) {
            const QString name = include.Target.section(u'/', -1);
            const bool qtHeader = name.startsWith(u'Q') || include.Target.startsWith(u"Qt"_s);
            if (include.Angle && qtHeader && !coreHeader(include.Target)) {
                wrong << Where(include);
            }
        }
    }
    EXPECT_GT(sources, 50) << "the list of virodi_core's sources is missing";
    EXPECT_FALSE(coreQtDirs.isEmpty());
    EXPECT_EQ(wrong, QStringList());
}

} // namespace
