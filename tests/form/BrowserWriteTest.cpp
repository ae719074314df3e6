// The browser as the server writes it for a terminal and as it serves the
// terminal's answers (header clicks, page buttons, widths and column order);
// the designer's write-then-read.

#include "FormRoundTrip.h"
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFBrowser.h"
#include "form/TTFHotKey.h"
#include "form/TTFLabel.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A server form laid out at 800 x 600 for a 1600 x 1200 terminal: scale 2.
std::unique_ptr<TTermForm> ServerForm()
{
    // At 1600 x 1200, a form laid out at 800 x 600 is scaled by 2 in both directions.
    TTerminalInfo terminal;
    terminal.ScreenWidth = 1600;
    terminal.ScreenHeight = 1200;
    auto form = TTermForm::CreateSrv(terminal, 120, u"frmZakazky"_s, QString());
    form->SetWidth(800);
    form->SetHeight(600);
    return form;
}

// The terminal's copy of a server form: the script read as the client does.
std::unique_ptr<TTermForm> SendToTerminal(TTermForm& server)
{
    // Runs the script through the same reader the terminal uses, so the test checks what a
    // terminal would really build.
    auto client = FormTest::Read(server.GenerujScript(u"DefForm"_s, 1, QString(), 7));
    client->OtocitPoradiObjektu();
    return client;
}

// The terminal answers; the server reads the answer and lets its objects
// handle it.
bool Answer(TTermForm& client, int exitObjID, int exitCode, const QString& exitParam, TTermForm& server)
{
    // The exit fields are set before the answer is generated, so they travel in it. The server
    // must decode the answer before InternalOnDataForm, whose result says whether an object
    // handled the exit.
    client.ExitObjID = exitObjID;
    client.ExitCode = exitCode;
    client.ExitParam = exitParam;
    EXPECT_TRUE(server.DekodujTermData(client.GenerujTermData()));
    return server.InternalOnDataForm();
}

// Reads one column of every row in the current row order, which is used to check sorting and
// paging.
QStringList Keys(const TTFBrowser& b, int column)
{
    QStringList keys;
    for (int r = 0; r < b.ItemsCount(); ++r) {
        keys << b.ReadItems(r)->ReadData(column);
    }
    return keys;
}

// Gives sysnames in column index order, which for a terminal copy is the order the server sent.
QStringList ColumnNames(const TTFBrowser& b)
{
    QStringList names;
    for (int i = 0; i < b.ColumnsCount(); ++i) {
        names << b.GetColumn(i)->SysName;
    }
    return names;
}

// Orders of a browser with columns KOD, NAZEV, MNOZSTVI, DATUM, ZAMEK.
TTFBrowser* Orders(TTermForm& form)
{
    // The rows are added between BeginUpdate and EndUpdate; the paging test shows that EndUpdate
    // refreshes the page label and the buttons.
    auto* b = new TTFBrowser(&form, 5, u"brwZakazky"_s);
    b->BeginUpdate();
    b->SetKeyColumn(b->AddColumn(u"KOD"_s, u"Kód"_s, 40));
    b->AddColumn(u"NAZEV"_s, u"Název"_s, 100);
    b->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 60, dtNumber, zrRight);
    b->AddColumn(u"DATUM"_s, u"Datum"_s, 80, dtDateTime);
    // ZAMEK forbids sorting, so a request to add it to the sort is refused.
    b->AddColumn(u"ZAMEK"_s, u"Zámek"_s, 30, dtBit)->SetTrideni(ttZakazano);
    // The data mixes letter case, Czech letters, a decimal comma, empty cells, negative numbers
    // and dates with and without a time, so every sort step has a defined order.
    const char16_t* rows[][5] = {
        {u"k1", u"čaj", u"10", u"02.01.2024", u"X"},
        {u"k2", u"Cukr", u"2,5", u"01.01.2024 12:00:00", u" "},
        {u"k3", u"chléb", u"", u"", u"X"},
        {u"k4", u"hrách", u"-1", u"31.12.2023", u" "},
        {u"k5", u"", u"100", u"01.01.2024 08:00:00", u"X"},
    };
    for (const auto& row : rows) {
        TBrowserItem* item = b->AddItem();
        for (int c = 0; c < 5; ++c) {
            item->WriteData(c, QStringView(row[c]));
        }
    }
    b->EndUpdate();
    return b;
}

} // namespace

