/*
 * Tests the helpers that turn a form's text parameters into Qt fonts and colours. They cover the
 * scaled cell height, the largest pixel size that fits a cell, and applying face, styles, height
 * and colour to a font or a widget. They also cover mapping colour values to QColor.
 */
#include "ui/FormFont.h"

#include "UiTestUtil.h"

#include "form/TTFLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "ui/BarvaColor.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FormFont, ScaledCellHeightAddsThreeAndNeverFallsBelowOne)
{
    struct Case
    {
        int TextHeight, Meritko, Expected;
    };
    // The cases fit trunc((TextHeight + 3) * Meritko / 100), kept at 1 or more. (12 + 3) * 1.5 =
    // 22.5 gives 22, 16 * 1.0 gives 16, and 13 * 0.01 = 0.13 truncates to 0 and is raised to 1.
    const Case cases[] = {
        {12, 150, 22}, // a label's text at zoom 150
        {13, 100, 16},
        {0, 30, 1}, // trunc(0.9) is raised to 1
        {10, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledCellHeight(c.TextHeight, c.Meritko), c.Expected) << c.TextHeight << " at " << c.Meritko;
    }
}

TEST(FormFont, PixelSizeIsTheLargestWhoseCellHeightFits)
{
    QFont font;
    ApplyTextParam(TTxtParam(nullptr), font);
    for (int cellHeight : {1, 2, 10, 15, 16, 22, 24, 40, 120}) {
        const int pixelSize = PixelSizeForCellHeight(font, cellHeight);
        ASSERT_GE(pixelSize, 1);
        QFont probe(font);
        probe.setPixelSize(pixelSize);
        // Small cells are checked only from above: the result is held at 1 or more, and that need
        // not fit a cell of 1 or 2.
        if (cellHeight >= 10) {
            EXPECT_LE(QFontMetrics(probe).height(), cellHeight) << cellHeight;
        }
        probe.setPixelSize(pixelSize + 1);
        EXPECT_GT(QFontMetrics(probe).height(), cellHeight) << cellHeight;
        // Asked again: the cached answer.
        EXPECT_EQ(PixelSizeForCellHeight(font, cellHeight), pixelSize);
    }
}

TEST(FormFont, ApplyTextParamGivesTheFormFaceStylesAndHeight)
{
    auto form = TTermForm::CreateCli();
    auto* label = new TTFLabel(form.get(), 1, u"L"_s);
    label->TextX->SetHeight(12);
    label->TextX->Styl = fstBold | fstUnderline;
    label->TextX->Barva = 0x0000FF; // red

    QFont font;
    font.setItalic(true);
    // With the height flag and zoom 150, the text height of 12 becomes a cell of 22, as in the
    // first test. The italic set beforehand is cleared because the style holds only bold and
    // underline.
    ApplyTextParam(*label->TextX, font, true, 150);
    EXPECT_EQ(font.family(), u"Tahoma"_s);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_EQ(QFontMetrics(font).height(), 22) << "a cell height of 22 exists for the form face on this machine";
    // Where the form face isn't installed, the platform's fallback face stands in, so either name
    // is accepted.
    EXPECT_TRUE(QFontInfo(font).family() == u"Tahoma"_s || QFontInfo(font).family() == u"DejaVu Sans"_s)
        << QFontInfo(font).family().toStdString();

    // Without SetHeight the size stays as it was.
    QFont unsized;
    unsized.setPixelSize(31);
    ApplyTextParam(*label->TextX, unsized);
    EXPECT_EQ(unsized.pixelSize(), 31);

    QLabel control;
    // The widget overload puts the text colour into the palette for both the active and the
    // inactive group, and sets the same face and styles on the widget's font.
    ApplyTextParam(*label->TextX, control);
    EXPECT_EQ(control.palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(control.palette().color(QPalette::Inactive, QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(control.font().bold());
}

TEST(FormFont, SystemColoursTakeThePaletteOthersTheirLowBytes)
{
    // Ordinary values keep their three low bytes with red lowest, so 0x00FF8040 becomes red 0x40,
    // green 0x80, blue 0xFF. Values with the high bits set take a role from the application
    // palette instead.
    EXPECT_EQ(BarvaToColor(0x00FF8040), QColor(0x40, 0x80, 0xFF));
    EXPECT_EQ(BarvaToColor(static_cast<int>(0xFF00000Fu)), // button face
              QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(BarvaToColor(static_cast<int>(0x80000005u)), // window
              QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(BarvaToColor(0x1FFFFFFF).alpha(), 255); // "no colour" still paints opaque
}
