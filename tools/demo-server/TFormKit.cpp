/*
 * Builds the tour's server forms and places objects on them. NewForm creates a form at the 240 ×
 * 320 design size with its title bar. A TFormKit bound to a form adds labels, buttons, edits and
 * other objects, each constructed on that form and positioned through Place. The TDemoText
 * overloads copy its message number onto the object, so the dictionary can translate it when the
 * session sends the form; the QString overloads leave the text as given. SetMessage is static, so
 * handlers can change the message line of any form; a form without one is left unchanged.
 */
#include "demo-server/TFormKit.h"

#include "demo-server/DemoIds.h"

#include "form/TTFBevel.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TTermForm> TFormKit::NewForm(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                             const QString& aTitle, bool aEscToExit)
{
    auto form = TTermForm::CreateSrv(aTerminal, aID, aSysName, QString());
    form->SetWidth(kSirka);
    form->SetHeight(kVyska);
    form->EscToExit = aEscToExit;
    // The title bar is added through a temporary kit bound to the new form.
    TFormKit(*form).Title(aTitle);
    return form;
}

std::unique_ptr<TTermForm> TFormKit::NewForm(const TTerminalInfo& aTerminal, int aID, const QString& aSysName,
                                             const TDemoText& aTitle, bool aEscToExit)
{
    auto form = NewForm(aTerminal, aID, aSysName, aTitle.Text(), aEscToExit);
    // The title label exists because the overload just called added it, so the lookup result is
    // used without a check.
    form->getLabelID(DemoIds::kTitulek)->Text_MsgNo = aTitle.MsgNo;
    return form;
}

TTFLabel* TFormKit::Title(const QString& aText)
{
    // The title is a full-width, 24-pixel bar at the top: bold white text of height 15, centred on
    // dark blue.
    TTFLabel* title = Label(DemoIds::kTitulek, u"Titulek"_s, aText, QRect(0, 0, kSirka, 24));
    title->Barva = kModra;
    title->TextX->Barva = kBila;
    title->TextX->Styl = fstBold;
    title->TextX->SetHeight(15);
    title->SetZarovnani(zrCenter);
    title->SetUmisteni(umCenter);
    return title;
}

TTFLabel* TFormKit::Message(const QString& aText, bool aError, const QRect& aRect)
{
    // The label starts empty and SetMessage fills in its text and colour, so a first message looks
    // the same as a later one.
    TTFLabel* message = Label(DemoIds::kZprava, u"Zprava"_s, QString(), aRect);
    message->SetWordWrap(true);
    SetMessage(F, aText, aError);
    return message;
}

void TFormKit::SetMessage(TTermForm& aForm, const QString& aText, bool aError)
{
    if (TTFLabel* message = aForm.getLabelID(DemoIds::kZprava)) {
        message->Text = aText;
        // Only the text colour changes; the label's own Barva is left as it is.
        message->TextX->Barva = aError ? kCervena : kZelena;
    }
}

TTFLabel* TFormKit::Label(int aID, const QString& aSysName, const QString& aText, const QRect& aRect)
{
    return Place(new TTFLabel(&F, aID, aSysName, aText), aRect);
}

TTFLabel* TFormKit::Label(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect)
{
    TTFLabel* label = Label(aID, aSysName, aText.Text(), aRect);
    label->Text_MsgNo = aText.MsgNo;
    return label;
}

TTFButton* TFormKit::Button(int aID, const QString& aSysName, const QString& aText, const QRect& aRect)
{
    return Place(new TTFButton(&F, aID, aSysName, aText), aRect);
}

TTFButton* TFormKit::Button(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect)
{
    TTFButton* button = Button(aID, aSysName, aText.Text(), aRect);
    button->Text_MsgNo = aText.MsgNo;
    return button;
}

TTFEdit* TFormKit::Edit(int aID, const QString& aSysName, TTypVstupu aTyp, const QRect& aRect, const QString& aText)
{
    TTFEdit* edit = Place(new TTFEdit(&F, aID, aSysName, aTyp), aRect);
    edit->SetText(aText);
    return edit;
}

TTFCheckBox* TFormKit::CheckBox(int aID, const QString& aSysName, const TDemoText& aText, const QRect& aRect)
{
    TTFCheckBox* check = Place(new TTFCheckBox(&F, aID, aSysName, aText.Text()), aRect);
    check->Text_MsgNo = aText.MsgNo;
    return check;
}

TTFLine* TFormKit::Line(int aID, const QString& aSysName, const QRect& aRect, int aBarva, int aSila)
{
    TTFLine* line = Place(new TTFLine(&F, aID, aSysName), aRect);
    line->Barva = aBarva;
    line->Sila = aSila;
    return line;
}

TTFBevel* TFormKit::Bevel(int aID, const QString& aSysName, const QRect& aRect)
{
    return Place(new TTFBevel(&F, aID, aSysName), aRect);
}

void TFormKit::StornoOk(const TDemoText& aStorno, const TDemoText& aOk, int aTop)
{
    // OK comes first in the focus order, Storno stands left of it.
    TTFButton* ok = Button(DemoIds::kBtnOK, u"OK"_s, aOk, QRect(124, aTop, 108, 30));
    ok->Default = true;
    TTFButton* storno = Button(DemoIds::kBtnStorno, u"Storno"_s, aStorno, QRect(8, aTop, 108, 30));
    storno->Cancel = true;
}

TTFButton* TFormKit::Back(const TDemoText& aText)
{
    // The button spans the canvas minus 8 pixels on each side. Its top is at 320 − 38 = 282 and
    // its bottom at 312, which leaves 8 pixels below. Its Storno ID makes the tour's handlers
    // treat it as "back".
    TTFButton* back = Button(DemoIds::kBtnStorno, u"Zpet"_s, aText, QRect(8, kVyska - 38, kSirka - 16, 30));
    back->Cancel = true;
    return back;
}
