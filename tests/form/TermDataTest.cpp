/*
 * Checks that a form turns its state into the INI text a terminal sends back (GenerujTermData) and
 * that a server-side form reads that text back (DekodujTermData). AnsweredForm builds the same
 * form for either side, so one instance's output can be decoded into another and the check box
 * compared. The text has a [DataForm] section with the exit and scanner fields, then numbered
 * [ObjektN] sections. Decoding refuses text meant for another form ID and leaves the form
 * untouched.
 */
#include "FormTestUtil.h"
#include "common/QtPrinters.h"

#include "form/TTFCheckBox.h"
#include "form/TTFHotKey.h"
#include "form/TTFImage.h"
#include "form/TTFLabel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using FormTest::Crlf;

namespace {

// Form 120 as the terminal holds it: a label, a check box (7) and the hot key
// (9) that ends the form. Further input objects add their own sections.
struct AnsweredForm
{
    // The image is built with an empty name, and the hot key is given an extra value of 13.
    AnsweredForm(TRezimPrace mode) : form(mode, 120)
    {
        new TTFLabel(&form, 3, u"popis"_s, u"Množství"_s);
        box = new TTFCheckBox(&form, 7, u"hotovo"_s);
        new TTFHotKey(&form, 9, u"potvrdit"_s, 13);
        new TTFImage(&form, 11, QString());
    }
    TTermForm form;
    TTFCheckBox* box;
};

} // namespace

TEST(TermData, AnswerHoldsTheFormSectionAndOneSectionPerInputObject)
{
    AnsweredForm terminal(rpClient);
    terminal.box->Checked = true;
    terminal.form.ExitObjID = 9;
    terminal.form.AktivniObjID = 7;
    // Of the four objects, only the check box writes a section. It is numbered Objekt1 by its
    // order among written sections, not by its ID 7, and a checked box writes Data=1.
    EXPECT_EQ(terminal.form.GenerujTermData(), Crlf(u"[DataForm]\nID=120\nExitID=9\nExitCode=0\nExitParam=\n"
                                                    "ScannerDataType=\nScannerData=\nGPS=\nAktivID=7\n\n"
                                                    "[Objekt1]\nData=1\nID=7\n\n"_s));

    terminal.box->Checked = false;
    EXPECT_TRUE(terminal.form.GenerujTermData().contains(Crlf(u"[Objekt1]\nData=0\nID=7\n"_s)));

    // A form with only a label writes no object section. The unset ExitID and AktivID come out as
    // 0.
    TTermForm empty(rpClient, 4);
    new TTFLabel(&empty, 1, QString());
    EXPECT_EQ(empty.GenerujTermData(), Crlf(u"[DataForm]\nID=4\nExitID=0\nExitCode=0\nExitParam=\n"
                                            "ScannerDataType=\nScannerData=\nGPS=\nAktivID=0\n\n"_s));
}

TEST(TermData, ScannedAndReadCodesTravelWithTheirSymbology)
{
    TTermForm form(rpClient, 1);
    form.ExitObjID = -2;
    form.ScannerDataType = sdtQRCODE;
    form.ScannerData = u"A-1\r\nB"_s;
    // The text is parsed back rather than compared whole, so the value holding CR LF is shown to
    // survive as one value.
    const TStrIniFile scan(form.GenerujTermData());
    EXPECT_EQ(scan.ReadString(u"DataForm"_s, u"ScannerDataType"_s, QString()), u"QRCODE"_s);
    EXPECT_EQ(scan.ReadString(u"DataForm"_s, u"ScannerData"_s, QString()), u"A-1\r\nB"_s);

    form.ExitObjID = -4;
    form.ScannerDataType = sdtNic;
    form.ScannerData = u"00AF31"_s;
    const TStrIniFile chip(form.GenerujTermData());
    EXPECT_EQ(chip.ReadInteger(u"DataForm"_s, u"ExitID"_s, 0), -4);
    // sdtNic still writes the key, with an empty value, so the default "x" is not returned.
    EXPECT_TRUE(chip.ValueExists(u"DataForm"_s, u"ScannerDataType"_s));
    EXPECT_EQ(chip.ReadString(u"DataForm"_s, u"ScannerDataType"_s, u"x"_s), QString());
}

TEST(TermData, ServerReadsTheAnswerIntoItsForm)
{
    AnsweredForm terminal(rpClient);
    terminal.box->Checked = true;
    terminal.form.ExitObjID = 9;
    terminal.form.ExitCode = 1001;
    terminal.form.ExitParam = u"+Sloupec"_s;
    terminal.form.AktivniObjID = 7;

    AnsweredForm server(rpServer);
    // Decoding succeeds because the server form has the same ID, 120.
    ASSERT_TRUE(server.form.DekodujTermData(terminal.form.GenerujTermData()));
    EXPECT_TRUE(server.box->Checked);
    EXPECT_EQ(server.form.ExitObjID, 9);
    EXPECT_EQ(server.form.ExitCode, 1001);
    EXPECT_EQ(server.form.ExitParam, u"+Sloupec"_s);
    EXPECT_EQ(server.form.AktivniObjID, 7);

    // Missing keys take the reader's defaults; unknown IDs are skipped.
    ASSERT_TRUE(server.form.DekodujTermData(Crlf(u"[DataForm]\nID=120\n[Objekt1]\nData=1\nID=55\n"
                                                 "[Objekt2]\nID=7\n"_s)));
    // After this partial text, ExitID and AktivID fall back to -999. Objekt1's ID 55 matches no
    // object. Objekt2 reaches box 7 without a Data key, which clears the check.
    EXPECT_EQ(server.form.ExitObjID, -999);
    EXPECT_EQ(server.form.AktivniObjID, -999);
    EXPECT_FALSE(server.box->Checked);
}

TEST(TermData, AnswerToAnotherFormIsRejectedWithoutChange)
{
    AnsweredForm server(rpServer);
    server.form.ExitObjID = 1;
    server.box->Checked = true;
    const QString other = Crlf(u"[DataForm]\nID=121\nExitID=9\n[Objekt1]\nData=0\nID=7\n"_s);
    // ID 121 does not match 120, so decoding fails. Neither ExitObjID nor the box changes, even
    // though the text carries other values for both.
    EXPECT_FALSE(server.form.DekodujTermData(other));
    EXPECT_FALSE(server.form.DekodujTermData(QString()));
    EXPECT_EQ(server.form.ExitObjID, 1);
    EXPECT_TRUE(server.box->Checked);
}

TEST(TermData, SymbologyNameIsTrimmedAndCaseBlindButKeepsItsBlank)
{
    const struct
    {
        QString written;
        TScannerDataType expected;
    } cases[] = {
        {u"ean 13"_s, sdtEAN13}, {u"EAN13"_s, sdtNic},     {u" i2of5 \t"_s, sdtITF},
        {QString(), sdtNic},     {u"QRCODE"_s, sdtQRCODE}, {u"EAN  13"_s, sdtNic},
    };
    for (const auto& c : cases) {
        TTermForm server(rpServer, 1);
        // A fresh form per case keeps an earlier case's type from leaking. Decoding succeeds even
        // for unknown names, which leave sdtNic. The cases show the name is trimmed and matched
        // case-blind, yet its one inner blank is required: "ean 13" matches, while "EAN13" and
        // "EAN  13" do not.
        ASSERT_TRUE(server.DekodujTermData(Crlf(u"[DataForm]\nID=1\nScannerDataType=%1\n"_s.arg(c.written))));
        EXPECT_EQ(server.ScannerDataType, c.expected) << c.written.toStdString();
    }
}
