/*
 * Tests TMyDrawBox, a signature box that draws left-button strokes into a bitmap kept in model
 * pixels at any zoom. SetSignPadActive switches between hand drawing and waiting for a signing
 * pad. SetSign takes the pad's picture, which the box shows scaled to fit. StoreDrawing writes the
 * result into the TTFDrawBox model. The fixture sends mouse events straight to the box with
 * QApplication::sendEvent, so no window activation is needed. BylaZmena tells which kind of change
 * happened: tzNe, tzRucni or tzSignPad.
 */
#include "ui/TMyDrawBox.h"

#include "UiTestUtil.h"

#include "form/TTFDrawBox.h"
#include "form/TTermForm.h"
#include "ui/TZoomProvider.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A signature box of 50 x 40 model pixels on a panel, placed at the zoom.
class DrawBoxTest : public ::testing::Test
{
protected:
    // Declared before Model, so the form exists when Model's initializer uses it.
    std::unique_ptr<TTermForm> Form = TTermForm::CreateCli();
    TTFDrawBox* Model = new TTFDrawBox(Form.get(), 1, u"Podpis"_s);
    TFixedZoom Zoom{100};
    // Members are destroyed in reverse order, so Panel, and Box as its Qt child, goes before Zoom
    // and Form that the box refers to.
    QWidget Panel;
    TMyDrawBox* Box = nullptr;

    void SetUp() override
    {
        Model->SetWidth(50);
        Model->SetHeight(40);
        Box = new TMyDrawBox(&Panel, Model, &Zoom);
        Box->setObjectName(u"draw"_s);
        Place(100);
        Panel.resize(200, 200);
        Panel.show();
    }

    // The box's widget size follows the zoom (at 200 it is 100 × 80, at 150 it is 75 × 60), while
    // its bitmap stays 50 × 40.
    void Place(int meritko)
    {
        Zoom.SetMeritko(meritko);
        Box->setGeometry(0, 0, 50 * meritko / 100, 40 * meritko / 100);
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos)
    {
        // The global position is derived from the box so the event's local and global points
        // agree.
        QMouseEvent event(type, pos, Box->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Box, &event);
    }
    // A stroke through the given screen positions with the left button held.
    void Stroke(std::initializer_list<QPoint> points)
    {
        // Needs at least one point: the first is the press, the last also the release.
        auto it = points.begin();
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, *it);
        for (++it; it != points.end(); ++it) {
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, *it);
        }
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, *(points.end() - 1));
    }

    // Exact comparison: any anti-aliased grey counts as not black.
    bool Black(int x, int y) const { return Box->Bitmap().pixelColor(x, y) == QColor(Qt::black); }
    int BlackPixels() const
    {
        int count = 0;
        const QImage& bitmap = Box->Bitmap();
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                count += bitmap.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
            }
        }
        return count;
    }
};

