/*
 * Checks the text helpers for serial-port input. ScannerMessage cuts the trailing terminator and,
 * depending on the mode, reads an AIM identifier or Code ID prefix into a scanner data type.
 * UserChipCode keeps a chip reader's text up to its first blank. DecodeBytes maps each received
 * byte to one character. The scanner cases run as a parameterized suite named after each case.
 */
#include "devices/ComPortText.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ComPortText::TScan;

namespace {

// Thirteen digits used by the EAN-13 cases both after the prefix and as the expected code.
const QString Digits13 = u"8594001234567"_s;

// One scanner case: the prefix mode, the raw received text, and the type and code ScannerMessage
// must return.
struct TScannerCase
{
    const char* Name;
    TTypBarCodePrefix Mode;
    QString Received;
    TScan Expected;
};

// gtest finds this PrintTo by argument-dependent lookup, so a failing case is reported by its Name
// rather than as raw bytes.
void PrintTo(const TScannerCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ScannerMessages : public testing::TestWithParam<TScannerCase>
{
};

TEST_P(ScannerMessages, TailCutPrefixRead)
{
    const TScannerCase& c = GetParam();
    // The text is passed as received, and the tail is cut inside ScannerMessage before the prefix
    // is read: "]C1 \r\n" loses " \r\n", leaves exactly the prefix, and gives EAN-128 with an
    // empty code.
    const TScan scan = ComPortText::ScannerMessage(c.Received, c.Mode);
    EXPECT_EQ(scan.Typ, c.Expected.Typ);
    EXPECT_EQ(scan.Kod, c.Expected.Kod);
}

// The cases pin these rules. AIM mode needs "]" first and at least three characters. For C and E
// the modifier decides: C0 gives Code 128, C1 and C2 give EAN-128, C3 gives no type but is still
// stripped. Lower-case d is DataMatrix and upper-case D is not. Code ID mode takes one Code ID
// letter before or after the AIM prefix, typed by that letter alone, case-sensitively, with the
// AIM modifier ignored. Letters with no row give sdtNic. Leading blanks and inner control
// characters stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerMessages,
    testing::Values(
        TScannerCase{"AimEan128", bcpAimID, u"]C1ABC\r\n"_s, {sdtEAN128, u"ABC"_s}},
        TScannerCase{"AimEan128Modifier2", bcpAimID, u"]C2ABC"_s, {sdtEAN128, u"ABC"_s}},
        TScannerCase{"AimCode128", bcpAimID, u"]C0ABC"_s, {sdtCODE128, u"ABC"_s}},
        TScannerCase{"AimCModifier3IsUnknownButStripped", bcpAimID, u"]C3ABC"_s, {sdtNic, u"ABC"_s}},
        TScannerCase{"AimEan13", bcpAimID, u"]E0"_s + Digits13, {sdtEAN13, Digits13}},
        TScannerCase{"AimEan8", bcpAimID, u"]E412345670"_s, {sdtEAN8, u"12345670"_s}},
        TScannerCase{"AimEModifier1IsUnknown", bcpAimID, u"]E1123"_s, {sdtNic, u"123"_s}},
        TScannerCase{"AimCodabarAnyModifier", bcpAimID, u"]F7A12B"_s, {sdtCodaBar, u"A12B"_s}},
        TScannerCase{"AimCode39", bcpAimID, u"]A0CODE"_s, {sdtCODE39, u"CODE"_s}},
        TScannerCase{"AimDataMatrixLowerD", bcpAimID, u"]d2\u001d01"_s, {sdtDATAMATRIX, u"\u001d01"_s}},
        TScannerCase{"AimUpperDIsNotDataMatrix", bcpAimID, u"]D2X"_s, {sdtNic, u"X"_s}},
        TScannerCase{"AimQr", bcpAimID, u"]Q1url"_s, {sdtQRCODE, u"url"_s}},
        TScannerCase{"AimItf", bcpAimID, u"]I0123"_s, {sdtITF, u"123"_s}},
        TScannerCase{"AimPdf417", bcpAimID, u"]L0text"_s, {sdtPDF417, u"text"_s}},
        TScannerCase{"AimTwoCharactersUnchanged", bcpAimID, u"]C"_s, {sdtNic, u"]C"_s}},
        TScannerCase{"AimNotStartingWithBracketUnchanged", bcpAimID, u"AB]C1"_s, {sdtNic, u"AB]C1"_s}},
        TScannerCase{"AimPrefixOnlySendsNothing", bcpAimID, u"]C1\r\n"_s, {sdtEAN128, QString()}},
        TScannerCase{"CodeIdAfterAim", bcpAimID_CodeID, u"]E0d"_s + Digits13, {sdtEAN13, Digits13}},
        TScannerCase{"CodeIdBeforeAim", bcpAimID_CodeID, u"d]E0"_s + Digits13, {sdtEAN13, Digits13}},
        TScannerCase{"CodeIdEan13c", bcpAimID_CodeID, u"c]E0"_s + Digits13, {sdtEAN13, Digits13}},
        TScannerCase{"CodeIdEan128", bcpAimID_CodeID, u"]C1I0112345678901231"_s, {sdtEAN128, u"0112345678901231"_s}},
        TScannerCase{"CodeIdCode128", bcpAimID_CodeID, u"j]C0X"_s, {sdtCODE128, u"X"_s}},
        TScannerCase{"CodeIdModifierIgnored", bcpAimID_CodeID, u"]C9jX"_s, {sdtCODE128, u"X"_s}},
        TScannerCase{"CodeIdCaseSensitive", bcpAimID_CodeID, u"J]C0X"_s, {sdtNic, u"X"_s}},
        TScannerCase{"CodeIdCodabar", bcpAimID_CodeID, u"a]F0X"_s, {sdtCodaBar, u"X"_s}},
        TScannerCase{"CodeIdCode39", bcpAimID_CodeID, u"b]A0X"_s, {sdtCODE39, u"X"_s}},
        TScannerCase{"CodeIdDataMatrix", bcpAimID_CodeID, u"w]d2X"_s, {sdtDATAMATRIX, u"X"_s}},
        TScannerCase{"CodeIdQr", bcpAimID_CodeID, u"s]Q1X"_s, {sdtQRCODE, u"X"_s}},
        TScannerCase{"CodeIdItfHasNoRow", bcpAimID_CodeID, u"]I0e123"_s, {sdtNic, u"123"_s}},
        TScannerCase{"CodeIdEan8HasNoRow", bcpAimID_CodeID, u"]E4D12345670"_s, {sdtNic, u"12345670"_s}},
        TScannerCase{"CodeIdThreeCharactersUnchanged", bcpAimID_CodeID, u"]C1"_s, {sdtNic, u"]C1"_s}},
        TScannerCase{"CodeIdNoBracketUnchanged", bcpAimID_CodeID, u"ab]C1"_s, {sdtNic, u"ab]C1"_s}},
        TScannerCase{"NoneLeavesPrefix", bcpNone, u"]C1ABC"_s, {sdtNic, u"]C1ABC"_s}},
        TScannerCase{"InnerAndLeadingBlanksKept", bcpNone, u" AB CD  \t\r\n"_s, {sdtNic, u" AB CD"_s}},
        TScannerCase{"OnlyTerminator", bcpNone, u" \r\n\t"_s, {sdtNic, QString()}},
        TScannerCase{"TailCutBeforePrefixIsRead", bcpAimID, u"]C1 \r\n"_s, {sdtEAN128, QString()}},
        TScannerCase{"OtherControlCharactersStay", bcpNone, u"AB\u001d\u0004"_s, {sdtNic, u"AB\u001d\u0004"_s}}),
    [](const testing::TestParamInfo<TScannerCase>& info) { return std::string(info.param.Name); });

// The chip code is the text before the first space, tab, CR or LF, so text that begins with a
// blank, a bare terminator or an empty string all give an empty code.
TEST(ComPortText, ChipCodeEndsAtFirstBlank)
{
    const struct
    {
        QString Received;
        QString Kod;
    } cases[] = {
        {u"12345 6789\r\n"_s, u"12345"_s},
        {u"12345\t6789"_s, u"12345"_s},
        {u"12345\n"_s, u"12345"_s},
        {u"00FF12AB"_s, u"00FF12AB"_s},
        {u" 12345\r\n"_s, QString()}, // a chip text that begins with a blank sends nothing
        {u"\r\n"_s, QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // The raw input is streamed into the failure message, so a failing case shows which text
        // it was.
        EXPECT_EQ(ComPortText::UserChipCode(c.Received), c.Kod) << c.Received.toStdString();
    }
}

TEST(ComPortText, BytesBecomeOneCharacterEach)
{
    QByteArray all;
    // Builds every byte value once, 0 through 255, in order, so text index b must hold the
    // character for byte b.
    for (int b = 0; b < 256; ++b) {
        all.append(char(b));
    }
    const QString text = ComPortText::DecodeBytes(all);
    // A size of exactly 256 shows that no byte was dropped, merged or expanded into several
    // characters.
    ASSERT_EQ(text.size(), 256);
    // The ASCII half must map to the same code points.
    for (int b = 0; b < 0x80; ++b) {
        EXPECT_EQ(text[b].unicode(), b);
    }
    // The Czech code page on a system whose own is UTF-8.
    EXPECT_EQ(text[0x8A], QChar(u'Š'));
    EXPECT_EQ(text[0xE8], QChar(u'č'));
    // A UTF-8 decode would turn these lone high bytes into replacement characters, which the next
    // check rules out for the whole range.
    EXPECT_EQ(text[0xF8], QChar(u'ř'));
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // Split anywhere, the chunks give the same text: no state between bytes.
    for (qsizetype cut = 0; cut <= all.size(); cut += 37) {
        // The step of 37 gives the cuts 0, 37, 74, 111, 148, 185 and 222 (259 passes 256 and stops
        // the loop), including one with an empty first chunk.
        EXPECT_EQ(ComPortText::DecodeBytes(all.first(cut)) + ComPortText::DecodeBytes(all.sliced(cut)), text);
    }
}

} // namespace
