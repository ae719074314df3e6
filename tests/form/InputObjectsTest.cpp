/*
 * Tests how the form's input and indicator objects are created, found, read from object scripts
 * and written to them. The rows in kInputRows feed the shared FormRoundTrip suite, each with a
 * builder lambda, the keys expected from the designer and from the server, and sometimes a further
 * key list. ReadInto wraps key lines in an [Objekt1] section and reads them into an object that
 * already exists, so the tests can see both what a read changes and what it leaves alone. The
 * server-side tests build a form with CreateSrv and call GenerujScript, then read that script into
 * an rpClient form to check what the terminal gets.
 */
#include "FormRoundTrip.h"
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFKeyboard.h"
#include "form/TTFMemo.h"
#include "form/TTFObjectFactory.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "net/ValueText.h"

#include <functional>
#include <typeinfo>
#include <vector>

using namespace Qt::StringLiterals;
using FormTest::Crlf;

namespace {

using namespace RoundTripKeys;
using namespace RoundTripValues;

// Sets every button property the round trip compares, from the visual fields through the font to a
// PNG picture, so that each key in ButtonKeys has a value to carry. EXPECT_TRUE on the picture
// load makes a failed sample show up as a test failure instead of just leaving Picture empty.
TTFButton* FillButton(TTFButton* b)
{
    SetVisual(b);
    b->Default = true;
    b->Cancel = true;
    b->SetWordWrap(true);
    b->PictureAlignment = paTop;
    b->HotKey = 116;
    b->Text_MsgNo = 12;
    SetFont(*b->TextX);
    b->AutoResizePicture = false;
    EXPECT_TRUE(b->SetPictureFromBytes(tgfPNG, FormTest::SampleFile("png", 8, 6)));
    return b;
}

// Builds the button's expected key list in the order the keys are appended. Only the designer
// variant adds Text_MsgNo after the general keys and AutoResizePicture after the font keys.
QStringList ButtonKeys(bool designer)
{
    QStringList keys = designer ? VisualDesigner() : VisualServer();
    keys << List({u"Default", u"Cancel", u"Keyboard", u"Camera", u"WordWrap", u"PictureAlignment", u"HotKey", u"Text"});
    if (designer) {
        keys << u"Text_MsgNo"_s;
    }
    keys << Font();
    if (designer) {
        keys << u"AutoResizePicture"_s;
    }
    return keys << u"PictureType"_s << u"Picture"_s;
}

const TRoundTripRow kInputRows[] = {
    // Keyboard and Camera exclude each other: one row for each.
    {"KeyboardButton",
     [](TTermForm& f) -> TTFObject* {
         // Only SetKeyboard is applied after FillButton, so this row writes Keyboard and lists
         // Camera in its last field.
         auto* b = FillButton(new TTFButton(&f, 21, u"btnKlavesnice"_s, u"&Klávesnice"_s));
         b->SetKeyboard(true);
         return b;
     },
     ButtonKeys(true), ButtonKeys(false), List({u"Camera"})},
    {"CameraButton",
     [](TTermForm& f) -> TTFObject* {
         // The mirror of the keyboard row: only SetCamera is applied, and Keyboard is listed in
         // the last field.
         auto* b = FillButton(new TTFButton(&f, 22, u"btnFoto"_s, u"Foto"_s));
         b->SetCamera(true);
         return b;
     },
     ButtonKeys(true), ButtonKeys(false), List({u"Keyboard"})},
    {"Edit",
     [](TTermForm& f) -> TTFObject* {
         // Created with tvDate as its input type, which is written as TypVstupu. BtnKalendar, set
         // below, appears only in the designer key list.
         auto* e = new TTFEdit(&f, 23, u"edDatum"_s, tvDate);
         SetVisual(e);
         e->AutoKeyboard = true;
         e->SetText(u"05.03.2024"_s);
         e->Text_MsgNo = 4;
         SetFont(*e->TextX);
         e->EnterAsTab = true;
         e->HashPrefix = u"#D"_s;
         e->BtnKalendar = u"btnKalendar"_s;
         return e;
     },
     VisualDesigner() << List({u"TypVstupu", u"AutoKeyboard", u"Text", u"Text_MsgNo"}) << Font()
                      << List({u"EnterAsTab", u"HashPrefix", u"BtnKalendar"}),
     VisualServer() << List({u"TypVstupu", u"AutoKeyboard", u"Text"}) << Font()
                    << List({u"EnterAsTab", u"HashPrefix"})},
    {"Memo",
     [](TTermForm& f) -> TTFObject* {
         auto* m = new TTFMemo(&f, 24, u"poznamka"_s);
         SetVisual(m);
         m->AutoKeyboard = true;
         // The text contains both a CRLF and a literal backslash, and Text must round-trip as one
         // value with the two kept distinct.
         m->SetText(u"první řádek\r\ndruhý \\ řádek"_s);
         m->Text_MsgNo = 5;
         SetFont(*m->TextX);
         return m;
     },
     VisualDesigner() << List({u"AutoKeyboard", u"Text", u"Text_MsgNo"}) << Font(),
     VisualServer() << List({u"AutoKeyboard", u"Text"}) << Font()},
    {"ComboBox",
     [](TTermForm& f) -> TTFObject* {
         auto* c = new TTFComboBox(&f, 25, u"cbSmena"_s);
         SetVisual(c);
         // Text is not one of the Items and ListStyle is false, so the free text must be written
         // unchanged (see ListStyleBoxIsWrittenWithAnItemChosen). Items_MsgNo is expected only in
         // the designer keys.
         c->Items = List({u"Ranní", u"Odpolední", u"Noční"});
         c->Text = u"volný text"_s;
         c->Text_MsgNo = 6;
         SetFont(*c->TextX);
         c->ListStyle = false;
         c->EnterAsTab = true;
         c->Items_MsgNo = 7;
         c->EventOnChangeData = true;
         return c;
     },
     VisualDesigner() << List({u"Text", u"Text_MsgNo"}) << Font()
                      << List({u"ListStyle", u"EnterAsTab", u"Items", u"Items_MsgNo", u"EventOnChangeData"}),
     VisualServer() << u"Text"_s << Font() << List({u"ListStyle", u"EnterAsTab", u"Items", u"EventOnChangeData"})},
};

// One object section read into an existing object, as NactiScript sees it.
TReadResult ReadInto(TTFObject& obj, const QString& keys)
{
    // The keys are placed under [Objekt1] because the read below is called with index 1. Every
    // test here numbers its sections this way.
    const TStrIniFile ini(Crlf(u"[Objekt1]\n"_s + keys));
    // The empty string is the prefix argument. The TReadResult is returned so that callers can
    // assert success or inspect Error().
    return obj.NactiScript(ini, QString(), 1);
}

} // namespace

