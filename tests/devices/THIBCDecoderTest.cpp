/*
 * Checks the static helpers of THIBCDecoder one table at a time. The tables cover splitting a code
 * into primary and secondary data, reading quantity, expiry and lot from the secondary data,
 * converting dates of each layout and day-of-year numbers, and computing the check character. Out
 * parameters start from sentinel values, so each case also shows what the decoder writes when it
 * finds nothing.
 */
#include "devices/THIBCDecoder.h"

#include "BarCodeTestUtil.h"
#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The expected values show that the primary data loses the leading + and its trailing check
// character. The secondary data loses its last character when it follows "/", and its last two
// when it stands alone.
TEST(THIBCDecoder, SplitsPrimaryAndSecondaryData)
{
    const struct
    {
        QString code;
        QString primary;
        QString secondary;
    } cases[] = {
        {u"+A999123457"_s, u"A99912345"_s, {}},                               // primary only
        {u"+A99912345/$$3251231LOT12"_s, u"A99912345"_s, u"$$3251231LOT1"_s}, // both, concatenated
        {u"+$$3251231LOT173"_s, {}, u"$$3251231LOT1"_s},                      // secondary only
        {u"+25032LOT378"_s, {}, u"25032LOT3"_s},                              // secondary only, Julian date
        {u"+a999/LOT7"_s, u"a999"_s, u"LOT"_s},                               // lower case before "/"
        {u"+-ABC9"_s, {}, u"+-ABC"_s},                                        // no rule applies
        {u"+$"_s, {}, {}},
        {u"+A"_s, {}, {}},
        {u"+"_s, {}, {}},
        {QString(), {}, {}},
        {u"/"_s, {}, {}},
    };
    for (const auto& c : cases) {
        // The "old" starting values show that both outputs are always overwritten, and left empty
        // when nothing is found.
        QString primary = u"old"_s;
        QString secondary = u"old"_s;
        THIBCDecoder::HIBC_GetDataFromCode(c.code, primary, secondary);
        EXPECT_EQ(primary, c.primary) << c.code.toStdString();
        EXPECT_EQ(secondary, c.secondary) << c.code.toStdString();
    }
    // The product code is what remains of the primary A99912345 once its first four characters and
    // its last one are cut away: 1234.
    EXPECT_EQ(THIBCDecoder::HIBC_GetKodZbozi(u"+A999123457"_s), u"1234"_s);
    EXPECT_EQ(THIBCDecoder::HIBC_GetKodZbozi(u"+A9991X"_s), QString()); // labeler code and unit only
}

TEST(THIBCDecoder, ReadsTheSeparateArea)
{
    // Broken or unusual secondary data; the common layouts are in the decoder's table of codes.
    const struct
    {
        QString code;
        double quantity;
        QDate expiry;
        QString lot;
    } cases[] = {
        {u"+$$LC"_s, 0, {}, {}},                                // "$$" and nothing else
        {u"+$$805LC"_s, 5, {}, {}},                             // quantity, then the code ends
        {u"+$$32512LC"_s, 0, {}, {}},                           // the code ends inside the date
        {u"+$$X1225LOTLC"_s, 0, QDate(2025, 12, 31), u"LOT"_s}, // other format character: MMYY
        {u"+$$8AB7LOTLC"_s, 0, {}, u"LOT"_s},                   // unreadable quantity
        {u"+$$3251231LC"_s, 0, QDate(2025, 12, 31), {}},
    };
    for (const auto& c : cases) {
        // quantity -1 and lot "old" are replaced in every case, so anything not found reads as 0
        // or as empty.
        double quantity = -1;
        TDateTime expiry = -1;
        QString lot = u"old"_s;
        THIBCDecoder::HIBC_GetSeparateArea(c.code, quantity, expiry, lot);
        EXPECT_DOUBLE_EQ(quantity, c.quantity) << c.code.toStdString();
        EXPECT_EQ(Date(expiry), c.expiry) << c.code.toStdString();
        EXPECT_EQ(lot, c.lot) << c.code.toStdString();
    }
}

