/*
 * Tests TPrivateProfile, which parses INI bytes and reads strings, integers and booleans by
 * section and key. Each string case gives raw file bytes, a section, a key and the text expected
 * back; "<def>" marks the cases where the default comes back. Name matching ignores case, and the
 * encoding is detected from the bytes, including a UTF-8 BOM and a UTF-16 LE BOM.
 */
#include "client/TPrivateProfile.h"

#include "common/QtPrinters.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProfileCase
{
    const char* Name;
    QByteArray File;
    QString Section;
    QString Key;
    QString Expected; // "<def>" when the default comes back
};

void PrintTo(const TProfileCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PrivateProfileRead : public testing::TestWithParam<TProfileCase>
{
};

TEST_P(PrivateProfileRead, FindsTheValueAsWindowsWould)
{
    const TProfileCase& c = GetParam();
    // Passing "<def>" as the default lets a case tell a missing key apart from an empty value.
    EXPECT_EQ(TPrivateProfile(c.File).ReadString(c.Section, c.Key, u"<def>"_s), c.Expected);
}

// 3000 characters exceed the 2047-character cut, so the cut is visible.
const QString Long3000(3000, u'a');

// Quotes are removed only in matching pairs, and removal happens before the 2047-character cut, so
// 2047 quoted characters survive whole. Only the first section that matches a name is searched,
// even when a later one matches ignoring case. Lines starting with a semicolon, lines before any
// section and lines without an equals sign hold no key. A lone carriage return also ends a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateProfileRead,
    testing::Values(
        TProfileCase{"NamesIgnoreCase", "[pripojeni]\r\nip=host\r\n", u"Pripojeni"_s, u"IP"_s, u"host"_s},
        TProfileCase{"BlanksAroundNamesAndValues", "  [ Pripojeni ]  \n\t User \t=  jan novak \t\n", u"Pripojeni"_s,
                     u"User"_s, u"jan novak"_s},
        TProfileCase{"DoubleQuotesRemoved", "[S]\nK=\" a b \"\n", u"S"_s, u"K"_s, u" a b "_s},
        TProfileCase{"SingleQuotesRemoved", "[S]\nK='x'\n", u"S"_s, u"K"_s, u"x"_s},
        TProfileCase{"UnpairedQuotesKept", "[S]\nK=\"x'\n", u"S"_s, u"K"_s, u"\"x'"_s},
        TProfileCase{"LoneQuoteKept", "[S]\nK=\"\n", u"S"_s, u"K"_s, u"\""_s},
        TProfileCase{"EmptyValue", "[S]\nK=\n", u"S"_s, u"K"_s, QString()},
        TProfileCase{"EqualsSignInValue", "[S]\nK=a=b\n", u"S"_s, u"K"_s, u"a=b"_s},
        TProfileCase{"BackslashesAreOrdinary", "[S]\nK=C:\\new\\table\n", u"S"_s, u"K"_s, u"C:\\new\\table"_s},
        TProfileCase{"LongValueCut", "[S]\nK=" + Long3000.toLatin1() + "\n", u"S"_s, u"K"_s, Long3000.left(2047)},
        TProfileCase{"CutAfterQuotesGo", "[S]\nK=\"" + Long3000.left(2047).toLatin1() + "\"\n", u"S"_s, u"K"_s,
                     Long3000.left(2047)},
        TProfileCase{"FirstKeyWins", "[S]\nK=1\nk=2\n", u"S"_s, u"K"_s, u"1"_s},
        TProfileCase{"OnlyFirstSectionCounts", "[S]\nA=1\n[s]\nK=2\n", u"S"_s, u"K"_s, u"<def>"_s},
        TProfileCase{"CommentLinesIgnored", "[S]\n;K=1\n  ; K=2\nK=3\n", u"S"_s, u"K"_s, u"3"_s},
        TProfileCase{"LinesBeforeFirstSectionIgnored", "K=1\n[S]\n", u"S"_s, u"K"_s, u"<def>"_s},
        TProfileCase{"LineWithoutEqualsIsNoKey", "[S]\nK\n", u"S"_s, u"K"_s, u"<def>"_s},
        TProfileCase{"KeyBelongsToItsOwnSection", "[A]\nK=1\n[B]\n", u"B"_s, u"K"_s, u"<def>"_s},
        TProfileCase{"SectionWithoutClosingBracket", "[S\nK=1\n", u"S"_s, u"K"_s, u"1"_s},
        TProfileCase{"TextAfterSectionBracketIgnored", "[S] ; terminal 7\nK=1\n", u"S"_s, u"K"_s, u"1"_s},
        TProfileCase{"CarriageReturnsAloneEndLines", "[S]\rA=1\rK=2\r", u"S"_s, u"K"_s, u"2"_s},
        TProfileCase{"Utf8WithBom", "\xEF\xBB\xBF[S]\nK=Zp\xC4\x9Bt\n", u"S"_s, u"K"_s, u"Zpět"_s},
        TProfileCase{"Utf8WithoutBom", "[S]\nK=\xC4\x8D\n", u"S"_s, u"K"_s, u"č"_s},
        TProfileCase{"Utf16LittleEndian",
                     QByteArray("\xFF\xFE") +
                         QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"[S]\r\nK=Zpět\r\n"_s)),
                     u"S"_s, u"K"_s, u"Zpět"_s},
        TProfileCase{"Empty", QByteArray(), u"S"_s, u"K"_s, u"<def>"_s}),
    [](const testing::TestParamInfo<TProfileCase>& info) { return std::string(info.param.Name); });

TEST(TPrivateProfile, IntegersAndBooleansFollowTheIniTextRule)
{
    // Reads: 0x1F is 31, $10 is 16, and "5" is read as 5 once its quotes go. "12a" is not an
    // integer and returns the given default.
    const TPrivateProfile ini("[S]\nDec= 42 \nHex=0x1F\nDollar=$10\nNeg=-7\nBad=12a\nQuoted=\"5\"\nZero=0\nTwo=2\n");
    EXPECT_EQ(ini.ReadInteger(u"S", u"Dec", -1), 42);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Hex", -1), 31);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Dollar", -1), 16);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Neg", -1), -7);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Quoted", -1), 5);
    EXPECT_EQ(ini.ReadInteger(u"S", u"Missing", -1), -1);
    EXPECT_FALSE(ini.ReadBool(u"S", u"Zero", true));
    EXPECT_TRUE(ini.ReadBool(u"S", u"Two", false));
    // A value that is not an integer returns the default as a boolean, so Bad yields whatever
    // default is passed.
    EXPECT_TRUE(ini.ReadBool(u"S", u"Bad", true));
    EXPECT_FALSE(ini.ReadBool(u"S", u"Bad", false));
}

} // namespace
