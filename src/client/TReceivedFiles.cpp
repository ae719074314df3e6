/*
 * Stores files sent by the server in one folder and hands them to the shell to open or print.
 * ProcessReceivedFile drives it: GetReceivedFilePath reduces the name to its last part, creates
 * the folder, deletes earlier copies by prefix and picks the first free numbered name, and the
 * bytes are then written to a file that must not exist yet.
 */
#include "client/TReceivedFiles.h"

#include "support/TShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

TTypOperaceSeSouborem OperaceSeSouboremFromText(QStringView text)
{
    const QStringView akce = text.trimmed();
    if (akce.compare(u"Open"_s, Qt::CaseInsensitive) == 0) {
        return toOpen;
    }
    if (akce.compare(u"Print"_s, Qt::CaseInsensitive) == 0) {
        return toPrint;
    }
    return toNic;
}

TReceivedFiles::TReceivedFiles(TShell& shell, const QString& folder) : FShell(shell), FFolder(folder) {}

QString TReceivedFiles::DefaultFolder()
{
    return QDir(QDir::tempPath()).filePath(u"ZRClientFiles"_s);
}

QString TReceivedFiles::SafeFileName(const QString& fileName)
{
    // lastIndexOf gives -1 when there is no separator, so cut + 1 is 0 and the whole name is kept;
    // "a/b\c.txt" gives c.txt.
    const qsizetype cut = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    QString name = fileName.mid(cut + 1);
    if (name == u"."_s || name == u".."_s) {
        name.clear();
    }
    return name;
}

QString TReceivedFiles::NumberedFileName(const QString& fileName, int number)
{
    if (number <= 1) {
        return fileName;
    }
    // The mark goes before the last dot: "a.tar.gz" with 3 gives "a.tar~3.gz", and a name without
    // a dot gets it at the end.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString mark = u'~' + QString::number(number);
    if (dot < 0) {
        return fileName + mark;
    }
    return fileName.left(dot) + mark + fileName.mid(dot);
}

void TReceivedFiles::DeleteReceivedFiles(const QString& prefix)
{
    const QDir dir(FFolder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : files) {
        // File names on the terminal's home system ignore letter case.
        if (!info.fileName().startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        const QString path = info.absoluteFilePath();
        QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
        QFile::remove(path);
    }
}

QString TReceivedFiles::GetReceivedFilePath(const QString& fileName, QString* error)
{
    const QString name = SafeFileName(fileName);
    if (name.isEmpty()) {
        if (error) {
            *error = u"The received file name \"%1\" names no file."_s.arg(fileName);
        }
        return QString();
    }
    // The flag is raised as soon as the name has a file part, even when the folder then cannot be
    // made.
    FBylGenerovanTmpFile = true;
    if (!QDir().mkpath(FFolder)) {
        if (error) {
            *error =
                u"The folder \"%1\" for received files cannot be created."_s.arg(QDir::toNativeSeparators(FFolder));
        }
        return QString();
    }
    // Files that cannot be deleted, such as ones held open, stay in place and push the new file to
    // a numbered name below.
    DeleteReceivedFiles(name);
    const QDir dir(FFolder);
    // Every candidate that is taken is a file or folder in the folder, so a
    // free one is found within as many steps as the folder has entries.
    for (int number = 1;; ++number) {
        const QString path = dir.filePath(NumberedFileName(name, number));
        // A dangling link counts as taken too: exists follows the link and says false, and
        // isSymLink catches it.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            return path;
        }
    }
}

QString TReceivedFiles::ProcessReceivedFile(const QString& fileName, TTypOperaceSeSouborem akce,
                                            const std::optional<QByteArray>& bytes)
{
    if (akce == toNic || fileName.isEmpty()) {
        return QString();
    }
    QString path = fileName;
    if (bytes) {
        QString error;
        path = GetReceivedFilePath(fileName, &error);
        if (path.isEmpty()) {
            return error;
        }
        QFile file(path);
        // NewOnly: the path was free a moment ago; never write through
        // something that appeared there since.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(*bytes) != bytes->size() ||
            !file.flush()) {
            const QString text = u"The received file \"%1\" cannot be written: %2"_s.arg(QDir::toNativeSeparators(path),
                                                                                         file.errorString());
            file.remove();
            return text;
        }
        file.close();
    }
    // With toNic already returned above, toPrint is the only other value of the enum; the shell's
    // text, empty or not, is passed back.
    return akce == toOpen ? FShell.OpenFile(path) : FShell.PrintFile(path);
}
