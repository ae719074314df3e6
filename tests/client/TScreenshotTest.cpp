// The screenshot: numbering, the picture of the form area, failures.

#include "client/TScreenshot.h"

#include "WindowFixture.h"
#include "common/QtPrinters.h"

#include "client/TViewActions.h"
#include "ui/TFormScrollBox.h"

#include <QAction>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Replaces the save dialog with a lambda that records each proposed name and checks the title and
// filter. It answers from Answers in order, and gives an empty string once they run out. The
// window is built and a blue form is shown before each test.
class Screenshot : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        AskScreenshotFile = [this](QWidget*, const QString& title, const QString& proposed, const QString& filter) {
            Asked << proposed;
            EXPECT_EQ(title, u"Uložit obrazovku do..."_s);
            EXPECT_EQ(filter, u"JPEG Image File (*.jpg)"_s);
            return Answers.isEmpty() ? QString() : Answers.takeFirst();
        };
        Make();
        Link.Form->Barva = 0xFF0000; // blue
        Q_EMIT Link.ShowForm();
        ShowActive();
    }

    QString Path(const QString& name) const { return Dir.filePath(name); }

    // The picture's size, and whether its centre shows the form's blue.
    static std::pair<QSize, bool> Picture(const QString& path)
    {
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        return {image.size(), centre.blue() > 200 && centre.red() < 60 && centre.green() < 60};
    }

    QTemporaryDir Dir;
    QStringList Asked;
    QStringList Answers;
};

TEST_F(Screenshot, ProposesTheNextNumberAndOnlyASaveAdvancesIt)
{
    // Save, cancel, save, cancel. The proposals run Image001 (saved, counter 1), Image002
    // (cancelled), Image002 again (saved, counter 2), then Image003 (cancelled), so the counter
    // ends at 2.
    Answers = {Path(u"a.jpg"_s), QString(), Path(u"b.jpg"_s), QString()};
    for (int i = 0; i < 4; ++i) {
        Window->Actions().ActionSaveScreen->trigger();
    }
    EXPECT_EQ(Asked, QStringList({u"Image001.jpg"_s, u"Image002.jpg"_s, u"Image002.jpg"_s, u"Image003.jpg"_s}));
    EXPECT_EQ(Window->Screenshot().JpgImageNo(), 2);
    // The form area with its border.
    EXPECT_EQ(Picture(Path(u"a.jpg"_s)), std::pair(QSize(244, 324), true));
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(Screenshot, FullScreenPictureIsTheCentredFormArea)
{
    // In full screen the area is centred on the monitor, yet the picture keeps the same 244x324
    // size, so only the form area is captured.
    Window->Actions().ActionShowFullScreen->trigger();
    Answers = {Path(u"full.jpg"_s)};
    Window->Actions().ActionSaveScreen->trigger();
    EXPECT_EQ(Picture(Path(u"full.jpg"_s)), std::pair(QSize(244, 324), true));
}

TEST_F(Screenshot, FailureReachesTheOperatorAndKeepsTheNumber)
{
    // The folder does not exist, so the save fails. The error reaches Errors, and the counter
    // stays at 0, so the next proposal is still Image001.
    Answers = {Path(u"missing/folder/a.jpg"_s)};
    Window->Actions().ActionSaveScreen->trigger();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_FALSE(Errors.constFirst().isEmpty());
    EXPECT_EQ(Window->Screenshot().JpgImageNo(), 0);
    Window->Actions().ActionSaveScreen->trigger();
    EXPECT_EQ(Asked.last(), u"Image001.jpg"_s);
}

TEST(TScreenshot, NamesAndFilters)
{
    // The number is zero-padded to three digits; a longer number such as 1000 is kept whole.
    EXPECT_EQ(TScreenshot::ProposedFileName(7), u"Image007.jpg"_s);
    EXPECT_EQ(TScreenshot::ProposedFileName(1000), u"Image1000.jpg"_s);
    // The text is read as description|pattern pairs. Patterns separated by ";" join with spaces
    // inside parentheses, and pairs join with ";;". A description that already shows its pattern
    // in parentheses is kept unchanged.
    EXPECT_EQ(TScreenshot::QtFileFilter(u"JPEG Image File (*.jpg)|*.jpg"_s), u"JPEG Image File (*.jpg)"_s);
    EXPECT_EQ(TScreenshot::QtFileFilter(u"Obrázky|*.jpg;*.png|Vše|*.*"_s), u"Obrázky (*.jpg *.png);;Vše (*.*)"_s);
}

} // namespace
