// The tour in the language the operator chooses at the login, with the
// dictionaries the demo server ships.

#include "DemoServerFixture.h"
#include "demo-server/TDemoJazyk.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFComboBox.h"
#include "form/TTFMemo.h"
#include "support/TSeznamJazyku.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The shipped Lang folder, copied: loading creates the customer files.
void CopyLang(const QString& aProgramFolder)
{
    // The Lang subfolder is created first because QFile::copy does not create missing folders. An
    // ASSERT_TRUE inside this void helper returns only from the helper, so the calling test keeps
    // running after a failed copy.
    ASSERT_TRUE(QDir(aProgramFolder).mkpath(u"Lang"_s));
    for (const QString& name : {u"cesky.lns"_s, u"english.lns"_s}) {
        // The files are copied out of the source tree so that loading, which creates files next to
        // the dictionaries, never writes into the shipped folder. QFile::copy fails when the
        // target already exists, so each call needs a fresh folder.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VIRODI_SOURCE_DIR "/tools/demo-server/Lang/") + name,
                                aProgramFolder + u"/Lang/"_s + name));
    }
}

QStringList Placeholders(const QString& aText)
{
    // Matches a printf-style placeholder: a percent sign, any run of minus, digits, dots, stars or
    // colons, then one letter. For example, "%-5.2f" matches and yields "f". The expression is
    // static, so it is compiled once for all calls.
    static const QRegularExpression placeholder(u"%[-0-9.*:]*[a-zA-Z]"_s);
    QStringList found;
    for (auto it = placeholder.globalMatch(aText); it.hasNext();) {
        // Only the conversion letter is kept, lowercased, so "%5d" and "%D" compare equal. The
        // number, order and kinds of placeholders still have to agree between two texts, while
        // widths may differ.
        found << it.next().captured().right(1).toLower();
    }
    return found;
}

TEST(DemoDictionaries, HoldEveryTextOfTheTourTheCzechOneWordForWord)
{
    QTemporaryDir dir;
    CopyLang(dir.path());
    TSeznamJazyku J(dir.path());
    // Check mode: a number twice in a file is an error.
    J.KontrolaPrekladu = true;
    QString error;
    // Each dictionary is loaded once in check mode. A null result fails the test and prints the
    // reason written into error.
    ASSERT_NE(J.GetDictionaryMsg(u"cesky"_s, QString(), &error), nullptr) << error.toStdString();
    ASSERT_NE(J.GetDictionaryMsg(u"english"_s, QString(), &error), nullptr) << error.toStdString();
    J.KontrolaPrekladu = false;
    for (const TDemoText& text : DemoTexts::kVsechny) {
        SCOPED_TRACE(text.MsgNo);
        // The Czech dictionary must give exactly the text the server holds for that number.
        EXPECT_EQ(J.GetMsgNo(u"cesky"_s, text.MsgNo, QString()), text.Text());
        // The number is checked as a key on its own, so a missing entry is told apart from an
        // empty translation in the next check.
        ASSERT_TRUE(J.GetDictionaryMsg(u"english"_s, QString())->contains(QString::number(text.MsgNo)));
        const QString english = J.GetMsgNo(u"english"_s, text.MsgNo, QString());
        EXPECT_FALSE(english.isEmpty());
        // For example, a Czech text with "%s … %d" needs an English text that also yields ["s",
        // "d"] in that order.
        EXPECT_EQ(Placeholders(english), Placeholders(text.Text())) << english.toStdString();
    }
}

// Every test gets a program folder holding the two dictionaries. The server reads FOptions only
// when Server() first creates it, so SetUp has to fill ProgramFolder before any test calls
// NewTerminal.
class DemoLanguage : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        CopyLang(FProgram.path());
        FOptions.ProgramFolder = FProgram.path();
    }

    QTemporaryDir FProgram;
};

QString ButtonText(TTermForm& aForm, int aID)
{
    const TTFButton* button = aForm.getButtonID(aID);
    // A missing button gives a marker text instead of a null dereference, so a failed EXPECT_EQ
    // names the ID that was absent.
    return button ? button->Text : u"<no button %1>"_s.arg(aID);
}

