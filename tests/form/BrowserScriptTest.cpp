// The terminal's reading of a browser section and the answer it writes.

#include "common/QtPrinters.h"

#include "form/TTFBrowser.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TKeys = std::vector<std::pair<QString, QString>>;

// A form with one browser (ID 5) read from the given keys of its section.
struct TReadBrowser
{
    // Points into the form above; it stays usable only while that form exists.
    std::unique_ptr<TTermForm> form;
    TTFBrowser* browser = nullptr;

    // Builds a one-object script in memory: a form with ID 120 whose Objekt1 section is a Browser
    // with ID 5 plus the test's keys. It reads the script in the given mode, which defaults to the
    // terminal (rpClient), and then looks up the browser by its ID. A failed read prints the
    // reader's error text.
    explicit TReadBrowser(const TKeys& keys, TRezimPrace mode = rpClient) : form(std::make_unique<TTermForm>(mode))
    {
        TStrIniFile ini;
        ini.WriteInteger(u"DefForm"_s, u"ID"_s, 120);
        ini.WriteString(u"Objekt1"_s, u"Typ"_s, u"Browser"_s);
        ini.WriteInteger(u"Objekt1"_s, u"ID"_s, 5);
        // Every test key goes into the same Objekt1 section, after the fixed Typ and ID keys.
        for (const auto& [key, value] : keys) {
            ini.WriteString(u"Objekt1"_s, key, value);
        }
        const TReadResult result = form->NactiScriptINI(ini, QString(), false);
        EXPECT_TRUE(result) << result.Error().toStdString();
        browser = form->getBrowserID(5);
        EXPECT_NE(browser, nullptr);
    }

    // Indexes the browser's column list in index order, which is not necessarily the display order
    // that Poradi gives.
    TBrowserCol& Col(int i) const { return *browser->GetColumn(i); }
    // Collects the texts of row r cell by cell across every column, so a hidden column's cell
    // still appears in the list.
    QStringList Row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < browser->ColumnsCount(); ++c) {
            cells << browser->ReadItems(r)->ReadData(c);
        }
        return cells;
    }
};

// Three columns: key, name, amount; rows k1..k3.
TKeys ThreeColumns(const QString& items = u"k1\tPrvní\t10\rK2\tDruhý\t20\rk3\tTřetí\t30\r"_s)
{
    // KOD has width 0 and visible flag 0, so it is hidden but still the key. Rows are separated by
    // \r and fields by \t. The second row's key is the uppercase "K2", which lets the focus test
    // show that key matching ignores letter case.
    return {{u"KeyColumn"_s, u"KOD"_s},
            {u"SloupceSysName"_s, u"KOD\tNAZEV\tMNOZSTVI"_s},
            {u"SloupceText"_s, u"Kód\tNázev\tMnožství"_s},
            {u"SloupceSirka"_s, u"0\t120\t60"_s},
            {u"SloupceZarovnani"_s, u"LLR"_s},
            {u"SloupceDatovyTyp"_s, u"TTN"_s},
            {u"SloupceVisible"_s, u"011"_s},
            {u"SloupceSystemovy"_s, u"000"_s},
            {u"Items"_s, items}};
}

} // namespace

