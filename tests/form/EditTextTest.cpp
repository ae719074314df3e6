/*
 * Pins how an edit box turns its text into dates, times, integers and floats, and how it writes
 * those values back as text. Each test reuses one client-mode form with a single edit. A case sets
 * text through Edit() or one of the typed setters, then compares the typed or textual result. Text
 * that cannot be parsed is expected to read as 0 rather than raise an error. The date and time
 * cases cover two-digit year pivoting, loose spacing, impossible calendar days and today's date
 * for bare times.
 */
#include "common/QtPrinters.h"

#include "form/TTFEdit.h"
#include "form/TTermForm.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The typed views of an edit box's text: what the date and time pickers and
// the number keypads read and write.
namespace {

// Every case in a loop runs on the same edit, so each case must set its own text before it reads.
class EditText : public ::testing::Test
{
protected:
    // Sets the text and returns the same edit, so a case can chain a read, e.g.
    // Edit(u"42"_s).Text_AsInt().
    TTFEdit& Edit(const QString& text)
    {
        FEdit->SetText(text);
        return *FEdit;
    }

    TTermForm FForm{rpClient};
    TTFEdit* FEdit = new TTFEdit(&FForm, 1, QString());
};

// A calendar day with no time fraction, so expected values compare exactly with what Text_AsDate
// returns.
TDateTime Date(int y, int m, int d)
{
    return DateTimeUtil::FromQDate(QDate(y, m, d));
}

} // namespace

TEST_F(EditText, DateReadsDayMonthAndAnOptionalYear)
{
    // Texts without a year are expected on the current year, so that expectation is computed at
    // run time.
    const int thisYear = QDate::currentDate().year();
    // Two-digit years pivot at 50: 00 to 50 land in the 2000s and 51 to 99 in the 1900s, so 5.3.51
    // gives 1951. Trailing extra parts and a non-numeric year are tolerated. An impossible day
    // such as 31.2, or a missing month, gives 0.
    struct
    {
        QString Text;
        TDateTime Expected;
    } const cases[] = {
        {u"5.3"_s, Date(thisYear, 3, 5)},
        {u"5.3."_s, Date(thisYear, 3, 5)},
        {u"5.3.24"_s, Date(2024, 3, 5)},
        {u"5.3.50"_s, Date(2050, 3, 5)},
        {u"5.3.51"_s, Date(1951, 3, 5)},
        {u"5.3.00"_s, Date(2000, 3, 5)},
        {u"05.03.2024"_s, Date(2024, 3, 5)},
        {u" 5 . 3 . 2024 "_s, Date(2024, 3, 5)},
        {u"5.3.1899"_s, Date(1899, 3, 5)},
        {u"5.3.2024.18"_s, Date(2024, 3, 5)},
        {u"5.3.rok"_s, Date(thisYear, 3, 5)},
        {u"31.2.2024"_s, 0},
        {u"29.2.2023"_s, 0},
        {u"x.3.2024"_s, 0},
        {u"5"_s, 0},
        {QString(), 0},
    };
    // Streaming the text names the failing case in the test output.
    for (const auto& c : cases) {
        EXPECT_EQ(Edit(c.Text).Text_AsDate(), c.Expected) << c.Text.toStdString();
    }
}

TEST_F(EditText, DateWritesDayMonthYearAndDropsTheTime)
{
    struct
    {
        TDateTime Value;
        QString Expected;
    } const cases[] = {
        {0, QString()},
        {Date(2024, 3, 5), u"05.03.2024"_s},
        {Date(2024, 3, 5) + 0.75, u"05.03.2024"_s},
        {Date(999, 12, 31), u"31.12.0999"_s},
        {Date(1899, 3, 5), u"05.03.1899"_s},
    };
    for (const auto& c : cases) {
        // Writing "old" first shows that a zero value clears the text rather than leaving the
        // previous text in place.
        FEdit->SetText(u"old"_s);
        FEdit->SetText_AsDate(c.Value);
        EXPECT_EQ(FEdit->Text(), c.Expected);
        EXPECT_FALSE(FEdit->BylaZmenaDat()) << "written through Text";
        if (c.Value != 0) {
            // The time fraction is lost: 5.3.2024 + 0.75 is written as 05.03.2024 and reads back
            // as the truncated day.
            EXPECT_EQ(FEdit->Text_AsDate(), std::trunc(c.Value)) << "reads back";
        }
    }
}

