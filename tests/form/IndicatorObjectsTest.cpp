/*
 * Covers the indicator objects: draw boxes, keyboards, progress bars, speed gauges and charts.
 * Their rows join the shared FormRoundTrip suite. Separate tests pin how progress bars keep Min,
 * Max and Position ordered, how chart items are parsed from and written to the single Items value,
 * and how a draw box holds its drawing as JPEG. ReadObject wraps a few keys in a one-object
 * section and reads them through a client form, so each case shows what the terminal does with
 * exactly those keys.
 */
#include "FormRoundTrip.h"
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFChart.h"
#include "form/TTFDrawBox.h"
#include "form/TTFKeyboard.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "net/ValueText.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using FormTest::Crlf;

namespace {

using namespace RoundTripKeys;
using namespace RoundTripValues;

void FillBar(TTFProgressBarControl* bar)
{
    // Min, Max and Position are then set in this order so that no clamping alters them: 20 lies
    // between 5 and 50 once both bounds exist.
    SetVisual(bar);
    bar->BarColor = 255;
    bar->Text = u"Hotovo"_s;
    bar->SetMin(5);
    bar->SetMax(50);
    bar->SetPosition(20);
    SetFont(*bar->TextX);
}

QStringList BarKeys(bool designer)
{
    // The bar keys come after the visual keys and before the font keys. ProgressBar appends
    // Orientation after these.
    return (designer ? VisualDesigner() : VisualServer())
           << List({u"BarColor", u"Text", u"Min", u"Max", u"Position"}) << Font();
}

const TRoundTripRow kIndicatorRows[] = {
    {"DrawBox",
     [](TTermForm& f) -> TTFObject* {
         auto* d = new TTFDrawBox(&f, 31, u"podpis"_s);
         SetVisual(d);
         return d;
     },
     VisualDesigner(), VisualServer()},
    {"Keyboard",
     [](TTermForm& f) -> TTFObject* {
         auto* k = new TTFKeyboard(&f, 32, u"klavesnice"_s);
         SetVisual(k);
         return k;
     },
     VisualDesigner(), VisualServer()},
    {"ProgressBar",
     [](TTermForm& f) -> TTFObject* {
         auto* p = new TTFProgressBar(&f, 33, u"prubeh"_s);
         FillBar(p);
         p->Orientation = boVertical;
         return p;
     },
     BarKeys(true) << u"Orientation"_s, BarKeys(false) << u"Orientation"_s},
    {"SpeedProgressBar",
     [](TTermForm& f) -> TTFObject* {
         auto* p = new TTFSpeedProgressBar(&f, 34, u"otacky"_s);
         FillBar(p);
         return p;
     },
     BarKeys(true), BarKeys(false)},
    {"Chart",
     [](TTermForm& f) -> TTFObject* {
         auto* c = new TTFChart(&f, 35, u"graf"_s);
         SetVisual(c);
         c->TypGrafu = tgHorizontalBar;
         c->Legenda = true;
         c->PopiskyHodnot = false;
         // The value has a fraction, so truncating it on read would show up as a difference.
         c->MaxAxisValue = 100.5;
         SetFont(*c->TextX);
         // Only the server list has Items, because the designer is expected not to write the
         // chart's items.
         c->AddItem(u"Linka 1"_s, 12.5, 255);
         return c;
     },
     VisualDesigner() << List({u"TypGrafu", u"Legenda", u"PopiskyHodnot", u"MaxAxisValue"}) << Font(),
     VisualServer() << List({u"TypGrafu", u"Legenda", u"PopiskyHodnot", u"MaxAxisValue"}) << Font() << u"Items"_s},
};

// The client's form read from one object section.
std::unique_ptr<TTermForm> ReadObject(const char* typ, const QString& keys)
{
    // Crlf turns the newline-separated text into INI line endings. Every object gets ID 1, so
    // getChartID(1) finds it.
    return FormTest::Read(Crlf(u"[Objekt1]\nTyp=%1\nID=1\n"_s.arg(QLatin1StringView(typ)) + keys));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(IndicatorObjects, FormRoundTrip, ::testing::ValuesIn(kIndicatorRows), FormRoundTripName);

// --- Progress bars ----------------------------------------------------------------------

TEST(ProgressBarRange, EachValueReadInTurnRestoresTheRange)
{
    // Keys are applied in the order they are read, and each one clamps against the values already
    // set. Min=10 then Max=5 raises Max to 10 and pulls Position 7 up to 10. Max=-5 stops at the
    // default Min 0. Min=150 drags both Max and Position to 150.
    struct
    {
        const char* Keys;
        int Min, Max, Position;
    } const cases[] = {
        {"Min=10\nMax=5\nPosition=7\n", 10, 10, 10}, {"Position=150\n", 0, 100, 100},
        {"Max=200\nPosition=150\n", 0, 200, 150},    {"Min=-20\nPosition=-30\n", -20, 100, -20},
        {"Max=-5\nPosition=3\n", 0, 0, 0},           {"Min=150\n", 150, 150, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        // Both classes share TTFProgressBarControl, so the same rules are checked for each.
        for (const char* typ : {"ProgressBar", "SpeedProgressBar"}) {
            const auto form = ReadObject(typ, QString::fromLatin1(c.Keys));
            const auto* bar = dynamic_cast<const TTFProgressBarControl*>(form->getObj(0));
            ASSERT_TRUE(bar) << typ;
            EXPECT_EQ(bar->Min(), c.Min);
            EXPECT_EQ(bar->Max(), c.Max);
            EXPECT_EQ(bar->Position(), c.Position);
        }
    }
}

TEST(ProgressBarRange, SettersKeepMinMaxAndPositionInOrder)
{
    TTermForm form(rpClient);
    auto* bar = new TTFProgressBar(&form, 1, QString());
    bar->SetPosition(40);
    bar->SetMax(30);
    EXPECT_EQ(bar->Position(), 30) << "lowering Max pulls Position down";
    bar->SetMin(50);
    EXPECT_EQ(bar->Max(), 50) << "raising Min drags Max up";
    EXPECT_EQ(bar->Position(), 50);
    bar->SetMax(10);
    EXPECT_EQ(bar->Max(), 50) << "Max cannot go below Min";
    // Lowering Min leaves Max at 50, and Position cannot go below the new Min of -5.
    bar->SetMin(-5);
    bar->SetPosition(-100);
    EXPECT_EQ(bar->Position(), -5);
    EXPECT_EQ(bar->Max(), 50);
}

TEST(ProgressBarDefaults, FullRangeOfAHundredWithAGreenBar)
{
    TTermForm form(rpClient);
    const auto* bar = new TTFProgressBar(&form, 1, QString());
    const auto* gauge = new TTFSpeedProgressBar(&form, 2, QString());
    for (const TTFProgressBarControl* b :
         {static_cast<const TTFProgressBarControl*>(bar), static_cast<const TTFProgressBarControl*>(gauge)}) {
        EXPECT_EQ(b->BarColor, 32768);
        EXPECT_EQ(b->Min(), 0);
        EXPECT_EQ(b->Max(), 100);
        EXPECT_EQ(b->Position(), 0);
    }
    // Both classes share the same defaults, but Orientation exists only on the plain bar.
    EXPECT_EQ(bar->Orientation, boHorizontal);
}

// --- Charts ---------------------------------------------------------------------------------

struct TChartLine
{
    QString Popis;
    double Hodnota;
    int Barva;

    // The defaulted comparison compares all three fields, with Hodnota compared exactly.
    bool operator==(const TChartLine&) const = default;
};

// Lets gtest print a chart line in failure messages.
void PrintTo(const TChartLine& l, std::ostream* os)
{
    *os << '(' << l.Popis.toStdString() << ", " << l.Hodnota << ", " << l.Barva << ')';
}

std::vector<TChartLine> LinesOf(const TTFChart& chart)
{
    std::vector<TChartLine> lines;
    for (int i = 0; i < chart.ItemsCount(); ++i) {
        const TChartItem* item = chart.ReadItems(i);
        // Each item is also expected to point back to the chart it was read from.
        EXPECT_EQ(item->Chart(), &chart);
        lines.push_back({item->Popis, item->Hodnota, item->Barva});
    }
    return lines;
}

TEST(ChartItems, TerminalReadsLabelValueAndColourOfEachLine)
{
    // In the script every line break of the value is the escape " \n".
    struct
    {
        const char* Name;
        QString Items;
        std::vector<TChartLine> Expected;
    } const cases[] = {
        {"label alone", u"Jablka"_s, {{u"Jablka"_s, 0, 0}}},
        {"decimal comma", u"Hrušky\t2,5"_s, {{u"Hrušky"_s, 2.5, 0}}},
        {"colour", u"Švestky\t10\t255 \\n"_s, {{u"Švestky"_s, 10, 255}}},
        {"colour no number", u"A\t1\tčervená"_s, {{u"A"_s, 1, 0}}},
        {"fields after the colour", u"A\t1\t255\tnavíc"_s, {{u"A"_s, 1, 255}}},
        {"empty lines skipped", u" \\nA\t1\t1 \\n \\n \\nB\t-2.25\t2 \\n"_s, {{u"A"_s, 1, 1}, {u"B"_s, -2.25, 2}}},
        {"empty label", u"\t7\t3"_s, {{QString(), 7, 3}}},
        {"nothing", QString(), {}},
    };
    // Fields are a tab-separated label, value and colour. A missing value or colour reads 0, a
    // non-numeric colour reads 0, and fields after the colour are ignored. Blank lines are
    // skipped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto form = ReadObject("Chart", u"Items="_s + c.Items + u"\n"_s);
        const TTFChart* chart = form->getChartID(1);
        ASSERT_TRUE(chart);
        EXPECT_EQ(LinesOf(*chart), c.Expected);
        // Indexes past either end return null.
        EXPECT_FALSE(chart->ReadItems(chart->ItemsCount()));
        EXPECT_FALSE(chart->ReadItems(-1));
    }
}

TEST(ChartItems, ValueThatIsNoNumberEndsTheScriptAtTheChart)
{
    // Each bad line puts an empty or unreadable value in the middle of three items.
    for (const QString& bad : {u"B\t"_s, u"B\t\t5"_s, u"B\tjedna\t5"_s, u"B\t1.5x"_s}) {
        SCOPED_TRACE(bad.toStdString());
        TTermForm form(rpClient);
        const TStrIniFile ini(Crlf(u"[Objekt1]\nTyp=Chart\nID=1\nItems=A\t1\t1 \\n"_s + bad +
                                   u" \\nC\t3\t3\n[Objekt2]\nTyp=Edit\nID=2\n"_s));
        const TReadResult read = form.NactiScriptINI(ini, QString(), false);
        // The whole read reports failure even though the chart itself was created.
        EXPECT_FALSE(read);
        ASSERT_EQ(form.Count(), 1) << "the objects after the chart are not read";
        const TTFChart* chart = form.getChartID(1);
        ASSERT_TRUE(chart);
        EXPECT_EQ(LinesOf(*chart), (std::vector<TChartLine>{{u"A"_s, 1, 1}})) << "the items before it stay";
    }
}

TEST(ChartItems, ServerWritesWhatTheTerminalReadsBack)
{
    TTermForm server(rpServer);
    auto* chart = new TTFChart(&server, 7, u"graf"_s);
    chart->MaxAxisValue = 100.5;
    // The labels contain CR, LF and tab, which would split the stored line or its fields. The
    // expected text shows each one written as a space, with a CR LF pair giving a single space.
    chart->AddItem(u"dva\r\nřádky"_s, 2.5, 255);
    // 1/3 is written with six decimals, so the terminal reads back 0.333333, as the expected items
    // use.
    chart->AddItem(u"cr\rlf\nkonec\ttab"_s, 1.0 / 3, 65280);
    chart->AddItem(u"záporná"_s, -1234567.125, 0);
    TStrIniFile ini;
    server.GenerujScriptINI(ini, QString(), QString());
    // One stored line: each item ends with a CR, stored as the escape.
    EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"Items"_s, QString()),
              u"dva řádky\t2.5\t255\r\ncr lf konec tab\t0.333333\t65280\r\nzáporná\t-1234567.125\t0\r\n"_s);