TEST(BrowserRead, TheAlignmentCodesDecideTheColumnsAndShorterListsGiveDefaults)
{
    // The column count comes from the alignment codes with the outer spaces ignored: " LRC " gives
    // three columns. SysName has only two entries, so the third column gets an empty name. The
    // width "x" reads as 0, and the single type code "n" applies only to the first column. The
    // message number 7 belongs to column 0 alone.
    const TReadBrowser r({{u"SloupceZarovnani"_s, u" LRC "_s},
                          {u"SloupceSysName"_s, u"A\tB"_s},
                          {u"SloupceText"_s, u"Á\tBé\tCé"_s},
                          {u"SloupceSirka"_s, u"40\tx\t30"_s},
                          {u"SloupceDatovyTyp"_s, u"n"_s},
                          {u"SloupceTrideni"_s, u"XD"_s},
                          {u"SloupceText_MsgNo"_s, u"7"_s}});
    // Checked first because Col dereferences the column pointer.
    ASSERT_EQ(r.browser->ColumnsCount(), 3);
    EXPECT_EQ(r.Col(2).SysName, QString());
    EXPECT_EQ(r.Col(2).Nazev, u"Cé"_s);
    EXPECT_EQ(r.Col(1).Sirka, 0);
    EXPECT_EQ(r.Col(0).Nazev_MsgNo, 7);
    EXPECT_EQ(r.Col(1).Nazev_MsgNo, 0);
    EXPECT_EQ(r.Col(0).Zarovnani, zrLeft);
    EXPECT_EQ(r.Col(1).Zarovnani, zrRight);
    EXPECT_EQ(r.Col(2).Zarovnani, zrCenter);
    EXPECT_EQ(r.Col(0).DatovyTyp, dtNumber);
    EXPECT_EQ(r.Col(1).DatovyTyp, dtText);
    // "X" forbids sorting column 0, while column 2, which has no code, gets ttNic.
    EXPECT_EQ(r.Col(0).Trideni(), ttZakazano);
    EXPECT_EQ(r.Col(2).Trideni(), ttNic);
    // Key column absent: the first column is the key.
    EXPECT_EQ(r.browser->GetKeyIndex(), 0);
    // Properties no key sets: Poradi equals the index, PocetDesMist is -1 and filtering is on.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Col(i).Poradi(), i);
        EXPECT_EQ(r.Col(i).PocetDesMist, -1);
        EXPECT_TRUE(r.Col(i).Filtrovat());
    }
}

// With no SloupceVisible key, a blank or whitespace header makes the column a system column, and a
// header with width 0 makes it hidden. When the flags are given they override this. A column
// flagged both visible and system ends up system and not shown.
TEST(BrowserRead, VisibilityAndSystemFlagsFollowTheHeaderAndWidthWhenNotGiven)
{
    struct TCase
    {
        const char* name;
        QString text, width, visible, systemovy;
        bool isVisible, isSystem;
    };
    const TCase cases[] = {
        {"no header: system column", u""_s, u"50"_s, QString(), QString(), false, true},
        {"blank header: system column", u"  "_s, u"50"_s, QString(), QString(), false, true},
        {"header, width 0: hidden", u"Kód"_s, u"0"_s, QString(), QString(), false, false},
        {"header and width: shown", u"Kód"_s, u"50"_s, QString(), QString(), true, false},
        {"flags given", u""_s, u"0"_s, u"1"_s, u"0"_s, true, false},
        {"visible and system: system", u"Kód"_s, u"50"_s, u"1"_s, u"1"_s, false, true},
    };
    for (const TCase& c : cases) {
        TKeys keys = {{u"SloupceZarovnani"_s, u"L"_s},
                      {u"SloupceSysName"_s, u"K"_s},
                      {u"SloupceText"_s, c.text},
                      {u"SloupceSirka"_s, c.width}};
        // A null visible string means both flag keys are left out of the script entirely.
        if (!c.visible.isNull()) {
            keys.emplace_back(u"SloupceVisible"_s, c.visible);
            keys.emplace_back(u"SloupceSystemovy"_s, c.systemovy);
        }
        const TReadBrowser r(keys);
        EXPECT_EQ(r.Col(0).Visible(), c.isVisible) << c.name;
        EXPECT_EQ(r.Col(0).Systemovy(), c.isSystem) << c.name;
        EXPECT_EQ(r.Col(0).Vychozi_Visible(), c.isVisible) << c.name;
        // Only a shown column appears in the default display order, which is a single sysname
        // here.
        EXPECT_EQ(r.browser->Vychozi_SloupcePoradiZobrazeni(), c.isVisible ? u"K"_s : QString()) << c.name;
    }
}

TEST(BrowserRead, TheTerminalKeepsWidthsAsSentOthersWidenNarrowColumns)
{
    // With the widths 0, 5 and 80, the terminal keeps all three, while the server and the designer
    // turn 0 into 60 and 5 into 20 and leave 80 unchanged.
    const TKeys keys = {{u"SloupceZarovnani"_s, u"LLL"_s}, {u"SloupceSirka"_s, u"0\t5\t80"_s}};
    const TReadBrowser client(keys, rpClient);
    const TReadBrowser server(keys, rpServer);
    const TReadBrowser designer(keys, rpDesigner);
    for (int i = 0; i < 3; ++i) {
        // The std::array temporary is indexed in place and wrapped in parentheses so the macro
        // sees one argument.
        EXPECT_EQ(client.Col(i).Sirka, (std::array{0, 5, 80}[i]));
        EXPECT_EQ(server.Col(i).Sirka, (std::array{60, 20, 80}[i]));
        EXPECT_EQ(designer.Col(i).Sirka, server.Col(i).Sirka);
    }
}

