/*
 * Tests the term data answer. The terminal form's GenerujTermData writes a [DataForm] section with
 * the exit and active IDs, then an ObjektN section for each object that answers with a value. The
 * server form's DekodujTermData reads that text into its own objects, matched by ID. TAnsweredForm
 * builds the same objects on both sides, so one answer can be read by server copies prepared
 * differently. The tests check the exact text, which objects answer and in what order, how
 * multi-line text and drawings travel, and when BylaZmenaDat reports a change.
 */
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
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"

using namespace Qt::StringLiterals;
using FormTest::Crlf;
using FormTest::LinesOf;

// The answer of the input and indicator objects, as the terminal writes it
// and the server reads it back into its own copy of the form.
namespace {

// The same objects in the terminal's and in the server's form.
struct TAnsweredForm
{
    // The form ID 120 is the ID=120 written in [DataForm]. No pointer to the button is kept,
    // because only its ID 9 is used, as the exit object.
    explicit TAnsweredForm(TRezimPrace mode) : Form(mode, 120)
    {
        new TTFButton(&Form, 9, u"btnOk"_s, u"OK"_s);
        Edit = new TTFEdit(&Form, 5, u"edKod"_s);
        CheckBox = new TTFCheckBox(&Form, 7, u"cbHotovo"_s, u"Hotovo"_s);
    }

    TTermForm Form;
    TTFEdit* Edit;
    TTFCheckBox* CheckBox;
};

} // namespace

TEST(InputTermData, ButtonEndsAFormWithAnEditAndACheckBox)
{
    TAnsweredForm terminal(rpClient);
    terminal.Edit->SetText(u"ABC-123"_s);
    terminal.CheckBox->Checked = true;
    terminal.Form.ExitObjID = 9;
    terminal.Form.AktivniObjID = 5;
    const QString answer = terminal.Form.GenerujTermData();
    // The button writes no section. The edit and the check box answer in creation order as Objekt1
    // and Objekt2, and Checked is written as Data=1.
    EXPECT_EQ(answer, Crlf(u"[DataForm]\nID=120\nExitID=9\nExitCode=0\nExitParam=\nScannerDataType=\nScannerData=\n"
                           "GPS=\nAktivID=5\n\n[Objekt1]\nData=ABC-123\nID=5\n\n[Objekt2]\nData=1\nID=7\n\n"_s));

    // The server sent the box empty; it sees that the operator changed it.
    TAnsweredForm server(rpServer);
    server.Edit->SetText(QString());
    ASSERT_TRUE(server.Form.DekodujTermData(answer));
    EXPECT_EQ(server.Form.ExitObjID, 9);
    EXPECT_EQ(server.Form.AktivniObjID, 5);
    EXPECT_EQ(server.Edit->Text(), u"ABC-123"_s);
    // The text sent was empty and the answer differs, so a change is reported.
    EXPECT_TRUE(server.Edit->BylaZmenaDat());
    EXPECT_TRUE(server.CheckBox->Checked);

    // Sent with that text and answered unchanged: no change.
    TAnsweredForm again(rpServer);
    again.Edit->SetText(u"ABC-123"_s);
    ASSERT_TRUE(again.Form.DekodujTermData(answer));
    EXPECT_FALSE(again.Edit->BylaZmenaDat());
}

TEST(InputTermData, MemoWithTwoLinesWritesOneEscapedDataLine)
{
    // The second argument is the form ID.
    TTermForm terminal(rpClient, 3);
    auto* memo = new TTFMemo(&terminal, 4, QString());
    memo->SetText(u"první řádek\r\ndruhý řádek"_s);
    const TStrIniFile answer(terminal.GenerujTermData());
    // The CRLF travels as the escape " \n" inside a single Data line.
    EXPECT_EQ(LinesOf(answer, u"Objekt1"_s), QStringList({u"Data=první řádek \\ndruhý řádek"_s, u"ID=4"_s}));

    TTermForm server(rpServer, 3);
    auto* sent = new TTFMemo(&server, 4, QString());
    sent->SetText(u"první řádek"_s);
    ASSERT_TRUE(server.DekodujTermData(answer.GetString()));
    EXPECT_EQ(sent->Text(), u"první řádek\r\ndruhý řádek"_s);
    // The sent text was only the first line, so the answer counts as a change.
    EXPECT_TRUE(sent->BylaZmenaDat());
}

