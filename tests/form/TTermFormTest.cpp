/*
 * Tests TTermForm: reading INI scripts into objects, keeping the object list, looking objects up,
 * moving the focus, flagging layout changes and converting units. Scripts are built as text with
 * Crlf and read through FormTest::Read or NactiScriptINI, whose TReadResult is false on failure,
 * with an Error naming the failing section. Forms are made directly in designer, server or client
 * mode. Objects are created with the form as owner, which puts them in its list. Ids turns that
 * list into IDs for comparison.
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
#include "form/TTxtParam.h"
#include "net/ValueText.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using FormTest::Crlf;

namespace {

// The IDs of the form's objects in list order.
std::vector<int> Ids(const TTermForm& form)
{
    std::vector<int> ids;
    for (int i = 0; i < form.Count(); ++i) {
        ids.push_back(form.getObj(i)->ID);
    }
    return ids;
}

} // namespace

// --- Reading ---------------------------------------------------------------------------

TEST(TTermFormRead, StopsAtTheFirstMissingNumber)
{
    // A DefForm alone sets the form's ID and creates no objects.
    const auto none = FormTest::Read(Crlf(u"[DefForm]\nID=5\n"_s));
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(none->ID, 5);

    // Objekt3 is missing, so Objekt4 is never read.
    const auto gap = FormTest::Read(Crlf(u"[DefForm]\nID=5\n[Objekt1]\nTyp=Label\nID=11\n"
                                         "[Objekt2]\nTyp=Line\nID=12\n[Objekt4]\nTyp=Bevel\nID=14\n"_s));
    EXPECT_EQ(Ids(*gap), (std::vector<int>{11, 12}));
}

TEST(TTermFormRead, TypeNamesAreTrimmedAndCaseBlindAndUnknownOnesBecomeVariables)
{
    const struct
    {
        QString typ;
        TTypFormObj expected;
    } cases[] = {
        {u"label"_s, toLabel},
        {u"LABEL"_s, toLabel},
        {u"  Label \t"_s, toLabel},
        {u"SysLabel"_s, toSysLabel},
        {u"Signature"_s, toVariable},
        {QString(), toVariable},
        {u"Label2"_s, toVariable},
        // Numbers are no names: neither one past the table nor one inside it.
        {u"99"_s, toVariable},
        {u"1"_s, toVariable},
        {u"-1"_s, toVariable},
    };
    for (const auto& c : cases) {
        // Label2 shows that the whole name must match, not just a prefix.
        const auto form = FormTest::Read(Crlf(u"[Objekt1]\nTyp=%1\nID=3\n"_s.arg(c.typ)));
        ASSERT_EQ(form->Count(), 1) << c.typ.toStdString();
        EXPECT_EQ(form->getObj(0)->Typ, c.expected) << c.typ.toStdString();
    }
    // A section without ID keeps the provisional ID 1.
    EXPECT_EQ(FormTest::Read(Crlf(u"[Objekt1]\nTyp=Label\n"_s))->getObj(0)->ID, 1);
}

TEST(TTermFormRead, FocusableObjectMadeWhileNoneIsActiveTakesItsProvisionalID)
{
    const QString objects = u"[Objekt1]\nTyp=Label\nID=20\n[Objekt2]\nTyp=CheckBox\nID=21\n"_s;
    // The CheckBox takes the focus while it still has its provisional ID 1, before ID=21 is read,
    // and AktivniObjID keeps that 1.
    EXPECT_EQ(FormTest::Read(Crlf(u"[DefForm]\nAktivniPoleID=0\n"_s + objects))->AktivniObjID, 1);
    // With AktivniPoleID=21 the result is the object's final ID.
    EXPECT_EQ(FormTest::Read(Crlf(u"[DefForm]\nAktivniPoleID=21\n"_s + objects))->AktivniObjID, 21);
    // A label cannot take the focus, so AktivniObjID stays 0.
    EXPECT_EQ(FormTest::Read(Crlf(u"[DefForm]\nAktivniPoleID=0\n[Objekt1]\nTyp=Label\nID=20\n"_s))->AktivniObjID, 0);
}

TEST(TTermFormRead, MissingKeysKeepThePreviousFormsValuesButObjectsAreReplaced)
{
    auto form = TTermForm::CreateCli();
    ASSERT_TRUE(form->NactiScriptINI(TStrIniFile(Crlf(u"[DefForm]\nID=1\nBarva=255\nZvuk=Error\n"
                                                      "[Objekt1]\nTyp=Label\nID=4\n"_s)),
                                     QString(), false));
    // ExitObjID is set outside any script, between the two reads.
    form->ExitObjID = 9;
    // The second script has no Barva and an unknown Zvuk. Barva keeps 255, while Zvuk falls back
    // to zfNone rather than keeping Error.
    ASSERT_TRUE(form->NactiScriptINI(TStrIniFile(Crlf(u"[DefForm]\nID=2\nZvuk=Nonsense\n"
                                                      "[Objekt1]\nTyp=Line\nID=8\n"_s)),
                                     QString(), false));
    EXPECT_EQ(form->ID, 2);
    EXPECT_EQ(form->Barva, 255);
    EXPECT_EQ(form->Zvuk, zfNone);
    EXPECT_EQ(form->ExitObjID, 9); // answer fields are not the script's
    EXPECT_EQ(Ids(*form), std::vector<int>{8});

    // No DefForm at all: attributes unchanged.
    ASSERT_TRUE(form->NactiScriptINI(TStrIniFile(Crlf(u"[Hlavicka]\nTypDat=DefForm\n"_s)), QString(), false));
    // The script without DefForm still replaces the objects, leaving none, while the ID keeps 2.
    EXPECT_EQ(form->ID, 2);
    EXPECT_EQ(form->Count(), 0);
}

TEST(TTermFormRead, UndecodablePictureEndsReadingAfterTheFailingObject)
{
    auto form = TTermForm::CreateCli();
    // Objekt2's image data cannot be decoded.
    const TReadResult result =
        form->NactiScriptINI(TStrIniFile(Crlf(u"[DefForm]\nID=3\n[Objekt1]\nTyp=Label\nID=1\n"
                                              "[Objekt2]\nTyp=Image\nID=2\nImageType=PNG\nImage=89504E470D0A1A0A0000\n"
                                              "[Objekt3]\nTyp=Label\nID=3\n"_s)),
                             QString(), false);
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.Error().contains(u"Objekt2"_s)) << result.Error().toStdString();
    EXPECT_TRUE(result.Error().contains(u"PNG"_s)) << result.Error().toStdString();
    // Objekt2 stays in the list with an empty picture, but Objekt3 is never read.
    EXPECT_EQ(Ids(*form), (std::vector<int>{1, 2}));
    EXPECT_TRUE(form->getImageID(2)->ImageIsEmpty());
}

TEST(TTermFormRead, PicturesOfOneScriptShareAMemoryBudget)
{
    // 48 MB each when decoded, a few kilobytes as a file.
    const QString big = ValueText::BinToHex(FormTest::SampleFile("png", 4000, 3000));
    // Three sections holding the same large PNG.
    QString script;
    for (int n = 1; n <= 3; ++n) {
        script += u"[Objekt%1]\nTyp=Image\nID=%1\nImageType=PNG\nImage=%2\n"_s.arg(n).arg(big);
    }
    auto form = TTermForm::CreateCli();
    const TReadResult result = form->NactiScriptINI(TStrIniFile(Crlf(script)), QString(), false);
    ASSERT_FALSE(result);
    // Two pictures fit the budget and the third does not. The error names its section, and the
    // second picture stays loaded.
    EXPECT_TRUE(result.Error().contains(u"Objekt3"_s)) << result.Error().toStdString();
    EXPECT_FALSE(form->getImageID(2)->ImageIsEmpty());
    EXPECT_TRUE(form->getImageID(3)->ImageIsEmpty());

    // The budget is per reading: the same form reads the next script afresh.
    const TReadResult again = form->NactiScriptINI(
        TStrIniFile(Crlf(u"[Objekt1]\nTyp=Image\nImageType=PNG\nImage=%1\n"_s.arg(big))), QString(), false);
    // A new read starts with a fresh budget, so one such picture loads.
    EXPECT_TRUE(again) << again.Error().toStdString();
}

TEST(TTermFormRead, DesignerMergeMakesIDsAndSystemNamesUnique)
{
    // A designer form with ID 50 already holds label 7 Popis and label 9 popis_.
    TTermForm form(rpDesigner, 50);
    new TTFLabel(&form, 7, u"Popis"_s);
    new TTFLabel(&form, 9, u"popis_"_s);
    const TStrIniFile ini(Crlf(u"[DefForm]\nID=99\n[Objekt1]\nTyp=Line\nID=7\nSysName=POPIS\n"
                               "[Objekt2]\nTyp=Line\nID=30\nSysName=Jiny\n[Objekt3]\nTyp=Line\nID=31\n"_s));
    // With true the script is merged: the form keeps ID 50 and its two labels, and the new objects
    // follow them.
    ASSERT_TRUE(form.NactiScriptINI(ini, QString(), true));
    EXPECT_EQ(form.ID, 50);
    // ID 7 is taken, so the first line gets 10, one past the highest ID 9. 30 and 31 are free and
    // kept.
    EXPECT_EQ(Ids(form), (std::vector<int>{7, 9, 10, 30, 31}));
    // POPIS clashes with Popis and POPIS_ with popis_, ignoring case, so underscores are added
    // until the name is free: POPIS__.
    EXPECT_EQ(form.getObj(2)->SysName, u"POPIS__"_s);
    EXPECT_EQ(form.getObj(3)->SysName, u"Jiny"_s);
    // Without SysName the object gets an empty one.
    EXPECT_EQ(form.getObj(4)->SysName, QString());
}

TEST(TTermFormRead, PrefixSelectsOneFormOfADesignerFile)
{
    const TStrIniFile ini(Crlf(u"[A_DefForm]\nID=1\n[A_Objekt1]\nTyp=Label\nID=5\n"
                               "[B_DefForm]\nID=2\n[B_Objekt1]\nTyp=Line\nID=6\n[B_Objekt2]\nTyp=Line\nID=7\n"_s));
    TTermForm form(rpDesigner);
    // Only the sections starting with B_ are read.
    ASSERT_TRUE(form.NactiScriptINI(ini, u"B_"_s, false));
    EXPECT_EQ(form.ID, 2);
    EXPECT_EQ(Ids(form), (std::vector<int>{6, 7}));
}

// --- The list ---------------------------------------------------------------------------

TEST(TTermFormList, ReversalMirrorsTheOrder)
{
    // 0 to 4 objects cover an empty list, a single object, and even and odd counts.
    for (int n = 0; n <= 4; ++n) {
        TTermForm form(rpClient);
        std::vector<int> expected;
        for (int i = 1; i <= n; ++i) {
            new TTFLine(&form, i, QString());
            // Each ID goes to the front, so expected ends in reverse order.
            expected.insert(expected.begin(), i);
        }
        form.OtocitPoradiObjektu();
        EXPECT_EQ(Ids(form), expected) << n << " objects";
    }
}

TEST(TTermFormList, TabOrderMovesAndDeleteFrees)
{
    TTermForm form(rpClient);
    new TTFLine(&form, 1, QString());
    auto* two = new TTFLine(&form, 2, QString());
    new TTFLine(&form, 3, QString());
    // SetTabOrder(2) moves object 2 to the end; SetTabOrder(0) moves it to the front.
    two->SetTabOrder(2);
    EXPECT_EQ(Ids(form), (std::vector<int>{1, 3, 2}));
    two->SetTabOrder(0);
    EXPECT_EQ(Ids(form), (std::vector<int>{2, 1, 3}));
    two->SetTabOrder(3); // outside the list: stays
    EXPECT_EQ(two->TabOrder(), 0);
    // DeleteObj takes the object out of the list and frees it, so two must not be used afterwards.
    form.DeleteObj(two);
    EXPECT_EQ(Ids(form), (std::vector<int>{1, 3}));
}

TEST(TTermFormList, NewObjectWithoutIDGetsTheNextOrdinaryID)
{
    TTermForm form(rpServer);
    // An empty form's highest ID is 0.
    EXPECT_EQ(form.GetMaxID(), 0);
    new TTFLabel(&form, 60001, u"OK"_s); // standard buttons do not count
    new TTFLabel(&form, 12, QString());
    EXPECT_EQ(form.GetMaxID(), 12);
    // A variable and an object given ID 0 both take GetMaxID() + 1: 13, then 14.
    EXPECT_EQ((new TTFVariable(&form, u"v"_s))->ID, 13);
    EXPECT_EQ((new TTFLine(&form, 0, QString()))->ID, 14);
}

// --- Lookups ------------------------------------------------------------------------------

TEST(TTermFormLookup, SystemNamesIgnoreTheCaseOfAsciiLettersOnly)
{
    TTermForm form(rpClient);
    auto* delka = new TTFLabel(&form, 1, u"Délka_x"_s);
    // é appears in both names and only the ASCII letters differ in case, so it matches. É differs
    // from é and does not. The trailing space is not trimmed. The second argument excludes delka
    // itself.
    EXPECT_EQ(form.getObjSysName(u"DéLKA_X"), delka);
    EXPECT_EQ(form.getObjSysName(u"DÉLKA_X"), nullptr);
    EXPECT_EQ(form.getObjSysName(u"Délka_x "), nullptr);
    EXPECT_EQ(form.getObjSysName(u"délka_x", delka), nullptr);
}

TEST(TTermFormLookup, TypedLookupsLookOnlyAtTheFirstMatch)
{
    TTermForm form(rpClient);
    auto* label = new TTFLabel(&form, 5, u"pole"_s);
    auto* box = new TTFCheckBox(&form, 5, u"POLE"_s);
    auto* sys = new TTFSysLabel(&form, 6, u"cas"_s);
    auto* hot = new TTFHotKey(&form, 7, u"f5"_s, 116);

    // Label 5 comes before box 5, so the typed lookup stops at the label and returns nullptr. The
    // same holds for the system name pole, which matches the label first.
    EXPECT_EQ(form.getCheckBoxID(5), nullptr);
    EXPECT_EQ(form.getCheckBoxSysName(u"pole"), nullptr);
    EXPECT_EQ(form.getCheckBoxID(5, label), box); // aMimoObj skips the first
    EXPECT_EQ(form.getLabelID(5), label);
    EXPECT_EQ(form.getLabelID(6), sys); // a system label is a label
    EXPECT_EQ(form.getSysLabelID(5), nullptr);
    // A hot key is not a visual object.
    EXPECT_EQ(form.getVisualObjID(7), nullptr);
    EXPECT_EQ(form.getHotKeySysName(u"F5"), hot);
    EXPECT_EQ(form.getImageID(5), nullptr);
    // With four objects, index 4 and index -1 both fall outside the list.
    EXPECT_EQ(form.getObj(4), nullptr);
    EXPECT_EQ(form.getObj(-1), nullptr);
}

TEST(TTermFormLookup, ActiveObjectIsTheFirstVisualOneWithThatID)
{
    TTermForm form(rpClient);
    new TTFHotKey(&form, 4, QString(), 13);
    auto* box = new TTFCheckBox(&form, 4, QString());
    form.AktivniObjID = 4;
    // The hot key also has ID 4 but is not visual, so the box is returned and reports itself
    // focused.
    EXPECT_EQ(form.getAktivniObj(), box);
    EXPECT_TRUE(box->Focused());
    box->SetFocused(false);
    // Dropping the focus clears AktivniObjID.
    EXPECT_EQ(form.AktivniObjID, 0);
}

TEST(TTermFormLookup, PointAndExtentsUseTheLastPixelOfEachObject)
{
    TTermForm form(rpDesigner);
    form.SetHeight(100);
    form.SetWidth(50);
    auto* variable = new TTFVariable(&form, QString());
    // The variable covers x 0..299, y 0..22. below covers 10..29 on both axes. above covers x
    // 25..34, y 25..124. The fake line covers x 0..9, y 0..499.
    variable->SetBounds(0, 0, 300, 23);
    auto* below = new TTFLine(&form, 1, QString());
    below->SetBounds(10, 10, 20, 20);
    auto* above = new TTFLine(&form, 2, QString());
    above->SetBounds(25, 25, 10, 100);
    auto* fake = new TTFLine(&form, 4, QString());
    fake->FakeItem = true;
    fake->SetBounds(0, 0, 10, 500);

    // At (29,29) both lines contain the point and the later one, above, is returned. (30,10) is
    // past below's last column 29 and falls to the variable. (30,24) is past the variable's last
    // row 22, right of below and above above's first row 25, so nothing is hit.
    EXPECT_EQ(form.GetObjOnXY(29, 29), above);
    EXPECT_EQ(form.GetObjOnXY(29, 10), below);
    EXPECT_EQ(form.GetObjOnXY(30, 10), variable);
    EXPECT_EQ(form.GetObjOnXY(30, 24), nullptr);

    // 124 is above's last row, 25 + 100 - 1, more than the form's height 100. With the second flag
    // false the fake line counts and gives 499.
    EXPECT_EQ(form.GetMaxHeight(true, true), 124);
    EXPECT_EQ(form.GetMaxHeight(true, false), 499);
    // With the first flag true the variable does not count, and the form's width 50 beats the
    // lines' last column 34. With it false the variable's 299 counts.
    EXPECT_EQ(form.GetMaxWidth(true, true), 50);
    EXPECT_EQ(form.GetMaxWidth(false, true), 299);
}

// --- Focus ------------------------------------------------------------------------------

TEST(TTermFormFocus, SetNextFocusStepsOverWhatCannotTakeTheFocusAndNeverWraps)
{
    // List: label 1, box 2, hidden box 3, disabled box 4, box 5, label 6, box 7, fake box 8.
    TTermForm form(rpClient);
    new TTFLabel(&form, 1, QString());
    new TTFCheckBox(&form, 2, QString());
    (new TTFCheckBox(&form, 3, QString()))->SetVisible(false);
    (new TTFCheckBox(&form, 4, QString()))->Enabled = false;
    new TTFCheckBox(&form, 5, QString());
    new TTFLabel(&form, 6, QString());
    new TTFCheckBox(&form, 7, QString());
    (new TTFCheckBox(&form, 8, QString()))->FakeItem = true;

    const struct
    {
        int from;
        int steps;
        int expected;
    } cases[] = {
        {0, 0, 2},  // nothing active: the first focusable object
        {0, 1, 0},  // nothing active and a step asked: nothing happens
        {1, 0, 2},  // on a label: the next focusable one
        {6, 0, 7},  //
        {2, 0, 2},  // already on a focusable object
        {2, 1, 5},  // hidden and disabled boxes are skipped
        {2, 2, 7},  //
        {5, 2, 7},  // runs out after one step: stays on the last one set
        {7, 1, 7},  // nothing follows: unchanged
        {8, 0, 8},  // a placeholder with nothing after it keeps the focus value
        {3, -1, 3}, // negative steps change nothing
        {99, 0, 2}, // an unknown ID counts as nothing active
    };
    for (const auto& c : cases) {
        // Each case sets its own start, so the shared form carries nothing from one case to the
        // next.
        form.AktivniObjID = c.from;
        form.SetNextFocus(c.steps);
        EXPECT_EQ(form.AktivniObjID, c.expected) << "from " << c.from << " by " << c.steps;
    }
}

TEST(TTermFormFocus, FocusableObjectTakesTheFocusOnlyWhenNoneIsSet)
{
    TTermForm form(rpClient);
    // A label does not take the focus, so AktivniObjID stays 0 until the first CheckBox. The
    // second CheckBox finds 4 already set and leaves it.
    new TTFLabel(&form, 3, QString());
    EXPECT_EQ(form.AktivniObjID, 0);
    new TTFCheckBox(&form, 4, QString());
    new TTFCheckBox(&form, 5, QString());
    EXPECT_EQ(form.AktivniObjID, 4);
    form.getLabelID(3)->SetFocus(); // cannot take the focus
    EXPECT_EQ(form.AktivniObjID, 4);
}

// --- Layout flag ------------------------------------------------------------------------

TEST(TTermFormLayout, EveryLayoutSetterSetsTheFlagOnlyOnAChange)
{
    TTermForm form(rpServer);
    auto* label = new TTFLabel(&form, 1, QString());
    // The same-value calls rely on the defaults: the label at 0,0, 40 x 20, font height 13, no
    // word wrap, zrLeft, umTop, and a form of size 0.
    const struct
    {
        const char* name;
        std::function<void()> same;
        std::function<void()> change;
    } setters[] = {
        {"Left", [&] { label->SetLeft(0); }, [&] { label->SetLeft(5); }},
        {"Top", [&] { label->SetTop(0); }, [&] { label->SetTop(5); }},
        {"Width", [&] { label->SetWidth(40); }, [&] { label->SetWidth(41); }},
        {"Height", [&] { label->SetHeight(20); }, [&] { label->SetHeight(21); }},
        {"form Width", [&] { form.SetWidth(0); }, [&] { form.SetWidth(800); }},
        {"form Height", [&] { form.SetHeight(0); }, [&] { form.SetHeight(600); }},
        {"font Height", [&] { label->TextX->SetHeight(13); }, [&] { label->TextX->SetHeight(2); }},
        {"WordWrap", [&] { label->SetWordWrap(false); }, [&] { label->SetWordWrap(true); }},
        {"Zarovnani", [&] { label->SetZarovnani(zrLeft); }, [&] { label->SetZarovnani(zrRight); }},
        {"Umisteni", [&] { label->SetUmisteni(umTop); }, [&] { label->SetUmisteni(umBottom); }},
        {"LeftCenter", [&] { label->LeftCenter(label->Width(), label->Left()); }, [&] { label->LeftCenter(100, 10); }},
    };
    for (const auto& s : setters) {
        // The flag is cleared before each setter. Setting the current value must leave it clear; a
        // different value must set it.
        form.SetBylaZmenaUsporadani(false);
        s.same();
        EXPECT_FALSE(form.BylaZmenaUsporadani()) << s.name;
        s.change();
        EXPECT_TRUE(form.BylaZmenaUsporadani()) << s.name;
    }
    // Width is 41 after its setter, so LeftCenter(100, 10) puts Left at 10 + 59 / 2 = 39.
    EXPECT_EQ(label->Left(), 10 + (100 - 41) / 2);
    // The font height of 2 was raised to kMinHeight.
    EXPECT_EQ(label->TextX->Height(), TTxtParam::kMinHeight);
}

// --- Units ------------------------------------------------------------------------------

TEST(TTermFormUnits, ConversionsFollowTheScreenResolution)
{
    auto at96 = TTermForm::CreateCli();
    auto at120 = TTermForm::CreateCli(120);
    auto unknown = TTermForm::CreateCli(0);
    // 10 points at 96 dpi are 10 * 96 / 72 = 13.3 pixels, giving 13; at 120 dpi they are 16.7,
    // giving 17. A resolution of 0 is treated as 96, so 9 points give 12. Negative sizes keep
    // their sign.
    EXPECT_EQ(at96->FontSizeToHeight(10), 13);
    EXPECT_EQ(at120->FontSizeToHeight(10), 17);
    EXPECT_EQ(unknown->FontSizeToHeight(9), 12);
    EXPECT_EQ(at96->FontSizeToHeight(-10), -13);
    // 25.4 mm is one inch, 96 pixels at 96 dpi. 7 mm is 26.46 pixels, giving 26.
    EXPECT_EQ(at96->MmToPixel(25.4), 96);
    EXPECT_EQ(at96->MmToPixel(7), 26);
    EXPECT_DOUBLE_EQ(at120->PixelToMM(120), 25.4);

    TTermForm label(rpClient);
    // A new label's font size is 10.
    EXPECT_EQ((new TTFLabel(&label, 1, QString()))->TextX->Size(), 10);
}

TEST(TTermFormUnits, ServerScalesFromTheDesignSizeToTheTerminal)
{
    TTerminalInfo terminal;
    terminal.ScreenWidth = 1024;
    terminal.ScreenHeight = 600;
    auto form = TTermForm::CreateSrv(terminal, 1, QString(), QString());
    // A server form starts at the terminal's width, so the scale is 1.
    EXPECT_EQ(form->Width(), 1024);
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniX(), 1.0);

    form->SetWidth(800);
    form->SetHeight(480);
    // The scale is the terminal's size over the design size: 1024 / 800 = 1.28 and 600 / 480 =
    // 1.25; the smaller is 1.25.
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniX(), 1.28);
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniY(), 1.25);
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniMinXY(), 1.25);
    // The zoomed values are the plain ones, 13 and 26, times 480 / 320 in integer arithmetic,
    // which gives 19 and 39.
    EXPECT_EQ(form->GetZoomFontSizeToHeight(10), 13 * 480 / 320);
    EXPECT_EQ(form->GetZoomMmToPixel(7), 26 * 480 / 320);

    // A form width of 0 and, below, a terminal height of 0 each give scale 1.
    form->SetWidth(0);
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniX(), 1.0);
    terminal.ScreenHeight = 0;
    form->SetTerminal(terminal);
    EXPECT_DOUBLE_EQ(form->GetMeritkoZobrazeniY(), 1.0);

    // A designer form is not scaled: width 400 still gives 1.
    TTermForm designer(rpDesigner);
    designer.SetWidth(400);
    EXPECT_DOUBLE_EQ(designer.GetMeritkoZobrazeniX(), 1.0);
}

TEST(TTermFormUnits, FontHeightIsClampedAndStylesReadFromLetters)
{
    const struct
    {
        const char* velikost;
        const char* styl;
        int height;
        TFontStylesTerm expected;
    } cases[] = {
        {"2", "", 4, {}},
        {"1000", "u", 300, fstUnderline},
        {"20", "BIU", 20, fstBold | fstItalic | fstUnderline},
        {"x", "ib", 13, fstBold | fstItalic},
        {"15", "Sunny", 15, fstUnderline},
    };
    for (const auto& c : cases) {
        const auto form = FormTest::Read(Crlf(u"[Objekt1]\nTyp=Label\nTextVelikost=%1\nTextStyl=%2\n"_s.arg(
            QLatin1StringView(c.velikost), QLatin1StringView(c.styl))));
        const TTxtParam& font = *form->getObj(0)->TextX;
        EXPECT_EQ(font.Height(), c.height) << c.velikost;
        EXPECT_EQ(font.Styl, c.expected) << c.styl;
    }
    // Without the key the current style stays.
    TTermForm form(rpClient);
    auto* label = new TTFLabel(&form, 1, QString());
    label->TextX->Styl = fstItalic;
    ASSERT_TRUE(label->NactiScript(TStrIniFile(Crlf(u"[Objekt1]\nText=A\n"_s)), QString(), 1));
    EXPECT_EQ(label->TextX->Styl, TFontStylesTerm(fstItalic));
}