TEST(BrowserRead, RowsAreTheSameWhateverEndsTheLines)
{
    // The rows end in \r, \n or \r\n. A doubled line end produces an empty third row. The last
    // line counts whether or not it is terminated, and a final terminator adds no row, so each
    // variant yields 4 rows.
    for (const QString& items : {u"k1\tA\t1\rk2\tB\t2\r\rk4\tD"_s, u"k1\tA\t1\nk2\tB\t2\n\nk4\tD\n"_s,
                                 u"k1\tA\t1\r\nk2\tB\t2\r\n\r\nk4\tD\r\n"_s}) {
        const TReadBrowser r(ThreeColumns(items));
        ASSERT_EQ(r.browser->ItemsCount(), 4) << items.toStdString();
        EXPECT_EQ(r.Row(0), (QStringList{u"k1"_s, u"A"_s, u"1"_s}));
        EXPECT_EQ(r.Row(2), (QStringList{QString(), QString(), QString()})); // an empty line is an empty row
        EXPECT_EQ(r.Row(3), (QStringList{u"k4"_s, u"D"_s, QString()}));      // missing fields are empty
    }
    // Fields beyond the columns are dropped.
    const TReadBrowser extra(ThreeColumns(u"k1\tA\t1\tnavíc\tdalší"_s));
    // Two surplus fields on a three-column row are dropped, so the row has 3 cells.
    EXPECT_EQ(extra.browser->ReadItems(0)->Count(), 3);
    // Rows only reach the terminal: other parties never read them.
    EXPECT_EQ(TReadBrowser(ThreeColumns(), rpServer).browser->ItemsCount(), 0);
}

TEST(BrowserRead, FocusedRowFollowsTheItemIdIgnoringLetterCase)
{
    TKeys keys = ThreeColumns();
    // "k2" matches the row whose key is stored as "K2".
    keys.emplace_back(u"ItemID"_s, u"k2"_s);
    const TReadBrowser r(keys);
    TTFBrowser& b = *r.browser;

    // Asserted first because the lines after it dereference the focused row.
    ASSERT_NE(b.FocusedItem(), nullptr);
    EXPECT_EQ(b.FocusedItemIndex(), 1);
    // The row keeps its own spelling; only the matching ignores letter case.
    EXPECT_EQ(b.FocusedItem()->ReadData(0), u"K2"_s);

    // Focusing a row copies that row's key into ItemID.
    b.SetFocusedItem(b.ReadItems(2));
    EXPECT_EQ(b.ItemID(), u"k3"_s);
    EXPECT_EQ(b.FocusedItemIndex(), 2);
    // Another key: the cached index no longer matches, the row is found again.
    b.SetItemID(u"K1"_s);
    EXPECT_EQ(b.FocusedItemIndex(), 0);
    // Clearing the focus also empties ItemID.
    b.SetFocusedItem(nullptr);
    EXPECT_EQ(b.ItemID(), QString());
    EXPECT_EQ(b.FocusedItem(), nullptr);

    // Surrounding spaces are trimmed before the lookup, and an unknown or empty key gives -1.
    EXPECT_EQ(b.GetItemIndex(u"  K3 "), 2);
    EXPECT_EQ(b.GetItemIndex(u"k9"), -1);
    EXPECT_EQ(b.GetItemIndex(u""), -1);
    EXPECT_EQ(b.ReadItemsByItemID(u"k1"), b.ReadItems(0));
}