TEST(BrowserServerWrite, TheTerminalReadsTheRowsAndColumnsTheServerShows)
{
    auto server = ServerForm();
    auto* b = new TTFBrowser(server.get(), 5, u"brwSklad"_s);
    b->SetBounds(10, 20, 300, 200);
    b->CislovaniRadku = cr1N;
    b->VyberovyMod = true;
    // The hidden numeric ID column is the key column, while the row-number and selection columns
    // are added in front of it.
    TBrowserCol* id = b->AddColumn(u"ID"_s, QString(), 30, dtNumber);
    id->SetVisible(false);
    b->SetKeyColumn(id);
    b->AddColumn(u"NAZEV"_s, u"Název\tzboží"_s, 100);
    b->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 60, dtNumber, zrRight)->PocetDesMist = 2;
    TBrowserCol* cena = b->AddColumn(u"CENA"_s, u"Cena"_s, 70, dtNumber, zrRight);
    cena->MaskaZobrazeni = u"#,##0.0 'Kč'"_s;
    b->AddColumn(u"STAV_RB"_s, u"Stav"_s, 20, dtColor);
    b->AddColumn(u"X_CB_MNOZSTVI_COLOR"_s, QString(), 20, dtColor);
    // A system column on the server is not sent, so POZNAMKA and its "tajné" cell never reach the
    // terminal.
    b->AddColumn(u"POZNAMKA"_s, u"Poznámka"_s, 50)->SetSystemovy(true);
    // CENA moves to position 1, and the terminal receives columns in position order, so CENA comes
    // before NAZEV.
    cena->SetPoradi(1);
    b->MenuItems().Add(3, u"Tisk"_s);
    const QStringList rows[] = {
        {u"1"_s, u"Šroub"_s, u"1234.5"_s, u"12.5"_s, u"255"_s, u"65280"_s, u"tajné"_s},
        {u"2"_s, u"Matice\nM8"_s, QString(), u"abc"_s, QString(), QString(), QString()},
        {u"1000"_s, u"Podložka"_s, u"-0.004"_s, u"1e3"_s, u"16711680"_s, QString(), QString()},
    };
    for (const QStringList& cells : rows) {
        TBrowserItem* row = b->AddItem();
        for (int c = 0; c < cells.size(); ++c) {
            row->WriteData(c, cells[c]);
        }
    }
    // The second row is selected, so the terminal shows "X" in its selection cell.
    b->ReadItems(1)->SetSelected(true);

    auto client = SendToTerminal(*server);
    TTFBrowser* t = client->getBrowserID(5);
    ASSERT_NE(t, nullptr);
    // The 300-pixel width doubles to 600.
    EXPECT_EQ(t->Width(), 600);
    EXPECT_EQ(ColumnNames(*t), (QStringList{u"SysColCisRows_"_s, u"SysColSelecRows_"_s, u"ID"_s, u"CENA"_s, u"NAZEV"_s,
                                            u"MNOZSTVI"_s, u"STAV_RB"_s, u"X_CB_MNOZSTVI_COLOR"_s}));
    struct TExpectedColumn
    {
        QString text;
        int sirka;
        bool visible;
        TZarovnani zarovnani;
        TBrowColDataType typ;
    };
    // 7 mm and 5 mm at a design height of 600 are 48 and 33 pixels, then scaled by 2.
    const TExpectedColumn columns[] = {
        {u"#"_s, 96, true, zrRight, dtNumber},        {u"x"_s, 66, true, zrCenter, dtBit},
        {QString(), 0, false, zrLeft, dtNumber},      {u"Cena"_s, 140, true, zrRight, dtNumber},
        {u"Názevzboží"_s, 200, true, zrLeft, dtText}, {u"Množství"_s, 120, true, zrRight, dtNumber},
        {u"Stav"_s, 0, false, zrLeft, dtColor},       {QString(), 0, false, zrLeft, dtColor},
    };
    for (int i = 0; i < t->ColumnsCount(); ++i) {
        const TBrowserCol& col = *t->GetColumn(i);
        const TExpectedColumn& e = columns[i];
        EXPECT_EQ(col.Nazev, e.text) << i;
        EXPECT_EQ(col.Sirka, e.sirka) << i;
        EXPECT_EQ(col.Visible(), e.visible) << i;
        EXPECT_EQ(col.Zarovnani, e.zarovnani) << i;
        EXPECT_EQ(col.DatovyTyp, e.typ) << i;
        // Only the two added system columns forbid sorting.
        EXPECT_EQ(col.Trideni(), i < 2 ? ttZakazano : ttNic) << i;
        EXPECT_EQ(col.Poradi(), i) << i;
    }
    // The key stays the hidden ID column, now at index 2 behind the two added columns.
    EXPECT_EQ(t->KeyColumn(), t->GetColumn(2));

    ASSERT_EQ(t->ItemsCount(), 3);
    const QStringList expected[] = {
        {u"1"_s, QString(), u"1"_s, u"12,5 Kč"_s, u"Šroub"_s, u"1 234,50"_s, u"255"_s, u"65280"_s},
        {u"2"_s, u"X"_s, u"2"_s, u"abc"_s, u"Matice M8"_s, QString(), QString(), QString()},
        {u"3"_s, QString(), u"1000"_s, u"1 000,0 Kč"_s, u"Podložka"_s, u"0,00"_s, u"16711680"_s, QString()},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < t->ColumnsCount(); ++c) {
            EXPECT_EQ(t->ReadItems(r)->ReadData(c), expected[r][c]) << "row " << r << ", column " << c;
        }
    }
    // The server focused its first row; the colour columns reach the terminal.
    EXPECT_EQ(b->ItemID(), u"1"_s);
    EXPECT_EQ(t->FocusedItemIndex(), 0);
    // No colour column was named on the server, yet the terminal takes the row colour from STAV_RB
    // and MNOZSTVI's cell colour from X_CB_MNOZSTVI_COLOR. NAZEV falls back to the caller's 7.
    EXPECT_EQ(t->GetBackgroundColorItem(t->ReadItems(0), 0), 255);
    EXPECT_EQ(t->GetColumn(5)->GetBackgroundColorItem(t->ReadItems(0), 0), 65280);
    EXPECT_EQ(t->GetColumn(4)->GetBackgroundColorItem(t->ReadItems(0), 7), 7);
    EXPECT_EQ(t->MenuItems().ItemsCount(), 1);
    // What the terminal shows it answers unchanged: no order, widths as sent.
    const TStrIniFile answer(client->GenerujTermData());
    // The widths are answered exactly as received, already in the terminal's scale.
    EXPECT_EQ(answer.ReadString(u"Objekt1"_s, u"SloupceSirka"_s, QString()), u"96\t66\t0\t140\t200\t120\t0\t0"_s);
    EXPECT_FALSE(answer.ValueExists(u"Objekt1"_s, u"SloupcePoradi"_s));
}

