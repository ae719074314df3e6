/*
 * Tests LoadKeyboardPlacement and SaveKeyboardPlacement, which keep the rectangles of the full and
 * the numeric keyboard panel in user QSettings. On load, missing or unusable values are replaced
 * by defaults centred at the bottom of the given client size. Out-of-range values are brought
 * inside it. A panel marked as already shown keeps its rectangle. Save writes only panels that
 * have been shown.
 */
#include "ui/TKeyboardPlacement.h"

#include "common/QtPrinters.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

// FPrvniZobrazeni true prints as "not shown yet".
void PrintTo(const TKeyboardPanelPlacement& p, std::ostream* os)
{
    *os << '(' << p.Left << ", " << p.Top << ' ' << p.Width << 'x' << p.Height
        << (p.FPrvniZobrazeni ? " not shown yet)" : " shown)");
}

namespace {

// Every test gets its own empty user settings folder.
class KeyboardPlacement : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.path());
    }

    // The round-trip test reads back through this object what SaveKeyboardPlacement wrote, so
    // these names and the saver's must match.
    static QSettings Stored() { return QSettings(u"Borvek"_s, u"ZRVirodi32"_s); }

    static void Store(const std::map<QString, QString>& values)
    {
        QSettings settings = Stored();
        for (const auto& [key, value] : values) {
            settings.setValue(key, value);
        }
    }

    static TKeyboardPlacement Loaded(QSize client)
    {
        TKeyboardPlacement placement;
        LoadKeyboardPlacement(placement, client);
        return placement;
    }

    static TKeyboardPanelPlacement Shown(int left, int top, int width, int height)
    {
        // The braces fill fields in declaration order (Height, Width, Top, Left, shown flag), the
        // reverse of the parameters; false marks a panel as already shown.
        return {height, width, top, left, false};
    }

private:
    QTemporaryDir FDir;
};

TEST_F(KeyboardPlacement, DefaultsAtTheBottomCentred)
{
    const TKeyboardPlacement p = Loaded({1280, 800});
    // Full: left (1280 − 746) / 2 = 267, top 800 − 220 = 580. Numeric: (1280 − 203) / 2 = 538.5
    // gives 538, top 800 − 214 = 586.
    EXPECT_EQ(p.Keyboard, Shown(267, 580, 746, 220));
    EXPECT_EQ(p.KeyboardNum, Shown(538, 586, 203, 214));
}

TEST_F(KeyboardPlacement, DefaultsCutToASmallForm)
{
    const TKeyboardPlacement p = Loaded({600, 200});
    EXPECT_EQ(p.Keyboard, Shown(0, 0, 600, 200));
    // Sizes are cut to the 600 × 200 form, so tops become 0; the numeric left is (600 − 203) / 2 =
    // 198.
    EXPECT_EQ(p.KeyboardNum, Shown(198, 0, 203, 200));
}

TEST_F(KeyboardPlacement, StoredValuesCheckedAgainstTheForm)
{
    Store({{u"Keyboard/Height"_s, u"900"_s},
           {u"Keyboard/Width"_s, u"500"_s},
           {u"Keyboard/Top"_s, u"-20"_s},
           {u"Keyboard/Left"_s, u" 30"_s},
           {u"KeyboardNum/Height"_s, u"0"_s},
           {u"KeyboardNum/Width"_s, u"wide"_s},
           {u"KeyboardNum/Top"_s, u"10"_s}});
    const TKeyboardPlacement p = Loaded({1024, 768});
    // Too high: cut to the form; negative top raised to 0.
    EXPECT_EQ(p.Keyboard, Shown(30, 0, 500, 768));
    // Unusable size and a missing left give the defaults.
    EXPECT_EQ(p.KeyboardNum, Shown(410, 10, 203, 214));
}

TEST_F(KeyboardPlacement, LoadedOnlyAtFirstShowing)
{
    TKeyboardPlacement p;
    p.KeyboardNum = Shown(1, 2, 3, 4);
    LoadKeyboardPlacement(p, {1280, 800});
    EXPECT_EQ(p.KeyboardNum, Shown(1, 2, 3, 4));
    p.Keyboard = Shown(5, 6, 7, 8);
    LoadKeyboardPlacement(p, {1280, 800});
    EXPECT_EQ(p.Keyboard, Shown(5, 6, 7, 8));
}

TEST_F(KeyboardPlacement, RoundTripStoresOnlyShownPanels)
{
    TKeyboardPlacement p;
    p.Keyboard = Shown(20, 10, 500, 300);
    // KeyboardNum is still unshown here, so only Keyboard's keys are written.
    SaveKeyboardPlacement(p);

    EXPECT_EQ(Stored().value(u"Keyboard/Width"_s).toString(), u"500"_s);
    EXPECT_FALSE(Stored().contains(u"KeyboardNum/Width"_s));

    const TKeyboardPlacement again = Loaded({1280, 800});
    EXPECT_EQ(again.Keyboard, p.Keyboard);
    EXPECT_EQ(again.KeyboardNum, Shown(538, 586, 203, 214));
}

} // namespace
