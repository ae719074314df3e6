/*
 * Walks an operator through each tool of the demo server's Czech tour, mostly one test per menu
 * entry, and checks both the forms the server sends and the effects of each answer. Each test
 * starts with NewTerminal and usually LogIn, then moves on with Go or with Answer followed by
 * NextForm. Form objects are fetched again from the terminal after each step, because every
 * received form replaces the one before it. Answers carry typed values, header clicks, scanner
 * codes, chip and device data, or a drawn image. The checks look at labels, browser rows, files
 * written into the fixture's work folder, and the server log. Two local helpers turn browser cells
 * back into numbers so that row order can be checked.
 */
#include "DemoServerFixture.h"
#include "demo-server/IndicatorForms.h"

#include "devices/TBarCodeDecoder.h"
#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "net/TStrIniFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>

using namespace Qt::StringLiterals;

using DemoTourTest = DemoServerFixture;

TEST_F(DemoTourTest, LoginChecksWhatWasTypedAndOpensTheMenu)
{
    using namespace DemoIds::Login;
    auto terminal = NewTerminal();
    TTermForm& login = terminal->Form();
    EXPECT_TRUE(login.EscToExit);
    // Each edit box of the login has to report the input type the server gave it: plain text,
    // password, PIN, date and time.
    const std::pair<int, TTypVstupu> edits[] = {
        {kJmeno, tvText}, {kHeslo, tvHeslo}, {kPin, tvPinHeslo}, {kDatumSmeny, tvDate}, {kZacatek, tvTime}};
    for (const auto& [id, typ] : edits) {
        ASSERT_TRUE(login.getEditID(id)) << id;
        EXPECT_EQ(login.getEditID(id)->TypVstupu, typ) << id;
    }
    EXPECT_TRUE(login.getCheckBoxID(kZapamatovat));
    // OK is the default button and Storno the cancel button, so the terminal can map its enter and
    // escape keys to them.
    EXPECT_TRUE(login.getButtonID(DemoIds::kBtnOK)->Default);
    EXPECT_TRUE(login.getButtonID(DemoIds::kBtnStorno)->Cancel);

    struct TCase
    {
        QString Jmeno, Pin, Datum;
        int Exit;
        int Form;
        QString Zprava;
    };
    // The cases run in order on one terminal. The first five stay on the login with a message: an
    // empty name, a PIN with a letter, 31 February, Storno, and exit -1. Only the last one reaches
    // the menu.
    const TCase cases[] = {
        {u""_s, u""_s, u"01.03.2025"_s, DemoIds::kBtnOK, kForm, u"jméno"_s},
        {u"Novák"_s, u"12a"_s, u"01.03.2025"_s, DemoIds::kBtnOK, kForm, u"PIN"_s},
        {u"Novák"_s, u"1234"_s, u"31.02.2025"_s, DemoIds::kBtnOK, kForm, u"Datum"_s},
        {u"Novák"_s, u"1234"_s, u"01.03.2025"_s, DemoIds::kBtnStorno, kForm, u"zrušeno"_s},
        {u"Novák"_s, u"1234"_s, u"01.03.2025"_s, -1, kForm, u"zrušeno"_s},
        {u"Novák"_s, u"1234"_s, u"01.03.2025"_s, DemoIds::kBtnOK, DemoIds::Menu::kForm, u"Vítejte"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Jmeno.toStdString() << " " << c.Pin.toStdString() << " "
                                        << c.Datum.toStdString() << " exit " << c.Exit);
        SetEdit(*terminal, kJmeno, c.Jmeno);
        // The password is set in every case so the log checks below can show that its text never
        // appears.
        SetEdit(*terminal, kHeslo, u"tajne"_s);
        SetEdit(*terminal, kPin, c.Pin);
        SetEdit(*terminal, kDatumSmeny, c.Datum);
        SetEdit(*terminal, kZacatek, u"06:00"_s);
        terminal->Answer(c.Exit);
        ASSERT_TRUE(terminal->NextForm());
        EXPECT_EQ(terminal->Form().ID, c.Form);
        EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kZprava).contains(c.Zprava))
            << LabelText(terminal->Form(), DemoIds::kZprava).toStdString();
        // Each time the login comes back, the password box arrives empty even though it was
        // filled.
        if (c.Form == kForm) {
            // Secrets never come back.
            EXPECT_TRUE(terminal->Form().getEditID(kHeslo)->Text().isEmpty());
        }
    }
    // After the loop the menu from the last case is shown, with the shift taken from the date and
    // start typed on the login.
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::Menu::kUzivatel).contains(u"Novák, směna 01.03.2025 06:00"_s));
    // One readable log line per answer, without the password.
    EXPECT_TRUE(Logged(u"answer #6 form 100 Login exit 60001/0 focus"_s));
    // The password and the PIN are written as *** while the other fields appear quoted.
    EXPECT_TRUE(Logged(u"Jmeno=\"Novák\" Heslo=*** Pin=*** DatumSmeny=\"01.03.2025\""_s));
    EXPECT_FALSE(Logged(u"tajne"_s));
}