TEST_F(DemoLanguage, TheLoginOffersTheLanguageAndEveryFormAfterItSpeaksIt)
{
    using namespace DemoIds;
    auto terminal = NewTerminal();
    TTermForm& login = terminal->Form();
    // Until the operator chooses, Czech.
    EXPECT_EQ(LabelText(login, kTitulek), u"Přihlášení"_s);
    // The caption label of an input has the input's ID minus 10. The name caption is found the
    // same way after logout.
    EXPECT_EQ(LabelText(login, Login::kJazyk - 10), u"Jazyk"_s);
    TTFComboBox* jazyk = login.getComboBoxID(Login::kJazyk);
    ASSERT_TRUE(jazyk);
    // The combo box lists both shipped dictionaries and starts on Czech.
    EXPECT_EQ(jazyk->Items, QStringList({u"Čeština"_s, u"English"_s}));
    EXPECT_EQ(jazyk->Text, u"Čeština"_s);

    // Setting Text stands for the operator's choice. It reaches the server with the login answer
    // that LogIn sends.
    jazyk->Text = u"English"_s;
    SetEdit(*terminal, Login::kZacatek, u"06:00"_s);
    LogIn(*terminal, u"Novák"_s);
    TTermForm& menu = terminal->Form();
    EXPECT_EQ(LabelText(menu, kTitulek), u"Main menu"_s);
    EXPECT_EQ(ButtonText(menu, Menu::kZakazky), u"F1 Orders"_s);
    EXPECT_EQ(ButtonText(menu, Menu::kKonec), u"F8 Exit"_s);
    // Only the start is compared because the rest of the line carries the shift from the login
    // form.
    EXPECT_TRUE(LabelText(menu, Menu::kUzivatel).startsWith(u"Logged in: Novák, shift "_s))
        << LabelText(menu, Menu::kUzivatel).toStdString();
    EXPECT_EQ(LabelText(menu, kZprava), u"Welcome, Novák."_s);
    // Only the translated caption is expected here, with nothing after it.
    EXPECT_EQ(LabelText(menu, Menu::kCas), u"Time: "_s);
    // The first terminal of a fresh server is logged as T1.
    EXPECT_TRUE(Logged(u"T1 language: english"_s));

    Go(*terminal, Menu::kZakazky, Orders::kForm);
    TTFBrowser* zakazky = terminal->Form().getBrowserID(Orders::kBrowser);
    ASSERT_TRUE(zakazky);
    QStringList columns;
    // Columns are looked up by their system names, which stay the same in every language. Only the
    // captions in Nazev are translated.
    for (const QString& name : {u"Zakazka"_s, u"Vyrobek"_s, u"Mnozstvi"_s, u"Termin"_s, u"Barva"_s}) {
        columns << zakazky->GetColumnBySysName(name)->Nazev;
    }
    EXPECT_EQ(columns, QStringList({u"Order"_s, u"Product"_s, u"Quantity"_s, u"Due"_s, u"C."_s}));
    EXPECT_EQ(zakazky->MenuItems().GetItem(0)->Nazev, u"Order detail"_s);
    EXPECT_EQ(ButtonText(terminal->Form(), kBtnStorno), u"Back"_s);
    Go(*terminal, kBtnStorno, Menu::kForm);

    // The shift comes back in English and still picks its workplaces.
    Go(*terminal, Menu::kVstupy, Inputs::kForm);
    TTermForm& vstupy = terminal->Form();
    // Memo lines are separated by \r\n in the translated default text as well.
    EXPECT_EQ(vstupy.getMemoID(Inputs::kPoznamka)->Text(),
              u"Shift note:\r\nmachine S1 set up,\r\nmaterial refilled."_s);
    TTFComboBox* smena = vstupy.getComboBoxID(Inputs::kSmena);
    EXPECT_EQ(smena->Items, QStringList({u"Morning"_s, u"Afternoon"_s, u"Night"_s}));
    EXPECT_EQ(smena->Text, u"Morning"_s);
    smena->Text = u"Night"_s;
    Go(*terminal, Inputs::kSmena, Inputs::kForm);
    EXPECT_EQ(terminal->Form().getComboBoxID(Inputs::kSmena)->Text, u"Night"_s);
    // Workplace names are data rather than dictionary texts, so they stay as they are while the
    // shift name is translated.
    EXPECT_EQ(terminal->Form().getComboBoxID(Inputs::kPracoviste)->Items, QStringList({u"Pec 1"_s, u"Pec 2"_s}));
    EXPECT_EQ(LabelText(terminal->Form(), kZprava), u"Shift Night: the shift's workplaces."_s);
    Go(*terminal, kBtnStorno, Menu::kForm);

    // Logged out: the login keeps the language.
    Go(*terminal, Menu::kOdhlasit, Login::kForm);
    EXPECT_EQ(LabelText(terminal->Form(), kTitulek), u"Log in"_s);
    EXPECT_EQ(LabelText(terminal->Form(), Login::kJmeno - 10), u"Name"_s);
    EXPECT_EQ(LabelText(terminal->Form(), kZprava), u"User Novák has logged out."_s);
    // The combo box on the returned login still shows the language that was chosen at the last
    // login.
    EXPECT_EQ(terminal->Form().getComboBoxID(Login::kJazyk)->Text, u"English"_s);

    // Back to Czech at the next login.
    terminal->Form().getComboBoxID(Login::kJazyk)->Text = u"Čeština"_s;
    LogIn(*terminal, u"Novák"_s);
    EXPECT_EQ(LabelText(terminal->Form(), kTitulek), u"Hlavní nabídka"_s);
    EXPECT_EQ(LabelText(terminal->Form(), kZprava), u"Vítejte, Novák."_s);
}

// A name the login never offered changes nothing.
TEST_F(DemoLanguage, AnUnknownLanguageKeepsTheOneThereIs)
{
    auto terminal = NewTerminal();
    // This text names no dictionary. The menu stays Czech, and no language line is written to the
    // log.
    terminal->Form().getComboBoxID(DemoIds::Login::kJazyk)->Text = u"../../etc"_s;
    LogIn(*terminal, u"Novák"_s);
    EXPECT_EQ(LabelText(terminal->Form(), DemoIds::kTitulek), u"Hlavní nabídka"_s);
    EXPECT_FALSE(Logged(u"language:"_s));
}

} // namespace
