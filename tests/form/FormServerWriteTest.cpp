/*
 * Pins what a server-mode form writes for a terminal. This covers which objects are sent and in
 * what order, how a list of system names narrows them, and the packet header. It also covers
 * scaling positions, sizes and font heights to the terminal screen, and how pictures are shrunk,
 * re-encoded or replaced by a reference. The ServerForm fixture fills one form with visible,
 * hidden, disabled, keyless, fake and unnamed objects, and the tests read the output back through
 * WrittenIds or a client form. The scaling and picture cases each build a form from a
 * TTerminalInfo through CreateSrv and check that writing leaves the model's values untouched.
 */
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLine.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"
#include "form/TTxtParam.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The IDs of the object sections in their written order.
std::vector<int> WrittenIds(const TStrIniFile& ini)
{
    std::vector<int> ids;
    // Object sections are numbered from 1 without gaps, so the scan stops at the first missing
    // number. A section without an ID reads as -1.
    for (int n = 1; ini.SectionExists(u"Objekt%1"_s.arg(n)); ++n) {
        ids.push_back(ini.ReadInteger(u"Objekt%1"_s.arg(n), u"ID"_s, -1));
    }
    return ids;
}

std::vector<int> Ids(const TTermForm& form)
{
    std::vector<int> ids;
    for (int i = 0; i < form.Count(); ++i) {
        ids.push_back(form.getObj(i)->ID);
    }
    return ids;
}

// A server form with every kind of object the writer has to sort out.
class ServerForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        new TTFLabel(&form, 1, u"A"_s);
        new TTFCheckBox(&form, 2, u"B"_s);
        (new TTFCheckBox(&form, 3, u"hidden"_s))->SetVisible(false);
        (new TTFHotKey(&form, 4, u"disabled"_s, 13))->Enabled = false;
        new TTFVariable(&form, u"C"_s); // ID 5
        new TTFHotKey(&form, 6, u"nokey"_s, 0);
        new TTFHotKey(&form, 7, u"H"_s, 116);
        new TTFLabel(&form, 8, u"C"_s);
        (new TTFLine(&form, 9, u"fake"_s))->FakeItem = true;
        new TTFLine(&form, 10, QString());
        new TTFSysLabel(&form, 11, u"E"_s);
    }

    TTermForm form{rpServer, 120};
};

} // namespace

TEST_F(ServerForm, WritesSendableObjectsLastFirstAndLabelsAfterThem)
{
    TStrIniFile ini;
    form.GenerujScriptINI(ini, QString(), QString());
    // The non-label objects come out newest first (11, 10, 7, 2), then the plain labels in the
    // same reversed order (8, 1). The system label 11 is not grouped with the labels.
    EXPECT_EQ(WrittenIds(ini), (std::vector<int>{11, 10, 7, 2, 8, 1}));

    // The terminal's reversal gives the labels first, then the server's order.
    auto client = TTermForm::CreateCli();
    ASSERT_TRUE(client->NactiScriptINI(ini, QString(), false));
    // Reversing gives 1, 8, 2, 7, 10, 11, which is the labels in creation order followed by the
    // other objects in creation order.
    client->OtocitPoradiObjektu();
    EXPECT_EQ(Ids(*client), (std::vector<int>{1, 8, 2, 7, 10, 11}));
}

TEST_F(ServerForm, SystemNameListLimitsTheObjectsCaseSensitively)
{
    // Names match case-sensitively, so b,c selects nothing. Matched objects keep the writer's
    // order, so B,C,H gives 7, 2, 8. The variable also named C stays out, because the list cannot
    // bring back objects the writer excludes.
    const struct
    {
        QString seznam;
        std::vector<int> expected;
    } cases[] = {
        {u"B,C,H"_s, {7, 2, 8}}, {u"b,c"_s, {}},
        {u"B,,x"_s, {2}}, // an empty name is never in the list
        {u"E"_s, {11}},          {u"hidden,disabled,nokey,fake"_s, {}},
    };
    for (const auto& c : cases) {
        TStrIniFile ini;
        // The third argument is the comma-separated name list. The other tests pass an empty one
        // and get every sendable object.
        form.GenerujScriptINI(ini, QString(), c.seznam);
        EXPECT_EQ(WrittenIds(ini), c.expected) << c.seznam.toStdString();
    }
}