TEST_F(DemoTourTest, MenuOffersEveryToolByPictureButtonsAndHotKeys)
{
    using namespace DemoIds::Menu;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    TTermForm& menu = terminal->Form();
    // Eight buttons with consecutive IDs from kZakazky, each with a hot key counted from
    // kFirstHotKey and a PNG picture of nonzero width.
    for (int i = 0; i < 8; ++i) {
        const TTFButton* button = menu.getButtonID(kZakazky + i);
        ASSERT_TRUE(button) << i;
        EXPECT_EQ(button->HotKey, kFirstHotKey + i);
        EXPECT_EQ(button->GetPictureTyp(), tgfPNG);
        EXPECT_GT(button->PictureWidth(), 0);
    }
    // The info command is reached only through a hot key object, without a button.
    ASSERT_TRUE(menu.getHotKeyID(kInfo));
    EXPECT_EQ(menu.getHotKeyID(kInfo)->HotKey, kInfoHotKey);
    ASSERT_TRUE(menu.getSysLabelID(kCas));
    EXPECT_EQ(menu.getSysLabelID(kCas)->TypSysInformace, tsiDateTime);
    EXPECT_TRUE(menu.getTypedID<TTFLine>(kCara));
    EXPECT_TRUE(menu.getTypedID<TTFBevel>(kRamecek));
    EXPECT_TRUE(menu.getTypedID<TTFBevel>(kOddelovac));
}

namespace {

// The number a browser shows: digits grouped with blanks.
int Cislo(const QString& aText)
{
    // Keeps only the digits, so "1 234" gives 1234. Any decimal separator is dropped as well, so
    // "1,5" gives 15, and a cell with no digits gives 0.
    QString digits;
    for (const QChar c : aText) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    return digits.toInt();
}

// Reads one column of every row on the shown page. Date columns are converted by TextToDateTime
// and all others by Cislo, so both can be checked with std::is_sorted.
QList<double> Sloupec(const TTFBrowser& aBrowser, const QString& aSysName)
{
    const int column = aBrowser.GetColumnIndex(aSysName);
    const TBrowColDataType typ = aBrowser.GetColumn(column)->DatovyTyp;
    QList<double> values;
    for (int i = 0; i < aBrowser.ItemsCount(); ++i) {
        const QString cell = aBrowser.ReadItems(i)->ReadData(column);
        values << (typ == dtDateTime ? TBrowserItem::TextToDateTime(cell) : Cislo(cell));
    }
    return values;
}

} // namespace

