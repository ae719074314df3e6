#include "ui/TTouchKeyLayout.h"

#include <QChar>
#include <QStringView>

#include <algorithm>

namespace {

// Builds a layout row by row, left to right.
class TRowBuilder
{
public:
    explicit TRowBuilder(TTouchKeyLayout& aLayout) : FLayout(aLayout) {}

    void NextRow()
    {
        FLayout.Columns = std::max(FLayout.Columns, FColumn);
        ++FRow;
        FColumn = 0;
    }

    void Key(TTouchKeyAction aAction, double aWidth = 1)
    {
        TTouchKey key;
        key.Action = aAction;
        Place(key, aWidth);
    }

    // One character key per character of aNormal, with the characters of
    // aShifted; the Czech layer's characters where aCzech has a character
    // other than a blank (letters there are shifted to their capitals).
    void Characters(QStringView aNormal, QStringView aShifted, QStringView aCzech = {}, QStringView aCzechShifted = {},
                    double aWidth = 1)
    {
        for (qsizetype i = 0; i < aNormal.size(); ++i) {
            TTouchKey key;
            key.Normal = aNormal[i].unicode();
            key.Shifted = aShifted[i].unicode();
            key.CzechNormal = key.Normal;
            key.CzechShifted = key.Shifted;
            if (i < aCzech.size() && aCzech[i] != u' ') {
                key.CzechNormal = aCzech[i].unicode();
                key.CzechShifted = aCzech[i].isLetter() ? aCzech[i].toUpper().unicode() : aCzechShifted[i].unicode();
            }
            Place(key, aWidth);
        }
    }

    void PadKey(TTouchKeyAction aAction, char16_t aCharacter = 0)
    {
        TTouchKey key;
        key.Action = aAction;
        key.Normal = key.Shifted = key.CzechNormal = key.CzechShifted = aCharacter;
        key.Keypad = true;
        Place(key, 1);
    }

    void Finish()
    {
        NextRow();
        FLayout.Rows = FRow;
    }

private:
    void Place(TTouchKey& aKey, double aWidth)
    {
        aKey.Row = FRow;
        aKey.Column = FColumn;
        aKey.Width = aWidth;
        FColumn += aWidth;
        FLayout.Keys.append(aKey);
    }

    TTouchKeyLayout& FLayout;
    int FRow = 0;
    double FColumn = 0;
};

// Sixteen key units in every row; Delete, Home and End make a column at the
// right edge, and the arrows sit as on a PC keyboard, Up above Down.
TTouchKeyLayout MakeStandard()
{
    TTouchKeyLayout layout;
    TRowBuilder rows(layout);

    rows.Key(tkEscape);
    rows.Characters(u"`1234567890-=", u"~!@#$%^&*()_+", u";+ěščřžýáíé=ó", u"°*         % ");
    rows.Key(tkBackspace, 2);
    rows.NextRow();

    rows.Key(tkTab, 1.5);
    rows.Characters(u"qwertyuiop[]", u"QWERTYUIOP{}", u"          úť");
    rows.Characters(u"\\", u"|", u"ď", {}, 1.5);
    rows.Key(tkDelete);
    rows.NextRow();

    rows.Key(tkCapsLock, 1.75);
    rows.Characters(u"asdfghjkl;'", u"ASDFGHJKL:\"", u"         ůň");
    rows.Key(tkEnter, 2.25);
    rows.Key(tkHome);
    rows.NextRow();

    rows.Key(tkShift, 2.25);
    rows.Characters(u"zxcvbnm,./", u"ZXCVBNM<>?", u"       ,.-", u"       ?:_");
    rows.Key(tkShift, 1.75);
    rows.Key(tkUp);
    rows.Key(tkEnd);
    rows.NextRow();

    rows.Key(tkCzech, 2);
    rows.Key(tkSpace, 11);
    rows.Key(tkLeft);
    rows.Key(tkDown);
    rows.Key(tkRight);
    rows.Finish();
    return layout;
}

// The same keys in eleven columns for a narrow panel (a small terminal's
// screen): four rows of characters, then the other keys in two rows, the
// symbols of the wide layout on them.
TTouchKeyLayout MakeCompact()
{
    TTouchKeyLayout layout;
    TRowBuilder rows(layout);
    rows.Characters(u"`1234567890", u"~!@#$%^&*()", u";+ěščřžýáíé", u"°*         ");
    rows.NextRow();
    rows.Characters(u"qwertyuiop-", u"QWERTYUIOP_", u"          =", u"          %");
    rows.NextRow();
    rows.Characters(u"asdfghjkl;'", u"ASDFGHJKL:\"", u"         ůň");
    rows.NextRow();
    rows.Characters(u"zxcvbnm,./=", u"ZXCVBNM<>?+", u"       ,.-ó", u"       ?:_ ");
    rows.NextRow();
    rows.Key(tkShift);
    rows.Key(tkCapsLock);
    rows.Characters(u"[]\\", u"{}|", u"úťď");
    rows.Key(tkEscape, 2);
    rows.Key(tkTab);
    rows.Key(tkDelete);
    rows.Key(tkBackspace, 2);
    rows.NextRow();
    rows.Key(tkCzech);
    rows.Key(tkHome);
    rows.Key(tkEnd);
    rows.Key(tkSpace, 2);
    rows.Key(tkLeft);
    rows.Key(tkUp);
    rows.Key(tkDown);
    rows.Key(tkRight);
    rows.Key(tkEnter, 2);
    rows.Finish();
    return layout;
}

// Four by four, the digits as on a PC's numeric block.
TTouchKeyLayout MakeNumPad()
{
    TTouchKeyLayout layout;
    TRowBuilder rows(layout);
    const auto digits = [&](QStringView aDigits) {
        for (const QChar c : aDigits) {
            rows.PadKey(tkCharacter, c.unicode());
        }
    };
    digits(u"789");
    rows.PadKey(tkBackspace);
    rows.NextRow();
    digits(u"456");
    rows.PadKey(tkCharacter, u'-');
    rows.NextRow();
    digits(u"123");
    rows.PadKey(tkTab);
    rows.NextRow();
    digits(u"0,.");
    rows.PadKey(tkEnter);
    rows.Finish();
    return layout;
}

} // namespace

const TTouchKeyLayout& TTouchKeyLayout::Standard()
{
    static const TTouchKeyLayout layout = MakeStandard();
    return layout;
}

const TTouchKeyLayout& TTouchKeyLayout::Compact()
{
    static const TTouchKeyLayout layout = MakeCompact();
    return layout;
}

const TTouchKeyLayout& TTouchKeyLayout::NumPad()
{
    static const TTouchKeyLayout layout = MakeNumPad();
    return layout;
}