TEST_F(ServerForm, PayloadStartsWithTheHeader)
{
    TTerminalInfo terminal;
    terminal.InstanceName = u"ZOD-1"_s;
    form.SetTerminal(terminal);
    // GenerujScript returns the whole payload as text. The 17 and 42 appear as PacketID and IDTerm
    // in the header lines below.
    const TStrIniFile payload(form.GenerujScript(u"DefForm"_s, 17, QString(), 42));
    QStringList sections;
    payload.ReadSections(sections);
    // Hlavicka must come before DefForm and the object sections.
    EXPECT_EQ(sections.first(), u"Hlavicka"_s);
    EXPECT_EQ(FormTest::LinesOf(payload, u"Hlavicka"_s),
              QStringList({u"InstanceName=ZOD-1"_s, u"IDTerm=42"_s, u"TypDat=DefForm"_s, u"PacketID=17"_s}));
    EXPECT_EQ(payload.ReadInteger(u"DefForm"_s, u"ID"_s, 0), 120);
    // Six objects, the same count as the fixture's unfiltered write.
    EXPECT_EQ(WrittenIds(payload).size(), 6u);
}

TEST(FormServerWrite, PositionsSizesAndFontHeightsAreScaledToTheTerminal)
{
    // Positions and sizes scale by screen size over the 800x600 design size on each axis. Font
    // height 13 scales by the vertical factor and is truncated. A form with a designer reference
    // takes the smaller of the two factors. Android clients further shrink labels by 0.9 and check
    // boxes by 0.8, while Meritko 150 multiplies the height by 1.5 on an unscaled screen.
    const struct
    {
        const char* name;
        int screenWidth, screenHeight;
        const char* dsgReference;
        const char* clientKind;
        TTypFormObj typ;
        int meritko;
        int velikost;
    } cases[] = {
        {"vertical scale", 800, 900, "", "", toLabel, 100, 19},                  // 13 x 1.5 = 19.5
        {"designer form: smaller scale", 800, 900, "M.F", "", toLabel, 100, 13}, // min(1.0, 1.5)
        {"vertical scale, wider", 1000, 768, "", "", toLabel, 100, 16},          // 13 x 1.28 = 16.64
        {"Android label", 1000, 768, "", "Android", toLabel, 100, 14},           // x 0.9
        {"Android system label", 1000, 768, "", "Android", toSysLabel, 100, 14},
        {"Android check box", 1000, 768, "", "Android", toCheckBox, 100, 13}, // x 0.8
        {"font scale", 800, 600, "", "", toLabel, 150, 19},                   // 13 x 1.5 = 19.5
    };
    for (const auto& c : cases) {
        TTerminalInfo terminal;
        terminal.ScreenWidth = c.screenWidth;
        terminal.ScreenHeight = c.screenHeight;
        terminal.ClientKind = QString::fromLatin1(c.clientKind);
        auto form = TTermForm::CreateSrv(terminal, 1, QString(), QString());
        form->SetDsgReference(QString::fromLatin1(c.dsgReference));
        form->SetWidth(800);
        form->SetHeight(600);
        TTFVisualObj* obj = c.typ == toLabel ? new TTFLabel(form.get(), 5, QString())
                            : c.typ == toSysLabel
                                ? new TTFSysLabel(form.get(), 5, QString())
                                : static_cast<TTFVisualObj*>(new TTFCheckBox(form.get(), 5, QString()));
        obj->SetBounds(100, 50, 200, 30);
        obj->TextX->SetMeritko(c.meritko);

        TStrIniFile ini;
        form->GenerujScriptINI(ini, QString(), QString());
        const QString s = u"Objekt1"_s;
        // The expectations truncate with int(). For example, 1000/800 = 1.25 gives PoziceX 125 and
        // Sirka 250.
        const double sx = c.screenWidth / 800.0;
        const double sy = c.screenHeight / 600.0;
        EXPECT_EQ(ini.ReadInteger(s, u"PoziceX"_s, -1), int(100 * sx)) << c.name;
        EXPECT_EQ(ini.ReadInteger(s, u"PoziceY"_s, -1), int(50 * sy)) << c.name;
        EXPECT_EQ(ini.ReadInteger(s, u"Sirka"_s, -1), int(200 * sx)) << c.name;
        EXPECT_EQ(ini.ReadInteger(s, u"Vyska"_s, -1), int(30 * sy)) << c.name;
        EXPECT_EQ(ini.ReadInteger(s, u"TextVelikost"_s, -1), c.velikost) << c.name;
        EXPECT_EQ(obj->TextX->Height(), 13) << "writing leaves the model alone";
    }
}