TEST(InputTermData, OnlyValueObjectsAnswerInListOrder)
{
    TTermForm terminal(rpClient, 1);
    new TTFButton(&terminal, 1, QString());
    new TTFKeyboard(&terminal, 2, QString());
    auto* combo = new TTFComboBox(&terminal, 3, QString());
    new TTFProgressBar(&terminal, 4, QString());
    new TTFSpeedProgressBar(&terminal, 5, QString());
    (new TTFChart(&terminal, 6, QString()))->AddItem(u"A"_s, 1, 1);
    auto* never = new TTFDrawBox(&terminal, 7, QString());
    auto* drawn = new TTFDrawBox(&terminal, 8, QString());
    combo->Items = QStringList({u"Ranní"_s, u"Noční"_s});
    combo->Text = u"Noční"_s;
    ASSERT_TRUE(drawn->SetImageFromBitmap(FormTest::SampleImage(40, 30)));
    ASSERT_TRUE(never->ImageIsEmpty());

    const TStrIniFile answer(terminal.GenerujTermData());
    QStringList sections;
    answer.ReadSections(sections);
    // The button, keyboard, both progress bars and the chart, even with an item, write no section.
    // The sections are numbered in list order across the combo box and the two draw boxes.
    EXPECT_EQ(sections, QStringList({u"DataForm"_s, u"Objekt1"_s, u"Objekt2"_s, u"Objekt3"_s}));
    EXPECT_EQ(LinesOf(answer, u"Objekt1"_s), QStringList({u"Data=Noční"_s, u"ID=3"_s}));
    // A box that was never drawn on still answers, with an empty Data value.
    EXPECT_EQ(LinesOf(answer, u"Objekt2"_s), QStringList({u"Data="_s, u"ID=7"_s})) << "never drawn on";
    EXPECT_EQ(LinesOf(answer, u"Objekt3"_s), QStringList({u"Data="_s + drawn->SaveImageToHexaString(), u"ID=8"_s}));

    TTermForm server(rpServer, 1);
    auto* serverCombo = new TTFComboBox(&server, 3, QString());
    auto* serverNever = new TTFDrawBox(&server, 7, QString());
    auto* serverDrawn = new TTFDrawBox(&server, 8, QString());
    // The server copy is given a picture first, so the empty Data must clear it.
    ASSERT_TRUE(serverNever->SetImageFromBitmap(FormTest::SampleImage(4, 4)));
    ASSERT_TRUE(server.DekodujTermData(answer.GetString()));
    EXPECT_EQ(serverCombo->Text, u"Noční"_s);
    EXPECT_TRUE(serverNever->ImageIsEmpty());
    EXPECT_EQ(QSize(serverDrawn->ImageWidth(), serverDrawn->ImageHeight()), QSize(40, 30));
    EXPECT_EQ(serverDrawn->SaveImageToBytes(), drawn->SaveImageToBytes());
}

TEST(InputTermData, DrawingThatIsNoPictureLeavesTheBoxEmptyAndTheAnswerRead)
{
    TTermForm server(rpServer, 1);
    auto* box = new TTFDrawBox(&server, 7, QString());
    auto* edit = new TTFEdit(&server, 8, QString());
    ASSERT_TRUE(box->SetImageFromBitmap(FormTest::SampleImage(4, 4)));
    // Data that does not decode as a picture leaves the box empty without failing the answer, and
    // the edit in the next section is still read.
    ASSERT_TRUE(server.DekodujTermData(Crlf(u"[DataForm]\nID=1\n[Objekt1]\nData=FFD8FF0011\nID=7\n"
                                            "[Objekt2]\nData=dál\nID=8\n"_s)));
    EXPECT_TRUE(box->ImageIsEmpty());
    EXPECT_EQ(edit->Text(), u"dál"_s);
}