TEST(BrowserRead, AKeyColumnNamingNoColumnLeavesNoRowToFocus)
{
    const TKeys keys = {{u"KeyColumn"_s, u"???"_s},    {u"SloupceZarovnani"_s, u"LL"_s},
                        {u"SloupceText"_s, u"A\tB"_s}, {u"SloupceSirka"_s, u"50\t50"_s},
                        {u"ItemID"_s, u"x"_s},         {u"Items"_s, u"x\t1\ry\t2\r"_s}};
    const TReadBrowser r(keys);
    // The missing column is not replaced by the first one, unlike the case where KeyColumn is
    // absent.
    EXPECT_EQ(r.browser->KeyColumn(), nullptr);
    EXPECT_EQ(r.browser->GetItemIndex(u"x"), -1);
    // Even a valid row index gives no focus when there is no key column.
    r.browser->SetFocusedItemIndex(1);
    EXPECT_EQ(r.browser->FocusedItem(), nullptr);
    TStrIniFile answer(r.form->GenerujTermData());
    // The "?" default tells an absent Data key apart from an empty one, and the answer holds an
    // empty one.
    EXPECT_EQ(answer.ReadString(u"Objekt1"_s, u"Data"_s, u"?"_s), QString());
}

TEST(BrowserRead, BackgroundColoursComeFromIntegerCellsOfTheNamedColumns)
{
    // Colour columns are named in lowercase and still match the uppercase sysnames. The per-column
    // list is tab-aligned with the columns, and its third entry links MNOZSTVI to
    // X_CB_MNOZSTVI_COLOR. STAV_RB gives the row colour.
    const TReadBrowser r({{u"SloupceZarovnani"_s, u"LLLL"_s},
                          {u"SloupceSysName"_s, u"KOD\tSTAV_RB\tMNOZSTVI\tX_CB_MNOZSTVI_COLOR"_s},
                          {u"SloupceSysNameOfCol_BackgroundColor"_s, u"\t\tx_cb_mnozstvi_color"_s},
                          {u"SysNameOfCol_BackgroundColor"_s, u"stav_rb"_s},
                          {u"Items"_s, u"a\t255\t1\t65280\rb\t\t2\tzelená\rc\tčervená\t3\t$FF0000\r"_s}});
    // Passed as the fallback colour, so it is what an empty or non-integer colour cell yields.
    const int white = TTFBrowser::kBarvaBila;
    const TBrowserCol& mnozstvi = r.Col(2);
    struct TCase
    {
        int row, rowColour, cellColour;
    };
    // Row 0 holds plain integers. In row 1 the cells are empty or text, so both fall back to
    // white. In row 2 the text row cell falls back to white, while "$FF0000" reads as hex
    // 0xFF0000.
    for (const TCase c : {TCase{0, 255, 65280}, TCase{1, white, white}, TCase{2, white, 0xFF0000}}) {
        const TBrowserItem* row = r.browser->ReadItems(c.row);
        EXPECT_EQ(r.browser->GetBackgroundColorItem(row, white), c.rowColour) << "row " << c.row;
        EXPECT_EQ(mnozstvi.GetBackgroundColorItem(row, white), c.cellColour) << "row " << c.row;
        // A column with no linked colour column returns whatever fallback the caller passes in,
        // here 7.
        EXPECT_EQ(r.Col(0).GetBackgroundColorItem(row, 7), 7);
    }
    EXPECT_EQ(r.browser->GetBackgroundColorItem(nullptr, 7), 7);
}

TEST(BrowserRead, DefaultSortListKeepsOnlyAscendingAndDescendingColumns)
{
    // The codes are a=A, b=D, c=N, d=X and e=A. From the list, c is not sorted and is skipped, d
    // is forbidden, zz matches nothing, and the second a is a duplicate. That leaves B (matched
    // without letter case) and then a, in the list's order.
    const TReadBrowser r({{u"SloupceZarovnani"_s, u"LLLLL"_s},
                          {u"SloupceSysName"_s, u"a\tb\tc\td\te"_s},
                          {u"SloupceTrideni"_s, u"ADNXA"_s},
                          {u"SloupcePoradiTrideni"_s, u" c, B ,a,d,zz,a "_s},
                          {u"CislovaniRadku"_s, u" n..1"_s}});
    EXPECT_EQ(r.browser->SortColumns(), (std::vector<TBrowserCol*>{&r.Col(1), &r.Col(0)}));
    EXPECT_EQ(r.Col(0).Trideni(), ttASC);
    EXPECT_EQ(r.Col(1).Trideni(), ttDES);
    EXPECT_EQ(r.Col(3).Trideni(), ttZakazano);
    EXPECT_EQ(r.Col(4).Trideni(), ttNic); // ascending but not listed
    // " n..1" is read as crN1 despite its leading space and lowercase letter.
    EXPECT_EQ(r.browser->CislovaniRadku, crN1);
    // The default list is kept as written, with only its outer spaces removed.
    EXPECT_EQ(r.browser->Vychozi_SloupcePoradiTrideni(), u"c, B ,a,d,zz,a"_s);
}

