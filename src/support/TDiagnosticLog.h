#pragma once

#include "support/TLogSettings.h"

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <functional>

// The diagnostic log: timestamped entries about the message traffic, appended
// to files of their own for every run and every day, each category switched
// on by the administrator in the machine-wide settings (TLogSettings).
//
// Any thread may write. One lock serialises building and writing, so entries
// never interleave; the file is opened and closed for every entry, so that an
// administrator can read it while the program runs. The file is opened
// without sharing: a file another writer holds is left alone and the next
// free number is taken instead. A file that can neither be opened nor
// created loses the entry without a word; the program goes on.
//
// An entry:
//   31.01.2024 08:15:00.123 ProcId:4711 MainThrID:4711 CurrThrId:4712 [T1]   text
//   072 101 ... (the data's character codes, twenty to a line) :1..20
//   (an empty line)
class TDiagnosticLog final
{
public:
    using TClock = std::function<QDateTime()>;

    // aInstanceID names this run in the file names (see NewInstanceID); the
    // clock gives the entries' time and the files' date.
    explicit TDiagnosticLog(const TLogSettings& aSettings = {}, const QString& aInstanceID = NewInstanceID(),
                            TClock aClock = {});
    TDiagnosticLog(const TDiagnosticLog&) = delete;
    TDiagnosticLog& operator=(const TDiagnosticLog&) = delete;

    // Reads the settings from a store, under the lock.
    void ReadSettings(QSettings& aStore);
    TLogSettings Settings() const;
    const QString& InstanceID() const { return FInstanceID; }
    // The entry would be written: logging on, the category on, a file named.
    bool IsOn(int aKategorie) const;

    // Writes one entry: aText is the message, aData an optional text whose
    // character codes are dumped, aContext an optional label of the source
    // (a terminal), shown in brackets.
    void Write(const QString& aText, const QString& aData, int aKategorie, const QString& aContext = QString());
    // The file the next entry goes to, if it can be opened.
    QString CurrentFileName() const;

    // --- The rules, for those who look at the files ---------------------------------
    // "ZR" + yyyymmddhhnnsszzz of the start + "T" + a number 0 ... 999.
    static QString NewInstanceID(const QDateTime& aStart, int aRandom);
    static QString NewInstanceID();
    // The template with "_yyyymmdd_<instance>_NN" inserted before the last
    // "." when that comes after the last folder separator ("\", "/") and ":",
    // else appended.
    static QString FileName(const QString& aTemplate, const QDate& aDate, const QString& aInstanceID, int aCounter);
    // The entry as written (before UTF-8 encoding), CR LF line ends and the
    // empty line after it included.
    static QString FormatEntry(const QDateTime& aTime, qint64 aProcId, quint64 aMainThread, quint64 aCurrentThread,
                               const QString& aContext, const QString& aText, const QString& aData);
    // The number the operating system gives the calling thread.
    static quint64 CurrentThreadNumber();

private:
    void WriteToFile(const QDate& aDate, const QByteArray& aEntry);

    mutable QMutex FLock;
    TLogSettings FSettings;
    const QString FInstanceID;
    const TClock FClock;
    const quint64 FMainThread;
    int FCounter = 0;
};
