// The formats of message texts: what fits, and what does not.

#include "support/MsgFormat.h"

#include "common/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MsgFormat, FillsPlaceholdersAndReportsThoseThatDoNotFit)
{
    QLocale::setDefault(QLocale::c());
    // Each case gives a format, its arguments, the result Format must return and the text it must
    // leave in result. On failure, the placeholders that fit are still filled.
    const struct
    {
        QString Format;
        QVariantList Args;
        bool Ok;
        QString Expected;
    } cases[] = {
        {u"%s  v%d.%.2d"_s, {u"ZR Virodi32"_s, 6, 27}, true, u"ZR Virodi32  v6.27"_s},
        {u"v%d.%.2d"_s, {6, 5}, true, u"v6.05"_s},
        {u"%5d|%-5d|%.3d"_s, {42, 42, -7}, true, u"   42|42   |-007"_s},
        {u"%x %.4x %u"_s, {255, 10, -1}, true, u"FF 000A 4294967295"_s},
        {u"%1:s %0:s %s"_s, {u"a"_s, u"b"_s}, true, u"b a b"_s},
        {u"%*d|%.*f"_s, {4, 7, 1, 2.26}, true, u"   7|2.3"_s},
        {u"%f %.1f %e %g"_s, {1.5, 2, 1234.5, 0.25}, true, u"1.50 2.0 1.23450000000000E+003 0.25"_s},
        {u"%.3s|%s"_s, {u"abcdef"_s, 12}, true, u"abc|12"_s},
        {u"100%% hotovo"_s, {}, true, u"100% hotovo"_s},
        {u"bez argumentů"_s, {1, 2, 3}, true, u"bez argumentů"_s},
        // A width beyond any message stops at a thousand.
        {u"%99999999d"_s, {7}, true, QString(999, u' ') + u'7'},
        // Faults: the placeholder stays as it stands, the rest is filled.
        {u"%d ks, %s"_s, {u"pět"_s, u"x"_s}, false, u"%d ks, x"_s},
        {u"%s a %s"_s, {u"jen jeden"_s}, false, u"jen jeden a %s"_s},
        {u"%y"_s, {1}, false, u"%y"_s},
        {u"konec %"_s, {}, false, u"konec %"_s},
        {u"%5."_s, {1}, false, u"%5."_s},
        {u"%9:d"_s, {1}, false, u"%9:d"_s},
        {u"%*d"_s, {u"x"_s, 1}, false, u"%*"_s + u"d"_s},
    };
    // Both the return value and the text are checked for every case, and the format is printed
    // with any failure so the failing case can be found.
    for (const auto& c : cases) {
        QString result;
        EXPECT_EQ(MsgFormat::Format(c.Format, c.Args, result), c.Ok) << c.Format.toStdString();
        EXPECT_EQ(result, c.Expected) << c.Format.toStdString();
    }
    QLocale::setDefault(QLocale::system());
}

TEST(MsgFormat, ATranslationThatDoesNotFitGivesWayToTheDefault)
{
    // Here the translation "%d pcs" does not fit a text argument, so the default "%s ks" is used
    // and gives "5 ks". On the next line "%s pcs" fits, so the translation wins.
    EXPECT_EQ(MsgFormat::FormatOr(u"%d pcs"_s, u"%s ks"_s, {u"5"_s}), u"5 ks"_s);
    EXPECT_EQ(MsgFormat::FormatOr(u"%s pcs"_s, u"%s ks"_s, {u"5"_s}), u"5 pcs"_s);
    // Neither fits: as much of the default as fits.
    EXPECT_EQ(MsgFormat::FormatOr(u"%d"_s, u"%s a %d"_s, {u"x"_s}), u"x a %d"_s);
}

} // namespace
