/*
 * Checks how received files get their names and how the receive folder is cleared, plus how a
 * file-operation text is read. Each name case goes through a static call on TReceivedFiles, and
 * the folder case builds a real folder in a temporary directory. That folder case passes a shell
 * stub whose open and print calls do nothing, so no file is ever launched.
 */
#include "client/TReceivedFiles.h"

#include "common/QtPrinters.h"

#include "support/TShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Both calls return an empty string; the tests here never open or print a file.
class TNoShell final : public TShell
{
public:
    QString OpenFile(const QString&) override { return QString(); }
    QString PrintFile(const QString&) override { return QString(); }
};

// Creates or truncates the file and writes one byte. A failing ASSERT_TRUE returns only from this
// helper, so the calling test goes on.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

TEST(TReceivedFilesTest, NamesAreReducedAndNumbered)
{
    // Any folder part is dropped for both "/" and "\" separators, so "C:\Data\..\x.txt" gives
    // "x.txt". A name that ends with a separator, or ends in "..", leaves nothing and gives an
    // empty string.
    const struct
    {
        QString name;
        QString safe;
    } safeCases[] = {
        {u"report.pdf"_s, u"report.pdf"_s},
        {u"../../etc/passwd"_s, u"passwd"_s},
        {u"C:\\Data\\..\\x.txt"_s, u"x.txt"_s},
        {u"folder/"_s, QString()},
        {u"a/.."_s, QString()},
        {u".."_s, QString()},
    };
    for (const auto& c : safeCases) {
        EXPECT_EQ(TReceivedFiles::SafeFileName(c.name), c.safe) << c.name.toStdString();
    }

    // Number 1 leaves the name alone. Any other number goes in as "~n" before the last dot only,
    // so "archiv.tar.gz" with 3 becomes "archiv.tar~3.gz". A name without a dot gets the suffix at
    // its end.
    const struct
    {
        QString name;
        int number;
        QString numbered;
    } numberCases[] = {
        {u"report.pdf"_s, 1, u"report.pdf"_s},
        {u"report.pdf"_s, 2, u"report~2.pdf"_s},
        {u"archiv.tar.gz"_s, 3, u"archiv.tar~3.gz"_s},
        {u"README"_s, 2, u"README~2"_s},
    };
    for (const auto& c : numberCases) {
        EXPECT_EQ(TReceivedFiles::NumberedFileName(c.name, c.number), c.numbered) << c.name.toStdString();
    }

    // Case and surrounding whitespace are ignored, so " PRINT\t" is toPrint. Unknown text and
    // empty text both give toNic.
    const struct
    {
        QString text;
        TTypOperaceSeSouborem akce;
    } akceCases[] = {
        {u"Open"_s, toOpen}, {u" PRINT\t"_s, toPrint}, {u"nic"_s, toNic}, {u"Otevrit"_s, toNic}, {QString(), toNic},
    };
    for (const auto& c : akceCases) {
        EXPECT_EQ(OperaceSeSouboremFromText(c.text), c.akce) << c.text.toStdString();
    }
}

// Older copies of a name are deleted, read-only ones included; other names
// and folders stay.
TEST(TReceivedFilesTest, OlderCopiesMakeRoom)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    TNoShell shell;
    // The folder lies inside the temporary directory and is made here, because the copies must
    // exist before the first request.
    TReceivedFiles files(shell, temp.filePath(u"ZRClientFiles"_s));
    const QDir dir(files.Folder());
    ASSERT_TRUE(QDir().mkpath(files.Folder()));
    Touch(dir.filePath(u"plan.pdf"_s));
    // The owner may only read this copy, and the expected listing below still shows it gone.
    QFile::setPermissions(dir.filePath(u"plan.pdf"_s), QFile::ReadOwner);
    // The listing below shows that this copy, which differs in case and adds ".old", is removed
    // too. The numbered "plan~2.pdf" and the folder "plan.pdf.d" stay.
    Touch(dir.filePath(u"PLAN.pdf.old"_s));
    Touch(dir.filePath(u"plan~2.pdf"_s));
    ASSERT_TRUE(dir.mkdir(u"plan.pdf.d"_s));

    // The flag is false on a fresh object and turns true only once a path has been handed out.
    EXPECT_FALSE(files.BylGenerovanTmpFile());
    // The plain name comes back, not a numbered one, because the existing copy was deleted to make
    // room.
    EXPECT_EQ(files.GetReceivedFilePath(u"plan.pdf"_s), dir.filePath(u"plan.pdf"_s));
    EXPECT_TRUE(files.BylGenerovanTmpFile());
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({u"plan.pdf.d"_s, u"plan~2.pdf"_s}));

    QString error;
    // "sub/" reduces to nothing, so the path is empty and an error text is filled in.
    EXPECT_EQ(files.GetReceivedFilePath(u"sub/"_s, &error), QString());
    EXPECT_FALSE(error.isEmpty());
}