    TTermForm client(rpClient);
    ASSERT_TRUE(client.NactiScriptINI(ini, QString(), false));
    const TTFChart* received = client.getChartID(7);
    ASSERT_TRUE(received);
    EXPECT_EQ(LinesOf(*received), (std::vector<TChartLine>{{u"dva řádky"_s, 2.5, 255},
                                                           {u"cr lf konec tab"_s, 0.333333, 65280},
                                                           {u"záporná"_s, -1234567.125, 0}}));
    EXPECT_EQ(received->MaxAxisValue, 100.5);
}

TEST(ChartScript, MaxAxisValueTakesPointOrComma)
{
    for (const char* value : {"100.5", "100,5"}) {
        const auto form = ReadObject("Chart", u"MaxAxisValue=%1\n"_s.arg(QLatin1StringView(value)));
        // The point and comma forms both read as 100.5.
        EXPECT_EQ(form->getChartID(1)->MaxAxisValue, 100.5) << value;
    }
}

// --- Draw boxes ----------------------------------------------------------------------------

TEST(DrawBox, ReadingItsSectionEmptiesThePicture)
{
    TTermForm form(rpClient);
    auto* box = new TTFDrawBox(&form, 1, QString());
    ASSERT_TRUE(box->SetImageFromBitmap(FormTest::SampleImage(40, 30)));
    ASSERT_FALSE(box->ImageIsEmpty());
    const QString png = ValueText::BinToHex(FormTest::SampleFile("png", 8, 6));
    // Image, Picture and Data all carry a valid PNG, yet the read is expected to empty the drawing
    // while Sirka still takes effect.
    const TStrIniFile ini(Crlf(u"[Objekt1]\nTyp=DrawBox\nID=1\nImageType=PNG\nImage=%1\nPictureType=PNG\nPicture=%1\n"
                               "Data=%1\nSirka=200\n"_s.arg(png)));
    ASSERT_TRUE(box->NactiScript(ini, QString(), 1));
    EXPECT_TRUE(box->ImageIsEmpty());
    EXPECT_EQ(box->ImageWidth(), 0);
    EXPECT_EQ(box->Width(), 200);
    EXPECT_EQ(box->GetImageTyp(), tgfJPG) << "always JPG";
}

