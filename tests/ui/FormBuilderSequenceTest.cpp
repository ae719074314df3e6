// The build as a whole: what a full build replaces, what it tells the window,
// how controls are found again, and forms the terminal must survive.

#include "FormBuilderFixture.h"

#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFObjectFactory.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTFVariable.h"
#include "form/TTxtParam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using SequenceTest = FormBuilderFixture;

TEST_F(SequenceTest, FullBuildReplacesTheFormsControlsAndNothingElse)
{
    QLabel windowsOwn(u"Nepodporovaný server"_s, Panel);
    new TTFEdit(Form.get(), 1, u"E"_s);
    Build();
    QPointer<QWidget> old = Builder.FindFormControl(1, fckEdit);
    ASSERT_TRUE(old);
    Relayout(120);
    EXPECT_EQ(Builder.FindFormControl(1, fckEdit), old.data());

    Form->ClearObjects();
    new TTFEdit(Form.get(), 1, u"E"_s);
    Build();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(Builder.FindFormControl(1, fckEdit));
    EXPECT_EQ(windowsOwn.parentWidget(), Panel);
    EXPECT_EQ(Builder.Controls().Count(), 1);
}

TEST_F(SequenceTest, BuildSuspendsPaintingAndTellsTheWindowWhatToDo)
{
    Form->EscToExit = true;
    new TTFEdit(Form.get(), 1, u"E"_s);
    QSignalSpy esc(&Builder, &TFormBuilder::EscToExitChanged);
    QSignalSpy activate(&Builder, &TFormBuilder::ActivatePanelDue);
    QSignalSpy built(&Builder, &TFormBuilder::FormBuilt);
    QSignalSpy keyboards(&Builder, &TFormBuilder::HideVirtualKeyboards);
    bool paintingDuringBuild = true;
    QObject::connect(&Builder, &TFormBuilder::ActivatePanelDue, &Window,
                     [&] { paintingDuringBuild = Window.updatesEnabled(); });

    Builder.SetK_VirtKlavesnice(2);
    Build();
    EXPECT_FALSE(paintingDuringBuild);
    EXPECT_TRUE(Window.updatesEnabled());
    ASSERT_EQ(esc.count(), 1);
    EXPECT_TRUE(esc.at(0).at(0).toBool());
    EXPECT_EQ(activate.count(), 1);
    EXPECT_EQ(keyboards.count(), 0);

    // A re-layout neither re-activates the panel nor touches the Esc action.
    for (const int mode : {1, 3}) {
        Builder.SetK_VirtKlavesnice(mode);
        Relayout(100);
    }
    EXPECT_EQ(activate.count(), 1);
    EXPECT_EQ(esc.count(), 1);
    EXPECT_EQ(keyboards.count(), 2);
    ASSERT_EQ(built.count(), 3);
    EXPECT_TRUE(built.at(2).at(0).toBool());

    // Painting stopped by an automatic refresh's answer comes back with the build.
    Window.setUpdatesEnabled(false);
    Build();
    EXPECT_TRUE(Window.updatesEnabled());
}

TEST_F(SequenceTest, ControlsAreFoundByIdAndKindAndLieInListOrder)
{
    auto* first = new TTFEdit(Form.get(), 4, u"E"_s);
    first->SetBounds(0, 0, 100, 20);
    auto* second = new TTFLabel(Form.get(), 4, u"L"_s, u"stejné ID"_s);
    second->SetBounds(50, 0, 100, 20);
    new TTFHotKey(Form.get(), 5, u"F5"_s, 116);
    Build();

    QWidget* edit = Builder.FindFormControl(4, u"TEdit");
    QWidget* label = Builder.FindFormControl(4, u"tlabel");
    ASSERT_TRUE(edit && label);
    EXPECT_EQ(edit->objectName(), u"TEdit_4"_s);
    EXPECT_EQ(TFormBuilder::ControlTag(label), 4);
    EXPECT_EQ(Builder.FindFormControl(4, u""), edit); // any kind: the first one made
    EXPECT_EQ(Builder.FindFormControl(4, u"TMemo"), nullptr);
    EXPECT_EQ(Builder.FindFormControl(4, u"TNeznamy"), nullptr);
    EXPECT_EQ(Builder.FindFormControl(5, u""), nullptr); // hot keys have no control
    // The later object lies above the earlier one where they overlap.
    EXPECT_EQ(Panel->childAt(60, 5), label);
}

