// The about window and the change history, driven as an operator would.

#include "support/TAboutForm1.h"

#include "common/QtPrinters.h"
#include "common/TXvfbDisplay.h"

#include "support/TSeznamJazyku.h"
#include "support/TSeznamZmenForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every label of both windows by its message number.
const QList<std::pair<int, QString>> kPreklady = {
    {1005, u"About"_s},       {1009, u"The terminals' control program"_s},
    {1010, u"Close"_s},       {1059, u"Description"_s},
    {1136, u"Location"_s},    {1257, u"Changes"_s},
    {1258, u"Change list"_s}, {1259, u"Version"_s},
    {1260, u"Date"_s},        {1269, u"Manual"_s},
};

// A program folder with a Lang folder that translates every label.
void WriteLang(const QString& aProgramFolder)
{
    QDir(aProgramFolder).mkpath(u"Lang"_s);
    QFile file(aProgramFolder + u"/Lang/cesky.lns"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString text;
    for (const auto& [no, preklad] : kPreklady) {
        // Each message becomes a line "number=text" ending in CRLF; for example {1005, "About"}
        // gives "1005=About\r\n".
        text += u"%1=%2\r\n"_s.arg(no).arg(preklad);
    }
    // The file is written as the UTF-8 byte order mark followed by the UTF-8 text.
    file.write("\xEF\xBB\xBF" + text.toUtf8());
}

// Runs aOperate on the modal window of type T once it is up; the window must
// be closed by the time aOperate returns.
template <class T>
void WhenShown(std::function<void(T&)> aOperate)
{
    // A zero-delay timer fires only once an event loop runs, which is the modal loop the caller
    // starts next. WhenShown must therefore be called before the window is opened, or the timer
    // finds no modal window.
    QTimer::singleShot(0, [aOperate] {
        // The window is looked up as the active modal widget. A modal window of another type gives
        // null, and the ASSERT ends the lambda without running aOperate.
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        aOperate(*window);
        // A window left open would keep its modal loop, and the test, waiting forever. Rejecting
        // it ends the loop while still recording the failure.
        if (window->isVisible()) {
            ADD_FAILURE() << "the window is still open";
            window->reject();
        }
    });
}

// Snapshot of the change history: title, column titles, OK text and number of top-level groups.
// For the first group only, it also holds the group's title, whether it is expanded and the first
// three columns of each child row.
struct THistorie
{
    QString Title;
    QStringList Headers;
    QString Ok;
    int Groups = 0;
    bool Expanded = false;
    QString Group;
    QList<QStringList> Rows;
};

// What the change history shows.
THistorie Read(TSeznamZmenForm& aForm)
{
    THistorie h;
    h.Title = aForm.windowTitle();
    for (int i = 0; i < aForm.ListView1->columnCount(); ++i) {
        h.Headers << aForm.ListView1->headerItem()->text(i);
    }
    h.Ok = aForm.ButtonOk->text();
    h.Groups = aForm.ListView1->topLevelItemCount();
    // Only the first group is read. With no groups, Group, Expanded and Rows keep their empty
    // defaults.
    if (h.Groups > 0) {
        const QTreeWidgetItem* group = aForm.ListView1->topLevelItem(0);
        h.Group = group->text(0);
        h.Expanded = group->isExpanded();
        for (int r = 0; r < group->childCount(); ++r) {
            h.Rows << QStringList{group->child(r)->text(0), group->child(r)->text(1), group->child(r)->text(2)};
        }
    }
    return h;
}

// The labels of both windows, shown as the terminal shows them: the about
// window's title, description, folder label, buttons and text, then the
// history's title, OK button and column titles.
QStringList WindowTexts(TSeznamJazyku& aJazyky)
{
    // The history list is empty and the version is 6 and 27, so the text starts with the program
    // name, two spaces and "v6.27".
    TAboutForm1 about(nullptr, aJazyky, std::make_unique<TObjListOfSkupinaZmen>(),
                      {.Program = u"ZR Virodi32"_s, .Verze = 6, .PodVerze = 27});
    // The rich text is filled explicitly before RichEdit1 is read, because this window is never
    // shown.
    about.FillVirodi32Text();
    TSeznamZmenForm history(nullptr, aJazyky);
    QStringList texts{about.windowTitle(),       about.LabelPopis->text(), about.LabelUmisteniPrg_Label->text(),
                      about.ButtonZmeny->text(), about.ButtonOk->text(),   about.RichEdit1->toPlainText(),
                      history.windowTitle(),     history.ButtonOk->text()};
    // The history's column titles follow the eight fixed texts. The lists compared in the tests
    // therefore have eleven entries: 8 plus 3 columns.
    for (int i = 0; i < history.ListView1->columnCount(); ++i) {
        texts << history.ListView1->headerItem()->text(i);
    }
    return texts;
}

// Collects, in order, every URL the windows ask to open, so the tests can check what a click
// opened without opening anything.
struct TOtevreno
{
    QList<QUrl> Urls;
    std::function<bool(const QUrl&)> Recorder()
    {
        // The lambda captures this, so the TOtevreno must outlive every window given the opener.
        // As a fixture field, it outlives each test's windows.
        return [this](const QUrl& url) {
            Urls << url;
            // Returning true reports the open as successful.
            return true;
        };
    }
};

class AboutWindow : public ::testing::Test
{
protected:
    // Every test uses the temporary folder as its program folder, so a folder that could not be
    // made stops the test here.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    TAboutOptions Options()
    {
        // The minor number 5 here, unlike 27 in WindowTexts, lets a test check that it is padded
        // to two digits ("v6.05").
        TAboutOptions o{.Program = u"ZR Virodi32"_s, .Verze = 6, .PodVerze = 5};
        // The under-X test expects exactly this address to be opened by a left click on the manual
        // link.
        o.ManualAddress = u"https://example.invalid/virodi/prirucka.html"_s;
        o.OpenUrl = FOpened.Recorder();
        return o;
    }

    // The about window of the terminal with its history; aOperate works it.
    void ShowTerminalsAbout(TSeznamJazyku& aJazyky, std::function<void(TAboutForm1&)> aOperate)
    {
        // The operation is queued before ActionOProgramuExecute, since that call opens the window
        // modally and returns only after it closes.
        WhenShown<TAboutForm1>(std::move(aOperate));
        TAboutForm1::ActionOProgramuExecute(nullptr, aJazyky, Options());
    }

    // Clicks "Změny" and reads the history it opens.
    static THistorie OpenHistory(TAboutForm1& aAbout)
    {
        THistorie h;
        // This lambda runs inside the history's modal loop. It copies what the window shows, then
        // closes the window with its own OK button.
        WhenShown<TSeznamZmenForm>([&](TSeznamZmenForm& history) {
            h = Read(history);
            QTest::mouseClick(history.ButtonOk, Qt::LeftButton);
        });
        // The click opens the history modally. The queued lambda has read and closed it by the
        // time mouseClick returns, so h is filled when it is returned.
        QTest::mouseClick(aAbout.ButtonZmeny, Qt::LeftButton);
        return h;
    }

    QTemporaryDir FDir;
    TOtevreno FOpened;
};

TEST_F(AboutWindow, WithoutALangFolderTheCzechDefaultsShow)
{
    // FDir has no Lang folder, so every label must fall back to its built-in Czech text.
    TSeznamJazyku J(FDir.path());
    EXPECT_EQ(WindowTexts(J),
              QStringList({u"O programu"_s, u"Řídicí program výrobních terminálů"_s, u"Umístění aplikace:"_s,
                           u"Změny"_s, u"OK"_s, u"ZR Virodi32  v6.27\n\nPříručka ZR Server\n"_s, u"Seznam změn"_s,
                           u"OK"_s, u"Verze"_s, u"Datum"_s, u"Popis"_s}));
    // ShowTerminalsAbout opens the window through ActionOProgramuExecute, which gives it the
    // terminal's history; that is why the Změny button must be visible here.
    ShowTerminalsAbout(J, [&](TAboutForm1& w) {
        EXPECT_EQ(w.LabelAppName->text(), u"ZR Server"_s);
        EXPECT_EQ(w.LabelFirma->text(), u"Borvek"_s);
        EXPECT_EQ(w.EditUmisteniPrg->text(), QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        EXPECT_TRUE(w.EditUmisteniPrg->isReadOnly());
        EXPECT_TRUE(w.ButtonZmeny->isVisible());
        EXPECT_TRUE(w.ButtonOk->isDefault());
        EXPECT_FALSE(w.cxImage1->pixmap().isNull());
        EXPECT_EQ(w.RichEdit1->lineWrapMode(), QTextEdit::NoWrap);
        // The version as the caller gives it, the minor number in two digits.
        EXPECT_TRUE(w.RichEdit1->toPlainText().startsWith(u"ZR Virodi32  v6.05\n"_s))
            << w.RichEdit1->toPlainText().toStdString();
        // Escape triggers the dialog's cancel, which closes it, so WhenShown finds the window
        // hidden and reports no failure.
        QTest::keyClick(&w, Qt::Key_Escape); // the cancel button
    });
    // No dictionary was there, and none is made up.
    EXPECT_FALSE(QDir(FDir.filePath(u"Lang"_s)).exists());
}

TEST_F(AboutWindow, WithALangFolderEveryLabelOfBothWindowsIsTranslated)
{
    WriteLang(FDir.path());
    TSeznamJazyku J(FDir.path());
    // Labels take the dictionary's texts. Message 1136 gets a colon added, and the manual line is
    // message 1269 followed by the application name.
    EXPECT_EQ(WindowTexts(J), QStringList({u"About"_s, u"The terminals' control program"_s, u"Location:"_s,
                                           u"Changes"_s, u"Close"_s, u"ZR Virodi32  v6.27\n\nManual ZR Server\n"_s,
                                           u"Change list"_s, u"Close"_s, u"Version"_s, u"Date"_s, u"Description"_s}));
}

// The translators' check mode marks what the dictionary gave.
TEST_F(AboutWindow, InCheckModeTranslatedLabelsAreMarked)
{
    WriteLang(FDir.path());
    TSeznamJazyku J(FDir.path());
    // In translation-check mode, every text taken from the dictionary is prefixed with two
    // asterisks.
    J.KontrolaPrekladu = true;
    // A null history is passed, since only the labels are checked.
    TAboutForm1 w(nullptr, J, nullptr, Options());
    EXPECT_EQ(w.windowTitle(), u"**About"_s);
    EXPECT_EQ(w.ButtonOk->text(), u"**Close"_s);
}

// The Czech dictionary shipped beside the programs says what the windows
// say without it.
TEST_F(AboutWindow, TheShippedCzechDictionaryAgreesWithTheDefaults)
{
    ASSERT_TRUE(QDir(FDir.path()).mkpath(u"Lang"_s));
    // The dictionary kept in the source tree is copied into a Lang folder, so that it is found the
    // same way as any program folder's dictionary.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VIRODI_SOURCE_DIR "/tools/demo-server/Lang/cesky.lns"),
                            FDir.filePath(u"Lang/cesky.lns"_s)));
    QTemporaryDir empty;
    TSeznamJazyku shipped(FDir.path());
    TSeznamJazyku none(empty.path());
    // The shipped dictionary must produce the same eleven texts as the built-in defaults from an
    // empty folder.
    EXPECT_EQ(WindowTexts(shipped), WindowTexts(none));
    // The dictionary must really have been loaded: message 1005 is in it. Otherwise equal texts
    // could come from both sides falling back to the defaults.
    EXPECT_TRUE(shipped.GetDictionaryMsg(u"cesky"_s, QString())->contains(u"1005"_s));
}