// Runs the shared round-trip test once for each row, naming each instance through
// FormRoundTripName.
INSTANTIATE_TEST_SUITE_P(InputObjects, FormRoundTrip, ::testing::ValuesIn(kInputRows), FormRoundTripName);

// --- Creation and lookups ------------------------------------------------------------

TEST(InputAndIndicatorObjects, ScriptTypesCreateTheirClassesWithTheirDefaults)
{
    // The form's Barva is set to this value below, so objects that take the form's colour can be
    // told apart from those that use kWhite.
    constexpr int kForm = 0x0000FF; // the form's colour
    constexpr int kWhite = 16777215;
    // Expected defaults for each script type: size, colour, whether it can take focus, and whether
    // it has a TextX font object.
    struct
    {
        TTypFormObj Typ;
        const std::type_info& Class;
        int Width, Height, Barva;
        bool CanFocus, HasFont;
    } const cases[] = {
        {toButton, typeid(TTFButton), 60, 25, kForm, true, true},
        {toEdit, typeid(TTFEdit), 120, 20, kWhite, true, true},
        {toMemo, typeid(TTFMemo), 120, 60, kWhite, true, true},
        {toComboBox, typeid(TTFComboBox), 120, 20, kWhite, true, true},
        {toDrawBox, typeid(TTFDrawBox), 100, 100, kWhite, false, false},
        {toKeyboard, typeid(TTFKeyboard), 80, 80, kForm, false, false},
        {toProgressBar, typeid(TTFProgressBar), 80, 25, kForm, false, true},
        {toSpeedProgressBar, typeid(TTFSpeedProgressBar), 100, 100, kForm, false, true},
        {toChart, typeid(TTFChart), 100, 100, kForm, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TypFormObjNames.Name(c.Typ).toStdString());
        // A fresh form for each case keeps AktivniObjID reflecting only the one object created
        // here.
        TTermForm form(rpClient);
        form.Barva = kForm;
        // The factory returns a TTFObject. The ASSERT ends the case if the result is null or the
        // cast to TTFVisualObj fails.
        const auto* obj = dynamic_cast<const TTFVisualObj*>(TTFObjectFactory::Create(&form, c.Typ));
        ASSERT_TRUE(obj);
        // typeid of the dereferenced object gives its dynamic class, so a subclass or base class
        // would not match.
        EXPECT_EQ(typeid(*obj), c.Class);
        EXPECT_EQ(obj->Typ, c.Typ);
        EXPECT_EQ(QSize(obj->Width(), obj->Height()), QSize(c.Width, c.Height));
        EXPECT_EQ(obj->Barva, c.Barva);
        EXPECT_EQ(obj->CanFocus(), c.CanFocus);
        // A focusable object becomes the form's active object. For example, toButton gives
        // obj->ID, while toDrawBox leaves AktivniObjID at 0.
        EXPECT_EQ(form.AktivniObjID, c.CanFocus ? obj->ID : 0);
        EXPECT_EQ(obj->TextX != nullptr, c.HasFont);
    }
}

