#pragma once

#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

// The translation dictionary: turns a message number (or a text key) and a
// language name into the text an operator reads.
//
// Texts live in plain text files, one set per language L, read in this order,
// later lines overriding earlier ones:
//   Lang/L.lns, Lang/L.lnq  the system's texts
//   Lang/L.lnc              the customer's texts (created with a comment line
//                           when missing)
//   <data folder>/Data/L.lnu
// The Lang folder lies in the program's folder (with a data folder set: in
// the data folder when it has one, else three folders up). A line is
// key=text; the first "=" splits, "//" starts a comment, a key that reads as a
// whole number above 0 is that number in decimal (0012 is 12), any other key
// counts in upper case. "%%" in a text is a line break.
//
// A dictionary is loaded on first use and kept for the rest of the run; later
// changes to its files are not seen until the program starts again. Lookups
// may come from any thread: a dictionary is loaded once, under the lock, and
// never changed afterwards.
class TSeznamJazyku final
{
public:
    using TSlovnik = QHash<QString, QString>;
    // The module's folder (module dictionaries read <folder>/Data/L.lnu);
    // empty when there is no such module.
    using TFindModule = std::function<QString(const QString& aModulName)>;

    static inline const QString kCesky = QStringLiteral("cesky");
    // The first line of a new customer file: the numbers customers use.
    static inline const QString kZakaznickyKomentar =
        QStringLiteral(u";--------------- 40000-44999 : zákaznické hlášky ---------------");

    // aProgramFolder: the folder of the program's executable; empty: no
    // Lang folder at all.
    explicit TSeznamJazyku(const QString& aProgramFolder);
    ~TSeznamJazyku();
    TSeznamJazyku(const TSeznamJazyku&) = delete;
    TSeznamJazyku& operator=(const TSeznamJazyku&) = delete;

    // --- Settings: set at start-up, before the first lookup ------------------------
    // Used when a caller passes no language; empty means "cesky".
    QString DefaultLanguage;
    // The translators' check mode: every text found gets "**" in front, and a
    // key twice among the files of one dictionary is an error.
    bool KontrolaPrekladu = false;
    // The server's data folder; empty on the terminal.
    QString DataFolder;
    TFindModule FindModule;

    // The folder the Lang files are read from; empty when there is none.
    QString LangFolder() const;

    // The dictionary of the language (and module), loaded on first use. Null
    // for an unknown module (asked again next time) and for a dictionary that
    // failed to load in check mode (aError tells why; nothing is kept).
    const TSlovnik* GetDictionaryMsg(const QString& Jazyk, const QString& ModulName, QString* aError = nullptr);

    // The text of a key: from the language's dictionary, then the module's,
    // then (for another language) those of "cesky"; else aDefault; else
    // "????" for a key that is not empty (on the terminal, without a data
    // folder). A dictionary that fails to load counts as empty; aError tells
    // why.
    QString GetMsgKey(const QString& aJazyk, const QString& aKlic, const QString& aDefault,
                      const QString& aModulName = QString(), QString* aError = nullptr);
    // The text of a message number; numbers of 0 or less give aDefault.
    QString GetMsgNo(const QString& aJazyk, int aMsgNo, const QString& aDefault, const QString& aModulName = QString(),
                     QString* aError = nullptr);
    // The text of a message number as a format, filled with the arguments; a
    // translation whose placeholders do not fit them gives way to the default
    // format (see MsgFormat).
    QString GetMsgFormat(const QString& aJazyk, int aMsgNo, const QVariantList& aArgs, const QString& aDefaultFormat,
                         const QString& aModulName = QString());

private:
    struct TPolozka
    {
        QString Name;
        std::unique_ptr<const TSlovnik> Slovnik;
    };

    const TSlovnik* Find(const QString& aName) const;
    // The text of the key in one dictionary; false when it has none.
    bool Lookup(const QString& aJazyk, const QString& aModulName, const QString& aKlic, QString& aText,
                QString* aError);
    // Reads the files of one dictionary; false with aError in check mode
    // when a key comes twice.
    bool Load(const QString& aJazyk, const QString& aModulFolder, bool aModul, TSlovnik& aSlovnik,
              QString* aError) const;

    const QString FProgramFolder;
    // CS_Seznam: taken by the lookup that misses, which looks again and loads.
    QMutex CS_Seznam;
    // Guards the list itself, so that lookups of loaded dictionaries run
    // while another thread loads.
    mutable QReadWriteLock FListLock;
    std::vector<TPolozka> FSeznam;
};