TEST(BrowserRead, SettingsAndMenuAreRead)
{
    const TReadBrowser r({{u"DoubleClick"_s, u"1"_s},
                          {u"HideSelection"_s, u"1"_s},
                          {u"PageSize"_s, u"25"_s},
                          {u"Page_BtnPrev"_s, u"btnZpet"_s},
                          {u"Page_Label"_s, u"lblStrana"_s},
                          {u"MenuItems"_s, u"3\t1\t0\tTisk\t0\t1\tTISK\r"_s},
                          {u"TextVelikost"_s, u"20"_s}});
    EXPECT_TRUE(r.browser->DoubleClick);
    EXPECT_TRUE(r.browser->HideSelection);
    EXPECT_EQ(r.browser->PageSize, 25);
    EXPECT_EQ(r.browser->Page_BtnPrev, u"btnZpet"_s);
    EXPECT_EQ(r.browser->Page_Label, u"lblStrana"_s);
    // The single \r-terminated MenuItems line gives one menu item.
    EXPECT_EQ(r.browser->MenuItems().ItemsCount(), 1);
    EXPECT_EQ(r.browser->TextX->Height(), 20);
    // Barva was not given, so the browser gets the white constant.
    EXPECT_EQ(r.browser->Barva, TTFBrowser::kBarvaBila);
    EXPECT_EQ(r.form->AktivniObjID, 1); // a browser takes the focus (while it has the provisional ID)
}

TEST(BrowserAnswer, WidthsAlwaysTheOrderOnlyAfterAShownColumnMoved)
{
    // The two leading system columns are the row-number and selection columns the terminal adds.
    // KOD is hidden by its visible flag 0 but stays the key.
    TReadBrowser r({{u"SloupceZarovnani"_s, u"RCLLL"_s},
                    {u"SloupceSysName"_s, u"SysColCisRows_\tSysColSelecRows_\tKOD\tNAZEV\tMNOZSTVI"_s},
                    {u"SloupceText"_s, u"#\tx\tKód\tNázev\tMnožství"_s},
                    {u"SloupceSirka"_s, u"26\t18\t0\t120\t60"_s},
                    {u"SloupceVisible"_s, u"11011"_s},
                    {u"KeyColumn"_s, u"KOD"_s},
                    {u"ItemID"_s, u"k2"_s},
                    {u"Items"_s, u"1\t\tk1\tA\t1\r2\tX\tk2\tB\t2\r"_s}});
    // Rebuilt on each call, so every answer reflects the browser's current state.
    auto answer = [&r] { return TStrIniFile(r.form->GenerujTermData()); };
    {
        const TStrIniFile ini = answer();
        // Data carries the focused row's key.
        EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"Data"_s, QString()), u"k2"_s);
        // Widths are always answered, in column index order and including the hidden and system
        // columns.
        EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"SloupceSirka"_s, QString()), u"26\t18\t0\t120\t60"_s);
        EXPECT_FALSE(ini.ValueExists(u"Objekt1"_s, u"SloupcePoradi"_s));
        EXPECT_EQ(ini.ReadInteger(u"Objekt1"_s, u"ID"_s, 0), 5);
    }
    // A hidden column out of place does not count as a move.
    r.Col(2).SetPoradi(3);
    r.Col(2).SetPoradi(2);
    EXPECT_FALSE(answer().ValueExists(u"Objekt1"_s, u"SloupcePoradi"_s));

    // The operator drags "MNOZSTVI" before "NAZEV" and widens it.
    r.Col(4).SetPoradi(3);
    r.Col(4).Sirka = 75;
    const TStrIniFile ini = answer();
    // The order lists the data columns by position, including the hidden key column and excluding
    // the system columns, while the widths stay in index order.
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"SloupcePoradi"_s, QString()), u"KOD\tMNOZSTVI\tNAZEV"_s);
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"SloupceSirka"_s, QString()), u"26\t18\t0\t120\t75"_s);
}
