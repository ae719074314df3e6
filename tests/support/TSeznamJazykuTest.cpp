// The translation dictionary over Lang folders the tests make.

#include "support/TSeznamJazyku.h"

#include "common/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void WriteFile(const QString& aPath, const QByteArray& aBytes)
{
    QDir().mkpath(QFileInfo(aPath).path());
    QFile file(aPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << aPath.toStdString();
    file.write(aBytes);
}

QByteArray Utf8(const QString& aText)
{
    return "\xEF\xBB\xBF" + aText.toUtf8();
}

// A program folder with a Lang folder of "cesky" (.lns, .lnq, .lnc) and
// "english" (.lns).
class Dictionary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        WriteFile(Lang(u"cesky.lns"_s), Utf8(u"; the system's texts\r\n"
                                             u"1005=About   // window title\r\n"
                                             u"0012=X\r\n"
                                             u"abc=Y\r\n"
                                             u"20=Řádek 1%%Řádek 2\r\n"
                                             u"30=from lns\r\n"
                                             u"   =no key\r\n"
                                             u"a line without an equals sign\r\n"
                                             u"40= a=b \r\n"
                                             u"50=   // only a comment\r\n"
                                             u"60=Počet: %d ks\r\n"_s));
        WriteFile(Lang(u"cesky.lnq"_s), Utf8(u"70=from lnq\r\n30=from lnq\r\n"_s));
        WriteFile(Lang(u"cesky.lnc"_s), Utf8(u"30=from lnc\r\n"_s));
        WriteFile(Lang(u"english.lns"_s), Utf8(u"1005=About EN\r\n80=only English\r\n60=Count: %d pcs\r\n"_s));
    }

    QString Lang(const QString& aName) const { return FDir.filePath(u"Lang/"_s + aName); }

    QTemporaryDir FDir;
};

TEST_F(Dictionary, LooksTextsUpByTheRulesOfItsFiles)
{
    TSeznamJazyku J(FDir.path());
    const struct
    {
        QString Jazyk, Klic, Default, Expected;
    } cases[] = {
        {u"cesky"_s, u"1005"_s, u"O programu"_s, u"About"_s},
        {u"cesky"_s, u"12"_s, QString(), u"X"_s},
        {u"cesky"_s, u"abc"_s, QString(), u"Y"_s},
        {u"cesky"_s, u" ABC "_s, QString(), u"Y"_s},
        {u"cesky"_s, u"20"_s, QString(), u"Řádek 1\r\nŘádek 2"_s},
        {u"cesky"_s, u"30"_s, QString(), u"from lnc"_s}, // later files override
        {u"cesky"_s, u"70"_s, QString(), u"from lnq"_s},
        {u"cesky"_s, u"40"_s, QString(), u"a=b"_s},        // the first "=" splits
        {u"cesky"_s, u"50"_s, u"Výchozí"_s, u"Výchozí"_s}, // nothing left after the comment
        {u"cesky"_s, u"999"_s, u"Výchozí"_s, u"Výchozí"_s},
        {u"cesky"_s, u"999"_s, QString(), u"????"_s},
        {u"cesky"_s, QString(), QString(), QString()}, // no key, no "????"
        {QString(), u"1005"_s, QString(), u"About"_s}, // no language: cesky
        {u"  "_s, u"1005"_s, QString(), u"About"_s},
        {u"english"_s, u"1005"_s, QString(), u"About EN"_s},
        {u"english"_s, u"12"_s, QString(), u"X"_s}, // falls back to cesky
        {u"english"_s, u"999"_s, u"D"_s, u"D"_s},
        {u"CESKY"_s, u"1005"_s, QString(), u"About"_s},
        {u"cesky"_s, u"80"_s, u"D"_s, u"D"_s}, // no fallback to other languages
    };
    for (const auto& c : cases) {
        EXPECT_EQ(J.GetMsgKey(c.Jazyk, c.Klic, c.Default), c.Expected)
            << c.Jazyk.toStdString() << " / " << c.Klic.toStdString();
    }
    // Numbers: 0 and less always give the default, never "????".
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 12, QString()), u"X"_s);
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 0, u"D"_s), u"D"_s);
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 0, QString()), QString());
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, -5, QString()), QString());
}

TEST_F(Dictionary, TheSameLanguageInCapitalsSharesItsDictionary)
{
    TSeznamJazyku J(FDir.path());
    const auto* cesky = J.GetDictionaryMsg(u"cesky"_s, QString());
    ASSERT_NE(cesky, nullptr);
    EXPECT_EQ(J.GetDictionaryMsg(u"CESKY"_s, QString()), cesky);
    EXPECT_EQ(J.GetDictionaryMsg(u"Cesky"_s, QString()), cesky);
    // Loaded once: a file changed afterwards is not seen.
    WriteFile(Lang(u"cesky.lnc"_s), Utf8(u"30=changed\r\n"_s));
    EXPECT_EQ(J.GetMsgNo(u"CESKY"_s, 30, QString()), u"from lnc"_s);
}