// MMYY gives the last day of its month, which is 29 February in 2024. The HH layouts ignore the
// hour, so "2506023" is day 060 of 2025, 1 March. A layout value outside the enum, such as 99,
// yields no date.
TEST(THIBCDecoder, DatesOfEveryLayout)
{
    const struct
    {
        QString text;
        THIBCDateType type;
        QDate date;
    } cases[] = {
        {u"1225"_s, hdtMMYY, QDate(2025, 12, 31)},
        {u"0224"_s, hdtMMYY, QDate(2024, 2, 29)},
        {u"123125"_s, hdtMMDDYY, QDate(2025, 12, 31)},
        {u"023125"_s, hdtMMDDYY, {}}, // 31 February
        {u"251231"_s, hdtYYMMDD, QDate(2025, 12, 31)},
        {u"250400"_s, hdtYYMMDD, QDate(2025, 4, 30)}, // zero day: last day of the month
        {u"2504XX"_s, hdtYYMMDD, QDate(2025, 4, 30)}, // unreadable day: the same
        {u"25XX15"_s, hdtYYMMDD, QDate(2025, 1, 15)}, // unreadable month: January
        {u"XX0615"_s, hdtYYMMDD, QDate(2001, 6, 15)}, // unreadable year: 2001
        {u"251315"_s, hdtYYMMDD, {}},
        {u"250015"_s, hdtYYMMDD, {}},
        {u"25123123"_s, hdtYYMMDDHH, QDate(2025, 12, 31)},
        {u"25001"_s, hdtYYJJJ, QDate(2025, 1, 1)},
        {u"25059"_s, hdtYYJJJ, QDate(2025, 2, 28)},
        {u"24060"_s, hdtYYJJJ, QDate(2024, 3, 1)}, // no leap-year correction
        {u"25365"_s, hdtYYJJJ, QDate(2025, 12, 31)},
        {u"25366"_s, hdtYYJJJ, {}},
        {u"25000"_s, hdtYYJJJ, {}},
        {u"25X01"_s, hdtYYJJJ, {}},
        {u"2506023"_s, hdtYYJJJHH, QDate(2025, 3, 1)},
        {u"123"_s, hdtMMYY, {}}, // shorter than its layout
        {u"25123"_s, hdtYYMMDD, {}},
        {QString(), hdtYYJJJ, {}},
        {u"251231"_s, static_cast<THIBCDateType>(99), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Date(THIBCDecoder::HIBC_StrToDate(c.text, c.type)), c.date)
            << c.text.toStdString() << " as layout " << c.type;
    }
}

// Maps a day of the year to a month and day of a 365-day year, so day 60 is 1 March. Zero and
// negative numbers set both outputs to 0.
TEST(THIBCDecoder, JulianDays)
{
    const struct
    {
        int julian;
        int month;
        int day;
    } cases[] = {
        {1, 1, 1}, {31, 1, 31}, {32, 2, 1}, {59, 2, 28}, {60, 3, 1}, {335, 12, 1}, {365, 12, 31}, {0, 0, 0}, {-7, 0, 0},
    };
    for (const auto& c : cases) {
        int month = -1;
        int day = -1;
        THIBCDecoder::HIBC_JulianSeparate(c.julian, month, day);
        EXPECT_EQ(month, c.month) << c.julian;
        EXPECT_EQ(day, c.day) << c.julian;
    }
}

TEST(THIBCDecoder, CheckCharacter)
{
    // "+A99912345": 41 + 10 + 27 + 15 = 93, and 93 mod 43 = 7.
    EXPECT_EQ(THIBCDecoder::HIBC_GetCheckChar(u"+A99912345"_s), u'7');
    // 3 is the check character of "+$$3251231LOT17", the same character that ends the
    // secondary-only code in the first test.
    EXPECT_EQ(THIBCDecoder::HIBC_GetCheckChar(u"+$$3251231LOT17"_s), u'3');
    // Characters outside the set count as 0.
    EXPECT_EQ(THIBCDecoder::HIBC_GetCheckChar(u"+a99912345"_s), THIBCDecoder::HIBC_GetCheckChar(u"+99912345"_s));
    EXPECT_EQ(THIBCDecoder::HIBC_GetCheckChar(QString()), u'0');

    // Z is 35 and % is 42, the top of the 0 to 42 range. Numbers outside that range give a null
    // QChar, and a character outside the set counts as 0.
    EXPECT_EQ(THIBCDecoder::HIBC_GetCharToNumeric(u'Z'), 35);
    EXPECT_EQ(THIBCDecoder::HIBC_GetCharToNumeric(u'%'), 42);
    EXPECT_EQ(THIBCDecoder::HIBC_GetCharToNumeric(u'*'), 0);
    EXPECT_EQ(THIBCDecoder::HIBC_GetNumericToChar(38), u' ');
    EXPECT_EQ(THIBCDecoder::HIBC_GetNumericToChar(43), QChar());
    EXPECT_EQ(THIBCDecoder::HIBC_GetNumericToChar(-1), QChar());
}

} // namespace
