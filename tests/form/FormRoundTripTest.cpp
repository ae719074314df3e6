/*
 * Runs the shared write-then-read check over the static object classes, then checks the form's own
 * section. The parameterized test writes one object from a designer form and compares its keys
 * against a default object of the same Typ. It then reads the section into a fresh form and
 * requires identical text, and finally writes the object from a server form to check the server's
 * key list. The rows fill each object through the shared setters, so every written key differs
 * from its default. A separate test round-trips the form header and checks which form keys a
 * server writes.
 */
#include "FormRoundTrip.h"

#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFBevel.h"
#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLine.h"
#include "form/TTFObjectFactory.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"
#include "form/TTxtParam.h"

#include <typeinfo>

using namespace Qt::StringLiterals;
using FormTest::KeysOf;
using FormTest::LinesOf;

TEST_P(FormRoundTrip, DesignerWriteReadsBackAndEachPartyWritesItsKeys)
{
    const TRoundTripRow& row = GetParam();
    // With one object on the form, its section is the first numbered object section.
    const QString section = u"Objekt1"_s;

    TTermForm source(rpDesigner);
    TTFObject* obj = row.Make(source);
    // Make must add exactly one object, because the fixed section name depends on that.
    ASSERT_EQ(source.Count(), 1);
    TStrIniFile written;
    source.GenerujScriptINI(written, QString(), QString());
    EXPECT_EQ(KeysOf(written, section), row.DesignerKeys);

    // Every value differs from the default, so a key that is not read back
    // cannot go unnoticed.
    TTermForm defaults(rpDesigner);
    // A default object of the same Typ gives the reference values. Typ is skipped below because it
    // is equal by construction.
    TTFObjectFactory::Create(&defaults, obj->Typ);
    TStrIniFile defaultIni;
    defaults.GenerujScriptINI(defaultIni, QString(), QString());
    for (const QString& key : row.DesignerKeys) {
        if (key != u"Typ"_s && !row.AtDefault.contains(key)) {
            EXPECT_NE(written.ReadString(section, key, u"<none>"_s), defaultIni.ReadString(section, key, u"<none>"_s))
                << "key " << key.toStdString() << " keeps its default value";
        }
    }

    TTermForm copy(rpDesigner);
    const TReadResult read = copy.NactiScriptINI(written, QString(), false);
    ASSERT_TRUE(read) << read.Error().toStdString();
    ASSERT_EQ(copy.Count(), 1);
    // typeid on the dereferenced pointers compares dynamic types, so the reader must rebuild the
    // same subclass.
    EXPECT_EQ(typeid(*copy.getObj(0)), typeid(*obj));
    TStrIniFile again;
    copy.GenerujScriptINI(again, QString(), QString());
    // A key that is written but not read back would be rewritten with its default here, so
    // whole-line equality catches it.
    EXPECT_EQ(LinesOf(again, section), LinesOf(written, section));

    // Called directly: the server's form writer leaves hidden objects out.
    TTermForm server(rpServer);
    TStrIniFile serverIni;
    // Passing 1 names the section Objekt1, the same name the designer check reads.
    row.Make(server)->GenerujScript(serverIni, QString(), 1);
    EXPECT_EQ(KeysOf(serverIni, section), row.ServerKeys);
}