TEST(InputAndIndicatorObjects, TypedLookupsReturnOnlyTheirOwnClass)
{
    TTermForm form(rpClient);
    // These two objects share ID 5 and their names differ only in case. Adding them first tests
    // that lookups take the first match and ignore case.
    new TTFEdit(&form, 5, u"dvojce"_s);
    new TTFButton(&form, 5, u"DVOJCE"_s);
    const std::vector<TTFObject*> objects = {
        new TTFButton(&form, 11, u"btn"_s),      new TTFEdit(&form, 12, u"ed"_s),
        new TTFMemo(&form, 13, u"memo"_s),       new TTFComboBox(&form, 14, u"combo"_s),
        new TTFDrawBox(&form, 15, u"draw"_s),    new TTFKeyboard(&form, 16, u"keys"_s),
        new TTFProgressBar(&form, 17, u"bar"_s), new TTFSpeedProgressBar(&form, 18, u"speed"_s),
        new TTFChart(&form, 19, u"chart"_s),
    };
    // Each lookup by ID and by name, and what it finds among the objects above.
    const std::vector<std::pair<std::function<TTFObject*(int)>, std::function<TTFObject*(QStringView)>>> lookups = {
        {[&](int id) { return form.getButtonID(id); }, [&](QStringView n) { return form.getButtonSysName(n); }},
        {[&](int id) { return form.getEditID(id); }, [&](QStringView n) { return form.getEditSysName(n); }},
        {[&](int id) { return form.getMemoID(id); }, [&](QStringView n) { return form.getMemoSysName(n); }},
        {[&](int id) { return form.getComboBoxID(id); }, [&](QStringView n) { return form.getComboBoxSysName(n); }},
        {[&](int id) { return form.getDrawBoxID(id); }, [&](QStringView n) { return form.getDrawBoxSysName(n); }},
        {[&](int id) { return form.getKeyboardID(id); }, [&](QStringView n) { return form.getKeyboardSysName(n); }},
        {[&](int id) { return form.getProgressBarID(id); },
         [&](QStringView n) { return form.getProgressBarSysName(n); }},
        {[&](int id) { return form.getSpeedProgressBarID(id); },
         [&](QStringView n) { return form.getSpeedProgressBarSysName(n); }},
        {[&](int id) { return form.getChartID(id); }, [&](QStringView n) { return form.getChartSysName(n); }},
    };
    // Lookup i belongs to object i. On the diagonal it must find that object, and everywhere else
    // it must return null; for example, getEditID with the button's ID 11 gives null.
    for (std::size_t i = 0; i < lookups.size(); ++i) {
        for (std::size_t k = 0; k < objects.size(); ++k) {
            TTFObject* expected = i == k ? objects[k] : nullptr;
            EXPECT_EQ(lookups[i].first(objects[k]->ID), expected) << i << " by ID of " << k;
            // The name is passed in upper case, so each SysName lookup must match regardless of
            // case.
            EXPECT_EQ(lookups[i].second(objects[k]->SysName.toUpper()), expected) << i << " by name of " << k;
        }
    }
    // Only the first object with the ID or name counts.
    EXPECT_FALSE(form.getButtonID(5));
    // This fails even though a button named "DVOJCE" exists, because the first object with that
    // name (case ignored) is the edit.
    EXPECT_FALSE(form.getButtonSysName(u"dvojce"));
    EXPECT_TRUE(form.getEditID(5));
}