TEST_F(AboutWindow, TheHistoryOpensWithTheTerminalsGroupExpandedNewestFirst)
{
    TSeznamJazyku J(FDir.path());
    THistorie h;
    ShowTerminalsAbout(J, [&](TAboutForm1& w) {
        h = OpenHistory(w);
        // The about window is closed only after OpenHistory has read and closed the history.
        w.accept();
    });
    ASSERT_EQ(h.Groups, 1);
    EXPECT_EQ(h.Group, u"ZR Virodi32"_s);
    EXPECT_TRUE(h.Expanded);
    ASSERT_FALSE(h.Rows.isEmpty());
    // Rows run newest first: the first row is the highest version with its date, and the last row
    // is the oldest version, with no date.
    EXPECT_EQ(h.Rows.first().mid(0, 2), QStringList({u"6.12"_s, u"22.04.2020"_s}));
    EXPECT_EQ(h.Rows.last().mid(0, 2), QStringList({u"1.5"_s, QString()}));

    QStringList versions, dates;
    int continuation = 0;
    // A row with an empty version is a further line of the record above it. It must have a
    // description and, by the check below, no date.
    for (const QStringList& row : std::as_const(h.Rows)) {
        EXPECT_FALSE(row[2].isEmpty());
        if (row[0].isEmpty()) {
            EXPECT_TRUE(row[1].isEmpty()) << "a further line has no date";
            ++continuation;
        } else {
            versions << row[0];
            // Only some records carry a date, so dates collects just those, in list order.
            if (!row[1].isEmpty()) {
                dates << row[1];
            }
        }
    }
    EXPECT_EQ(versions.size(), 42);
    // removeDuplicates returns how many entries it removed, so 0 means all 42 versions are
    // distinct.
    EXPECT_EQ(versions.removeDuplicates(), 0);
    EXPECT_EQ(dates,
              QStringList({u"22.04.2020"_s, u"16.01.2020"_s, u"04.10.2019"_s, u"12.06.2019"_s, u"31.01.2019"_s}));
    EXPECT_EQ(versions.mid(0, 5), QStringList({u"6.12"_s, u"6.11"_s, u"6.10"_s, u"6.9"_s, u"6.8"_s}));
    // Three records of two or three lines.
    EXPECT_GE(continuation, 3);
    EXPECT_LE(continuation, 6);
}

