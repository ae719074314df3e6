// Rows, cells, columns, number formats and the menu of the list browser.

#include "common/QtPrinters.h"

#include "form/TFormatSettings.h"
#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "net/TDateTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a TDateTime from calendar parts through QDateTime; the time defaults to midnight.
TDateTime Moment(int y, int m, int d, int hh = 0, int nn = 0, int ss = 0)
{
    return DateTimeUtil::FromQDateTime(QDateTime(QDate(y, m, d), QTime(hh, nn, ss)));
}

// A server-mode form holding one browser with ID 5; form is declared first, so it exists when the
// browser is created with it as owner.
struct TBrowserFixture : ::testing::Test
{
    TTermForm form{rpServer};
    TTFBrowser* browser = new TTFBrowser(&form, 5, u"brw"_s);
};

} // namespace

TEST(BrowserCells, WritingACellCleansItsTextAndPadsTheRow)
{
    struct TCase
    {
        QString written;
        QString stored;
    };
    // CR LF and a lone CR each become one space, a tab becomes a space, and a lone LF is kept.
    const TCase cases[] = {
        {u"a\r\nb\tc"_s, u"a b c"_s},                         // one space per CR LF pair and per tab
        {u"a\r\rb"_s, u"a  b"_s},     {u"a\nb"_s, u"a\nb"_s}, // a lone line feed stays
        {u"\r\n\r\n"_s, u"  "_s},     {u"Žluťoučký kůň"_s, u"Žluťoučký kůň"_s},
    };
    TTermForm form(rpServer);
    TTFBrowser& browser = *new TTFBrowser(&form, 1, QString()); // owned by the form
    for (const TCase& c : cases) {
        // A new row for each case; writing cell 2 pads the row to three cells, with cell 0 left
        // null.
        TBrowserItem* row = browser.AddItem();
        row->WriteData(2, c.written);
        EXPECT_EQ(row->ReadData(2), c.stored);
        EXPECT_EQ(row->Count(), 3);
        EXPECT_TRUE(row->IsNull(0));
        // A read outside the row's cells gives an empty string.
        EXPECT_EQ(row->ReadData(-1), QString());
        EXPECT_EQ(row->ReadData(7), QString());
    }
}

TEST(BrowserCells, LongRowsAndRewrittenCellsKeepEveryCell)
{
    // A row text over 64 Ki characters needs the wide offsets.
    TTermForm form(rpServer);
    TTFBrowser& browser = *new TTFBrowser(&form, 1, QString()); // owned by the form
    TBrowserItem* row = browser.AddItem();
    // 70000 characters is more than a 16-bit offset can address.
    const QString big(70000, u'x');
    row->WriteData(0, u"první"_s);
    row->WriteData(1, big);
    row->WriteData(2, u"třetí"_s);
    EXPECT_EQ(row->ReadData(0), u"první"_s);
    EXPECT_EQ(row->ReadData(1), big);
    EXPECT_EQ(row->ReadData(2), u"třetí"_s);
    row->WriteData(1, u"krátká"_s);
    EXPECT_EQ(row->ReadData(1), u"krátká"_s);
    EXPECT_EQ(row->ReadData(2), u"třetí"_s);
    // The source text lies in the same block that the write rewrites.
    row->WriteData(0, row->Cell(2)); // from the row's own block
    EXPECT_EQ(row->ReadData(0), u"třetí"_s);
    // After the rewrites, the 70000 characters no longer count; the size is measured in char16_t
    // units.
    EXPECT_EQ(row->DataSize(), (2 + 3 + 5 + 6 + 5) * sizeof(char16_t));
}

