/*
 * Loads translation dictionaries from text files and answers message lookups by key or number,
 * falling back to the kCesky dictionary and then to a default text. GetMsgKey normalises the key
 * and the language and calls Lookup, which asks GetDictionaryMsg for a dictionary. A dictionary
 * that is not yet cached is built by Load under the mutex, then appended to the shared list under
 * the write lock. Lookups in a cached dictionary take only the read lock. Each dictionary lives
 * behind its own pointer, so growing the list never moves one.
 */
#include "support/TSeznamJazyku.h"

#include "net/IniText.h"
#include "net/ValueText.h"
#include "support/MsgFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QReadLocker>
#include <QWriteLocker>

using namespace Qt::StringLiterals;

namespace {

QString Trim(QStringView aText)
{
    return ValueText::TrimControls(aText).toString();
}

// The folder part of a path, as the system has always taken it: the root
// stays the root, a path without a separator has none.
QString ExtractFileDir(const QString& aPath)
{
    // Only '/' counts, so callers convert separators first. Examples: "a/b/c" gives "a/b", "/a"
    // gives "/", "C:/a" gives "C:/", and "file" gives an empty string.
    const qsizetype i = aPath.lastIndexOf(u'/');
    if (i < 0) {
        return QString();
    }
    if (i == 0) {
        return u"/"_s;
    }
    if (i == 2 && aPath.at(1) == u':') {
        return aPath.left(3);
    }
    return aPath.left(i);
}

// A language comes from a terminal or a form: it names files, so it must not
// reach outside the Lang folder.
bool IsPlainName(const QString& aJazyk)
{
    // The length limit and the ban on "." and "..", on separators, on ':' and on wildcards keep a
    // name such as "../x" from leaving the folder.
    if (aJazyk.isEmpty() || aJazyk.size() > 64 || aJazyk == u"."_s || aJazyk == u".."_s) {
        return false;
    }
    return std::none_of(aJazyk.begin(), aJazyk.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?';
    });
}

// The file of that name in the folder; the name's letter case does not
// matter, as on the terminals' own systems. Empty when there is none.
QString FindFile(const QString& aFolder, const QString& aName)
{
    // The exact spelling is tried first, which spares listing the folder when it matches.
    const QString exact = aFolder + u'/' + aName;
    if (QFileInfo(exact).isFile()) {
        return exact;
    }
    // Hidden files are listed too; when several names differ only in case, the first one in
    // listing order is used.
    const QStringList entries = QDir(aFolder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(aName, Qt::CaseInsensitive) == 0) {
            return aFolder + u'/' + entry;
        }
    }
    return QString();
}

struct TRadek
{
    QString Text;
    QString Puvod; // file and line, for the check mode's message
};

// Appends the file's lines; a missing or unreadable file adds none.
void ReadLines(const QString& aPath, std::vector<TRadek>& aLines)
{
    if (aPath.isEmpty()) {
        return;
    }
    QFile file(aPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray bytes = file.readAll();
    // A read error drops the whole file instead of using part of it.
    if (file.error() != QFileDevice::NoError) {
        return;
    }
    // Line ends are made CR LF first, so a single split handles files written with any convention.
    const QString text = IniText::WithCrLfLineEnds(IniText::DecodeFileBytes(bytes));
    const QString name = QFileInfo(aPath).fileName();
    int n = 0;
    for (const QStringView line : QStringView(text).split(u"\r\n"_s)) {
        ++n;
        aLines.push_back({line.toString(), name + u':' + QString::number(n)});
    }
    // The last line end leaves an empty piece behind.
    if (!aLines.empty() && aLines.back().Text.isEmpty()) {
        // Example: "a=1\r\nb=2\r\n" splits into "a=1", "b=2" and ""; only that trailing empty
        // piece is dropped, and blank lines inside the file are skipped later for having no '='.
        aLines.pop_back();
    }
}

} // namespace

TSeznamJazyku::TSeznamJazyku(const QString& aProgramFolder) : FProgramFolder(aProgramFolder) {}

TSeznamJazyku::~TSeznamJazyku() = default;

QString TSeznamJazyku::LangFolder() const
{
    const QString data = QDir::fromNativeSeparators(DataFolder);
    if (data.isEmpty()) {
        // Without a data folder the Lang folder lies beside the program; when the program folder
        // is unknown there is none.
        return FProgramFolder.isEmpty() ? QString() : QDir::fromNativeSeparators(FProgramFolder) + u"/Lang"_s;
    }
    if (QFileInfo(data + u"/Lang"_s).isDir()) {
        return data + u"/Lang"_s;
    }
    // A server's data folder lies three levels below its program.
    QString base = data;
    // Example: the data folder "/opt/srv/x/y/z" climbs to "/opt/srv" and gives "/opt/srv/Lang"; a
    // result at the root, "/", already ends in a slash.
    for (int i = 0; i < 3 && !base.isEmpty(); ++i) {
        base = ExtractFileDir(base);
    }
    if (base.isEmpty()) {
        return QString();
    }
    return base.endsWith(u'/') ? base + u"Lang"_s : base + u"/Lang"_s;
}