TEST_F(DemoTourTest, OrdersAreSortedAndPagedByTheServerAndOpenTheirDetail)
{
    using namespace DemoIds::Orders;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    terminal->Answer(DemoIds::Menu::kZakazky);
    // A slow form: the wait message comes first.
    ASSERT_TRUE(terminal->NextForm(true));
    EXPECT_EQ(terminal->Form().ID, TTermForm::kWaitMessageFormID);
    ASSERT_TRUE(terminal->NextForm());
    ASSERT_EQ(terminal->Form().ID, kForm);

    auto browser = [&] { return terminal->Form().getBrowserID(kBrowser); };
    ASSERT_TRUE(browser());
    // One page holds 100 rows, and the first row of the first page is order Z00001.
    EXPECT_EQ(browser()->ItemsCount(), 100);
    EXPECT_EQ(browser()->KeyColumn()->SysName, u"Zakazka"_s);
    EXPECT_EQ(browser()->ReadItems(0)->ReadData(browser()->GetKeyIndex()), u"Z00001"_s);
    // Row background colours come from the Stav_RB column.
    EXPECT_EQ(browser()->SysNameOfCol_BackgroundColor(), u"Stav_RB"_s);
    EXPECT_EQ(browser()->MenuItems().ItemsCount(), 3);
    EXPECT_TRUE(browser()->DoubleClick);
    EXPECT_EQ(LabelText(terminal->Form(), kStrana), u"1/50"_s);
    // On the first page the previous button is disabled.
    EXPECT_FALSE(terminal->Form().getButtonID(DemoIds::kBtnPrev)->Enabled);

    // Header clicks: plain sorts by the column alone and toggles it, "+"
    // adds a column, "-" takes one out. Every new order starts on page 1.
    struct TCase
    {
        QString Param;
        QString SortList;
        QString Column;
        bool Descending;
    };
    // Trace: the first "Mnozstvi" sorts ascending, and the second toggles it to descending.
    // "+Termin" appends Termin and keeps Mnozstvi first and descending. "-Mnozstvi" removes that
    // column, leaving Termin ascending.
    const TCase cases[] = {
        {u"Mnozstvi"_s, u"Mnozstvi"_s, u"Mnozstvi"_s, false},
        {u"Mnozstvi"_s, u"Mnozstvi"_s, u"Mnozstvi"_s, true},
        {u"+Termin"_s, u"Mnozstvi,Termin"_s, u"Mnozstvi"_s, true},
        {u"-Mnozstvi"_s, u"Termin"_s, u"Termin"_s, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Param.toStdString());
        terminal->Answer(kBrowser, TTFBrowser::kSortRequest, c.Param);
        ASSERT_TRUE(terminal->NextForm());
        ASSERT_EQ(terminal->Form().ID, kForm);
        EXPECT_EQ(browser()->Vychozi_SloupcePoradiTrideni(), c.SortList);
        const QList<double> values = Sloupec(*browser(), c.Column);
        EXPECT_TRUE(c.Descending ? std::is_sorted(values.rbegin(), values.rend())
                                 : std::is_sorted(values.begin(), values.end()));
        // After a new order the focused row is the first row of the page.
        EXPECT_EQ(browser()->ItemID(), browser()->ReadItems(0)->ReadData(browser()->GetKeyIndex()));
        EXPECT_EQ(LabelText(terminal->Form(), kStrana), u"1/50"_s);
    }

    // The next page continues the order; the previous one comes back.
    const QList<double> page1 = Sloupec(*browser(), u"Termin"_s);
    Go(*terminal, DemoIds::kBtnNext, kForm);
    EXPECT_EQ(LabelText(terminal->Form(), kStrana), u"2/50"_s);
    const QList<double> page2 = Sloupec(*browser(), u"Termin"_s);
    // The last date on page 1 does not come after the first date on page 2, so the order runs
    // across pages rather than only within one page.
    EXPECT_LE(page1.last(), page2.first());
    EXPECT_TRUE(terminal->Form().getButtonID(DemoIds::kBtnPrev)->Enabled);
    Go(*terminal, DemoIds::kBtnPrev, kForm);
    EXPECT_EQ(LabelText(terminal->Form(), kStrana), u"1/50"_s);
    EXPECT_EQ(Sloupec(*browser(), u"Termin"_s), page1);

    // A double click on the fifth row opens its detail; back finds the list as it was.
    browser()->SetFocusedItemIndex(4);
    const QString key = browser()->ItemID();
    // Answering with the browser itself counts as the double click that opens the detail.
    Go(*terminal, kBrowser, kDetailForm);
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kTitulek).endsWith(key));
    EXPECT_TRUE(LabelText(terminal->Form(), kDetailMnozstvi).endsWith(u" ks"_s));
    Go(*terminal, DemoIds::kBtnStorno, kForm);
    // Back restores both the focused row and the page as it was before the detail.
    EXPECT_EQ(browser()->ItemID(), key);
    EXPECT_EQ(Sloupec(*browser(), u"Termin"_s), page1);

    // A menu command marks the order done: its row turns green.
    terminal->Answer(kBrowser, kCmdHotovo);
    ASSERT_TRUE(terminal->NextForm());
    TBrowserItem* row = browser()->ReadItemsByItemID(key);
    ASSERT_TRUE(row);
    // The row is looked up by its key rather than its position, and its background must be the
    // colour value 0xC0F0C0.
    EXPECT_EQ(browser()->GetBackgroundColorItem(row, -1), 0xC0F0C0);
}

