/*
 * Reads one-object INI scripts through FormTest::Read and checks what each object type looks like
 * when its section gives little or nothing: size, colour, focusability, text attribute and the
 * type-specific defaults. The second test feeds enumeration keys with near-miss names and with
 * numbers. It shows that names are matched after trimming and without regard to case, and that
 * anything unmatched falls back to the enumeration's first value.
 */
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFBevel.h"
#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLine.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FormTest::Crlf;

TEST(StaticObjects, SectionWithOnlyTypeAndIDGivesTheClassDefaults)
{
    // One row per object type: the expected default size, whether the colour is the form's or
    // black, whether it can take the focus, and whether it has a text attribute (TextX).
    const struct
    {
        const char* typ;
        int width, height;
        bool formColour; // else black
        bool canFocus;
        bool text;
    } cases[] = {
        {"Label", 40, 20, true, false, true},      {"SysLabel", 40, 20, true, false, true},
        {"Line", 40, 15, false, false, false},     {"Bevel", 40, 15, true, false, false},
        {"Image", 100, 100, true, false, false},   {"CheckBox", 50, 20, true, true, true},
        {"Variable", 25, 23, false, false, false}, {"HotKey", 25, 23, false, false, false},
    };
    // Each case reads a fresh form with form colour 4210752 and a single object of ID 4, so
    // getObj(0) is that object.
    for (const auto& c : cases) {
        // The form's colour comes first, so objects take the script's colour.
        const auto form = FormTest::Read(
            Crlf(u"[DefForm]\nBarva=4210752\n[Objekt1]\nTyp=%1\nID=4\n"_s.arg(QLatin1StringView(c.typ))));
        const TTFObject* obj = form->getObj(0);
        EXPECT_EQ(TypFormObjNames.Name(obj->Typ), QLatin1StringView(c.typ));
        EXPECT_EQ(QSize(obj->Width(), obj->Height()), QSize(c.width, c.height)) << c.typ;
        EXPECT_TRUE(obj->Enabled) << c.typ;
        // For objects that are not TTFVisualObj the last four checks are skipped, so those columns
        // of their rows go untested.
        if (const auto* visual = dynamic_cast<const TTFVisualObj*>(obj)) {
            EXPECT_EQ(visual->Barva, c.formColour ? 4210752 : 0) << c.typ;
            EXPECT_EQ(visual->CanFocus(), c.canFocus) << c.typ;
            EXPECT_TRUE(visual->Visible()) << c.typ;
            // By the table, only Label, SysLabel and CheckBox get a TextX.
            EXPECT_EQ(visual->TextX != nullptr, c.text) << c.typ;
        }
    }
    // Sections without ID or colour give the type-specific defaults checked below. Objects are
    // listed in section order.
    const auto form = FormTest::Read(Crlf(u"[Objekt1]\nTyp=Line\n[Objekt2]\nTyp=CheckBox\n[Objekt3]\nTyp=HotKey\n"
                                          "[Objekt4]\nTyp=SysLabel\n[Objekt5]\nTyp=Label\n"_s));
    ASSERT_EQ(form->Count(), 5);
    EXPECT_EQ(dynamic_cast<const TTFLine&>(*form->getObj(0)).Sila, 1);
    EXPECT_FALSE(dynamic_cast<const TTFCheckBox&>(*form->getObj(1)).Checked);
    EXPECT_EQ(dynamic_cast<const TTFHotKey&>(*form->getObj(2)).HotKey, 0);
    // A system label without TypSysInformace shows the date.
    EXPECT_EQ(dynamic_cast<const TTFSysLabel&>(*form->getObj(3)).TypSysInformace, tsiDate);
    const auto* label = dynamic_cast<const TTFLabel*>(form->getObj(4));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Zarovnani(), zrLeft);
    EXPECT_EQ(label->Umisteni(), umTop);
    EXPECT_FALSE(label->WordWrap());
}

TEST(StaticObjects, NamesThatMatchNothingGiveTheFirstValue)
{
    // Centre names no alignment, so it falls back to zrLeft. " bottom " matches once trimmed,
    // regardless of case.
    const auto form = FormTest::Read(Crlf(u"[Objekt1]\nTyp=Label\nZarovnani=Centre\nUmisteni= bottom \n"
                                          "[Objekt2]\nTyp=Label\nZarovnani=RIGHT\nUmisteni=Middle\n"
                                          "[Objekt3]\nTyp=Bevel\nTypBevel=frame\nStyleBevel=Sunken\n"
                                          "[Objekt4]\nTyp=Line\nTypLine=Diagonal\n"
                                          "[Objekt5]\nTyp=SysLabel\nTypSysInformace=datetime\n"
                                          // Numbers are no names, whether or not a value has that number.
                                          "[Objekt6]\nTyp=Line\nTypLine=7\n"
                                          "[Objekt7]\nTyp=Bevel\nTypBevel=9\nStyleBevel=1\n"
                                          "[Objekt8]\nTyp=Label\nZarovnani=2\nUmisteni=-1\n"_s));
    const auto* first = dynamic_cast<const TTFLabel*>(form->getObj(0));
    const auto* second = dynamic_cast<const TTFLabel*>(form->getObj(1));
    EXPECT_EQ(first->Zarovnani(), zrLeft);
    EXPECT_EQ(first->Umisteni(), umBottom);
    EXPECT_EQ(second->Zarovnani(), zrRight);
    EXPECT_EQ(second->Umisteni(), umTop);
    // frame matches tbFrame, but Sunken is no style name and gives sbLowered, the first style.
    const auto* bevel = dynamic_cast<const TTFBevel*>(form->getObj(2));
    EXPECT_EQ(bevel->TypBevel, tbFrame);
    EXPECT_EQ(bevel->StyleBevel, sbLowered);
    // Diagonal is unknown and gives tlTopLine. datetime matches tsiDateTime without regard to
    // case.
    EXPECT_EQ(dynamic_cast<const TTFLine*>(form->getObj(3))->TypLine, tlTopLine);
    EXPECT_EQ(dynamic_cast<const TTFSysLabel*>(form->getObj(4))->TypSysInformace, tsiDateTime);
    // TypLine=7 is taken as a name, not an index, so it falls back like any unknown word.
    EXPECT_EQ(dynamic_cast<const TTFLine*>(form->getObj(5))->TypLine, tlTopLine);
    const auto* numbered = dynamic_cast<const TTFBevel*>(form->getObj(6));
    // 9 and 1 are both refused, giving the first bevel type and the first style.
    EXPECT_EQ(numbered->TypBevel, tbTopLine);
    EXPECT_EQ(numbered->StyleBevel, sbLowered);
    const auto* third = dynamic_cast<const TTFLabel*>(form->getObj(7));
    // Neither 2 nor -1 selects a value; both fall back to the first.
    EXPECT_EQ(third->Zarovnani(), zrLeft);
    EXPECT_EQ(third->Umisteni(), umTop);
}