TEST(BrowserCells, TypedReadersTakeTheServersForms)
{
    EXPECT_EQ(TBrowserItem::TextToInteger(u"-42"), -42);
    EXPECT_EQ(TBrowserItem::TextToInteger(u""), 0);
    // Text that is not wholly a number gives 0, as an empty text does.
    EXPECT_EQ(TBrowserItem::TextToInteger(u"12a"), 0);
    EXPECT_DOUBLE_EQ(TBrowserItem::TextToFloat(u"1,5"), 1.5);
    EXPECT_DOUBLE_EQ(TBrowserItem::TextToFloat(u"-2.25"), -2.25);
    // Either a comma or a dot is taken as the decimal mark; a space between digits makes the text
    // 0.
    EXPECT_DOUBLE_EQ(TBrowserItem::TextToFloat(u"1 000"), 0);

    // A single X, A, 1 or Y in either case is true; anything else, including "XX" or " X", is
    // false.
    for (const QStringView yes : {u"X", u"x", u"A", u"a", u"1", u"Y", u"y"}) {
        EXPECT_TRUE(TBrowserItem::TextToBool(yes)) << yes.toString().toStdString();
    }
    for (const QStringView no : {u"N", u"n", u"0", u" ", u"", u"XX", u" X"}) {
        EXPECT_FALSE(TBrowserItem::TextToBool(no)) << no.toString().toStdString();
    }

    struct TDateCase
    {
        QStringView text;
        TDateTime value;
    };
    // The only date shape read is dd.MM.yyyy, optionally followed by " hh:mm:ss"; a time without
    // seconds is dropped, and an invalid date or time gives 0.
    const TDateCase dates[] = {
        {u"17.05.2024 13:45:10", Moment(2024, 5, 17, 13, 45, 10)},
        {u"17.05.2024", Moment(2024, 5, 17)},
        {u"17.05.2024 13:45", Moment(2024, 5, 17)}, // only 19 characters carry a time
        {u"2024-05-17", 0},                         // an ISO date is no date here
        {u"31.02.2024", 0},
        {u"17.05.2024 25:00:00", 0},
        {u"7.5.2024", 0},
        {u"", 0},
        {u"15.03.1850 06:00:00", Moment(1850, 3, 15, 6)},
    };
    for (const TDateCase& c : dates) {
        EXPECT_DOUBLE_EQ(TBrowserItem::TextToDateTime(c.text), c.value) << c.text.toString().toStdString();
    }
}

TEST(BrowserCells, TypedWritersWriteWhatTheReadersTake)
{
    TTermForm form(rpServer);
    TTFBrowser& browser = *new TTFBrowser(&form, 1, QString()); // owned by the form
    TBrowserItem* row = browser.AddItem();
    row->WriteInteger(0, -7);
    row->WriteFloat(1, 1234.5);
    row->WriteFloat(2, 1.0 / 3);
    row->WriteFloat(3, -0.0000001);
    row->WriteBool(4, true);
    row->WriteBool(5, false);
    row->WriteDateTime(6, Moment(2024, 5, 17));
    row->WriteDateTime(7, Moment(2024, 5, 17, 8, 5, 9));
    // Floats keep at most six significant digits, so 1/3 gives "0.333333" and −0.0000001 gives
    // "0"; true is "X" and false a space; a midnight moment writes its date only.
    const QStringList expected = {u"-7"_s, u"1234.5"_s, u"0.333333"_s,   u"0"_s,
                                  u"X"_s,  u" "_s,      u"17.05.2024"_s, u"17.05.2024 08:05:09"_s};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(row->ReadData(i), expected[i]) << "cell " << i;
    }
    EXPECT_TRUE(row->ReadBool(4));
    EXPECT_FALSE(row->ReadBool(5));
    EXPECT_DOUBLE_EQ(row->ReadDateTime(7), Moment(2024, 5, 17, 8, 5, 9));
}