TEST_F(DemoTourTest, ScannedCodesAreDecodedAndChipAndDeviceMessagesShown)
{
    using namespace DemoIds::Scan;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kSkenovani, kForm);
    EXPECT_TRUE(terminal->Form().Scanner);
    EXPECT_TRUE(terminal->Form().UserChip);
    EXPECT_TRUE(terminal->Form().ComData);

    // GS is the group separator that ends a variable-length element in GS1 codes.
    const QString gs = QString(TBarCodeDecoder::GS);
    struct TCase
    {
        TScannerDataType Typ;
        QString Kod;
        QString KodZbozi, Sarze, Serie, Expirace, Mnozstvi, Umisteni;
    };
    // In the first case the GS1 elements are: 01 product 04012345678901, 10 batch ABC ended by GS,
    // 17 expiry 251231 shown as 31.12.2025, 21 serial SER7 ended by GS, and 30 quantity 12. The QR
    // code starts with GS, and its elements are still read. A CODE128 text starting with "UM "
    // gives a location. The EAN-13 code yields only a quantity.
    const TCase cases[] = {
        {sdtEAN128, u"0104012345678901"_s + u"10ABC"_s + gs + u"17251231"_s + u"21SER7"_s + gs + u"3012"_s,
         u"04012345678901"_s, u"ABC"_s, u"SER7"_s, u"31.12.2025"_s, u"12"_s, u""_s},
        {sdtQRCODE, gs + u"0109501101530003"_s + u"10B7"_s, u"09501101530003"_s, u"B7"_s, u""_s, u""_s, u""_s, u""_s},
        {sdtCODE128, u"UM A-01-02"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"A-01-02"_s},
        {sdtEAN13, u"2812341012346"_s, u""_s, u""_s, u""_s, u""_s, u"1.234"_s, u""_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kod.toStdString());
        // A scan answer carries the symbology and the raw code in its last two arguments.
        terminal->Answer(-2, 0, QString(), c.Typ, c.Kod);
        ASSERT_TRUE(terminal->NextForm());
        ASSERT_EQ(terminal->Form().ID, kResultForm);
        TTermForm& F = terminal->Form();
        EXPECT_EQ(LabelText(F, kSymbologie), ScannerDataTypeToStr(c.Typ));
        EXPECT_EQ(LabelText(F, kKodZbozi), c.KodZbozi);
        EXPECT_EQ(LabelText(F, kSarze), c.Sarze);
        EXPECT_EQ(LabelText(F, kSerie), c.Serie);
        EXPECT_EQ(LabelText(F, kExpirace), c.Expirace);
        EXPECT_EQ(LabelText(F, kMnozstvi), c.Mnozstvi);
        EXPECT_EQ(LabelText(F, kUmisteni), c.Umisteni);
        Go(*terminal, kZnovu, kForm);
    }
    // The raw code is logged with the separator written as <GS>, so the log line stays readable.
    EXPECT_TRUE(Logged(u"scan [EAN 128] \"0104012345678901"
                       u"10ABC<GS>17251231"_s));

    // The result form takes the next scan itself.
    terminal->Answer(-2, 0, QString(), sdtCODE128, u"UM B-02"_s);
    ASSERT_TRUE(terminal->NextForm());
    terminal->Answer(-2, 0, QString(), sdtCODE128, u"UM C-03"_s);
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->Form().ID, kResultForm);
    EXPECT_EQ(LabelText(terminal->Form(), kUmisteni), u"C-03"_s);
    Go(*terminal, kZnovu, kForm);

    terminal->Answer(-4, 0, QString(), sdtNic, u"04A1B2C3"_s);
    ASSERT_TRUE(terminal->NextForm());
    // A chip answer shows the chip number on the scan form.
    EXPECT_EQ(LabelText(terminal->Form(), kCip), u"Čip: 04A1B2C3"_s);
    terminal->Answer(-6, 0, u"4142"_s);
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_TRUE(LabelText(terminal->Form(), kData).contains(u"4142"_s));
    // The device data is shown both as the hex text sent and as its characters, where 41 42 are A
    // and B.
    EXPECT_TRUE(LabelText(terminal->Form(), kData).contains(u"AB"_s));
    // The chip shown before stays on the form while device data arrives.
    EXPECT_EQ(LabelText(terminal->Form(), kCip), u"Čip: 04A1B2C3"_s);
}