TEST(DrawBox, DrawingIsKeptAsJpegAndSavedAsStored)
{
    TTermForm form(rpClient);
    auto* box = new TTFDrawBox(&form, 1, QString());
    // An empty box gives empty bytes and an empty hex string.
    EXPECT_TRUE(box->SaveImageToBytes().isEmpty());
    EXPECT_TRUE(box->SaveImageToHexaString().isEmpty());
    ASSERT_TRUE(box->SetImageFromBitmap(FormTest::SampleImage(40, 30)));
    // The bitmap is stored encoded as JPEG, recognised by DetectTyp from the bytes, and it keeps
    // its 40x30 size.
    EXPECT_EQ(TPicture::DetectTyp(box->SaveImageToBytes()), tgfJPG);
    EXPECT_EQ(QSize(box->ImageWidth(), box->ImageHeight()), QSize(40, 30));
    EXPECT_EQ(box->SaveImageToHexaString(), ValueText::BinToHex(box->SaveImageToBytes()));

    QBuffer stream;
    stream.open(QIODevice::WriteOnly);
    // The stream, file and hex outputs must all match SaveImageToBytes byte for byte.
    EXPECT_TRUE(box->SeveImageToStream(stream));
    EXPECT_EQ(stream.data(), box->SaveImageToBytes());
    QTemporaryDir dir;
    const QString file = dir.filePath(u"podpis.jpg"_s);
    ASSERT_TRUE(box->SaveImageToFile(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), box->SaveImageToBytes());
    // Saving into a directory that does not exist returns false.
    EXPECT_FALSE(box->SaveImageToFile(dir.filePath(u"chybí/podpis.jpg"_s)));

    // Setting a null QImage succeeds and clears the drawing.
    ASSERT_TRUE(box->SetImageFromBitmap(QImage()));
    EXPECT_TRUE(box->ImageIsEmpty());
}