// --- Buttons -----------------------------------------------------------------------

struct TButtonFlagsCase
{
    // Name labels the generated test. Keys holds raw key lines for the object section, and the
    // remaining fields are the expected state after reading.
    const char* Name;
    const char* Keys;
    bool Keyboard;
    bool Camera;
    TPictureAlignment Alignment;
};

// Lets gtest print a parameter by its name in failure output.
void PrintTo(const TButtonFlagsCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ButtonFlags : public ::testing::TestWithParam<TButtonFlagsCase>
{
};

TEST_P(ButtonFlags, ReadAsTheTerminalTakesThem)
{
    const TButtonFlagsCase& c = GetParam();
    TTermForm form(rpClient);
    auto* button = new TTFButton(&form, 1, QString());
    // Top before the reading: a missing key must still give Left.
    button->PictureAlignment = paTop;
    // The read must succeed before the flags mean anything.
    ASSERT_TRUE(ReadInto(*button, QString::fromUtf8(c.Keys)));
    EXPECT_EQ(button->Keyboard(), c.Keyboard);
    EXPECT_EQ(button->Camera(), c.Camera);
    EXPECT_EQ(button->PictureAlignment, c.Alignment);
}

// With both keys at 1, Camera wins and Keyboard reads false. The alignment value is trimmed and
// matched regardless of case. A missing or unknown alignment gives paLeft.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonFlags,
    ::testing::Values(TButtonFlagsCase{"CameraWinsOverKeyboard", "Keyboard=1\nCamera=1\n", false, true, paLeft},
                      TButtonFlagsCase{"KeyboardAlone", "Keyboard=1\n", true, false, paLeft},
                      TButtonFlagsCase{"NoAlignmentKeyIsLeft", "Default=1\n", false, false, paLeft},
                      TButtonFlagsCase{"AlignmentTopInLowerCase", "PictureAlignment= top \n", false, false, paTop},
                      TButtonFlagsCase{"UnknownAlignmentIsLeft", "PictureAlignment=Middle\n", false, false, paLeft}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ButtonLayout, WordWrapChangeMarksTheLayoutChanged)
{
    TTermForm form(rpClient);
    auto* button = new TTFButton(&form, 1, QString());
    // The flag is cleared after construction, so only the calls below can set it.
    form.SetBylaZmenaUsporadani(false);
    // Neither this call nor the Keyboard and PictureAlignment changes may set the flag. Only
    // switching WordWrap to true below does.
    button->SetWordWrap(false);
    button->SetKeyboard(true);
    button->PictureAlignment = paTop;
    EXPECT_FALSE(form.BylaZmenaUsporadani());
    button->SetWordWrap(true);
    EXPECT_TRUE(form.BylaZmenaUsporadani());
}

TEST(ButtonPicture, TypeNameDecidesWhetherThereIsOneAndTheBytesWhatItIs)
{
    const QString png = ValueText::BinToHex(FormTest::SampleFile("png", 8, 6));
    const QString jpeg = ValueText::BinToHex(FormTest::SampleFile("jpeg", 8, 6));
    // The GIF hex is lowered to check that hex digits are read regardless of case.
    const QString gifLowerCase = ValueText::BinToHex(TPicture::Encode(FormTest::SampleImage(8, 6), tgfGIF)).toLower();
    struct
    {
        const char* Name;
        QString Type;
        QString Data;
        bool Ok;
        TTypObrazku Expected;
    } const cases[] = {
        {"dashes with data", u"---"_s, png, true, tgfNic},
        {"empty type with data", QString(), png, true, tgfNic},
        {"unknown type with data", u"WEBP"_s, png, true, tgfNic},
        {"png name, jpeg bytes", u" png"_s, jpeg, true, tgfJPG},
        {"png name, no data", u"PNG"_s, QString(), true, tgfNic},
        {"lower-case hex digits", u"GIF"_s, gifLowerCase, true, tgfGIF},
        {"bytes that are no picture", u"PNG"_s, u"0011223344556677"_s, false, tgfNic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTermForm form(rpClient);
        // Every reading starts from a button with a picture: no picture type
        // must clear it.
        auto* button = new TTFButton(&form, 1, QString());
        // Each case starts from a BMP, so every expectation shows that the read replaced or
        // cleared it.
        ASSERT_TRUE(button->SetPictureFromBytes(tgfBMP, FormTest::SampleFile("bmp", 4, 4)));
        const TReadResult read = ReadInto(*button, u"PictureType=%1\nPicture=%2\n"_s.arg(c.Type, c.Data));
        EXPECT_EQ(read.Ok(), c.Ok) << read.Error().toStdString();
        EXPECT_EQ(button->GetPictureTyp(), c.Expected);
        EXPECT_EQ(button->PictureIsEmpty(), c.Expected == tgfNic);
    }
}

TEST(ButtonPicture, UndecodablePictureEndsTheScriptAtTheButton)
{
    TTermForm form(rpClient);
    // Objekt1's picture bytes fail to decode while Objekt2 is a valid edit. The read must fail and
    // stop there, leaving only the button in the form (Count 1).
    const TStrIniFile ini(Crlf(u"[Objekt1]\nTyp=Button\nID=3\nPictureType=JPG\nPicture=FFD8FF00\n"
                               "[Objekt2]\nTyp=Edit\nID=4\n"_s));
    const TReadResult read = form.NactiScriptINI(ini, QString(), false);
    EXPECT_FALSE(read);
    ASSERT_EQ(form.Count(), 1);
    EXPECT_TRUE(form.getButtonID(3));
}

TEST(ButtonPicture, LoadersFollowTheImageRules)
{
    TTermForm form(rpClient);
    auto* button = new TTFButton(&form, 1, QString());
    const QByteArray png = FormTest::SampleFile("png", 8, 6);
    QVariantList list;
    // Each byte goes through uchar so that values above 127 become 128 to 255 instead of negative
    // ints in the list.
    for (const char b : png) {
        list << int(static_cast<uchar>(b));
    }
    ASSERT_TRUE(button->SetPictureFromVariant(tgfPNG, list));
    EXPECT_EQ(button->GetPictureTyp(), tgfPNG);
    EXPECT_EQ(button->PictureWidth(), 8);
    EXPECT_EQ(button->PictureHeight(), 6);
    // A tgfNic type clears the picture even when valid PNG bytes are supplied.
    ASSERT_TRUE(button->SetPictureFromBytes(tgfNic, png));
    EXPECT_TRUE(button->PictureIsEmpty());
    EXPECT_EQ(button->PictureWidth(), 0);
}

// The server shrinks a button's picture for the terminal by the image rules.
struct TButtonPictureSent
{
    const char* Name;
    const char* Format; // "svg" or a Qt image format
    int W, H;
    bool AutoResizePicture;
    TTypObrazku SentTyp;
    int SentW, SentH;
};

void PrintTo(const TButtonPictureSent& c, std::ostream* os)
{
    *os << c.Name;
}

class ButtonPictureForTerminal : public ::testing::TestWithParam<TButtonPictureSent>
{
};

TEST_P(ButtonPictureForTerminal, SentAsTheResizeRulesSay)
{
    const TButtonPictureSent& c = GetParam();
    const QByteArray stored =
        qstrcmp(c.Format, "svg") == 0 ? FormTest::SampleSvg(c.W, c.H) : FormTest::SampleFile(c.Format, c.W, c.H);
    // A server form for an 800 x 600 terminal with a 100 x 100 button. Shrinking keeps the aspect
    // ratio, so a 400 x 300 JPEG becomes 100 x 75.
    auto server = TTermForm::CreateSrv(TTerminalInfo{u"srv"_s, 800, 600, 96, QString()}, 50, QString(), QString());
    auto* button = new TTFButton(server.get(), 9, u"btnOk"_s, u"OK"_s);
    button->SetBounds(0, 0, 100, 100);
    button->AutoResizePicture = c.AutoResizePicture;
    // The type comes from the bytes themselves, so the SVG and BMP samples are stored under their
    // real types.
    ASSERT_TRUE(button->SetPictureFromBytes(TPicture::DetectTyp(stored), stored));

    TStrIniFile ini;
    button->GenerujScript(ini, QString(), 1);
    QByteArray sent;
    ini.ReadBinaryStream(u"Objekt1"_s, u"Picture"_s, sent);
    // When the size does not change, the test expects the stored bytes to be sent unchanged, not
    // re-encoded.
    if (c.SentW == c.W && c.SentH == c.H) {
        EXPECT_EQ(sent, stored) << "sent as stored";
    }

    TTermForm client(rpClient);
    // The script is read by a client form to check the picture the terminal ends up with, and the
    // PictureType key is checked against it as well.
    ASSERT_TRUE(client.NactiScriptINI(ini, QString(), false));
    const TTFButton* received = client.getButtonID(9);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->GetPictureTyp(), c.SentTyp);
    EXPECT_EQ(TypObrazkuNames.Value(ini.ReadString(u"Objekt1"_s, u"PictureType"_s, QString())), c.SentTyp);
    EXPECT_EQ(received->PictureWidth(), c.SentW);
    EXPECT_EQ(received->PictureHeight(), c.SentH);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonPictureForTerminal,
    ::testing::Values(TButtonPictureSent{"LargeJpegShrinks", "jpeg", 400, 300, true, tgfJPG, 100, 75},
                      TButtonPictureSent{"SmallSavingPngAsStored", "png", 120, 90, true, tgfPNG, 120, 90},
                      TButtonPictureSent{"BmpAlwaysBecomesJpeg", "bmp", 120, 90, true, tgfJPG, 100, 75},
                      TButtonPictureSent{"EnlargementAsStored", "png", 40, 30, true, tgfPNG, 40, 30},
                      TButtonPictureSent{"WithoutAutoResizeAsStored", "jpeg", 400, 300, false, tgfJPG, 400, 300},
                      TButtonPictureSent{"SvgAsStored", "svg", 400, 300, true, tgfSVG, 400, 300}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ButtonPicture, ServerScalesTheButtonAndItsPictureToTheTerminal)
{
    // Designed for 800 x 600, sent to a 400 x 300 terminal: everything halves.
    auto server = TTermForm::CreateSrv(TTerminalInfo{u"srv"_s, 400, 300, 96, QString()}, 50, QString(), QString());
    // With the form at 800 x 600 and the terminal at 400 x 300, every coordinate halves. Bounds
    // (100, 50, 200, 200) become 50, 25, 100 and 100, and the font height 20 becomes 10.
    server->SetWidth(800);
    server->SetHeight(600);
    auto* button = new TTFButton(server.get(), 9, QString(), u"OK"_s);
    button->SetBounds(100, 50, 200, 200);
    button->TextX->SetHeight(20);
    // The 400 x 300 picture must fit the scaled 100 x 100 button, which gives 100 x 75.
    ASSERT_TRUE(button->SetPictureFromBytes(tgfJPG, FormTest::SampleFile("jpeg", 400, 300)));

    TStrIniFile ini;
    button->GenerujScript(ini, QString(), 1);
    const QString s = u"Objekt1"_s;
    EXPECT_EQ(ini.ReadInteger(s, u"PoziceX"_s, -1), 50);
    EXPECT_EQ(ini.ReadInteger(s, u"PoziceY"_s, -1), 25);
    EXPECT_EQ(ini.ReadInteger(s, u"Sirka"_s, -1), 100);
    EXPECT_EQ(ini.ReadInteger(s, u"Vyska"_s, -1), 100);
    EXPECT_EQ(ini.ReadInteger(s, u"TextVelikost"_s, -1), 10);
    QByteArray sent;
    ini.ReadBinaryStream(s, u"Picture"_s, sent);
    TPicture picture;
    // The sent bytes are decoded on their own to measure the picture that was actually sent.
    ASSERT_TRUE(picture.LoadFromBytes(sent));
    EXPECT_EQ(QSize(picture.Width(), picture.Height()), QSize(100, 75));
}

// --- Edit boxes and memos -------------------------------------------------------------

TEST(EditScript, TerminalReadsItsKeysAndLeavesTheServersOwn)
{
    TTermForm form(rpClient);
    auto* edit = new TTFEdit(&form, 1, QString(), tvDate);
    // Set beforehand to show that reading the script clears it even though the script has no
    // BtnKalendar key.
    edit->BtnKalendar = u"btnStary"_s;
    // The test expects SignedInteger to be read as tvText, and HashPrefix=#X to be ignored by the
    // terminal, leaving HashPrefix empty.
    ASSERT_TRUE(ReadInto(*edit, u"TypVstupu=SignedInteger\nText=abc\nHashPrefix=#X\n"_s));
    EXPECT_EQ(edit->TypVstupu, tvText);
    EXPECT_EQ(edit->Text(), u"abc"_s);
    EXPECT_FALSE(edit->BylaZmenaDat()) << "the script sets the text it is compared with";
    EXPECT_TRUE(edit->HashPrefix.isEmpty());
    EXPECT_TRUE(edit->BtnKalendar.isEmpty()) << "read with an empty default";

    // The value is trimmed and matched regardless of case, giving tvPinHeslo. Because this script
    // has no Text key, the earlier "abc" stays.
    ASSERT_TRUE(ReadInto(*edit, u"TypVstupu= pinheslo \n"_s));
    EXPECT_EQ(edit->TypVstupu, tvPinHeslo);
    EXPECT_EQ(edit->Text(), u"abc"_s) << "a missing key keeps the text";
}

TEST(MemoScript, TwoLinesTravelAsOneEscapedValue)
{
    const auto form = FormTest::Read(Crlf(u"[Objekt1]\nTyp=Memo\nID=6\nText=první \\n druhý\n"_s));
    const TTFMemo* memo = form->getMemoID(6);
    ASSERT_TRUE(memo);
    // The escape " \n", including the space before the backslash, becomes CRLF, while the space
    // after it is kept: "první \n druhý" reads as "první", CRLF, " druhý".
    EXPECT_EQ(memo->Text(), u"první\r\n druhý"_s);
    EXPECT_FALSE(memo->BylaZmenaDat());
    // With no geometry or colour keys in the script, the memo keeps its defaults of 120 x 60 and
    // kWhite.
    EXPECT_EQ(memo->Width(), 120);
    EXPECT_EQ(memo->Height(), 60);
    EXPECT_EQ(memo->Barva, 16777215);
}

// --- Combo boxes -------------------------------------------------------------------------

TEST(ComboBoxScript, ListStyleBoxIsWrittenWithAnItemChosen)
{
    struct
    {
        const char* Name;
        bool ListStyle;
        QStringList Items;
        QString Text;
        QString Written;
    } const cases[] = {
        {"list style, text no item", true, List({u"A", u"B"}), u"C"_s, u"A"_s},
        {"free text kept", false, List({u"A", u"B"}), u"C"_s, u"C"_s},
        {"list style without items", true, {}, u"C"_s, QString()},
        {"item in other case kept", true, List({u"A", u"B"}), u"b"_s, u"b"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTermForm server(rpServer);
        auto* combo = new TTFComboBox(&server, 1, QString());
        combo->ListStyle = c.ListStyle;
        combo->Items = c.Items;
        combo->Text = c.Text;
        TStrIniFile ini;
        combo->GenerujScript(ini, QString(), 1);
        EXPECT_EQ(ini.ReadString(u"Objekt1"_s, u"Text"_s, u"<none>"_s), c.Written);
    }
}

TEST(ComboBoxScript, ItemsAreTheLinesOfOneValue)
{
    struct
    {
        const char* Name;
        QString Keys;
        QStringList Items;
    } const cases[] = {
        {"final line break", u"Items=A \\nB \\n\n"_s, List({u"A", u"B"})},
        {"no final line break", u"Items=A \\nB\n"_s, List({u"A", u"B"})},
        {"empty item in the middle", u"Items=A \\n \\nB \\n\n"_s, List({u"A", u"", u"B"})},
        {"empty value", u"Items=\n"_s, {}},
        {"missing key keeps the list", u"Text=X\n"_s, List({u"stará"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTermForm form(rpClient);
        auto* combo = new TTFComboBox(&form, 1, QString());
        combo->Items = List({u"stará"});
        ASSERT_TRUE(ReadInto(*combo, c.Keys));
        EXPECT_EQ(combo->Items, c.Items);
    }
}

TEST(ComboBoxSelection, TextItemsAndKeysStayInStep)
{
    TTermForm server(rpServer);
    auto* combo = new TTFComboBox(&server, 1, QString());
    // AddKeyItem pairs a key with its item. "C bez klíče" is added to Items directly and so has no
    // key.
    combo->AddKeyItem(u"10"_s, u"A"_s);
    combo->AddKeyItem(u"20"_s, u"B"_s);
    combo->Items << u"C bez klíče"_s;

    // "b" selects index 1 regardless of case, and the key follows the item: "20", or 20 as an int.
    combo->Text = u"b"_s;
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Item(), u"B"_s);
    EXPECT_EQ(combo->KeyItem(), u"20"_s);
    EXPECT_EQ(combo->KeyItem_AsInt(), 20);

    // Selecting by index copies the item's text. Because this item has no key, KeyItem is empty
    // and KeyItem_AsInt gives 0.
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->Text, u"C bez klíče"_s);
    EXPECT_TRUE(combo->KeyItem().isEmpty()) << "an item without a key";
    EXPECT_EQ(combo->KeyItem_AsInt(), 0);

    combo->SetKeyItem(u"10"_s);
    EXPECT_EQ(combo->Text, u"A"_s);
    // The match ignores case, but Text takes the item's own spelling.
    combo->SetItem(u"c BEZ KLÍČE"_s);
    EXPECT_EQ(combo->Text, u"C bez klíče"_s) << "the item's own text is taken";

    // Items has three entries, so -1 and 3 are both outside indices 0 to 2. Each clears Text and
    // leaves no selection.
    for (const int outside : {-1, 3}) {
        combo->Text = u"A"_s;
        combo->SetItemIndex(outside);
        EXPECT_TRUE(combo->Text.isEmpty());
        EXPECT_EQ(combo->ItemIndex(), -1);
        EXPECT_TRUE(combo->Item().isEmpty());
    }
    // A key no item has also clears the text.
    combo->SetKeyItem(u"99"_s);
    EXPECT_TRUE(combo->Text.isEmpty());
}