QImage Picture(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST_F(DrawBoxTest, StrokesAreDrawnInModelPixelsAtAnyZoom)
{
    // The bitmap has the model's size, not the widget's.
    EXPECT_EQ(Box->Bitmap().size(), QSize(50, 40));
    EXPECT_EQ(BlackPixels(), 0);
    EXPECT_EQ(Box->BylaZmena(), tzNe);

    struct Case
    {
        int Meritko;
        QPoint From, To;
    };
    // Screen points divided by the zoom land on model (10, 10)–(30, 10): at 200, 60 → 30; at 150,
    // 46 → 30, with x 31 expected to stay white.
    const Case cases[] = {{200, {20, 20}, {60, 20}}, {100, {10, 10}, {30, 10}}, {150, {15, 15}, {46, 15}}};
    for (const Case& c : cases) {
        // Clears the previous case's stroke so the pixel count is per case.
        Box->NewBitmap(50, 40);
        Place(c.Meritko);
        Stroke({c.From, c.To});
        for (int x = 10; x <= 30; ++x) {
            EXPECT_TRUE(Black(x, 10)) << "zoom " << c.Meritko << " x " << x;
        }
        EXPECT_FALSE(Black(9, 10));
        EXPECT_FALSE(Black(31, 10));
        EXPECT_FALSE(Black(20, 11));
        // One-pixel line from x 10 to 30 inclusive: 21 pixels.
        EXPECT_EQ(BlackPixels(), 21);
        EXPECT_EQ(Box->BylaZmena(), tzRucni);
    }
}

TEST_F(DrawBoxTest, OnlyMovesWithTheLeftButtonHeldDraw)
{
    // Pen down alone, a right-button drag and a hover change nothing.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 5});
    // A press and release without a move draws no dot.
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {5, 5});
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {5, 5});
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {25, 5});
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {25, 5});
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {30, 30});
    EXPECT_EQ(BlackPixels(), 0);
    EXPECT_EQ(Box->BylaZmena(), tzNe);

    // A polyline: each move continues from the last point.
    Stroke({{5, 5}, {5, 15}, {15, 15}});
    EXPECT_TRUE(Black(5, 10));
    EXPECT_TRUE(Black(10, 15));
    // Vertical 11 pixels plus horizontal 11, sharing the corner (5, 15): 21.
    EXPECT_EQ(BlackPixels(), 21);
}

TEST_F(DrawBoxTest, WaitingStateControlsHandDrawingAndTheButtonCaption)
{
    QPushButton button(&Panel);
    Box->SetButtonSignPad(&button);
    // Before the pad is active, the button offers activation and the box accepts strokes.
    Box->SetSignPadActive(false); // the builder's call after making the button
    EXPECT_EQ(button.text(), TMyDrawBox::kCaptionActivate);
    EXPECT_EQ(button.text(), u"Aktivace podpisové podložky"_s);
    EXPECT_TRUE(Box->isEnabled());

    Stroke({{5, 5}, {15, 5}});
    Box->SetSignPadActive(true);
    EXPECT_EQ(button.text(), u"Deaktivace podpisové podložky"_s);
    EXPECT_FALSE(Box->isEnabled());
    Stroke({{5, 20}, {15, 20}});
    // Direct calls skip Qt's handling of disabled widgets, yet still draw nothing, so the waiting
    // state is checked inside these methods.
    Box->DrawBoxMouseDown(Qt::LeftButton, {5, 20}); // called directly: still ignored
    Box->DrawBoxMouseMove(Qt::LeftButton, {15, 20});
    // Only the first stroke, x 5 to 15 at y 5: 11 pixels.
    EXPECT_EQ(BlackPixels(), 11);

    // The request ends without a picture: the box takes strokes again and
    // keeps the earlier ones.
    Box->SetSignPadActive(false);
    EXPECT_TRUE(Box->isEnabled());
    EXPECT_EQ(button.text(), TMyDrawBox::kCaptionActivate);
    Stroke({{5, 30}, {15, 30}});
    EXPECT_TRUE(Black(10, 5));
    EXPECT_TRUE(Black(10, 30));
    EXPECT_FALSE(Black(10, 20));
    EXPECT_EQ(Box->BylaZmena(), tzRucni);
}

TEST_F(DrawBoxTest, BoxDisabledByTheBuilderStaysDisabled)
{
    Box->setEnabled(false); // read-only object
    // SetSignPadActive(false) does not re-enable a box that was disabled before.
    Box->SetSignPadActive(false);
    EXPECT_FALSE(Box->isEnabled());
    Stroke({{5, 5}, {15, 5}});
    EXPECT_EQ(BlackPixels(), 0);
}