// Adds one object of every kind with the values a test gives them.
void AddEveryKind(TTermForm& form, int& id, const std::function<void(TTFObject&)>& shape)
{
    QList<TTFObject*> made = {
        new TTFLabel(&form, id++, u"L"_s, u"Text & více"_s),
        new TTFSysLabel(&form, id++, u"S"_s, tsiTime),
        new TTFLine(&form, id++, u"Line"_s),
        new TTFBevel(&form, id++, u"B"_s),
        new TTFButton(&form, id++, u"Btn"_s, u"&OK"_s),
        new TTFEdit(&form, id++, u"E"_s),
        new TTFEdit(&form, id++, u"D"_s, tvDate),
        new TTFComboBox(&form, id++, u"C"_s),
        new TTFCheckBox(&form, id++, u"X"_s, u"Ano"_s),
        new TTFImage(&form, id++, u"I"_s),
        new TTFDrawBox(&form, id++, u"P"_s),
        new TTFMemo(&form, id++, u"M"_s),
        new TTFKeyboard(&form, id++, u"K"_s),
        new TTFProgressBar(&form, id++, u"PB"_s),
        new TTFSpeedProgressBar(&form, id++, u"SP"_s),
        new TTFChart(&form, id++, u"G"_s),
        new TTFBrowser(&form, id++, u"BR"_s),
        new TTFVariable(&form, u"V"_s, QVariant()),
    };
    for (TTFObject* obj : made) {
        shape(*obj);
    }
}

TEST_F(SequenceTest, SurvivesOddAndLargeForms)
{
    int id = 1;
    // Hundreds of ordinary objects.
    for (int i = 0; i < 20; ++i) {
        AddEveryKind(*Form, id, [i](TTFObject& obj) { obj.SetBounds(i * 7, i * 30, 120, 40); });
    }
    // Negative positions, zero sizes, the smallest font.
    AddEveryKind(*Form, id, [](TTFObject& obj) {
        obj.SetBounds(-500, -300, 0, 0);
        if (obj.TextX) {
            obj.TextX->SetHeight(0);
        }
    });
    // Far away and large (the signature box stays small: its bitmap has the object's size).
    AddEveryKind(*Form, id, [](TTFObject& obj) {
        obj.SetBounds(1000000, 2000000000, obj.Typ == toDrawBox ? 50 : 1000000, obj.Typ == toDrawBox ? 50 : 900000);
    });
    // A type no script can name (read as a variable, which has no control),
    // and objects whose type does not match their class.
    TTFObjectFactory::Create(Form.get(), TypFormObjNames.Value(u"99"))->ID = id++;
    auto* liar = new TTFLabel(Form.get(), id++, u"Lhar"_s);
    liar->Typ = toButton;
    auto* edit = new TTFEdit(Form.get(), id++, u"E2"_s);
    edit->Typ = toChart;

    for (const int zoom : {30, 100, 400}) {
        Build(zoom);
        Relayout(zoom == 400 ? 50 : zoom + 25);
        Builder.Values().StoreFormValues(1, sdtNic, {}, 0, {});
        Builder.Values().RefreshFormControls(*Form);
        Builder.Values().TimerSysLabelTimer();
        QCoreApplication::processEvents();
    }
    // 17 of the 18 kinds have a control (variables have none) and a signature
    // box without a pad has no button; the odd objects get none.
    EXPECT_EQ(Builder.Controls().Count(), 22 * 17);
    // Placed at the last zoom, 50 %, as far as a widget reaches.
    const QWidget* far = Builder.FindFormControl(1 + 21 * 17, fckLabel);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->geometry(), QRect(500000, QWIDGETSIZE_MAX, 500000, 450000));
}

} // namespace
