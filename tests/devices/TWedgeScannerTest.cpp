/*
 * Tests the scanner's key logic with no window involved. PrefixKey turns a settings text into a
 * usable prefix combination, or gives a reason for refusing it. KeyPress is fed hand-built key
 * presses and answers whether each is passed on, swallowed into a scan, or ends one. A scan runs
 * from the exact prefix to Enter, and TakeScan then yields its type and text. Each test builds its
 * own scanner, so no state carries over between them.
 */
#include "devices/TWedgeScanner.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TWedgeScanner, PrefixKeyFromSettings)
{
    // Each settings text is paired with whether it should give a prefix. The refused ones are a
    // plain key, a modifier alone, a multi-step sequence, unparseable text, and combinations the
    // comments mark as taken by the program or an edit box.
    const struct
    {
        const char* Text;
        bool Usable;
    } cases[] = {
        {"Ctrl+B", true},
        {" ctrl+b ", true},
        {"Alt+F9", true},
        {"Ctrl+Shift+F2", true},
        {"Ctrl+]", true},
        {"", false},
        {"B", false},         // typing
        {"F12", false},       // a plain key is a form's hot key (and the emulator's)
        {"Shift+X", false},   // typing
        {"Ctrl", false},      // a modifier alone
        {"Ctrl+S", false},    // screenshot
        {"Alt+F4", false},    // end of the program
        {"Ctrl+F11", false},  // full screen
        {"Ctrl+C", false},    // copy in an edit box
        {"Ctrl+V", false},    // paste
        {"Ctrl+Left", false}, // word move
        {"Ctrl+B, Ctrl+C", false},
        {"nonsense+key", false},
    };
    for (const auto& c : cases) {
        QString why;
        // The reason comes back through an optional out-parameter, filled only when a non-empty
        // text is refused.
        const auto key = TWedgeScanner::PrefixKey(QString::fromUtf8(c.Text), &why);
        EXPECT_EQ(key.has_value(), c.Usable) << c.Text;
        // A refusal says why, for the administrator's log; empty is simply off.
        EXPECT_EQ(why.isEmpty(), c.Usable || !*c.Text) << c.Text;
    }
    // Called without the reason pointer, and checked against the exact combination rather than
    // just having a value.
    EXPECT_EQ(TWedgeScanner::PrefixKey(u"Ctrl+B"), QKeyCombination(Qt::ControlModifier, Qt::Key_B));
}

// Key presses as a scanner types them: each character with the key that makes it.
struct TKey
{
    QKeyCombination Key;
    QString Text;
};

// An uppercase letter becomes two presses: Shift alone with no text, then the letter with Shift
// held. Any other character is one press whose key code is its uppercase code point. For example,
// "Ab" gives Shift, Shift+A with text "A", then Key_B with text "b".
QList<TKey> Typed(const QString& aText)
{
    QList<TKey> keys;
    for (const QChar c : aText) {
        if (c.isUpper()) {
            keys.append({QKeyCombination(Qt::ShiftModifier, Qt::Key_Shift), QString()});
            keys.append({QKeyCombination(Qt::ShiftModifier, Qt::Key(c.unicode())), QString(c)});
        } else {
            keys.append({QKeyCombination(Qt::Key(c.toUpper().unicode())), QString(c)});
        }
    }
    return keys;
}

const QKeyCombination CtrlB(Qt::ControlModifier, Qt::Key_B);
// The prefix press carries the control character Ctrl+B produces as its text, as a real keyboard
// delivers it.
const TKey Prefix{CtrlB, u"\u0002"_s};
const TKey Enter{QKeyCombination(Qt::Key_Return), u"\r"_s};