TEST(BrowserFormat, MasksFormatAsTheServerShowsNumbers)
{
    struct TCase
    {
        QStringView mask;
        double value;
        QString text;
    };
    // Groups are split by a space and the decimal mark is a comma; halves round away from zero
    // (2.5 gives 3, −2.5 gives −3, 0.25 gives 0,3); ';' separates the positive, negative and zero
    // sections, and quoted text is copied as it stands.
    const TCase cases[] = {
        {u"#,##0.######", 1234567.891, u"1 234 567,891"_s},
        {u"#,##0.######", 0.5, u"0,5"_s},
        {u"#,##0.######", -1234, u"-1 234"_s},
        {u"#,##0.######", 1e15, u"1 000 000 000 000 000"_s},
        {u"#,##0.", 1234.4, u"1 234"_s},
        {u"#,##0.00", 2, u"2,00"_s},
        {u"#,##0.00", -0.001, u"0,00"_s}, // no minus sign before a zero
        {u"0.000", 3.14159, u"3,142"_s},
        {u"000", 7, u"007"_s},
        {u"#", 0, u""_s},
        {u"#,##0 'Kč'", 1500, u"1 500 Kč"_s},
        {u"\"Σ \"0.0", 2.25, u"Σ 2,3"_s},
        {u"0.00;(0.00)", -5, u"(5,00)"_s},
        {u"0;-0;nula", 0, u"nula"_s},
        {u"0.00E+00", 12345, u"1,23E+04"_s},
        {u"0.0E-0", 0.00012, u"1,2E-4"_s},
        {u"", 2.5, u"2,5"_s},
        {u"0", 2.5, u"3"_s},
        {u"0", -2.5, u"-3"_s},
        {u"0.0", 0.25, u"0,3"_s},
        {u"#,##0.", 1234.5, u"1 235"_s},
    };
    // A default TFormatSettings gives the space and comma seen in the expected texts.
    const TFormatSettings format;
    for (const TCase& c : cases) {
        EXPECT_EQ(format.FormatFloat(c.mask, c.value), c.text)
            << c.mask.toString().toStdString() << " with " << c.value;
    }
}

TEST_F(TBrowserFixture, MovingAColumnShiftsTheColumnsBetween)
{
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
        browser->AddColumn(name, name.toUpper(), 50);
    }
    auto order = [this] {
        QString names;
        for (int p = 0; p < browser->ColumnsCount(); ++p) {
            names += browser->GetColumnByPoradi(p)->SysName;
        }
        return names;
    };
    // Moving a column shifts those between its old and new position: a b c d, then d moves to
    // position 1, giving a d b c.
    browser->GetColumn(3)->SetPoradi(1);
    EXPECT_EQ(order(), u"adbc"_s);
    // GetColumn counts in the order the columns were added, so index 0 is still a; moving it to
    // position 2 gives d b a c.
    browser->GetColumn(0)->SetPoradi(2);
    EXPECT_EQ(order(), u"dbac"_s);
    // Position 99 is cut down to the last position, 3: d a c b.
    browser->GetColumn(1)->SetPoradi(99); // kept within the columns
    EXPECT_EQ(order(), u"dacb"_s);
    EXPECT_EQ(browser->GetColumn(1)->Poradi(), 3);
    EXPECT_EQ(browser->GetColumnByPoradi(4), nullptr);
}

TEST_F(TBrowserFixture, ColumnLookupsIgnoreTheCaseOfAsciiLettersOnly)
{
    browser->AddColumn(u"Delka"_s, u"Délka"_s, 50);
    browser->AddColumn(u"ŠÍŘKA"_s, u"Šířka"_s, 50);
    // "DELKA" finds "Delka" because only ASCII letters are compared without case.
    EXPECT_EQ(browser->GetColumnIndex(u"DELKA"), 0);
    // Š, Í and Ř must match exactly, so "šíŘka" finds nothing.
    EXPECT_EQ(browser->GetColumnIndex(u"šíŘka"), -1);
    EXPECT_EQ(browser->GetColumnIndex(u"ŠÍŘKA"), 1);
    EXPECT_EQ(browser->GetColumn(2), nullptr);
    EXPECT_EQ(browser->GetColumn(-1), nullptr);
}