TEST_F(AboutWindow, WithoutAHistoryThereIsNoChangesButton)
{
    TSeznamJazyku J(FDir.path());
    WhenShown<TAboutForm1>([](TAboutForm1& w) {
        EXPECT_FALSE(w.ButtonZmeny->isVisible());
        EXPECT_TRUE(w.ButtonOk->isVisible());
        w.accept();
    });
    // goVirodi32 gets a null history, so its window has no Změny button. WhenShown is queued first
    // because the call runs modally.
    TAboutForm1::goVirodi32(nullptr, J, nullptr, Options());
}

TEST_F(AboutWindow, TheWindowsKeepTheirSizesOnALargeScreen)
{
    TSeznamJazyku J(FDir.path());
    TAboutForm1 about(nullptr, J, nullptr, Options());
    // Sizes are checked on windows that are built but never shown. The history's 60 and 80 pixel
    // column widths reappear in the resize check of the next test.
    EXPECT_EQ(about.size(), QSize(347, 397));
    EXPECT_EQ(about.minimumSize(), QSize(288, 380));
    EXPECT_EQ(about.maximumHeight(), 800);
    TSeznamZmenForm history(nullptr, J);
    EXPECT_EQ(history.size(), QSize(697, 403));
    EXPECT_EQ(history.minimumSize(), QSize(350, 380));
    EXPECT_TRUE(history.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(history.ListView1->header()->sectionsClickable());
    EXPECT_EQ(history.ListView1->columnWidth(0), 60);
    EXPECT_EQ(history.ListView1->columnWidth(1), 80);
}

TEST(ChangeHistory, RowsFollowTheRecordsLines)
{
    QTemporaryDir dir;
    TSeznamJazyku J(dir.path());
    // Three groups are made. The middle one gets no records and must produce no top-level item.
    TObjListOfSkupinaZmen skupiny(3);
    skupiny[0].Skupina = u"Server"_s;
    // One record with three lines, separated by CRLF and by a bare LF, becomes three rows. Only
    // the first row carries the version and a date, with day and month in two digits.
    skupiny[0].Zmeny.AddChengeLog(2, 1, true, u"první řádek\r\ndruhý řádek\ntřetí"_s, 2021, 3, 4);
    // Version 0.0 gives a row with empty version and date columns.
    skupiny[0].Zmeny.AddChengeLog(0, 0, true, u"bez verze"_s, 0, 0, 0);
    // An empty description adds no row, since 2.0 is missing from the expected rows.
    skupiny[0].Zmeny.AddChengeLog(2, 0, true, QString(), 2020, 1, 1);
    // A record with the flag false is not listed, since 1.9 is missing from the expected rows.
    skupiny[0].Zmeny.AddChengeLog(1, 9, false, u"interní"_s, 0, 0, 0);
    skupiny[1].Skupina = u"Prázdná"_s; // no records: no group
    skupiny[2].Skupina = u"Terminál"_s;
    skupiny[2].Zmeny.AddChengeLog(1, 0, true, u"první"_s, 0, 0, 0);

    TSeznamZmenForm form(nullptr, J);
    form.FillList(skupiny);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Two groups: both start collapsed.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2);
    EXPECT_FALSE(form.ListView1->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(form.ListView1->topLevelItem(1)->isExpanded());
    // Read covers only the first group, the "Server" one.
    const THistorie h = Read(form);
    EXPECT_EQ(h.Group, u"Server"_s);
    EXPECT_EQ(h.Rows, (QList<QStringList>{{u"2.1"_s, u"04.03.2021"_s, u"první řádek"_s},
                                          {QString(), QString(), u"druhý řádek"_s},
                                          {QString(), QString(), u"třetí"_s},
                                          {QString(), QString(), u"bez verze"_s}}));
    EXPECT_EQ(form.ListView1->topLevelItem(1)->text(0), u"Terminál"_s);
    // A tap on a group's title opens it, another closes it.
    QTreeWidgetItem* terminal = form.ListView1->topLevelItem(1);
    // The click point is the centre of the group's row in viewport coordinates, which is what a
    // click on the viewport expects.
    const QPoint title = form.ListView1->visualItemRect(terminal).center();
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, title);
    EXPECT_TRUE(terminal->isExpanded());
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, title);
    EXPECT_FALSE(terminal->isExpanded());

    // The description column follows the list's width, but never cuts the
    // longest line: a narrow list scrolls sideways instead.
    const int longest = QFontMetrics(form.ListView1->font()).horizontalAdvance(u"první řádek"_s);
    for (const int width : {900, 500, 360}) {
        form.resize(width, 420);
        // processEvents delivers the resize to the list before its column widths are read.
        QCoreApplication::processEvents();
        // The description column gets the list's width minus the 60 and 80 pixels of the first two
        // columns and 30 more.
        EXPECT_EQ(form.ListView1->columnWidth(2), form.ListView1->width() - 60 - 80 - 30) << width;
    }
    // At 200 pixels the formula would give 200 − 170 = 30, narrower than the longest line. The
    // column keeps just over that line's width instead, and less than 40 pixels more.
    form.ListView1->resize(200, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(form.ListView1->columnWidth(2), longest);
    EXPECT_LT(form.ListView1->columnWidth(2), longest + 40);
}