// Asked first in capitals, the files are still found: the name's case does
// not matter on the terminals' own systems.
TEST_F(Dictionary, ALanguageInCapitalsFindsItsFiles)
{
    TSeznamJazyku J(FDir.path());
    EXPECT_EQ(J.GetMsgNo(u"ENGLISH"_s, 1005, QString()), u"About EN"_s);
    // One customer file, however the language is written next time.
    TSeznamJazyku J2(FDir.path());
    EXPECT_EQ(J2.GetMsgNo(u"english"_s, 1005, QString()), u"About EN"_s);
    const QStringList customer = QDir(FDir.filePath(u"Lang"_s)).entryList({u"*.lnc"_s}, QDir::Files);
    EXPECT_EQ(customer.filter(u"english.lnc"_s, Qt::CaseInsensitive).size(), 1) << customer.join(u' ').toStdString();
}

TEST_F(Dictionary, TheCustomerFileIsCreatedOnFirstUseWithItsCommentLine)
{
    QFile::remove(Lang(u"cesky.lnc"_s));
    TSeznamJazyku J(FDir.path());
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 30, QString()), u"from lnq"_s);
    QFile file(Lang(u"cesky.lnc"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Utf8(TSeznamJazyku::kZakaznickyKomentar + u"\r\n"_s));
    // An existing customer file is left as it is.
    TSeznamJazyku J2(FDir.path());
    WriteFile(Lang(u"english.lnc"_s), Utf8(u"80=zákazník\r\n"_s));
    EXPECT_EQ(J2.GetMsgNo(u"english"_s, 80, QString()), u"zákazník"_s);
}

TEST(DictionaryWithoutFiles, EveryLookupGivesItsDefaultAndNoFileIsCreated)
{
    QTemporaryDir dir;
    TSeznamJazyku J(dir.path());
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 1005, u"O programu"_s), u"O programu"_s);
    EXPECT_EQ(J.GetMsgNo(u"english"_s, 1005, u"O programu"_s), u"O programu"_s);
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 1005, QString()), u"????"_s);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    TSeznamJazyku none{QString()};
    EXPECT_TRUE(none.LangFolder().isEmpty());
    EXPECT_EQ(none.GetMsgNo(u"cesky"_s, 1005, u"O programu"_s), u"O programu"_s);
}

TEST_F(Dictionary, CheckModeMarksFoundTextsAndRefusesAKeyTwice)
{
    TSeznamJazyku J(FDir.path());
    J.KontrolaPrekladu = true;
    // english has no key twice.
    EXPECT_EQ(J.GetMsgNo(u"english"_s, 1005, u"D"_s), u"**About EN"_s);
    EXPECT_EQ(J.GetMsgNo(u"english"_s, 999, u"D"_s), u"D"_s);

    // cesky has 30 in three files: the loading fails, nothing is kept, the
    // caller hears why and gets the default text.
    QString error;
    EXPECT_EQ(J.GetDictionaryMsg(u"cesky"_s, QString(), &error), nullptr);
    EXPECT_TRUE(error.contains(u"30"_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"cesky.lns:6"_s)) << error.toStdString();
    error.clear();
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 1005, u"O programu"_s, QString(), &error), u"O programu"_s);
    EXPECT_FALSE(error.isEmpty());
    // Numbers in another form are the same key.
    WriteFile(Lang(u"slovensky.lns"_s), Utf8(u"0012=a\r\n12=b\r\n"_s));
    EXPECT_EQ(J.GetDictionaryMsg(u"slovensky"_s, QString(), &error), nullptr);

    // Out of check mode the same files load, later lines winning.
    J.KontrolaPrekladu = false;
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 30, QString()), u"from lnc"_s);
}

TEST_F(Dictionary, FilesWithoutAByteOrderMarkAndWithUtf16AreRead)
{
    WriteFile(Lang(u"polski.lns"_s), u"1=Żółw\n2=zwei\r3=drei"_s.toLocal8Bit());
    QByteArray utf16("\xFF\xFE");
    utf16 += QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"4=čtyři\r\n"_s));
    WriteFile(Lang(u"polski.lnq"_s), utf16);
    TSeznamJazyku J(FDir.path());
    EXPECT_EQ(J.GetMsgNo(u"polski"_s, 1, QString()), u"Żółw"_s);
    EXPECT_EQ(J.GetMsgNo(u"polski"_s, 2, QString()), u"zwei"_s);
    EXPECT_EQ(J.GetMsgNo(u"polski"_s, 3, QString()), u"drei"_s);
    EXPECT_EQ(J.GetMsgNo(u"polski"_s, 4, QString()), u"čtyři"_s);
}

