// The terminal against the demo server, as an operator walks its tour: log
// in, the orders list sorted by header clicks, paged and opened, a scanned
// GS1 code decoded, and logging out. Every step is done with the real
// widgets, and checked both in what the server received and in what the
// terminal then shows.

#include "DemoTourFixture.h"

#include "form/TBrowserCol.h"
#include "form/TTFBrowser.h"
#include "ui/TCheckboxEx.h"
#include "ui/TMyListView.h"

#include <QDate>
#include <QHeaderView>

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using DemoTour = DemoTourFixture;

std::string Str(const QString& aText)
{
    return aText.toStdString();
}

// The list column that shows the browser column aSysName; -1 for none.
int ListColumn(const TMyListView& aList, const QString& aSysName)
{
    for (int c = 0; c < aList.ListColumnCount(); ++c) {
        const TBrowserCol* col = aList.Browser()->GetColumn(aList.ListColumnTag(c));
        if (col && col->SysName == aSysName) {
            return c;
        }
    }
    return -1;
}

// The texts the list shows in that column, top to bottom.
QStringList Cells(const TMyListView& aList, const QString& aSysName)
{
    const int column = ListColumn(aList, aSysName);
    QStringList cells;
    for (int row = 0; row < aList.model()->rowCount(); ++row) {
        cells << aList.ListItemCellText(row, column);
    }
    return cells;
}

// A quantity as the list shows it: digits grouped with blanks.
QList<int> Numbers(const QStringList& aCells)
{
    QList<int> numbers;
    for (QString cell : aCells) {
        numbers << cell.remove(u' ').remove(QChar(0xA0)).toInt();
    }
    return numbers;
}

bool AllEqual(const QStringList& aCells)
{
    return !aCells.isEmpty() && aCells.count(aCells.first()) == aCells.size();
}

// A click on the header of the column that shows aSysName, modifiers held.
void ClickHeader(TMyListView& aList, const QString& aSysName, Qt::KeyboardModifiers aModifiers)
{
    const int column = ListColumn(aList, aSysName);
    ASSERT_GE(column, 0) << Str(aSysName);
    aList.scrollTo(aList.model()->index(0, column));
    QHeaderView* header = aList.horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, aModifiers, centre);
}

TEST_P(DemoTour, LoginSendsWhatWasTypedAndOpensTheMenu)
{
    using namespace DemoIds::Login;
    ASSERT_TRUE(Shown(kForm)) << Str(Log());
    EXPECT_EQ(FocusedID(), kJmeno) << "the server puts the focus on the name";

    // Without a name the server refuses and sends the form back without the secrets.
    TypeInto(kHeslo, u"tajne"_s);
    ASSERT_TRUE(Click(DemoIds::kBtnOK, kForm));
    EXPECT_THAT(Str(LabelText(DemoIds::kZprava)), HasSubstr("Zadejte jméno"));
    EXPECT_TRUE(Control<QLineEdit>(kHeslo, fckEdit)->text().isEmpty());

    LogIn(u"Novák"_s);
    const QString today = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("form 100 Login exit 60001/0 focus 60001"));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr(Str(u"Jmeno=\"Novák\" Heslo=*** Pin=*** DatumSmeny=\"%1\""_s.arg(today))));
    EXPECT_THAT(Str(Log()), Not(HasSubstr("tajne")));
    EXPECT_TRUE(Logged(u"T1 login: Novák, shift "_s + today));
    EXPECT_THAT(Str(LabelText(DemoIds::Menu::kUzivatel)), HasSubstr(Str(u"Přihlášen: Novák, směna "_s + today)));
    EXPECT_EQ(LabelText(DemoIds::kZprava), u"Vítejte, Novák."_s);
    EXPECT_TRUE(Errors.isEmpty()) << Str(Errors.join(u'\n'));
}