TEST(TWedgeScanner, KeysFromPrefixToEnterAreOneScan)
{
    // With bcpAimID, the "]C1" typed after the prefix is read as a symbology identifier. It sets
    // the type to sdtEAN128 and is left out of the code.
    TWedgeScanner scanner(CtrlB, bcpAimID);
    // Typing before the prefix is the operator's.
    for (const TKey& k : Typed(u"ab"_s)) {
        EXPECT_EQ(scanner.KeyPress(k.Key, k.Text), TWedgeScanner::wsPass);
    }
    EXPECT_EQ(scanner.KeyPress(Enter.Key, Enter.Text), TWedgeScanner::wsPass);

    EXPECT_EQ(scanner.KeyPress(Prefix.Key, Prefix.Text), TWedgeScanner::wsSwallow);
    EXPECT_TRUE(scanner.Collecting());
    // While collecting, Takes claims even F12, so a form's hot key cannot fire in the middle of a
    // scan.
    EXPECT_TRUE(scanner.Takes(QKeyCombination(Qt::Key_F12))); // inside a scan no key is the program's
    for (const TKey& k : Typed(u"]C1Ab12"_s)) {
        EXPECT_EQ(scanner.KeyPress(k.Key, k.Text), TWedgeScanner::wsSwallow);
    }
    EXPECT_EQ(scanner.KeyPress(QKeyCombination(Qt::ControlModifier, Qt::Key_BracketRight), u"\u001d"_s),
              TWedgeScanner::wsSwallow);
    EXPECT_EQ(scanner.KeyPress(Enter.Key, Enter.Text), TWedgeScanner::wsScan);
    EXPECT_FALSE(scanner.Collecting());
    // TakeScan is read after wsScan, by which time Collecting is already false.
    const ComPortText::TScan scan = scanner.TakeScan();
    EXPECT_EQ(scan.Typ, sdtEAN128);
    EXPECT_EQ(scan.Kod, u"Ab12\u001d"_s);

    // After the scan, keys are the operator's again.
    EXPECT_EQ(scanner.KeyPress(QKeyCombination(Qt::Key_F12), QString()), TWedgeScanner::wsPass);
    EXPECT_FALSE(scanner.Takes(QKeyCombination(Qt::Key_F12)));
}

TEST(TWedgeScanner, PrefixMustMatchExactly)
{
    TWedgeScanner scanner(CtrlB, bcpNone);
    // Ctrl+Shift+B, Alt+B and plain b each differ from the prefix only in modifiers. Each passes,
    // and none starts a scan.
    EXPECT_EQ(scanner.KeyPress(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_B), QString()),
              TWedgeScanner::wsPass);
    EXPECT_EQ(scanner.KeyPress(QKeyCombination(Qt::AltModifier, Qt::Key_B), QString()), TWedgeScanner::wsPass);
    EXPECT_EQ(scanner.KeyPress(QKeyCombination(Qt::Key_B), u"b"_s), TWedgeScanner::wsPass);
    EXPECT_FALSE(scanner.Collecting());
}

TEST(TWedgeScanner, NewPrefixRestartsALostScanAndAbortForgets)
{
    TWedgeScanner scanner(CtrlB, bcpNone);
    scanner.KeyPress(Prefix.Key, Prefix.Text);
    for (const TKey& k : Typed(u"lost"_s)) {
        scanner.KeyPress(k.Key, k.Text);
    }
    // A second prefix while collecting starts over, so "lost" is dropped and only what follows
    // counts.
    scanner.KeyPress(Prefix.Key, Prefix.Text);
    // The trailing space and tab are typed into the scan but are not part of the code it returns.
    for (const TKey& k : Typed(u"kept \t"_s)) {
        scanner.KeyPress(k.Key, k.Text);
    }
    ASSERT_EQ(scanner.KeyPress(Enter.Key, Enter.Text), TWedgeScanner::wsScan);
    EXPECT_EQ(scanner.TakeScan().Kod, u"kept"_s); // the scanner's tail rule holds too

    scanner.KeyPress(Prefix.Key, Prefix.Text);
    for (const TKey& k : Typed(u"half"_s)) {
        scanner.KeyPress(k.Key, k.Text);
    }
    // Abort drops the half-typed "half", so the next Enter is the operator's again.
    scanner.Abort();
    EXPECT_FALSE(scanner.Collecting());
    EXPECT_EQ(scanner.KeyPress(Enter.Key, Enter.Text), TWedgeScanner::wsPass);
}

TEST(TWedgeScanner, EndlessScanIsDropped)
{
    TWedgeScanner scanner(CtrlB, bcpNone);
    scanner.KeyPress(Prefix.Key, Prefix.Text);
    // After the prefix, MaxScanLength + 1 digits are typed, one more than a scan may hold. This
    // ends collecting with no scan, so the Enter that follows passes.
    for (qsizetype i = 0; i <= TWedgeScanner::MaxScanLength; ++i) {
        scanner.KeyPress(QKeyCombination(Qt::Key_1), u"1"_s);
    }
    EXPECT_FALSE(scanner.Collecting());
    EXPECT_EQ(scanner.KeyPress(Enter.Key, Enter.Text), TWedgeScanner::wsPass);
}

} // namespace