TEST(FormServerWrite, PicturesAreShrunkToTheObjectWhenThatSavesEnough)
{
    // 400x300 arrives as 100x75, keeping its aspect ratio, and a half-size terminal gives 50x37
    // after truncation. A PNG that would save too little is sent unchanged, and BMP becomes JPEG
    // even when it is enlarged. PNG is never enlarged and SVG is never resized. With
    // AutoResizeImage off, the original bytes are sent.
    const struct
    {
        const char* name;
        TTypObrazku typ;
        int width, height;
        bool autoResize;
        double scale; // terminal / design size
        TTypObrazku sentTyp;
        int sentWidth, sentHeight;
        bool sameBytes;
    } cases[] = {
        {"JPEG 400x300", tgfJPG, 400, 300, true, 1.0, tgfJPG, 100, 75, false},
        {"PNG 120x90 saves too little", tgfPNG, 120, 90, true, 1.0, tgfPNG, 120, 90, true},
        {"BMP 120x90 becomes JPEG", tgfBMP, 120, 90, true, 1.0, tgfJPG, 100, 75, false},
        {"BMP 50x50 is enlarged as JPEG", tgfBMP, 50, 50, true, 1.0, tgfJPG, 100, 100, false},
        {"BMP without resizing", tgfBMP, 120, 90, false, 1.0, tgfBMP, 120, 90, true},
        {"SVG is never resized", tgfSVG, 400, 300, true, 1.0, tgfSVG, 400, 300, true},
        {"GIF stays GIF", tgfGIF, 400, 300, true, 1.0, tgfGIF, 100, 75, false},
        {"TIFF stays TIFF", tgfTIF, 400, 300, true, 1.0, tgfTIF, 100, 75, false},
        {"PNG is never enlarged", tgfPNG, 60, 40, true, 1.0, tgfPNG, 60, 40, true},
        {"half-size terminal", tgfPNG, 400, 300, true, 0.5, tgfPNG, 50, 37, false},
    };
    for (const auto& c : cases) {
        TTerminalInfo terminal;
        terminal.ScreenWidth = int(800 * c.scale);
        terminal.ScreenHeight = int(600 * c.scale);
        auto form = TTermForm::CreateSrv(terminal, 120, QString(), QString());
        form->SetWidth(800);
        form->SetHeight(600);
        auto* image = new TTFImage(form.get(), 5, QString());
        image->AutoResizeImage = c.autoResize;
        // SVG comes from a text template, while each raster type is produced by TPicture::Encode
        // in the requested format.
        const QByteArray bytes = c.typ == tgfSVG ? FormTest::SampleSvg(c.width, c.height)
                                                 : TPicture::Encode(FormTest::SampleImage(c.width, c.height), c.typ);
        ASSERT_TRUE(image->SetImageFromBytes(c.typ, bytes)) << c.name;

        TStrIniFile ini;
        form->GenerujScriptINI(ini, QString(), QString());
        // TypObrazkuNames gives the name that ImageType carries for each type.
        EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"ImageType"_s, QString()), TypObrazkuNames.Name(c.sentTyp)) << c.name;
        QByteArray sent;
        ini.ReadBinaryStream(u"Objekt1"_s, u"Image"_s, sent);
        TPicture received;
        ASSERT_TRUE(received.LoadFromBytes(sent)) << c.name;
        EXPECT_EQ(received.Typ(), c.sentTyp) << c.name;
        EXPECT_EQ(QSize(received.Width(), received.Height()), QSize(c.sentWidth, c.sentHeight)) << c.name;
        // sameBytes tells a pass-through from a re-encode, even when the type and size already
        // match.
        EXPECT_EQ(sent == bytes, c.sameBytes) << c.name;
        EXPECT_EQ(image->Picture.Bytes(), bytes) << "the model keeps its picture";
    }
}

TEST(FormServerWrite, WebTerminalGetsAPictureReference)
{
    TTerminalInfo terminal;
    terminal.ScreenWidth = 800;
    terminal.ScreenHeight = 600;
    // For the web client kind, Image carries a reference instead of the encoded bytes.
    terminal.ClientKind = TTerminalInfo::kWebClient;
    auto form = TTermForm::CreateSrv(terminal, 120, QString(), QString());
    auto* image = new TTFImage(form.get(), 5, QString());
    ASSERT_TRUE(image->SetImageFromBytes(tgfPNG, FormTest::SampleFile("png", 10, 10)));
    new TTFImage(form.get(), 6, QString()); // no picture: no picture keys

    TStrIniFile ini;
    form->GenerujScriptINI(ini, QString(), QString());
    EXPECT_EQ(ini.ReadString(u"Objekt2"_s, u"ImageType"_s, QString()), u"PNG"_s);
    // The reference combines form ID 120 and object ID 5. The image with ID 5 lands in Objekt2
    // because the writer sends the later-created image first.
    EXPECT_EQ(ini.ReadString(u"Objekt2"_s, u"Image"_s, QString()), u"ImgID120_5"_s);
    EXPECT_FALSE(ini.ValueExists(u"Objekt1"_s, u"ImageType"_s));
    EXPECT_FALSE(ini.ValueExists(u"Objekt1"_s, u"Image"_s));
}
