#include "net/TStrIniFile.h"

#include "common/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TStrIniFile, WritesHeaderAsThreeLines)
{
    TStrIniFile ini;
    ini.WriteString(u"Hlavicka"_s, u"InstanceName"_s, u"A"_s);
    EXPECT_EQ(ini.GetString(), u"[Hlavicka]\r\nInstanceName=A\r\n\r\n"_s);
}

TEST(TStrIniFile, LineBreaksAndBackslashesSurviveARoundTrip)
{
    TStrIniFile ini;
    const QString value = u"first\r\nsecond \\n third\\"_s;
    ini.WriteString(u"S"_s, u"K"_s, value);
    TStrIniFile copy(ini.GetString());
    EXPECT_EQ(copy.ReadString(u"s"_s, u"k"_s, QString()), value);
}