const TSeznamJazyku::TSlovnik* TSeznamJazyku::Find(const QString& aName) const
{
    for (const TPolozka& polozka : FSeznam) {
        if (polozka.Name.compare(aName, Qt::CaseInsensitive) == 0) {
            return polozka.Slovnik.get();
        }
    }
    return nullptr;
}

const TSeznamJazyku::TSlovnik* TSeznamJazyku::GetDictionaryMsg(const QString& Jazyk, const QString& ModulName,
                                                               QString* aError)
{
    // Module dictionaries are cached under "module.language", plain ones under the language alone,
    // and the names are matched without regard to case.
    const QString name = ModulName.isEmpty() ? Jazyk : ModulName + u'.' + Jazyk;
    {
        QReadLocker read(&FListLock);
        if (const TSlovnik* slovnik = Find(name)) {
            return slovnik;
        }
    }
    // The mutex lets only one thread load at a time, while readers of cached dictionaries go on
    // under the read lock alone.
    QMutexLocker lock(&CS_Seznam);
    {
        // Another thread may have loaded it meanwhile.
        QReadLocker read(&FListLock);
        if (const TSlovnik* slovnik = Find(name)) {
            return slovnik;
        }
    }
    QString modulFolder;
    if (!ModulName.isEmpty()) {
        // Without a FindModule callback, or when it finds no folder, nothing is loaded or cached,
        // so the next call tries again.
        modulFolder = FindModule ? FindModule(ModulName) : QString();
        if (modulFolder.isEmpty()) {
            return nullptr;
        }
    }
    auto slovnik = std::make_unique<TSlovnik>();
    // A failed load, a repeated key in check mode, caches nothing and returns null.
    if (!Load(Jazyk, modulFolder, !ModulName.isEmpty(), *slovnik, aError)) {
        return nullptr;
    }
    // The pointer is taken before the move; moving the unique_ptr into the list leaves the
    // dictionary where it is.
    const TSlovnik* result = slovnik.get();
    QWriteLocker write(&FListLock);
    FSeznam.push_back({name, std::move(slovnik)});
    return result;
}

bool TSeznamJazyku::Load(const QString& aJazyk, const QString& aModulFolder, bool aModul, TSlovnik& aSlovnik,
                         QString* aError) const
{
    // An empty or unsafe name gives an empty dictionary that is still cached, so no file is looked
    // for under that name again.
    if (!IsPlainName(aJazyk)) {
        return true; // no files, an empty dictionary
    }
    std::vector<TRadek> lines;
    QString dataFolder;
    if (aModul) {
        dataFolder = QDir::fromNativeSeparators(aModulFolder) + u"/Data"_s;
    } else {
        // Lines are gathered in this order: .lns, .lnq, the customer's .lnc, then the data
        // folder's .lnu; check mode rejects a key repeated anywhere across them.
        if (const QString lang = LangFolder(); !lang.isEmpty()) {
            ReadLines(FindFile(lang, aJazyk + u".lns"_s), lines);
            ReadLines(FindFile(lang, aJazyk + u".lnq"_s), lines);
            QString customer = FindFile(lang, aJazyk + u".lnc"_s);
            if (customer.isEmpty()) {
                // Created for the customer to fill in; without a Lang folder
                // (or without the right to write there) it stays uncreated.
                QFile file(lang + u'/' + aJazyk + u".lnc"_s);
                // NewOnly fails when the file already exists, so an existing customer file is
                // never overwritten.
                if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                    file.write("\xEF\xBB\xBF" + (kZakaznickyKomentar + u"\r\n"_s).toUtf8());
                    file.close();
                    customer = file.fileName();
                }
            }
            ReadLines(customer, lines);
        }
        if (!DataFolder.isEmpty()) {
            dataFolder = QDir::fromNativeSeparators(DataFolder) + u"/Data"_s;
        }
    }
    if (!dataFolder.isEmpty()) {
        ReadLines(FindFile(dataFolder, aJazyk + u".lnu"_s), lines);
    }

    aSlovnik.reserve(qsizetype(lines.size()));
    QHash<QString, QString> puvod; // check mode: where each key was met first
    for (const TRadek& radek : lines) {
        // Lines without '=' are ignored, and so are lines with an empty key.
        const qsizetype eq = radek.Text.indexOf(u'=');
        if (eq < 0) {
            continue;
        }
        QString klic = Trim(QStringView(radek.Text).left(eq));
        if (klic.isEmpty()) {
            continue;
        }
        QStringView text = QStringView(radek.Text).mid(eq + 1);
        // Everything from the first "//" onward is dropped, so a translation cannot itself contain
        // "//".
        if (const qsizetype comment = text.indexOf(u"//"_s); comment >= 0) {
            text = text.left(comment);
        }
        int number = 0;
        // Positive numeric keys are normalised, so "07" becomes "7" and matches what GetMsgNo asks
        // for; zero, negative and other keys are upper-cased.
        klic = ValueText::TryStrToInt(klic, number) && number > 0 ? QString::number(number) : klic.toUpper();
        if (KontrolaPrekladu) {
            // In check mode the second occurrence of a normalised key fails the whole load, and
            // the message names both places.
            if (const auto first = puvod.constFind(klic); first != puvod.constEnd()) {
                if (aError) {
                    *aError = u"Dictionary \"%1\": the key %2 occurs twice (%3 and %4)"_s.arg(aJazyk, klic, *first,
                                                                                              radek.Puvod);
                }
                return false;
            }
            puvod.insert(klic, radek.Puvod);
        }
        aSlovnik.insert(klic, Trim(text));
    }
    return true;
}