TEST(BrowserServerWrite, RowNumbersCountDownAndAnEmptyBrowserSendsNoRows)
{
    auto server = ServerForm();
    auto* b = new TTFBrowser(server.get(), 5, QString());
    // crN1 numbers the rows downwards, so the row-number column reads 3, 2, 1.
    b->CislovaniRadku = crN1;
    b->SetKeyColumn(b->AddColumn(u"K"_s, u"K"_s, 40));
    {
        auto client = SendToTerminal(*server);
        EXPECT_EQ(client->getBrowserID(5)->ItemsCount(), 0);
        // Sending an empty browser leaves the server's ItemID empty rather than focusing a row.
        EXPECT_EQ(b->ItemID(), QString());
    }
    for (const QString& key : {u"a"_s, u"b"_s, u"c"_s}) {
        b->AddItem()->WriteData(0, key);
    }
    // "B" finds row "b"; ItemID keeps the spelling it was given, which is the spelling the
    // terminal receives.
    b->SetItemID(u"B"_s);
    auto client = SendToTerminal(*server);
    const TTFBrowser& t = *client->getBrowserID(5);
    EXPECT_EQ(Keys(t, 0), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(t.ItemID(), u"B"_s);
    EXPECT_EQ(t.FocusedItemIndex(), 1);
}

TEST(BrowserServerSort, HeaderClicksChangeTheSortAsRequested)
{
    struct TStep
    {
        QString param;
        bool accepted;
        QString sortColumns; // names with their codes
        QStringList keys;
    };
    const TStep steps[] = {
        {u"MNOZSTVI"_s, true, u"MNOZSTVI:A"_s, {u"k3"_s, u"k4"_s, u"k2"_s, u"k1"_s, u"k5"_s}},
        {u"MNOZSTVI"_s, true, u"MNOZSTVI:D"_s, {u"k5"_s, u"k1"_s, u"k2"_s, u"k4"_s, u"k3"_s}},
        {u"+ZAMEK"_s, false, u"MNOZSTVI:D"_s, {u"k5"_s, u"k1"_s, u"k2"_s, u"k4"_s, u"k3"_s}},
        {u"+nazev"_s, true, u"MNOZSTVI:D NAZEV:A"_s, {u"k5"_s, u"k1"_s, u"k2"_s, u"k4"_s, u"k3"_s}},
        {u"-MNOZSTVI"_s, true, u"NAZEV:A"_s, {u"k5"_s, u"k2"_s, u"k1"_s, u"k4"_s, u"k3"_s}},
        {u"+NAZEV"_s, true, u"NAZEV:D"_s, {u"k3"_s, u"k4"_s, u"k1"_s, u"k2"_s, u"k5"_s}},
        {u"DATUM"_s, true, u"DATUM:A"_s, {u"k3"_s, u"k4"_s, u"k5"_s, u"k2"_s, u"k1"_s}},
        {u"NEZNAMY"_s, false, u"DATUM:A"_s, {u"k3"_s, u"k4"_s, u"k5"_s, u"k2"_s, u"k1"_s}},
    };
    auto server = ServerForm();
    TTFBrowser* b = Orders(*server);
    for (const TStep& step : steps) {
        EXPECT_EQ(b->ZpracujTrideni(step.param), step.accepted) << step.param.toStdString();
        QStringList sort;
        for (const TBrowserCol* col : b->SortColumns()) {
            // Each column is shown as its sysname plus the letter code BrowserCodes gives for its
            // sort state, for example "MNOZSTVI:D".
            sort << col->SysName + u':' + BrowserCodes::Code(BrowserCodes::kTrideni, col->Trideni());
        }
        EXPECT_EQ(sort.join(u' '), step.sortColumns) << step.param.toStdString();
        EXPECT_EQ(Keys(*b, 0), step.keys) << step.param.toStdString();
    }
    // Columns outside the sort are not sorted (the forbidden one stays so).
    EXPECT_EQ(b->GetColumn(1)->Trideni(), ttNic);
    EXPECT_EQ(b->GetColumn(4)->Trideni(), ttZakazano);

    // The terminal sees the sort and answers a click through its term data.
    auto client = SendToTerminal(*server);
    const TTFBrowser& t = *client->getBrowserID(5);
    // The terminal copy receives only DATUM (index 3) as ascending, and its rows arrive already in
    // the server's order.
    EXPECT_EQ(t.SortColumns(), (std::vector<TBrowserCol*>{t.GetColumn(3)}));
    EXPECT_EQ(t.GetColumn(3)->Trideni(), ttASC);
    EXPECT_EQ(Keys(t, 0), Keys(*b, 0));
    // A header click travels as kSortRequest with the column name as ExitParam. Clicking DATUM
    // again flips it to descending, so the rows become k1, k2, k5, k4, k3.
    EXPECT_TRUE(Answer(*client, 5, TTFBrowser::kSortRequest, u"DATUM"_s, *server));
    EXPECT_EQ(b->SortColumns().front()->Trideni(), ttDES);
    EXPECT_EQ(Keys(*b, 0), (QStringList{u"k1"_s, u"k2"_s, u"k5"_s, u"k4"_s, u"k3"_s}));
}

TEST(BrowserServerSort, ARowsOrderIsKeptOnTheTerminalAndTheFocusStaysOnItsRow)
{
    auto server = ServerForm();
    TTFBrowser* b = Orders(*server);
    // The focus is set by key before the sort; the sort then moves row k2 to index 1 (after k5),
    // and the focus follows the key there.
    b->SetItemID(u"k2"_s);
    b->ZpracujTrideni(u"NAZEV");
    EXPECT_EQ(b->FocusedItemIndex(), 1);
    EXPECT_EQ(b->ItemID(), u"k2"_s);

    // The terminal never sorts, whatever its sort columns say.
    auto client = SendToTerminal(*server);
    TTFBrowser& t = *client->getBrowserID(5);
    // Neither a refresh, an explicit Sort nor an accepted sort request reorders the terminal's
    // rows.
    t.BeginUpdate();
    t.EndUpdate();
    t.Sort();
    EXPECT_TRUE(t.ZpracujTrideni(u"KOD"));
    EXPECT_EQ(Keys(t, 0), Keys(*b, 0));
}

TEST(BrowserServerPaging, PageButtonsMoveThroughThePagesOfTheFocusedRow)
{
    auto server = ServerForm();
    auto* label = new TTFLabel(server.get(), 2, u"lblStrana"_s);
    // The page buttons are found by the fixed object IDs kBtnPrevID and kBtnNextID. The label is
    // found by the name given in Page_Label, matched without letter case.
    auto* prev = new TTFHotKey(server.get(), TTFBrowser::kBtnPrevID, u"hkPrev"_s, 33);
    auto* next = new TTFHotKey(server.get(), TTFBrowser::kBtnNextID, u"hkNext"_s, 34);
    TTFBrowser* b = Orders(*server);
    b->PageSize = 2;
    b->Page_Label = u"LBLSTRANA"_s;
    // The refresh after PageSize is set is what computes the "1/3" label and the button states:
    // five rows at two per page give three pages.
    b->BeginUpdate();
    b->EndUpdate();
    EXPECT_EQ(label->Text, u"1/3"_s);
    EXPECT_FALSE(prev->Enabled);
    EXPECT_TRUE(next->Enabled);

    struct TStep
    {
        int button;
        QStringList rows;
        QString page;
    };
    const TStep steps[] = {
        {0, {u"k1"_s, u"k2"_s}, u"1/3"_s},
        {TTFBrowser::kBtnNextID, {u"k3"_s, u"k4"_s}, u"2/3"_s},
        {TTFBrowser::kBtnNextID, {u"k5"_s}, u"3/3"_s},
        {TTFBrowser::kBtnNextID, {u"k5"_s}, u"3/3"_s},
        {TTFBrowser::kBtnPrevID, {u"k3"_s, u"k4"_s}, u"2/3"_s},
    };
    auto client = SendToTerminal(*server);
    for (const TStep& step : steps) {
        // Step 0 checks the state after the first send, without any answer.
        if (step.button != 0) {
            EXPECT_TRUE(Answer(*client, step.button, 0, QString(), *server));
            // The form is re-sent so the client holds the page the server moved to.
            client = SendToTerminal(*server);
        }
        const TTFBrowser& t = *client->getBrowserID(5);
        EXPECT_EQ(Keys(t, 0), step.rows) << step.page.toStdString();
        EXPECT_EQ(t.ItemID(), step.rows.front());
        EXPECT_EQ(label->Text, step.page);
        EXPECT_EQ(prev->Enabled, step.page != u"1/3"_s);
        EXPECT_EQ(next->Enabled, step.page != u"3/3"_s);
    }
    // Other answers are not the browser's.
    EXPECT_FALSE(Answer(*client, -1, 0, QString(), *server));
    EXPECT_FALSE(Answer(*client, 5, 0, QString(), *server));
}

TEST(BrowserServerAnswer, WidthsAndOrderComeBackInTheServersScale)
{
    auto server = ServerForm();
    TTFBrowser* b = Orders(*server);
    b->CislovaniRadku = cr1N;
    // The sixth column, SKRYTY, is hidden and so never sent.
    b->AddColumn(u"SKRYTY"_s, u"Skrytý"_s, 50)->SetVisible(false);
    b->GetColumn(5)->SetPoradi(1); // a column the terminal never sees
    auto client = SendToTerminal(*server);
    TTFBrowser& t = *client->getBrowserID(5);
    ASSERT_EQ(ColumnNames(t),
              (QStringList{u"SysColCisRows_"_s, u"KOD"_s, u"NAZEV"_s, u"MNOZSTVI"_s, u"DATUM"_s, u"ZAMEK"_s}));

    // The operator widens the numbers and NAZEV.
    t.GetColumn(0)->Sirka = 100;
    t.GetColumn(2)->Sirka = 230;
    // Row index 3 holds k4, and its key reaches the server even in the re-send case below.
    t.SetFocusedItemIndex(3);
    // A rotation's re-send: the widths belong to another scale.
    EXPECT_FALSE(Answer(*client, 0, 0, QString(), *server));
    EXPECT_EQ(b->CislovaniRadku_Sirka(), 48);
    EXPECT_EQ(b->GetColumn(1)->Sirka, 100);
    EXPECT_EQ(b->ItemID(), u"k4"_s);

    // Confirmed, after dropping MNOZSTVI before NAZEV.
    t.GetColumn(3)->SetPoradi(2);
    EXPECT_FALSE(Answer(*client, 5, 0, QString(), *server));
    // Confirmed widths are halved back into the server's scale, so 100 becomes 50 and 230 becomes
    // 115. The hidden SKRYTY keeps position 1 while MNOZSTVI moves ahead of NAZEV.
    EXPECT_EQ(b->CislovaniRadku_Sirka(), 50);
    EXPECT_EQ(b->GetColumn(0)->Sirka, 40); // untouched: as it was
    EXPECT_EQ(b->GetColumn(1)->Sirka, 115);
    EXPECT_EQ(b->GetColumn(2)->Sirka, 60);
    QStringList order;
    for (int p = 0; p < b->ColumnsCount(); ++p) {
        order << b->GetColumnByPoradi(p)->SysName;
    }
    EXPECT_EQ(order, (QStringList{u"KOD"_s, u"SKRYTY"_s, u"MNOZSTVI"_s, u"NAZEV"_s, u"DATUM"_s, u"ZAMEK"_s}));
}

TEST(BrowserServerAnswer, AnAnswerToAnotherFormChangesNothing)
{
    auto server = ServerForm();
    TTFBrowser* b = Orders(*server);
    b->SetItemID(u"k3"_s);
    auto client = SendToTerminal(*server);
    client->getBrowserID(5)->SetFocusedItemIndex(0);
    client->getBrowserID(5)->GetColumn(1)->Sirka = 10;
    // The answer now names form 121 while the server is 120, so it is refused, and neither the
    // focus nor the widths change.
    client->ID = 121;
    EXPECT_FALSE(server->DekodujTermData(client->GenerujTermData()));
    EXPECT_EQ(b->ItemID(), u"k3"_s);
    EXPECT_EQ(b->GetColumn(1)->Sirka, 100);
}

namespace {

using namespace RoundTripKeys;

QStringList BrowserKeys(bool designer)
{
    // These are the key names expected when the designer (true) or the server (false) writes the
    // browser.
    QStringList keys = (designer ? VisualDesigner() : VisualServer()) << Font();
    keys << u"DoubleClick"_s << u"HideSelection"_s;
    // Only the designer writes the paging, filter and row-numbering keys, the message numbers and
    // the display masks.
    if (designer) {
        keys << List({u"PageSize", u"Page_BtnPrev", u"Page_BtnNext", u"Page_Label", u"Filtr_Btn", u"CislovaniRadku"});
    }
    keys << u"MenuItems"_s;
    // Only the server writes the focus key, the colour-column links and the rows.
    if (!designer) {
        keys << u"ItemID"_s << u"SysNameOfCol_BackgroundColor"_s;
    }
    keys << List({u"KeyColumn", u"SloupceSysName", u"SloupceText"});
    if (designer) {
        keys << u"SloupceText_MsgNo"_s;
    }
    keys << List({u"SloupceSirka", u"SloupceZarovnani", u"SloupceDatovyTyp", u"SloupceTrideni", u"SloupcePoradiTrideni",
                  u"SloupceVisible", u"SloupceSystemovy"});
    return keys << (designer ? List({u"MaskaZobrazeni"}) : List({u"SloupceSysNameOfCol_BackgroundColor", u"Items"}));
}

const TRoundTripRow kBrowserRows[] = {
    {"Browser",
     [](TTermForm& f) -> TTFObject* {
         // Every setting is given a non-default value, so a key that is lost or misread shows up
         // in the round trip.
         auto* b = new TTFBrowser(&f, 18, u"brwZakazky"_s);
         b->Enabled = false;
         b->SetBounds(3, 4, 55, 66);
         b->Barva = 0x123456;
         b->FakeItem = true;
         b->SetVisible(false);
         b->ReadOnly = true;
         b->TextX->Barva = 0x00FF00;
         b->TextX->Styl = fstBold | fstUnderline;
         b->TextX->SetHeight(21);
         b->DoubleClick = b->HideSelection = true;
         b->PageSize = 20;
         b->Page_BtnPrev = u"btnPrev"_s;
         b->Page_BtnNext = u"btnNext"_s;
         b->Page_Label = u"lblStrana"_s;
         b->Filtr_Btn = u"btnFiltr"_s;
         b->SetVychozi_CislovaniRadku(cr1N);
         b->MenuItems().Add(3, u"Tisk"_s, u"TISK"_s)->Checked = true;
         b->MenuItems().Add(4, u"Skrytý"_s)->Visible = false;
         TBrowserCol* kod = b->AddColumn(u"KOD"_s, u"Kód"_s, 40);
         kod->SetTrideni(ttZakazano);
         b->SetKeyColumn(kod);
         TBrowserCol* nazev = b->AddColumn(u"NAZEV"_s, u"Název"_s, 120, dtText, zrCenter);
         nazev->Nazev_MsgNo = 77;
         nazev->SetTrideni(ttASC);
         TBrowserCol* mnozstvi = b->AddColumn(u"MNOZSTVI"_s, u"Množství"_s, 60, dtNumber, zrRight);
         mnozstvi->MaskaZobrazeni = u"#,##0.00"_s;
         mnozstvi->SetTrideni(ttDES);
         b->AddColumn(u"POZN"_s, QString(), 30, dtDateTime)->SetSystemovy(true);
         // Each column's current settings are stored as its defaults once all columns are
         // configured, before the default sort list is set and the configuration is loaded.
         for (int i = 0; i < b->ColumnsCount(); ++i) {
             b->GetColumn(i)->UlozVychozi();
         }
         b->SetVychozi_SloupcePoradiTrideni(u"MNOZSTVI,NAZEV"_s);
         b->NactiKonfiguraci();
         // A single row keyed "k1" gives the server's Items key something to write.
         b->AddItem()->WriteData(0, u"k1"_s);
         return b;
     },
     BrowserKeys(true), BrowserKeys(false)},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Browser, FormRoundTrip, ::testing::ValuesIn(kBrowserRows), FormRoundTripName);
