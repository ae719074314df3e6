// Where the builder puts controls: scaling, lines, signature boxes, glyphs,
// the form panel's size.

#include "FormBuilderFixture.h"

#include "form/TPicture.h"
#include "form/TTFButton.h"
#include "form/TTFDrawBox.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTxtParam.h"
#include "net/TStrIniFile.h"
#include "ui/FormFont.h"
#include "ui/TFormButton.h"
#include "ui/TFormLabel.h"
#include "ui/TMyDrawBox.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using PlacementTest = FormBuilderFixture;

int PixelSizeFor(const QWidget& control, int cellHeight)
{
    return PixelSizeForCellHeight(control.font(), cellHeight);
}

TEST_F(PlacementTest, LabelScalesPositionSizeAndFontCellHeight)
{
    auto* label = new TTFLabel(Form.get(), 1, u"L"_s, u"Text"_s);
    label->SetBounds(10, 10, 101, 21);
    label->TextX->SetHeight(12);
    Build(150);

    const auto* control = Control<TFormLabel>(1, fckLabel);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->geometry(), QRect(15, 15, 151, 31));
    // Cell height trunc((12 + 3) x 150 / 100) = 22.
    EXPECT_EQ(control->font().pixelSize(), PixelSizeFor(*control, 22));
    EXPECT_LE(QFontMetrics(control->font()).height(), 22);
    EXPECT_EQ(control->font().family(), u"Tahoma"_s);
}

TEST_F(PlacementTest, SizesAndFontsNeverScaleBelowOnePixel)
{
    auto* label = new TTFLabel(Form.get(), 1, u"L"_s, u"Text"_s);
    label->SetBounds(-10, -20, 2, 2);
    Build(30);
    const auto* control = Control<TFormLabel>(1, fckLabel);
    ASSERT_TRUE(control);
    // Negative positions stay as the model gives them: trunc(-3) and trunc(-6).
    EXPECT_EQ(control->geometry(), QRect(-3, -6, 1, 1));

    // A text height of 0 gives trunc(0.9) = 0, raised to a cell height of 1.
    QWidget plain(Panel);
    Builder.PlaceControl(&plain, 0, 0, 2, 2, true, 0);
    EXPECT_EQ(plain.size(), QSize(1, 1));
    EXPECT_EQ(plain.font().pixelSize(), PixelSizeFor(plain, 1));
}

TEST_F(PlacementTest, LinesAreStripsAlongOneEdge)
{
    struct Case
    {
        QString TypLine; // as the script names it
        QRect Expected;
    };
    const Case cases[] = {
        {u"TopLine"_s, QRect(100, 20, 50, 3)},
        {u"BottomLine"_s, QRect(100, 37, 50, 3)},
        {u"LeftLine"_s, QRect(100, 20, 3, 20)},
        {u"RightLine"_s, QRect(147, 20, 3, 20)}, // x = 147 ... 149
        // A name the reader does not know is the first edge, never an odd value.
        {u"7"_s, QRect(100, 20, 50, 3)},
    };
    int id = 1;
    for (const Case& c : cases) {
        auto* line = new TTFLine(Form.get(), id++, u"Line"_s);
        line->SetBounds(100, 20, 50, 20);
        line->Sila = 3;
        (void)line->NactiScript(TStrIniFile(u"[Objekt1]\r\nTypLine=%1\r\n"_s.arg(c.TypLine)), QString(), 1);
    }
    Build(100);
    id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TypLine.toStdString());
        const auto* strip = Control<TFormLabel>(id++, fckLabel);
        ASSERT_TRUE(strip);
        EXPECT_TRUE(strip->isVisible());
        EXPECT_EQ(strip->geometry(), c.Expected);
        EXPECT_FALSE(strip->Transparent());
    }
}