bool TSeznamJazyku::Lookup(const QString& aJazyk, const QString& aModulName, const QString& aKlic, QString& aText,
                           QString* aError)
{
    const TSlovnik* slovnik = GetDictionaryMsg(aJazyk, aModulName, aError);
    if (!slovnik) {
        return false;
    }
    const auto found = slovnik->constFind(aKlic);
    // An empty translation counts as missing, so the search moves on to the next dictionary.
    if (found == slovnik->constEnd() || found->isEmpty()) {
        return false;
    }
    aText = *found;
    return true;
}

QString TSeznamJazyku::GetMsgKey(const QString& aJazyk, const QString& aKlic, const QString& aDefault,
                                 const QString& aModulName, QString* aError)
{
    QString result;
    // Keys are upper-cased here just as in Load, so text keys match regardless of case.
    const QString klic = Trim(aKlic).toUpper();
    if (!klic.isEmpty()) {
        QString jazyk = Trim(aJazyk);
        if (jazyk.isEmpty()) {
            // A blank language takes DefaultLanguage, or kCesky when that is blank too.
            jazyk = DefaultLanguage.isEmpty() ? kCesky : DefaultLanguage;
        }
        bool found = Lookup(jazyk, QString(), klic, result, aError);
        if (!found && !aModulName.isEmpty()) {
            found = Lookup(jazyk, aModulName, klic, result, aError);
        }
        // The exact name: "CESKY" shares the dictionary of "cesky" but still
        // falls back to it.
        if (!found && jazyk != kCesky) {
            found = Lookup(kCesky, QString(), klic, result, aError);
            if (!found && !aModulName.isEmpty()) {
                found = Lookup(kCesky, aModulName, klic, result, aError);
            }
        }
        if (found) {
            // "%%" in a translation stands for a line break.
            result.replace(u"%%"_s, u"\r\n"_s);
            if (KontrolaPrekladu) {
                // Check mode marks every text that came from a dictionary with "**", so it can be
                // told apart from a default.
                result.prepend(u"**"_s);
            }
        }
    }
    if (result.isEmpty()) {
        result = aDefault;
    }
    if (result.isEmpty() && !klic.isEmpty() && DataFolder.isEmpty()) {
        result = u"????"_s;
    }
    return result;
}

QString TSeznamJazyku::GetMsgNo(const QString& aJazyk, int aMsgNo, const QString& aDefault, const QString& aModulName,
                                QString* aError)
{
    return GetMsgKey(aJazyk, aMsgNo > 0 ? QString::number(aMsgNo) : QString(), aDefault, aModulName, aError);
}

QString TSeznamJazyku::GetMsgFormat(const QString& aJazyk, int aMsgNo, const QVariantList& aArgs,
                                    const QString& aDefaultFormat, const QString& aModulName)
{
    // The text found, or the default format when none was found, goes to MsgFormat::FormatOr
    // together with the default format and aArgs.
    return MsgFormat::FormatOr(GetMsgNo(aJazyk, aMsgNo, aDefaultFormat, aModulName), aDefaultFormat, aArgs);
}