TEST_F(EditText, TimeReadsHourAndMinuteOnToday)
{
    // A lone hour means minute 0 and seconds are ignored. An hour or minute out of range gives 0.
    // Empty or unreadable text is expected at 00:00 today rather than 0.
    struct
    {
        QString Text;
        int Hour, Minute; // -1: no time (0)
    } const cases[] = {
        {u"7:5"_s, 7, 5},     {u"07:05"_s, 7, 5},   {u" 8 : 30 "_s, 8, 30},  {u"23:59"_s, 23, 59},
        {u"7"_s, 7, 0},       {QString(), 0, 0},    {u"12:30:45"_s, 12, 30}, {u"24:00"_s, -1, -1},
        {u"12:60"_s, -1, -1}, {u"-1:00"_s, -1, -1}, {u"ab:cd"_s, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // Taking the date both before and after the call lets the check pass even when midnight
        // falls in between.
        const TDateTime before = DateTimeUtil::FromQDate(QDate::currentDate());
        const TDateTime value = Edit(c.Text).Text_AsTime();
        const TDateTime after = DateTimeUtil::FromQDate(QDate::currentDate());
        if (c.Hour < 0) {
            EXPECT_EQ(value, 0);
            continue;
        }
        // Today's date, even when the day changes during the call.
        const double day = std::trunc(value);
        EXPECT_TRUE(day == before || day == after) << value;
        EXPECT_EQ(DateTimeUtil::ToQTime(value), QTime(c.Hour, c.Minute));
    }
}

TEST_F(EditText, TimeWritesHoursAndMinutesAndDropsTheDate)
{
    struct
    {
        TDateTime Value;
        QString Expected;
    } const cases[] = {
        {0, QString()},
        {Date(2024, 3, 5) + DateTimeUtil::FromQTime(QTime(7, 5, 59)), u"07:05"_s},
        {Date(2024, 3, 5), u"00:00"_s},
        {DateTimeUtil::FromQTime(QTime(23, 59)), u"23:59"_s},
    };
    for (const auto& c : cases) {
        // Seconds are truncated, not rounded, so 07:05:59 writes 07:05. A bare date writes 00:00,
        // and zero writes empty text.
        FEdit->SetText_AsTime(c.Value);
        EXPECT_EQ(FEdit->Text(), c.Expected);
    }
}

TEST_F(EditText, NumbersAreReadForgivinglyAndWrittenPlainly)
{
    // Integer reading trims outer spaces. Inner spaces, or a value beyond the int range, give 0.
    EXPECT_EQ(Edit(u" 42 "_s).Text_AsInt(), 42);
    EXPECT_EQ(Edit(u"-7"_s).Text_AsInt(), -7);
    EXPECT_EQ(Edit(u"4 2"_s).Text_AsInt(), 0);
    EXPECT_EQ(Edit(u"99999999999"_s).Text_AsInt(), 0);
    EXPECT_EQ(Edit(QString()).Text_AsInt(), 0);
    // Floats accept either a comma or a point as the decimal separator. More than one separator,
    // or non-numeric text, gives 0.
    EXPECT_EQ(Edit(u" 3,5 "_s).Text_AsFloat(), 3.5);
    EXPECT_EQ(Edit(u"-0.25"_s).Text_AsFloat(), -0.25);
    EXPECT_EQ(Edit(u"3,5,1"_s).Text_AsFloat(), 0);
    EXPECT_EQ(Edit(u"tři"_s).Text_AsFloat(), 0);

    FEdit->SetText_AsInt(-12);
    EXPECT_EQ(FEdit->Text(), u"-12"_s);
    struct
    {
        double Value;
        QString Expected;
    } const floats[] = {
        {3.5, u"3.5"_s},      {2, u"2"_s},         {0.1234567, u"0.123457"_s},      {-0.5, u"-0.5"_s},
        {-0.0000001, u"0"_s}, {0.0000004, u"0"_s}, {1234567.125, u"1234567.125"_s}, {1e20, u"100000000000000000000"_s},
    };
    // Floats are written rounded to six decimal places with trailing zeros dropped and no
    // exponent. So 0.1234567 becomes 0.123457, 1e20 is written in full, and values that round away
    // become 0 without a minus sign.
    for (const auto& c : floats) {
        FEdit->SetText_AsFloat(c.Value);
        EXPECT_EQ(FEdit->Text(), c.Expected) << c.Value;
    }
}