TEST_F(DrawBoxTest, PictureFromThePadIsShownProportionallyAndClosesHandDrawing)
{
    // A green panel behind the box shows which parts the scaled picture leaves uncovered.
    Panel.setAutoFillBackground(true);
    QPalette palette = Panel.palette();
    palette.setColor(QPalette::Window, Qt::green);
    Panel.setPalette(palette);
    Box->setGeometry(0, 0, 100, 100);

    Box->SetSignPadActive(true);
    ASSERT_TRUE(Box->SetSign(Picture(200, 50, Qt::red)));
    Box->SetSignPadActive(false);
    EXPECT_EQ(Box->BylaZmena(), tzSignPad);
    // The bitmap takes the pad picture's size, not the model's 50 × 40.
    EXPECT_EQ(Box->Bitmap().size(), QSize(200, 50));
    EXPECT_FALSE(Box->isEnabled());

    // 200 x 50 fits 100 x 100 as 100 x 25, centred.
    const QImage shown = Panel.grab(QRect(0, 0, 100, 100)).toImage();
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(2, 39), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(50, 20), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(50, 80), QColor(Qt::green));

    Box->DrawBoxMouseDown(Qt::LeftButton, {5, 5});
    Box->DrawBoxMouseMove(Qt::LeftButton, {15, 5});
    // After a pad picture, drawing calls leave the picture untouched.
    EXPECT_EQ(Box->Bitmap().pixelColor(10, 5), QColor(Qt::red));

    // A new request and its end leave the box closed.
    Box->SetSignPadActive(true);
    Box->SetSignPadActive(false);
    // Once a pad picture is in, a further request cycle does not reopen hand drawing.
    EXPECT_FALSE(Box->isEnabled());
}

TEST_F(DrawBoxTest, PadBytesThatAreNoPictureChangeNothing)
{
    Stroke({{5, 5}, {15, 5}});
    // Neither undecodable nor empty bytes replace the hand drawing or its change kind.
    EXPECT_FALSE(Box->SetSign(QByteArray("not a picture")));
    EXPECT_FALSE(Box->SetSign(QByteArray()));
    EXPECT_EQ(Box->BylaZmena(), tzRucni);
    EXPECT_EQ(Box->Bitmap().size(), QSize(50, 40));

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture(30, 20, Qt::blue).save(&buffer, "PNG");
    // The byte overload decodes the PNG and replaces the drawing.
    EXPECT_TRUE(Box->SetSign(png));
    EXPECT_EQ(Box->BylaZmena(), tzSignPad);
    EXPECT_EQ(Box->Bitmap().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(DrawBoxTest, StoringKeepsADrawingAsJpegAndClearsAnUntouchedBox)
{
    ASSERT_TRUE(Model->SetImageFromBitmap(Picture(8, 8, Qt::red))); // left over from an earlier answer
    // The box was not drawn on (tzNe), so storing empties the model's earlier image.
    Box->StoreDrawing();
    EXPECT_TRUE(Model->ImageIsEmpty());

    // At zoom 200 the stroke from (20, 20) to (60, 20) lands on model row 10.
    Place(200);
    Stroke({{20, 20}, {60, 20}});
    Box->StoreDrawing();
    ASSERT_FALSE(Model->ImageIsEmpty());
    EXPECT_EQ(Model->Picture.Typ(), tgfJPG);
    EXPECT_EQ(QSize(Model->ImageWidth(), Model->ImageHeight()), QSize(50, 40)) << "model pixels, not zoomed";
    // JPEG is lossy, so lightness thresholds replace exact black and white.
    EXPECT_LT(Model->Picture.Image().pixelColor(20, 10).lightness(), 128);
    EXPECT_GT(Model->Picture.Image().pixelColor(20, 30).lightness(), 200);
}

TEST_F(DrawBoxTest, AHugeBoxFromAFormGetsABoundedBitmap)
{
    Box->NewBitmap(20000, 30);
    // A width of 20000 is bounded to 4096; the height is kept.
    EXPECT_EQ(Box->Bitmap().size(), QSize(4096, 30));
    Box->NewBitmap(0, -5);
    // Zero or negative sizes give a 1 × 1 bitmap rather than a null image.
    EXPECT_EQ(Box->Bitmap().size(), QSize(1, 1));
}