namespace {

using namespace RoundTripKeys;
using namespace RoundTripValues;

TTFLabel* FillLabel(TTFLabel* label)
{
    SetVisual(label);
    // The text holds a CR LF pair and a literal backslash-n, so both real line breaks and the
    // escape text must survive the round trip.
    label->Text = u"Jméno\r\ndruhý řádek \\n"_s;
    label->Text_MsgNo = 345;
    SetFont(*label->TextX);
    label->SetWordWrap(true);
    label->SetZarovnani(zrCenter);
    label->SetUmisteni(umBottom);
    return label;
}

// The server list drops Text_MsgNo and the designer-only visual keys. Otherwise both parties use
// the same order, with the font keys between Text and WordWrap.
QStringList LabelKeys(bool designer)
{
    QStringList keys = designer ? VisualDesigner() : VisualServer();
    keys << u"Text"_s;
    if (designer) {
        keys << u"Text_MsgNo"_s;
    }
    return keys << Font() << List({u"WordWrap", u"Zarovnani", u"Umisteni"});
}

const TRoundTripRow kStaticRows[] = {
    {"Variable",
     [](TTermForm& f) -> TTFObject* {
         auto* v = new TTFVariable(&f, u"promenna"_s, 5);
         // ID is set after construction so the written ID differs from a default variable's.
         v->ID = 33;
         SetCommon(v);
         return v;
     },
     Common(), Common()},
    {"HotKey",
     [](TTermForm& f) -> TTFObject* {
         auto* h = new TTFHotKey(&f, 41, u"klavesaF5"_s, 116);
         SetCommon(h);
         return h;
     },
     Common() << u"HotKey"_s, Common() << u"HotKey"_s},
    {"Label", [](TTermForm& f) -> TTFObject* { return FillLabel(new TTFLabel(&f, 12, u"lblJmeno"_s)); },
     LabelKeys(true), LabelKeys(false)},
    {"SysLabel",
     [](TTermForm& f) -> TTFObject* {
         auto* s = new TTFSysLabel(&f, 13, u"lblCas"_s, tsiDateTime);
         FillLabel(s);
         return s;
     },
     LabelKeys(true) << u"TypSysInformace"_s, LabelKeys(false) << u"TypSysInformace"_s},
    {"Line",
     [](TTermForm& f) -> TTFObject* {
         auto* l = new TTFLine(&f, 14, u"cara"_s);
         SetVisual(l);
         l->TypLine = tlRightLine;
         l->Sila = 3;
         return l;
     },
     VisualDesigner() << u"TypLine"_s << u"Sila"_s, VisualServer() << u"TypLine"_s << u"Sila"_s},
    {"Bevel",
     [](TTermForm& f) -> TTFObject* {
         auto* b = new TTFBevel(&f, 15, u"ramecek"_s);
         SetVisual(b);
         b->TypBevel = tbFrame;
         b->StyleBevel = sbRaised;
         return b;
     },
     VisualDesigner() << u"TypBevel"_s << u"StyleBevel"_s, VisualServer() << u"TypBevel"_s << u"StyleBevel"_s},
    {"Image",
     [](TTermForm& f) -> TTFObject* {
         auto* i = new TTFImage(&f, 16, u"logo"_s);
         SetVisual(i);
         i->AutoResizeImage = false;
         // The expectation inside the lambda reports a failed image load in whichever test calls
         // Make.
         EXPECT_TRUE(i->SetImageFromBytes(tgfPNG, FormTest::SampleFile("png", 8, 6)));
         return i;
     },
     VisualDesigner() << u"AutoResizeImage"_s << u"ImageType"_s << u"Image"_s,
     VisualServer() << u"ImageType"_s << u"Image"_s},
    {"CheckBox",
     [](TTermForm& f) -> TTFObject* {
         auto* c = new TTFCheckBox(&f, 17, u"souhlas"_s, u"Souhlasím"_s);
         SetVisual(c);
         c->Text_MsgNo = 9;
         SetFont(*c->TextX);
         c->Checked = true;
         return c;
     },
     VisualDesigner() << u"Text"_s << u"Text_MsgNo"_s << Font() << u"Checked"_s,
     VisualServer() << u"Text"_s << Font() << u"Checked"_s},
};

} // namespace

// Registers the rows under the StaticObjects prefix, and FormRoundTripName gives each instance its
// row name.
INSTANTIATE_TEST_SUITE_P(StaticObjects, FormRoundTrip, ::testing::ValuesIn(kStaticRows), FormRoundTripName);

TEST(FormRoundTripForm, DesignerKeepsEveryAttributeAndServerWritesOnlyItsKeys)
{
    TTermForm source(rpDesigner, 120, u"frmPrijem"_s, u"Příjem materiálu"_s);
    // The chained assignment sets all five flags to true.
    source.Scanner = source.UserChip = source.ComData = source.GPS = source.EscToExit = true;
    source.AutoRefreshInterval = 30;
    source.AktivniObjID = 4;
    source.Barva = 255;
    source.Zvuk = zfWarning;
    source.PopisStavu_MsgNo = 77;
    source.SetWidth(800);
    source.SetHeight(600);

    TStrIniFile ini;
    // The F2_ prefix goes into the written section names, so reading must pass the same prefix to
    // find them.
    source.GenerujScriptINI(ini, u"F2_"_s, QString());
    TTermForm copy(rpDesigner);
    ASSERT_TRUE(copy.NactiScriptINI(ini, u"F2_"_s, false));
    // Comparing the whole designer scripts covers every form attribute, not just the ones checked
    // one by one below.
    EXPECT_EQ(FormTest::DesignerScript(copy), FormTest::DesignerScript(source));
    EXPECT_EQ(copy.Zvuk, zfWarning);
    // PopisStavu comes from the constructor's fourth argument and must survive alongside
    // PopisStavu_MsgNo.
    EXPECT_EQ(copy.PopisStavu, u"Příjem materiálu"_s);
    EXPECT_EQ(copy.Width(), 800);

    // Only the ID is set here, and the check covers the key names and their order under DefForm,
    // not the values.
    TTermForm server(rpServer);
    server.ID = 120;
    TStrIniFile serverIni;
    server.GenerujScriptINI(serverIni, QString(), QString());
    EXPECT_EQ(KeysOf(serverIni, u"DefForm"_s),
              List({u"ID", u"Scanner", u"UserChip", u"ComData", u"GPS", u"AutoRefreshInterval", u"AktivniPoleID",
                    u"Barva", u"XTlacitko", u"Zvuk"}));
}