TEST_F(DemoTourTest, TheSignatureIsSavedAsTheJpegTheTerminalSent)
{
    using namespace DemoIds::Signature;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kPodpis, kForm);

    // Nothing drawn: the form asks for a signature.
    Go(*terminal, DemoIds::kBtnOK, kForm);
    // OK with an empty drawing keeps the signature form and reports the missing signature.
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kZprava).contains(u"chybí"_s));

    TTFDrawBox* box = terminal->Form().getDrawBoxID(kPodpis);
    ASSERT_TRUE(box);
    // The image is sized like the box so the terminal can take it without scaling.
    QImage drawing(box->Width(), box->Height(), QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        QPainter p(&drawing);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(10, 100, 200, 40);
    }
    ASSERT_TRUE(box->SetImageFromBitmap(drawing));
    // These are the bytes the terminal sends with the answer. The saved file must match them byte
    // for byte.
    const QByteArray jpeg = box->SaveImageToBytes();
    Go(*terminal, DemoIds::kBtnOK, DemoIds::Menu::kForm);
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kZprava).contains(u"Podpis uložen"_s));

    // Exactly one signature file, named with the terminal, is written into the work folder.
    const QStringList files = QDir(FDir.path()).entryList({u"podpis_T*.jpg"_s}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(QDir(FDir.path()).filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), jpeg);
    EXPECT_TRUE(Logged(u"signature saved"_s));
    // The log states the byte count and the image size, which here is the 224 × 150 px of the box.
    EXPECT_TRUE(Logged(u"(%1 B, 224 × 150 px)"_s.arg(jpeg.size())));
}

