/*
 * Stores a row's cells in one packed TBrowserCells block and converts between typed values and the
 * server's cell texts. Every typed write goes through WriteData, which cleans out CR and tab
 * before storing. Selection changes are reported to the owning browser.
 */
#include "form/TBrowserItem.h"

#include "form/TTFBrowser.h"
#include "net/ValueText.h"

#include <cmath>

using namespace Qt::StringLiterals;

TBrowserItem::TBrowserItem(TTFBrowser* aBrowser) : FBrowser(aBrowser) {}

QString TBrowserItem::CleanText(QStringView aText)
{
    QString text;
    text.reserve(aText.size());
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        // A CR LF pair is consumed as one character, so "a\r\nb" gives "a b" with a single space.
        if (c == u'\r') {
            if (i + 1 < aText.size() && aText[i + 1] == u'\n') {
                ++i;
            }
            text += u' ';
        } else if (c == u'\t') {
            text += u' ';
        } else {
            text += c;
        }
    }
    return text;
}

void TBrowserItem::WriteData(int aIndex, QStringView aText)
{
    // Only a text that holds a CR or a tab pays for a cleaned copy; any other text is stored
    // straight from the view.
    if (aText.contains(u'\r') || aText.contains(u'\t')) {
        FSL.Set(aIndex, CleanText(aText));
    } else {
        FSL.Set(aIndex, aText);
    }
}

void TBrowserItem::SetSelected(bool aValue)
{
    // The browser is told only on a real change, so setting the same mark twice reports it once.
    if (FSelected != aValue) {
        FSelected = aValue;
        FBrowser->SelectionChanged(this);
    }
}

void TBrowserItem::WriteInteger(int aIndex, int aValue)
{
    WriteData(aIndex, QString::number(aValue));
}

void TBrowserItem::WriteFloat(int aIndex, double aValue)
{
    WriteData(aIndex, FloatToText(aValue));
}

void TBrowserItem::WriteBool(int aIndex, bool aValue)
{
    WriteData(aIndex, aValue ? u"X"_s : u" "_s);
}

void TBrowserItem::WriteDateTime(int aIndex, TDateTime aValue)
{
    WriteData(aIndex, DateTimeToText(aValue));
}

int TBrowserItem::TextToInteger(QStringView aText)
{
    return ValueText::StrToIntDef(aText, 0);
}

double TBrowserItem::TextToFloat(QStringView aText)
{
    // ValueText takes the first "," as the decimal point, as the server does.
    return ValueText::StrToFloatDef(aText, 0.0);
}

bool TBrowserItem::TextToBool(QStringView aText)
{
    if (aText.size() != 1) {
        return false;
    }
    const char16_t c = aText[0].unicode();
    return c == u'X' || c == u'x' || c == u'A' || c == u'a' || c == u'1' || c == u'Y' || c == u'y';
}

TDateTime TBrowserItem::TextToDateTime(QStringView aText)
{
    // The fields sit at fixed positions: day at 0, month at 3 and year at 6, with the separators
    // left unchecked. Exactly 19 characters adds hours at 11, minutes at 14 and seconds at 17. Any
    // other length of 10 or more yields the date alone. A bad time makes the whole result 0, not
    // the date.
    if (aText.size() < 10) {
        return 0;
    }
    int day = 0;
    int month = 0;
    int year = 0;
    TDateTime date = 0;
    if (!ValueText::TryStrToInt(aText.mid(0, 2), day) || !ValueText::TryStrToInt(aText.mid(3, 2), month) ||
        !ValueText::TryStrToInt(aText.mid(6, 4), year) || !DateTimeUtil::TryEncodeDate(year, month, day, date)) {
        return 0;
    }
    if (aText.size() != 19) {
        return date;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    TDateTime time = 0;
    if (!ValueText::TryStrToInt(aText.mid(11, 2), hour) || !ValueText::TryStrToInt(aText.mid(14, 2), minute) ||
        !ValueText::TryStrToInt(aText.mid(17, 2), second) ||
        !DateTimeUtil::TryEncodeTime(hour, minute, second, 0, time)) {
        return 0;
    }
    // Before the zero date the day count is negative and the time of day
    // still counts away from zero.
    return date >= 0 ? date + time : date - time;
}

QString TBrowserItem::FloatToText(double aValue)
{
    if (!std::isfinite(aValue)) {
        return ValueText::FloatToStr(aValue);
    }
    QString text = QString::number(aValue, 'f', 6);
    // 'f' with six decimals always writes a point, so the chopping stops there: 20.000000 becomes
    // "20." and then 20.
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text == u"-0"_s ? u"0"_s : text;
}

QString TBrowserItem::DateTimeToText(TDateTime aValue)
{
    const QDate date = DateTimeUtil::ToQDate(aValue);
    if (!date.isValid()) {
        return QString();
    }
    QString text = QString::asprintf("%02d.%02d.%04d", date.day(), date.month(), date.year());
    // Midnight of any day is written without a time part, so a date read from "dd.mm.yyyy" writes
    // back the same text.
    if (aValue != std::trunc(aValue)) {
        const QTime time = DateTimeUtil::ToQTime(aValue);
        text += QString::asprintf(" %02d:%02d:%02d", time.hour(), time.minute(), time.second());
    }
    return text;
}
