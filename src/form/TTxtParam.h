#pragma once

#include <QFlags>
#include <QString>

class TStrIniFile;
class TTFVisualObj;

enum TFontStyleTerm
{
    fstBold = 0x1,
    fstItalic = 0x2,
    fstUnderline = 0x4,
};
Q_DECLARE_FLAGS(TFontStylesTerm, TFontStyleTerm)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStylesTerm)

// Font parameters of an object that shows text: height in pixels, colour and
// style. The face is always Tahoma. Script keys are the prefix ("Text") plus
// Barva, Styl and Velikost.
class TTxtParam
{
public:
    static constexpr int kMinHeight = 4;
    static constexpr int kMaxHeight = 300;

    // Height starts as 10 points at the form's resolution (13 px at 96 dpi).
    explicit TTxtParam(TTFVisualObj* aParentObj, const QString& aPrefixKey = QStringLiteral("Text"));

    TTFVisualObj* ParentObj() const { return FParentObj; }
    const QString& PrefixKey() const { return FPrefixKey; }

    // Height in pixels, kept within 4 ... 300; a change sets the form's
    // BylaZmenaUsporadani.
    int Height() const { return FHeight; }
    void SetHeight(int aValue);
    // Height in points at the form's resolution.
    int Size() const;
    void SetSize(int aValue);
    // Percentage applied to the height when writing.
    int Meritko() const { return FMeritko; }
    void SetMeritko(int aValue) { FMeritko = aValue; }

    int Barva = 0; // text colour, 0x00BBGGRR
    TFontStylesTerm Styl;

    // Copies height, colour and style.
    void Assign(const TTxtParam& aSource);

    // "B", "I", "U" in that order for the styles set.
    static QString StylToText(TFontStylesTerm aStyl);
    // Upper-cased; each letter anywhere in the text sets its style.
    static TFontStylesTerm TextToStyl(QStringView aText);

    void GenerujScript(TStrIniFile& INI, const QString& aSection) const;
    void NactiScript(const TStrIniFile& INI, const QString& aSection);

private:
    int Dpi() const;

    TTFVisualObj* FParentObj;
    QString FPrefixKey;
    int FHeight;
    int FMeritko = 100;
};