TEST_F(PlacementTest, SignatureBoxMakesRoomForThePadButtonOnlyWhenAPadIsReady)
{
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        Form->ClearObjects();
        auto* box = new TTFDrawBox(Form.get(), 5, u"Podpis"_s);
        box->SetBounds(10, 20, 200, 100);
        SignPad.FReady = ready;
        Build(100);

        const auto* control = Control<TMyDrawBox>(5, fckDrawBox);
        ASSERT_TRUE(control);
        auto* button = qobject_cast<QPushButton*>(Builder.FindFormControl(5, fckSignPadButton));
        if (ready) {
            EXPECT_EQ(control->geometry(), QRect(10, 20, 200, 90));
            EXPECT_EQ(control->Bitmap().size(), QSize(200, 90));
            ASSERT_TRUE(button);
            EXPECT_EQ(control->ButtonSignPad(), button);
            EXPECT_EQ(button->geometry(), QRect(10, 110, 200, 10));
            // Text height trunc(100 x 0.1 x 0.5) = 5: cell height 8.
            EXPECT_EQ(button->font().pixelSize(), PixelSizeFor(*button, 8));
            EXPECT_EQ(button->text(), TMyDrawBox::kCaptionActivate);
            // The pad button is not what the form's buttons are found as.
            EXPECT_EQ(Builder.FindFormControl(5, u"TcxButton"), nullptr);
        } else {
            EXPECT_EQ(control->geometry(), QRect(10, 20, 200, 100));
            EXPECT_EQ(control->Bitmap().size(), QSize(200, 100));
            EXPECT_EQ(button, nullptr);
            EXPECT_EQ(control->ButtonSignPad(), nullptr);
        }
    }
}

TEST_F(PlacementTest, GlyphKeepsProportionsWithinSeventyPercent)
{
    struct Case
    {
        QSize Picture;
        QSize Button;
        int TextHeight;
        bool OnTop;
        QSize Expected;
    };
    const Case cases[] = {
        // Small pictures are enlarged up to 70 % of the height beside the text.
        {{10, 10}, {100, 40}, 16, false, {28, 28}},
        // Above the text only the height left over counts: (40 - 16) x 0.7.
        {{10, 10}, {100, 40}, 16, true, {16, 16}},
        // A wide picture is held by 70 % of the width.
        {{400, 100}, {100, 40}, 16, false, {70, 17}},
        // No room above the text: no glyph.
        {{10, 10}, {100, 10}, 16, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Picture.width() << "x" << c.Picture.height() << " top " << c.OnTop);
        EXPECT_EQ(TFormButton::GlyphSizeFor(c.Picture, c.Button, c.TextHeight, c.OnTop), c.Expected);
    }
}

TEST_F(PlacementTest, ButtonGlyphIsMadeAgainAtEveryPlacement)
{
    auto* button = new TTFButton(Form.get(), 3, u"OK"_s, u"OK"_s);
    button->SetBounds(0, 0, 100, 40);
    button->TextX->SetHeight(13);
    button->PictureAlignment = paTop;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(button->SetPictureFromBytes(tgfPNG, TPicture::Encode(picture, tgfPNG)).Ok());

    Build(100);
    auto* control = Control<TFormButton>(3, fckButton);
    ASSERT_TRUE(control);
    // The caption takes a cell height of 16 below the glyph: room 24 x 0.7 = 16.8 high.
    EXPECT_EQ(control->Glyph().size(), QSize(33, 16));

    Relayout(200);
    // 200 x 80, cell height 32: room 48 x 0.7 = 33.6 high.
    EXPECT_EQ(control->Glyph().size(), QSize(67, 33));
}

TEST_F(PlacementTest, PanelCoversTheScrollBoxAndGrowsWithATallForm)
{
    auto* label = new TTFLabel(Form.get(), 1, u"L"_s);
    label->SetBounds(0, 0, 100, 20);
    Build(100);
    EXPECT_EQ(Panel->height(), Area->viewport()->height());
    EXPECT_EQ(Panel->width(), kAreaWidth);
    EXPECT_EQ(Area->viewport()->width(), kAreaWidth);
    EXPECT_EQ(Builder.FMeritkoVygenerovanehoFormulare(), 100);

    label->SetTop(1000);
    Build(150);
    // The bottom edge 1019 at zoom 150; the box widens by its scroll bar so
    // that the client width stays the form's width.
    EXPECT_EQ(Panel->height(), 1528);
    EXPECT_EQ(Panel->width(), kAreaWidth * 3 / 2);
    EXPECT_EQ(Area->viewport()->width(), kAreaWidth * 3 / 2);
    EXPECT_TRUE(Area->verticalScrollBar()->isVisible());
    EXPECT_EQ(Area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Builder.FMeritkoVygenerovanehoFormulare(), 150);
}

} // namespace
