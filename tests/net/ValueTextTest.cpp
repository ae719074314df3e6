/*
 * Checks ValueText's conversions between text and numbers or dates in the form the server uses.
 * Integers accept decimal or hex prefixes. Floats read either decimal separator and are written in
 * a 15-digit general form. Dates are read and written as yyyyMMdd HH:mm:ss, or as a time alone.
 */
#include "net/ValueText.h"

#include "common/QtPrinters.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

TEST(ValueText, IntegersFollowTheServersRules)
{
    struct Case
    {
        QString text;
        int expected;
    };
    // Leading blanks are accepted, trailing ones are not, and "$" or "0x" marks hex. Decimal text
    // beyond the int range falls back to the default, while hex $FFFFFFFF wraps to -1.
    const Case cases[] = {
        {u"10"_s, 10},
        {u"  10"_s, 10},
        {u"10 "_s, -7},
        {u"-5"_s, -5},
        {u"$1F"_s, 31},
        {u"0x1f"_s, 31},
        {u"0X10"_s, 16},
        {u""_s, -7},
        {u"abc"_s, -7},
        {u"2147483648"_s, -7},
        {u"-2147483648"_s, INT_MIN},
        {u"$FFFFFFFF"_s, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText::StrToIntDef(c.text, -7), c.expected) << c.text.toStdString();
    }
}

TEST(ValueText, FloatsAcceptCommaOrPoint)
{
    EXPECT_DOUBLE_EQ(ValueText::StrToFloatDef(u"1,5"_s, 0), 1.5);
    EXPECT_DOUBLE_EQ(ValueText::StrToFloatDef(u" 1.5 "_s, 0), 1.5);
    // Infinity is not accepted as text, so the default comes back.
    EXPECT_DOUBLE_EQ(ValueText::StrToFloatDef(u"inf"_s, 9), 9);
}

// The general form with 15 significant digits, as the server writes it.
TEST(ValueText, FloatsWrittenInGeneralForm)
{
    struct Case
    {
        double value;
        QString text;
    };
    // Exponents are written without a plus sign or leading zeros, e.g. 1e15 gives 1E15 and 0.00001
    // gives 1E-5. Rounding to 15 digits turns 0.1 + 0.2 into 0.3.
    const Case cases[] = {
        {1.5, u"1.5"_s},
        {-1.5, u"-1.5"_s},
        {0, u"0"_s},
        {0.1 + 0.2, u"0.3"_s},
        {0.0001, u"0.0001"_s},
        {0.00001, u"1E-5"_s},
        {1e14, u"100000000000000"_s},
        {1e15, u"1E15"_s},
        {1e20, u"1E20"_s},
        {1.25e-7, u"1.25E-7"_s},
        {123456789.123456789, u"123456789.123457"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueText::FloatToStr(c.value), c.text);
        // Each written text must read back as the same value std::stod gives for it.
        EXPECT_DOUBLE_EQ(ValueText::StrToFloatDef(c.text, -1), std::stod(c.text.toStdString()));
    }
}

TEST(ValueText, DatesRoundTrip)
{
    TDateTime v = 0;
    // A date with a time reads and writes back unchanged, while 30 February is refused.
    ASSERT_TRUE(ValueText::TryStrToDateTime(u"20261212 13:45:07"_s, true, v));
    EXPECT_EQ(ValueText::DateTimeToStr(v), u"20261212 13:45:07"_s);
    EXPECT_FALSE(ValueText::TryStrToDateTime(u"20260230"_s, true, v));
    ASSERT_TRUE(ValueText::TryStrToDateTime(u"12:30:00"_s, true, v));
    // A time alone is a fraction of a day with no date part: 12:30 is half a day plus 30 of its
    // 1440 minutes.
    EXPECT_DOUBLE_EQ(v, 0.5 + 30.0 / 1440.0);
}