TEST_F(DemoTourTest, IndicatorsAreRefreshedByNameWhileShown)
{
    using namespace DemoIds::Indicators;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kUkazatele, kForm);
    TTermForm& F = terminal->Form();
    ASSERT_TRUE(F.getProgressBarID(kPrubeh));
    EXPECT_EQ(F.getProgressBarID(kZasoba)->Orientation, boVertical);
    EXPECT_TRUE(F.getSpeedProgressBarID(kRychlost));
    const std::pair<int, TTypGrafu> charts[] = {{kPodil, tgPie}, {kSmeny, tgVerticalBar}, {kLinky, tgHorizontalBar}};
    for (const auto& [id, typ] : charts) {
        ASSERT_TRUE(F.getChartID(id)) << id;
        EXPECT_EQ(F.getChartID(id)->TypGrafu, typ);
        EXPECT_GT(F.getChartID(id)->ItemsCount(), 0);
    }

    // Other messages are skipped until the first refresh arrives. A null result means no refresh
    // came before the terminal's wait ended.
    std::optional<TTermMessage> refresh;
    while ((refresh = terminal->Next()) && refresh->Typ != mtRefreshForm) {
    }
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->Ini->ReadInteger(u"DefForm"_s, u"ID"_s, 0), kForm);
    // The refresh carries the packet number of the shown form, so the terminal applies it only to
    // that form.
    EXPECT_EQ(refresh->PacketID, terminal->FormPacketID());
    // The refresh holds a partial form containing only the objects that are updated.
    const std::unique_ptr<TTermForm> part = TTestTerminal::Read(*refresh);
    ASSERT_TRUE(part);
    // kRefreshList is a comma-separated list of system names. The refresh must have as many
    // objects as the list, each one named in it.
    const QStringList names = IndicatorForms::kRefreshList.split(u',');
    EXPECT_EQ(part->Count(), names.size());
    for (int i = 0; i < part->Count(); ++i) {
        EXPECT_TRUE(names.contains(part->getObj(i)->SysName)) << part->getObj(i)->SysName.toStdString();
    }
    // The first refresh shows the first tick's values.
    EXPECT_EQ(part->getProgressBarID(kPrubeh)->Position(), 3);
    EXPECT_TRUE(LabelText(*part, kAktualizace).startsWith(u"Obnova č. 1,"_s));

    Go(*terminal, kAutoObnova, kAutoForm);
    // The auto form sets the terminal's own refresh interval to 2, instead of the server sending
    // refreshes.
    EXPECT_EQ(terminal->Form().AutoRefreshInterval, 2);
    Go(*terminal, DemoIds::kBtnStorno, kForm);
    // Exit -1 on the indicator form returns to the menu.
    Go(*terminal, -1, DemoIds::Menu::kForm);
}

TEST_F(DemoTourTest, AFileIsSentToBeOpened)
{
    using namespace DemoIds::Files;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kSoubory, kForm);
    terminal->Answer(kOtevrit);
    // The file message arrives before the form that follows the answer.
    const std::optional<TTermMessage> file = terminal->Next();
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Typ, mtFile);
    const QString s = u"File"_s;
    EXPECT_EQ(file->Ini->ReadString(s, u"FileName"_s, QString()), u"virodi-demo.txt"_s);
    EXPECT_EQ(file->Ini->ReadString(s, u"Akce"_s, QString()), u"Open"_s);
    QByteArray bytes;
    file->Ini->ReadBinaryStream(s, u"File"_s, bytes);
    // The file content is UTF-8 and names the logged-in user.
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(u"Uživatel: Novák"_s));
    ASSERT_TRUE(terminal->NextForm());
    EXPECT_EQ(terminal->Form().ID, kForm);
    // The message on the form states the file name and its size in bytes.
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kZprava).contains(u"virodi-demo.txt (%1 B)"_s.arg(bytes.size())));
}

