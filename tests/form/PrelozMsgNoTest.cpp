// A server form translated by its message numbers.

#include "common/QtPrinters.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A dictionary of the test: "<language>:<number>" to text; it records every
// question it was asked.
struct TPrekladac
{
    QMap<QString, QString> Texty;
    // Each query is recorded as "<language>:<number>:<module>" in call order, with duplicates
    // kept. The tests count and search these.
    QStringList Dotazy;

    // The returned function captures this, so the TPrekladac must outlive any form that keeps it.
    // In each test it is declared before the forms that use it, so it is destroyed after them.
    TGetMsgNo Funkce()
    {
        return [this](const QString& aJazyk, int aMsgNo, const QString& aDefault, const QString& aModul) {
            Dotazy << u"%1:%2:%3"_s.arg(aJazyk).arg(aMsgNo).arg(aModul);
            // An unknown key yields aDefault, so an object without a translation gets whatever
            // default the form passed for it.
            return Texty.value(u"%1:%2"_s.arg(aJazyk).arg(aMsgNo), aDefault);
        };
    }
};

// Every kind of object that carries a message number, and one without.
std::unique_ptr<TTermForm> Formular(TRezimPrace aRezim)
{
    // Form ID 100, named Login. The last argument is the status text that PopisStavu_MsgNo 10
    // stands for.
    auto F = std::make_unique<TTermForm>(aRezim, 100, u"Login"_s, u"Přihlášení obsluhy"_s);
    // The tests expect every query in module Sklad, the part of this reference before the dot.
    F->SetDsgReference(u"Sklad.prihlaseni"_s);
    F->PopisStavu_MsgNo = 10;
    auto* label = new TTFLabel(F.get(), 1, u"Titulek"_s, u"Přihlášení"_s);
    label->Text_MsgNo = 11;
    new TTFLabel(F.get(), 2, u"Zprava"_s, u"Vítejte, Nováku."_s); // no number: dynamic text
    auto* button = new TTFButton(F.get(), 60001, u"OK"_s, u"Potvrdit"_s);
    button->Text_MsgNo = 12;
    auto* check = new TTFCheckBox(F.get(), 3, u"Zapamatovat"_s, u"Zapamatovat si mě"_s);
    check->Text_MsgNo = 13;
    auto* edit = new TTFEdit(F.get(), 4, u"Jmeno"_s);
    edit->SetText(u"jméno"_s);
    edit->Text_MsgNo = 14;
    auto* memo = new TTFMemo(F.get(), 5, u"Poznamka"_s);
    memo->SetText(u"poznámka"_s);
    memo->Text_MsgNo = 15;
    auto* combo = new TTFComboBox(F.get(), 6, u"Smena"_s);
    // Two items but one number. The translation for 16 is split at CRLF and replaces the whole
    // list, here with three items.
    combo->Items = {u"Ranní"_s, u"Odpolední"_s};
    combo->Items_MsgNo = 16;
    combo->Text = u"Ranní"_s;
    // The current text has its own number, separate from the list's.
    combo->Text_MsgNo = 17;
    auto* browser = new TTFBrowser(F.get(), 7, u"Zakazky"_s);
    browser->AddColumn(u"Zakazka"_s, u"Zakázka"_s, 50)->Nazev_MsgNo = 18;
    // This column has no number, so it must keep Stav.
    browser->AddColumn(u"Stav"_s, u"Stav"_s, 50);
    browser->MenuItems().Add(3001, u"Detail zakázky"_s)->Nazev_MsgNo = 19;
    browser->Filtr_Btn = u"Filtr"_s;
    // This button sets no Text_MsgNo, yet it is translated under number 1228, and its query is one
    // of the eleven counted.
    new TTFButton(F.get(), 60014, u"Filtr"_s, u"Filtr"_s);
    return F;
}

