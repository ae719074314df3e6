#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class TShell;

// What the server wants done with a file it sends.
enum TTypOperaceSeSouborem
{
    toNic = 0,
    toOpen = 1,
    toPrint = 2,
};

// "Nic", "Open" or "Print", trimmed and compared without regard to case;
// anything else is toNic.
TTypOperaceSeSouborem OperaceSeSouboremFromText(QStringView text);

// The files the server sends to the terminal: stored in a folder of their
// own (ZRClientFiles in the temporary folder), then opened or printed through
// the desktop's shell, and deleted when the program ends.
//
// A stored file keeps only the last part of the name the server gives, so a
// name with folders or ".." never writes outside the folder. A file that
// cannot be replaced (still open in a viewer) is kept, and the new one gets
// "~2", "~3", ... before its extension.
class TReceivedFiles
{
public:
    explicit TReceivedFiles(TShell& shell, const QString& folder = DefaultFolder());

    static QString DefaultFolder();
    const QString& Folder() const { return FFolder; }
    void SetFolder(const QString& folder) { FFolder = folder; }

    // Stores the bytes (when the message carried them) and opens or prints
    // the file; without bytes the name is a path on this computer. Nothing
    // happens for toNic or an empty name. Empty on success, else the error
    // text for the operator.
    QString ProcessReceivedFile(const QString& fileName, TTypOperaceSeSouborem akce,
                                const std::optional<QByteArray>& bytes);

    // A free path in the folder for the name: the folder is made when missing
    // and older copies of the name are deleted first. Empty, with the error
    // text, when the name has no file part or the folder cannot be made.
    QString GetReceivedFilePath(const QString& fileName, QString* error = nullptr);

    // Deletes every file (never a folder) whose name begins with the prefix,
    // clearing read-only first; failures are ignored. An empty prefix deletes all.
    void DeleteReceivedFiles(const QString& prefix);

    // A file was stored during this run.
    bool BylGenerovanTmpFile() const { return FBylGenerovanTmpFile; }

    // The last part of a name with "/" or "\" separators; empty for a name
    // that ends in a separator or is "." or "..".
    static QString SafeFileName(const QString& fileName);
    // "report.pdf", 2 -> "report~2.pdf"; 1 leaves the name as it is.
    static QString NumberedFileName(const QString& fileName, int number);

private:
    TShell& FShell;
    QString FFolder;
    bool FBylGenerovanTmpFile = false;
};