// --- Under a real X server: the pointer's buttons and a terminal's screen -------------

// xdotool on the display this test runs on.
void Xdo(const QStringList& aArguments)
{
    // QProcess::execute waits for xdotool to exit; its exit code is not checked.
    QProcess::execute(u"xdotool"_s, aArguments);
}

// aButton is the X button number: 1 left, 2 middle, 3 right.
void ClickAt(QWidget* aWidget, const QPoint& aLocal, int aButton)
{
    // xdotool moves the real pointer in screen coordinates, so the widget-local point is mapped to
    // global coordinates first.
    const QPoint global = aWidget->mapToGlobal(aLocal);
    Xdo({u"mousemove"_s, QString::number(global.x()), QString::number(global.y())});
    // The pauses let the X server deliver the motion and the click to the application before the
    // next step.
    QTest::qWait(100);
    Xdo({u"click"_s, QString::number(aButton)});
    QTest::qWait(300);
}

class AboutWindowUnderX : public AboutWindow
{
protected:
    // Runs the named test of this suite again under Xvfb with the screen.
    static void RunUnderX(const QString& aName, const QString& aScreen)
    {
        // aScreen gives width, height and depth, for example 240x320x24.
        TXvfbDisplay display(aScreen);
        VIRODI_REQUIRE_XVFB(display);
        if (!TXvfbDisplay::XdotoolAvailable()) {
            GTEST_SKIP() << "no xdotool";
        }
        QString output;
        // The same test binary is run again on the Xvfb display, filtered to the named test. Its
        // output is printed only if that run fails.
        EXPECT_TRUE(display.RunThisTestUnderX(u"AboutWindowUnderX."_s + aName, output)) << output.toStdString();
    }
};