TEST(PrelozMsgNo, TranslatesEveryTextThatCarriesANumberAndKeepsTheOthers)
{
    TPrekladac P;
    P.Texty = {{u":10"_s, u"Operator login"_s}, // the status text asks for the default language
               {u"english:11"_s, u"Login"_s},        {u"english:12"_s, u"Confirm"_s},
               {u"english:13"_s, u"Remember me"_s},  {u"english:14"_s, u"name"_s},
               {u"english:15"_s, u"note"_s},         {u"english:16"_s, u"Morning\r\nAfternoon\r\nNight"_s},
               {u"english:17"_s, u"Morning"_s},      {u"english:18"_s, u"Order"_s},
               {u"english:19"_s, u"Order detail"_s}, {u"english:1228"_s, u"Filter"_s}};
    // Built in server mode, the mode whose forms are translated.
    auto F = Formular(rpServer);
    // PrelozMsgNo asks the function once per numbered text and writes each answer over that
    // object's text.
    F->PrelozMsgNo(u"english"_s, P.Funkce());

    EXPECT_EQ(F->PopisStavu, u"Operator login"_s);
    EXPECT_EQ(F->getLabelID(1)->Text, u"Login"_s);
    // The unnumbered label is never asked for, so its dynamic text survives.
    EXPECT_EQ(F->getLabelID(2)->Text, u"Vítejte, Nováku."_s);
    EXPECT_EQ(F->getButtonID(60001)->Text, u"Confirm"_s);
    EXPECT_EQ(F->getCheckBoxID(3)->Text, u"Remember me"_s);
    EXPECT_EQ(F->getEditID(4)->Text(), u"name"_s);
    EXPECT_EQ(F->getMemoID(5)->Text(), u"note"_s);
    // The list grows from two items to three because the split translation replaces it wholesale.
    EXPECT_EQ(F->getComboBoxID(6)->Items, QStringList({u"Morning"_s, u"Afternoon"_s, u"Night"_s}));
    EXPECT_EQ(F->getComboBoxID(6)->Text, u"Morning"_s);
    TTFBrowser* browser = F->getBrowserID(7);
    EXPECT_EQ(browser->GetColumn(0)->Nazev, u"Order"_s);
    EXPECT_EQ(browser->GetColumn(1)->Nazev, u"Stav"_s);
    EXPECT_EQ(browser->MenuItems().GetItem(0)->Nazev, u"Order detail"_s);
    EXPECT_EQ(F->getButtonID(60014)->Text, u"Filter"_s);
    // Only numbered texts are asked for, each in the form's module.
    EXPECT_EQ(P.Dotazy.size(), 11);
    // Eleven queries: the numbers 10 to 19 and 1228. The status text's query has an empty
    // language, and every query carries the module Sklad.
    EXPECT_TRUE(P.Dotazy.contains(u":10:Sklad"_s));
    EXPECT_TRUE(P.Dotazy.contains(u"english:11:Sklad"_s));
}

TEST(PrelozMsgNo, WithoutATranslationTheTextsStayButTheFilterButtonSaysF)
{
    TPrekladac P;
    auto F = Formular(rpServer);
    F->PrelozMsgNo(u"english"_s, P.Funkce());
    // With an empty dictionary each query returns its default, which for these objects is their
    // current text.
    EXPECT_EQ(F->PopisStavu, u"Přihlášení obsluhy"_s);
    EXPECT_EQ(F->getLabelID(1)->Text, u"Přihlášení"_s);
    EXPECT_EQ(F->getComboBoxID(6)->Items, QStringList({u"Ranní"_s, u"Odpolední"_s}));
    // Only the filter button changes: the default sent for its number is F, not the button's own
    // text Filtr.
    EXPECT_EQ(F->getButtonID(60014)->Text, u"F"_s);
}

// The server reads its designer's script and sends it in the terminal's
// language; the terminal takes texts as they come.
TEST(PrelozMsgNo, AServerFormIsTranslatedAsItIsReadAndATerminalsFormIsNot)
{
    TStrIniFile script;
    // A designer form is written to an INI script. The server's translation of label 1 shows that
    // the message numbers travel with the objects.
    Formular(rpDesigner)->GenerujScriptINI(script, QString(), QString());
    TPrekladac P;
    P.Texty = {{u"english:11"_s, u"Login"_s}};

    TTerminalInfo terminal;
    terminal.ScreenWidth = 240;
    terminal.ScreenHeight = 320;
    // The server asks the dictionary in the terminal's language.
    terminal.Jazyk = u"english"_s;
    auto server = TTermForm::CreateSrv(terminal, 0, QString(), QString());
    // The function has to be set before reading, because the server translates while
    // NactiScriptINI reads.
    server->SetGetMsgNo(P.Funkce());
    ASSERT_TRUE(server->NactiScriptINI(script, QString(), false));
    EXPECT_EQ(server->getLabelID(1)->Text, u"Login"_s);

    auto client = TTermForm::CreateCli();
    client->SetGetMsgNo(P.Funkce());
    // The client reads the same script with the same dictionary, yet keeps the designer's text.
    ASSERT_TRUE(client->NactiScriptINI(script, QString(), false));
    EXPECT_EQ(client->getLabelID(1)->Text, u"Přihlášení"_s);
}

} // namespace