TEST_F(TBrowserFixture, SelectionMarksKeepTheSelectedRows)
{
    TBrowserItem* a = browser->AddItem();
    TBrowserItem* b = browser->AddItem();
    b->SetSelected(true);
    a->SetSelected(true);
    a->SetSelected(true);
    // The list keeps the order of selection, and selecting a row twice does not add it twice.
    EXPECT_EQ(browser->SelectedItems(), (std::vector<TBrowserItem*>{b, a}));
    b->SetSelected(false);
    EXPECT_EQ(browser->SelectedItems(), (std::vector<TBrowserItem*>{a}));
    browser->ClearItems();
    EXPECT_TRUE(browser->SelectedItems().empty());
}

TEST_F(TBrowserFixture, MenuTextIsReadForgivinglyAndWrittenWithTheServersSeparators)
{
    TObjMenuItems& menu = browser->MenuItems();
    // Fields are tab-separated: ID, enabled, checked, name, message number, visible, system name;
    // entries may end with CR LF, LF CR or a lone CR.
    menu.NactiText(u"5\t1\t0\tTisk\t12\t1\tTISK\r\n7\t0\t1\tSmazat\n\rx\t1\r"_s);
    ASSERT_EQ(menu.ItemsCount(), 3);
    const TObjMenuItem* tisk = menu.GetItem(0);
    EXPECT_EQ(tisk->ID, 5);
    EXPECT_TRUE(tisk->Enabled);
    EXPECT_FALSE(tisk->Checked);
    EXPECT_EQ(tisk->Nazev, u"Tisk"_s);
    EXPECT_EQ(tisk->Nazev_MsgNo, 12);
    EXPECT_TRUE(tisk->Visible);
    EXPECT_EQ(tisk->SysName, u"TISK"_s);
    const TObjMenuItem* smazat = menu.GetItem(1);
    EXPECT_EQ(smazat->ID, 7);
    EXPECT_FALSE(smazat->Enabled);
    EXPECT_TRUE(smazat->Checked);
    // Fields missing from an entry read as 0 or false.
    EXPECT_EQ(smazat->Nazev_MsgNo, 0);
    EXPECT_FALSE(smazat->Visible);
    // An ID that is not a number reads as −1.
    EXPECT_EQ(menu.GetItem(2)->ID, -1);
    EXPECT_TRUE(menu.GetItem(2)->Enabled);
    EXPECT_EQ(menu.GetItem(3), nullptr);

    menu.Clear();
    menu.Add(1002, u"Konfigurace"_s, u"Konfig_"_s, false, true);
    menu.Add(90, u"-"_s, QString(), true);
    menu.Add(91, u"Obnovit"_s, QString(), true);
    menu.Add(10, u"-"_s);
    menu.Add(11, u"Upravit\tvše"_s);
    menu.Add(12, u"Skryté"_s)->Visible = false;
    menu.Add(13, u"-"_s);
    menu.Add(14, u"-"_s);
    // Entries of the form go before the server's trailing entries.
    EXPECT_EQ(menu.GetItem(menu.ItemsCount() - 1)->ID, 1002);
    // The leading separator, the hidden entry and the second of two adjacent separators are left
    // out; separators are written with ID 0, tabs are removed from names, and each entry ends with
    // CR.
    EXPECT_EQ(menu.GenerujText(true), u"91\t1\t0\tObnovit\t0\t1\t\r"
                                      u"0\t1\t0\t-\t0\t1\t\r"
                                      u"11\t1\t0\tUpravitvše\t0\t1\t\r"
                                      u"0\t1\t0\t-\t0\t1\t\r"
                                      u"1002\t1\t0\tKonfigurace\t0\t1\tKonfig_\r"_s);
    // The designer keeps every entry as it is.
    EXPECT_EQ(menu.GenerujText(false).count(u'\r'), 8);
}