TEST_F(AboutWindowUnderX, OnlyTheLeftButtonOpensTheManualAndTheFolder)
{
    // Outside X the test only starts the child run and returns. The code below runs only inside
    // that child, on the virtual display.
    if (!TXvfbDisplay::UnderX()) {
        return RunUnderX(u"OnlyTheLeftButtonOpensTheManualAndTheFolder"_s, u"1024x768x24"_s);
    }
    TSeznamJazyku J(FDir.path());
    TAboutForm1 w(nullptr, J, nullptr, Options());
    w.FillVirodi32Text();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // The middle of the link's text.
    QTextCursor link(w.RichEdit1->document()->findBlockByNumber(2));
    link.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    const QPoint onLink = w.RichEdit1->cursorRect(link).center();
    // A right click opens the text box's context menu and Escape closes it; then a middle click
    // follows. Neither may open any URL.
    ClickAt(w.RichEdit1->viewport(), onLink, 3);
    Xdo({u"key"_s, u"Escape"_s}); // the text box's context menu
    QTest::qWait(200);
    ClickAt(w.RichEdit1->viewport(), onLink, 2);
    EXPECT_TRUE(FOpened.Urls.isEmpty()) << FOpened.Urls.first().toString().toStdString();
    // Had Escape reached the dialog instead of the menu, the window would already be closed.
    ASSERT_TRUE(w.isVisible()) << "Escape closed the window, not the menu";
    ClickAt(w.RichEdit1->viewport(), onLink, 1);
    ASSERT_EQ(FOpened.Urls.size(), 1);
    EXPECT_EQ(FOpened.Urls.first(), QUrl(u"https://example.invalid/virodi/prirucka.html"_s));

    // On the folder label, a right click opens nothing; a left click opens the program folder as a
    // local-file URL.
    ClickAt(w.LabelUmisteniPrg_Label, w.LabelUmisteniPrg_Label->rect().center(), 3);
    EXPECT_EQ(FOpened.Urls.size(), 1);
    ClickAt(w.LabelUmisteniPrg_Label, w.LabelUmisteniPrg_Label->rect().center(), 1);
    ASSERT_EQ(FOpened.Urls.size(), 2);
    EXPECT_EQ(FOpened.Urls.last(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath()));
}