TEST_P(DemoTour, OrdersAreSortedByHeaderClicksPagedAndOpened)
{
    using namespace DemoIds::Orders;
    LogIn();
    ASSERT_TRUE(Key(Qt::Key_F1, kForm));
    auto list = [this] { return Control<TMyListView>(kBrowser, fckListView); };
    ASSERT_TRUE(list());
    EXPECT_EQ(LabelText(kStrana), u"1/50"_s);
    EXPECT_EQ(Cells(*list(), u"Zakazka"_s).first(), u"Z00001"_s);
    EXPECT_EQ(list()->model()->rowCount(), 100);

    // A plain click sorts by the product alone: the first page is one product.
    ASSERT_TRUE(Answer([&] { ClickHeader(*list(), u"Vyrobek"_s, Qt::NoModifier); }, kForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("form 300 Zakazky exit 301/1001 param \"Vyrobek\""));
    const QStringList products = Cells(*list(), u"Vyrobek"_s);
    EXPECT_TRUE(AllEqual(products)) << Str(products.join(u", "_s));

    // Shift adds the quantity: the same product, smallest quantities first.
    ASSERT_TRUE(Answer([&] { ClickHeader(*list(), u"Mnozstvi"_s, Qt::ShiftModifier); }, kForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("exit 301/1001 param \"+Mnozstvi\""));
    EXPECT_EQ(Cells(*list(), u"Vyrobek"_s), products);
    const QList<int> sameProduct = Numbers(Cells(*list(), u"Mnozstvi"_s));
    EXPECT_TRUE(std::is_sorted(sameProduct.begin(), sameProduct.end()));

    // Ctrl takes the product out: the smallest quantities of all products.
    ASSERT_TRUE(Answer([&] { ClickHeader(*list(), u"Vyrobek"_s, Qt::ControlModifier); }, kForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("exit 301/1001 param \"-Vyrobek\""));
    const QList<int> page1 = Numbers(Cells(*list(), u"Mnozstvi"_s));
    EXPECT_TRUE(std::is_sorted(page1.begin(), page1.end()));
    EXPECT_LE(page1.first(), sameProduct.first());
    EXPECT_FALSE(AllEqual(Cells(*list(), u"Vyrobek"_s)));
    EXPECT_EQ(LabelText(kStrana), u"1/50"_s);

    // The next page goes on where the first ended; its rows are numbered on.
    ASSERT_TRUE(Click(DemoIds::kBtnNext, kForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("form 300 Zakazky exit 60009/0"));
    EXPECT_EQ(LabelText(kStrana), u"2/50"_s);
    const QList<int> page2 = Numbers(Cells(*list(), u"Mnozstvi"_s));
    ASSERT_EQ(page2.size(), 100);
    EXPECT_TRUE(std::is_sorted(page2.begin(), page2.end()));
    EXPECT_LE(page1.last(), page2.first());
    EXPECT_EQ(Cells(*list(), TTFBrowser::kSysColCisRows).first(), u"101"_s);
    EXPECT_TRUE(Control<QPushButton>(DemoIds::kBtnPrev, fckButton)->isEnabled());

    // A double click on the third row opens that order; back finds the page as it was.
    const QString key = Cells(*list(), u"Zakazka"_s).at(2);
    const QRect row = list()->visualRect(list()->model()->index(2, ListColumn(*list(), u"Vyrobek"_s)));
    ASSERT_TRUE(Answer([&] { QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center()); }, kDetailForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr(Str(u"exit 301/0 focus 301 | Zakazky=\"%1\""_s.arg(key))));
    EXPECT_EQ(LabelText(DemoIds::kTitulek), u"Zakázka "_s + key);
    EXPECT_TRUE(LabelText(kDetailMnozstvi).endsWith(u" ks"_s)) << Str(LabelText(kDetailMnozstvi));
    ASSERT_TRUE(Click(DemoIds::kBtnStorno, kForm));
    EXPECT_EQ(LabelText(kStrana), u"2/50"_s);
    EXPECT_EQ(Numbers(Cells(*list(), u"Mnozstvi"_s)), page2);
    EXPECT_EQ(Cells(*list(), u"Zakazka"_s).at(list()->FocusedRow()), key);
    EXPECT_TRUE(Errors.isEmpty()) << Str(Errors.join(u'\n'));
}

TEST_P(DemoTour, EnterOpensAnOrderAndEscGoesBackToTheMenu)
{
    LogIn();
    ASSERT_TRUE(Key(Qt::Key_F1, DemoIds::Orders::kForm));
    EXPECT_EQ(FocusedID(), DemoIds::Orders::kBrowser);
    Press(Qt::Key_Down);
    // The browser answers double clicks: Enter opens the focused order.
    ASSERT_TRUE(Key(Qt::Key_Return, DemoIds::Orders::kDetailForm));
    EXPECT_EQ(LabelText(DemoIds::kTitulek), u"Zakázka Z00002"_s);
    ASSERT_TRUE(Key(Qt::Key_Escape, DemoIds::Orders::kForm));
    ASSERT_TRUE(Key(Qt::Key_Escape, DemoIds::Menu::kForm));
    EXPECT_TRUE(Errors.isEmpty()) << Str(Errors.join(u'\n'));
}

TEST_P(DemoTour, AScannedGs1CodeIsDecodedOnTheResultForm)
{
    using namespace DemoIds::Scan;
    LogIn();
    ASSERT_TRUE(Key(Qt::Key_F2, kForm));

    // GS1-128: goods code (01), batch (10), expiry (17), serial (21), count (30).
    const QString gs(QChar(0x1D));
    const QString code = u"0104012345678901"_s + u"10ABC"_s + gs + u"17251231"_s + u"21SER7"_s + gs + u"3012"_s;
    ASSERT_TRUE(Answer([&] { Window->ScannerInput(sdtEAN128, code); }, kResultForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("form 400 Skenovani exit -2/0 scan [EAN 128] "
                                             "\"010401234567890110ABC<GS>1725123121SER7<GS>3012\""));
    const std::pair<int, QString> shown[] = {
        {kSymbologie, u"EAN 128"_s}, {kKodZbozi, u"04012345678901"_s}, {kSarze, u"ABC"_s},
        {kSerie, u"SER7"_s},         {kExpirace, u"31.12.2025"_s},     {kMnozstvi, u"12"_s},
        {kUmisteni, QString()},
    };
    for (const auto& [id, text] : shown) {
        EXPECT_EQ(LabelText(id), text) << "label " << id;
    }

    // The result form takes the next scan itself.
    ASSERT_TRUE(Answer([&] { Window->ScannerInput(sdtCODE128, u"UM A-01-02"_s); }, kResultForm));
    EXPECT_EQ(LabelText(kUmisteni), u"A-01-02"_s);
    EXPECT_EQ(LabelText(kKodZbozi), QString());
    ASSERT_TRUE(Click(kZnovu, kForm));
    EXPECT_TRUE(Errors.isEmpty()) << Str(Errors.join(u'\n'));
}

TEST_P(DemoTour, LoggingOutBringsTheLoginWithTheRememberedName)
{
    using namespace DemoIds::Login;
    ASSERT_TRUE(Shown(kForm)) << Str(Log());
    QTest::mouseClick(Control<TCheckboxEx>(kZapamatovat, fckCheckBoxEx), Qt::LeftButton);
    LogIn(u"Dvořák"_s);
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("Zapamatovat=1"));

    ASSERT_TRUE(Key(Qt::Key_F7, kForm));
    EXPECT_THAT(Str(LastAnswer()), HasSubstr("form 200 Menu exit 207/0"));
    EXPECT_TRUE(Logged(u"T1 logout: Dvořák"_s));
    EXPECT_EQ(LabelText(DemoIds::kZprava), u"Uživatel Dvořák byl odhlášen."_s);
    EXPECT_EQ(Control<QLineEdit>(kJmeno, fckEdit)->text(), u"Dvořák"_s);
    EXPECT_EQ(FocusedID(), kHeslo) << "with a remembered name the operator starts at the password";
    EXPECT_TRUE(Errors.isEmpty()) << Str(Errors.join(u'\n'));
}

// Every form of the tour, as the terminal lays it out in its own sans face,
// shows its labels whole: no text cut to "...".
TEST_P(DemoTour, EveryFormShowsItsLabelsWhole)
{
    auto cutLabels = [this](std::initializer_list<int> aLongByDesign = {}) {
        QStringList cut;
        for (QWidget* control : Builder().Controls().Controls()) {
            const auto* label = qobject_cast<TFormLabel*>(control);
            const int id = TFormBuilder::ControlTag(control);
            if (!label || label->Text().contains(TFormLabel::kEllipsis) ||
                std::find(aLongByDesign.begin(), aLongByDesign.end(), id) != aLongByDesign.end()) {
                continue;
            }
            for (const QString& line : label->ShownLines()) {
                if (line.endsWith(TFormLabel::kEllipsis)) {
                    cut << u"form %1 label %2: %3"_s.arg(Session->TermForm()->ID).arg(id).arg(line);
                }
            }
        }
        return Str(cut.join(u'\n'));
    };
    using namespace DemoIds;
    ASSERT_TRUE(Shown(Login::kForm));
    EXPECT_EQ(cutLabels(), "");
    LogIn(u"Nováková"_s);
    EXPECT_EQ(cutLabels(), "");
    ASSERT_TRUE(Key(Qt::Key_F1, Orders::kForm));
    EXPECT_EQ(cutLabels(), "");
    ASSERT_TRUE(Key(Qt::Key_Return, Orders::kDetailForm));
    EXPECT_EQ(cutLabels(), "");
    ASSERT_TRUE(Key(Qt::Key_Escape, Orders::kForm));
    ASSERT_TRUE(Key(Qt::Key_Escape, Menu::kForm));

    ASSERT_TRUE(Key(Qt::Key_F2, Scan::kForm));
    EXPECT_EQ(cutLabels(), "");
    const QString gs(QChar(0x1D));
    ASSERT_TRUE(
        Answer([&] { Window->ScannerInput(sdtEAN128, u"0104012345678901"_s + u"10ABC"_s + gs + u"17251231"_s); },
               Scan::kResultForm));
    EXPECT_EQ(cutLabels({Scan::kKod}), "") << "a long code as read shows its beginning";
    ASSERT_TRUE(Click(kBtnStorno, Menu::kForm));

    const std::pair<Qt::Key, int> tools[] = {{Qt::Key_F3, Indicators::kForm},
                                             {Qt::Key_F4, Signature::kForm},
                                             {Qt::Key_F5, Files::kForm},
                                             {Qt::Key_F6, Inputs::kForm}};
    for (const auto& [key, form] : tools) {
        ASSERT_TRUE(Key(key, form));
        EXPECT_EQ(cutLabels(), "");
        if (form == Indicators::kForm) {
            ASSERT_TRUE(Click(Indicators::kAutoObnova, Indicators::kAutoForm));
            EXPECT_EQ(cutLabels(), "");
            ASSERT_TRUE(Key(Qt::Key_Escape, Indicators::kForm));
        }
        ASSERT_TRUE(Key(Qt::Key_Escape, Menu::kForm));
    }
}

INSTANTIATE_TEST_SUITE_P(Tour, DemoTour, ::testing::Values(0, 300), [](const auto& info) {
    return info.param == 0 ? std::string("slow_forms_at_once") : std::string("wait_message_first");
});

} // namespace