TEST_F(Dictionary, TheDataFolderAddsTheLastFileAndFindsTheLangFolder)
{
    // A server: program/Data/firma as its data folder, the Lang folder three
    // levels up from it unless the data folder has one.
    const QString data = FDir.filePath(u"srv/data/firma"_s);
    WriteFile(data + u"/Data/cesky.lnu"_s, Utf8(u"30=from lnu\r\n"_s));
    QDir().mkpath(FDir.filePath(u"Lang"_s));
    TSeznamJazyku J(u"/nowhere"_s);
    J.DataFolder = data;
    EXPECT_EQ(J.LangFolder(), FDir.filePath(u"Lang"_s));
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 30, QString()), u"from lnu"_s);
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 1005, QString()), u"About"_s);
    // With a data folder there is no "????".
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 999, QString()), QString());

    QDir().mkpath(data + u"/Lang"_s);
    TSeznamJazyku own(u"/nowhere"_s);
    own.DataFolder = data;
    EXPECT_EQ(own.LangFolder(), data + u"/Lang"_s);
}

TEST_F(Dictionary, ModuleDictionariesComeFromTheModulesDataFolder)
{
    const QString modul = FDir.filePath(u"moduly/sklad"_s);
    WriteFile(modul + u"/Data/cesky.lnu"_s, Utf8(u"90=Sklad\r\n1005=module's own\r\n"_s));
    int asked = 0;
    TSeznamJazyku J(FDir.path());
    J.FindModule = [&](const QString& aName) {
        ++asked;
        return aName == u"Sklad"_s ? modul : QString();
    };
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 90, QString(), u"Sklad"_s), u"Sklad"_s);
    // The language's own dictionary comes first.
    EXPECT_EQ(J.GetMsgNo(u"cesky"_s, 1005, QString(), u"Sklad"_s), u"About"_s);
    // English falls back to the cesky module.
    EXPECT_EQ(J.GetMsgNo(u"english"_s, 90, QString(), u"Sklad"_s), u"Sklad"_s);
    // An unknown module is asked for again every time.
    const int before = asked;
    EXPECT_EQ(J.GetDictionaryMsg(u"cesky"_s, u"Neznamy"_s), nullptr);
    EXPECT_EQ(J.GetDictionaryMsg(u"cesky"_s, u"Neznamy"_s), nullptr);
    EXPECT_EQ(asked, before + 2);
}

// A language comes from the terminal: it never names a file outside Lang.
TEST_F(Dictionary, ALanguageThatIsAPathReadsAndCreatesNothing)
{
    WriteFile(FDir.filePath(u"secret.lns"_s), Utf8(u"1=tajné\r\n"_s));
    TSeznamJazyku J(FDir.path());
    for (const QString& jazyk : {u"../secret"_s, u"a/b"_s, u"..\\secret"_s, u".."_s, u"c:x"_s}) {
        EXPECT_EQ(J.GetMsgNo(jazyk, 1, u"D"_s), u"D"_s) << jazyk.toStdString();
    }
    EXPECT_FALSE(QFile::exists(FDir.filePath(u"secret.lnc"_s)));
    EXPECT_EQ(QDir(FDir.filePath(u"Lang"_s)).entryList(QDir::Files).size(), 4);
}

TEST_F(Dictionary, FormatsFallBackToTheDefaultWhenTheTranslationDoesNotFit)
{
    TSeznamJazyku J(FDir.path());
    EXPECT_EQ(J.GetMsgFormat(u"cesky"_s, 60, {5}, u"%d kusů"_s), u"Počet: 5 ks"_s);
    EXPECT_EQ(J.GetMsgFormat(u"english"_s, 60, {5}, u"%d kusů"_s), u"Count: 5 pcs"_s);
    // The translation wants a number where the program gives text.
    EXPECT_EQ(J.GetMsgFormat(u"english"_s, 60, {u"pět"_s}, u"%s kusů"_s), u"pět kusů"_s);
    // A missing argument, an extra one.
    EXPECT_EQ(J.GetMsgFormat(u"cesky"_s, 60, {}, u"kusy"_s), u"kusy"_s);
    EXPECT_EQ(J.GetMsgFormat(u"cesky"_s, 60, {5, 6, u"x"_s}, u"%d"_s), u"Počet: 5 ks"_s);
    EXPECT_EQ(J.GetMsgFormat(u"cesky"_s, 999, {7}, u"%d×"_s), u"7×"_s);
}

class TLoader : public QThread
{
public:
    TLoader(TSeznamJazyku& aJ) : FJ(aJ) {}
    void run() override { Result = FJ.GetDictionaryMsg(u"english"_s, QString()); }
    const TSeznamJazyku::TSlovnik* Result = nullptr;

private:
    TSeznamJazyku& FJ;
};

TEST_F(Dictionary, ThreadsAskingAtOnceShareOneDictionary)
{
    TSeznamJazyku J(FDir.path());
    std::vector<std::unique_ptr<TLoader>> threads;
    for (int i = 0; i < 8; ++i) {
        threads.push_back(std::make_unique<TLoader>(J));
    }
    for (auto& t : threads) {
        t->start();
    }
    for (auto& t : threads) {
        ASSERT_TRUE(t->wait(20000));
    }
    ASSERT_NE(threads.front()->Result, nullptr);
    for (auto& t : threads) {
        EXPECT_EQ(t->Result, threads.front()->Result);
    }
    EXPECT_EQ(threads.front()->Result->value(u"1005"_s), u"About EN"_s);
}

} // namespace