TEST_F(DemoTourTest, InputsKeepTheirValuesAndTheWorkplacesFollowTheShift)
{
    using namespace DemoIds::Inputs;
    auto terminal = NewTerminal();
    LogIn(*terminal, u"Novák"_s);
    Go(*terminal, DemoIds::Menu::kVstupy, kForm);
    TTermForm* F = &terminal->Form();
    ASSERT_TRUE(F->getMemoID(kPoznamka));
    // Two line breaks, so the default note has three lines.
    EXPECT_EQ(F->getMemoID(kPoznamka)->Text().count(u'\n'), 2);
    ASSERT_TRUE(F->getComboBoxID(kSmena));
    // The shift list only offers its items, and a change is sent to the server at once. The
    // workplace box also accepts typed text.
    EXPECT_TRUE(F->getComboBoxID(kSmena)->ListStyle);
    EXPECT_TRUE(F->getComboBoxID(kSmena)->EventOnChangeData);
    EXPECT_FALSE(F->getComboBoxID(kPracoviste)->ListStyle);
    EXPECT_EQ(F->getEditID(kPocet)->TypVstupu, tvInteger);
    EXPECT_TRUE(F->getKeyboardID(kKlavesnice));

    F->getMemoID(kPoznamka)->SetText(u"Řádek 1\r\nŘádek 2"_s);
    F->getComboBoxID(kSmena)->Text = u"Noční"_s;
    SetEdit(*terminal, kPocet, u"7"_s);
    // Answering with the shift box, as its change event does, makes the server refill the
    // workplaces for Noční. The values already typed are sent along and come back unchanged.
    Go(*terminal, kSmena, kForm);
    F = &terminal->Form();
    EXPECT_EQ(F->getComboBoxID(kPracoviste)->Items, QStringList({u"Pec 1"_s, u"Pec 2"_s}));
    EXPECT_EQ(F->getComboBoxID(kPracoviste)->Text, u"Pec 1"_s);
    EXPECT_EQ(F->getMemoID(kPoznamka)->Text(), u"Řádek 1\r\nŘádek 2"_s);
    EXPECT_EQ(F->getEditID(kPocet)->Text(), u"7"_s);

    // A workplace typed by hand stays.
    F->getComboBoxID(kPracoviste)->Text = u"Sklad 9"_s;
    Go(*terminal, DemoIds::kBtnOK, DemoIds::Menu::kForm);
    EXPECT_EQ(LabelText(terminal->Form(), DemoIds::kZprava),
              u"Poznámka: 2 ř., směna Noční, pracoviště Sklad 9, počet 7."_s);
}

TEST_F(DemoTourTest, LogoutReturnsToTheLoginAndExitTellsTheTerminalToLeave)
{
    auto terminal = NewTerminal();
    SetEdit(*terminal, DemoIds::Login::kJmeno, u"Novák"_s);
    // Ticking the remember box makes the login keep the name after logout.
    terminal->Form().getCheckBoxID(DemoIds::Login::kZapamatovat)->Checked = true;
    Go(*terminal, DemoIds::kBtnOK, DemoIds::Menu::kForm);

    Go(*terminal, DemoIds::Menu::kOdhlasit, DemoIds::Login::kForm);
    EXPECT_EQ(terminal->Form().getEditID(DemoIds::Login::kJmeno)->Text(), u"Novák"_s);
    EXPECT_TRUE(terminal->Form().getCheckBoxID(DemoIds::Login::kZapamatovat)->Checked);
    // With the name kept, focus goes to the password box.
    EXPECT_EQ(terminal->Form().AktivniObjID, DemoIds::Login::kHeslo);
    EXPECT_TRUE(LabelText(terminal->Form(), DemoIds::kZprava).contains(u"odhlášen"_s));

    LogIn(*terminal, u"Novák"_s);
    // Konec is answered with an ExitClient message instead of a form.
    terminal->Answer(DemoIds::Menu::kKonec);
    const std::optional<TTermMessage> exit = terminal->Next();
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->Typ, mtExitClient);

    // A terminal told to leave comes back as a new one.
    const int id = terminal->IDTerm;
    terminal->Disconnect();
    auto again = Returning(u"0A1B2C3D_100"_s, id);
    // After ExitClient the server does not keep the old number, so the reconnect gets a new one
    // and the login.
    EXPECT_NE(again->IDTerm, id);
    EXPECT_EQ(again->Form().ID, DemoIds::Login::kForm);
}
