#pragma once

#include "demo-server/DemoTexts.h"

#include "form/TTFEdit.h"
#include "form/TTerminalInfo.h"

#include <QRect>
#include <QString>

#include <memory>

class TTermForm;
class TTFBevel;
class TTFButton;
class TTFCheckBox;
class TTFLabel;
class TTFLine;

// Places objects on a server form laid out on the tour's design canvas.
//
// Every form of the tour is designed for a 240 x 320 portrait screen; the
// server-mode writer scales positions, sizes and fonts to the terminal's
// announced screen. The kit gives each form the same look: a title bar on
// top, a message line, the grey form colour.
class TFormKit
{
public:
    static constexpr int kSirka = 240;
    static constexpr int kVyska = 320;
    // Colours 0x00BBGGRR.
    static constexpr int kModra = 0x804000; // title bar, dark blue
    static constexpr int kBila = 0xFFFFFF;
    static constexpr int kCervena = 0x0000C0; // error text
    static constexpr int kZelena = 0x008000;  // confirmation text
    static constexpr int kSeda = 0x606060;

    // A new server form for the terminal on the design canvas, with its title
    // bar; the operator may leave it with Esc unless told otherwise.
    static std::unique_ptr<TTermForm> NewForm(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                              const QString& aTitle, bool aEscToExit = true);
    // The same with a title that the dictionary translates.
    static std::unique_ptr<TTermForm> NewForm(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                              const TDemoText& aTitle, bool aEscToExit = true);

    explicit TFormKit(TTermForm& aForm) : F(aForm) {}

    TTermForm& Form() const { return F; }

    // The message line (ID 2, "Zprava"); an error is red, anything else green.
    TTFLabel* Message(const QString& aText, bool aError, const QRect& aRect);
    // Changes the message line of a form built with the kit.
    static void SetMessage(TTermForm& aForm, const QString& aText, bool aError);

    // Objects whose text the form carries as it is (made up by the tour) or
    // with its message number, so that the dictionary translates it as the
    // form is sent.
    TTFLabel* Label(int aID, const QString& aSysName, const QString& aText, const QRect& aRect);
    TTFLabel* Label(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect);
    TTFButton* Button(int aID, const QString& aSysName, const QString& aText, const QRect& aRect);
    TTFButton* Button(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect);
    TTFEdit* Edit(int aID, const QString& aSysName, TTypVstupu aTyp, const QRect& aRect,
                  const QString& aText = QString());
    TTFCheckBox* CheckBox(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect);
    TTFLine* Line(int aID, const QString& aSysName, const QRect& aRect, int aBarva, int aSila);
    TTFBevel* Bevel(int aID, const QString& aSysName, const QRect& aRect);
    // The usual closing pair: Storno (60004, Esc) left, OK (60001, Enter) right.
    void StornoOk(const TDemoText& aStorno, const TDemoText& aOk, int aTop);
    // Storno alone, across the bottom: "back".
    TTFButton* Back(const TDemoText& aText = DemoTexts::kZpet);

    // Puts any object at its place on the canvas.
    template <class T>
    T* Place(T* aObj, const QRect& aRect)
    {
        aObj->SetBounds(aRect.x(), aRect.y(), aRect.width(), aRect.height());
        return aObj;
    }

private:
    // The title bar: ID 1, "Titulek".
    TTFLabel* Title(const QString& aText);

    TTermForm& F;
};