// A 240 x 320 terminal sees both windows whole, buttons included.
TEST_F(AboutWindowUnderX, BothWindowsFitATerminalsSmallScreen)
{
    if (!TXvfbDisplay::UnderX()) {
        return RunUnderX(u"BothWindowsFitATerminalsSmallScreen"_s, u"240x320x24"_s);
    }
    TSeznamJazyku J(FDir.path());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The available area must equal the whole virtual screen before fitting is judged.
    ASSERT_EQ(screen.size(), QSize(240, 320));
    // A widget fits when its rectangle in global coordinates lies wholly inside the available
    // area.
    auto inside = [&](QWidget* aWidget) {
        const QRect r(aWidget->mapToGlobal(QPoint(0, 0)), aWidget->size());
        return screen.contains(r);
    };
    // A one-record history makes the Změny button shown, so its position can be checked too.
    auto skupiny = std::make_unique<TObjListOfSkupinaZmen>(1);
    skupiny->front().Skupina = u"ZR Virodi32"_s;
    skupiny->front().Zmeny.AddChengeLog(6, 12, true, u"Změna"_s, 2020, 4, 22);
    TAboutForm1 about(nullptr, J, std::move(skupiny), Options());
    about.FillVirodi32Text();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(inside(&about)) << about.geometry().x() << "," << about.geometry().y() << " " << about.width() << "x"
                                << about.height();
    for (QWidget* w : std::initializer_list<QWidget*>{about.ButtonOk, about.ButtonZmeny, about.EditUmisteniPrg}) {
        EXPECT_TRUE(inside(w)) << w->objectName().toStdString();
    }
    // The history is shown non-modally as a child of the about window, so both can be measured
    // without a modal loop.
    TSeznamZmenForm history(&about, J);
    history.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));
    EXPECT_TRUE(inside(&history));
    EXPECT_TRUE(inside(history.ButtonOk));
}

} // namespace
