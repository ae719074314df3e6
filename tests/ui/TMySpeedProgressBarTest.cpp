/*
 * Checks the speed gauge at three levels: ComputeSpeedGauge's zoomed geometry, sweep and track
 * colour; LightenBarva's rounding; and pixels painted by the static
 * TMySpeedProgressBar::PaintGauge into an image of the gauge's zoomed size. The fixture builds a
 * CLI form holding a red gauge, and Render fills the image with the form's colour before painting,
 * so unpainted areas show that colour. The last tests place a widget on a panel and grab it,
 * checking that a zoom or position changed after construction shows at the next paint.
 */
#include "ui/TMySpeedProgressBar.h"

#include "UiTestUtil.h"

#include "form/TTFSpeedProgressBar.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "ui/TSpeedGaugeGeometry.h"
#include "ui/TZoomProvider.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Barva values are in 0x00BBGGRR order, so kRed sets the lowest byte.
constexpr int kFormBarva = 14078934;  // D6D3D6
constexpr int kTrackBarva = 16514043; // FBFBFB
constexpr int kRed = 0x0000FF;        // 0x00BBGGRR
constexpr int kWhite = 0xFFFFFF;

// The QColor forms of kFormBarva and kTrackBarva used to compare pixels. Both greys have equal red
// and blue bytes, so the BGR order of Barva does not matter here.
const QColor kFormColor(0xD6, 0xD3, 0xD6);
const QColor kTrackColor(0xFB, 0xFB, 0xFB);

class SpeedGaugeTest : public ::testing::Test
{
protected:
    // Form is declared first so it exists when Gauge's initializer takes Form.get().
    std::unique_ptr<TTermForm> Form = TTermForm::CreateCli();
    TTFSpeedProgressBar* Gauge = new TTFSpeedProgressBar(Form.get(), 1, u"Gauge"_s);

    void SetUp() override
    {
        // Every expected pixel colour below assumes the form's default colour, so a different
        // default stops the test here.
        ASSERT_EQ(Form->Barva, kFormBarva);
        Gauge->BarColor = kRed;
    }

    // The gauge painted over the form's background at zoom meritko.
    QImage Render(int meritko) const
    {
        const TSpeedGaugeGeometry g = ComputeSpeedGauge(*Gauge, meritko);
        // The image is sized from the geometry's W and H, so the zoom decides the image size too.
        QImage image(g.W, g.H, QImage::Format_RGB32);
        image.fill(kFormColor);
        QPainter canvas(&image);
        TMySpeedProgressBar::PaintGauge(canvas, *Gauge, meritko);
        return image;
    }
};

} // namespace

TEST(SpeedGaugeGeometry, RingArcsAndPensFollowTheZoomedBox)
{
    struct Case
    {
        int Width, Height, Meritko;
        int W, H, Ring;
        QRect ArcRect;
        int OutlinePen, TrackPen;
    };
    const Case cases[] = {
        {100, 100, 100, 100, 100, 15, {7, 7, 85, 85}, 15, 13},
        {80, 60, 150, 120, 90, 13, {6, 6, 107, 77}, 13, 11},
        // Scaled below one pixel: drawn at one pixel, without a ring.
        {2, 2, 30, 1, 1, 0, {0, 0, 1, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        const TSpeedGaugeGeometry g = ComputeSpeedGauge(c.Width, c.Height, c.Meritko, 0, 100, 50, 0, 0);
        EXPECT_EQ(g.W, c.W);
        EXPECT_EQ(g.H, c.H);
        EXPECT_EQ(g.Ring, c.Ring);
        EXPECT_EQ(g.ArcRect, c.ArcRect);
        EXPECT_EQ(g.OutlinePen, c.OutlinePen);
        EXPECT_EQ(g.TrackPen, c.TrackPen);
        // The text rectangle is inset by one pixel on each side, whatever the zoom.
        EXPECT_EQ(g.TextRect, QRect(QPoint(1, 1), QPoint(c.W - 1, c.H - 1)));
    }
    const TSpeedGaugeGeometry g = ComputeSpeedGauge(100, 100, 100, 0, 100, 50, 0, 0);
    // Corners (15, 15) and (87, 87).
    EXPECT_EQ(g.DiscRect, QRect(15, 15, 72, 72));
}

TEST(SpeedGaugeGeometry, ValueSweepCoversThePositionsShareOfTheTrack)
{
    struct Case
    {
        int Min, Max, Position, Sweep;
    };
    // The sweep is (Position − Min) * 270 / (Max − Min), truncated. For 0 to 7 at 1 that is 270 /
    // 7 = 38.57, so 38.
    const Case cases[] = {
        {0, 100, 50, 135},
        {0, 100, 0, 0},     // at Min: no value arc
        {0, 100, 100, 270}, // at Max: the whole track
        {-50, 50, 0, 135},
        {0, 3, 1, 90},
        {0, 7, 1, 38}, // truncated
        {5, 5, 5, 0},  // no range: no value arc, no division
        {-2147483647 - 1, 2147483647, 2147483647, 270},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeSpeedGauge(100, 100, 100, c.Min, c.Max, c.Position, 0, 0).ValueSweep, c.Sweep)
            << c.Min << " .. " << c.Max << " at " << c.Position;
    }
}

TEST(SpeedGaugeGeometry, TrackIsTheFormColourLightenedByNinetyPercent)
{
    // Each channel moves 90% of the way to 255 and rounds: 0xD6 = 214 becomes 214 + 41 * 0.9 =
    // 250.9, so 251 (0xFB); 0xD3 = 211 becomes 250.6, so 251. This gives FBFBFB.
    EXPECT_EQ(ComputeSpeedGauge(100, 100, 100, 0, 100, 50, 0, kFormBarva).TrackBarva, kTrackBarva);
    struct Case
    {
        int Barva, Percent, Expected;
    };
    const Case cases[] = {
        {0x000000, 90, 0xE6E6E6}, // 229.5 rounds up to 230
        {0xFFFFFF, 90, 0xFFFFFF},
        {0x00FF00, 50, 0x80FF80}, // 127.5 rounds up to 128
        {0x123456, 0, 0x123456},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LightenBarva(c.Barva, c.Percent), c.Expected) << std::hex << c.Barva;
    }
}

TEST_F(SpeedGaugeTest, DiscOnlyWhenTheGaugesColourDiffersFromTheForms)
{
    // The gauge's colour equals the form's by default, so no disc is drawn and the centre shows
    // the form's colour.
    EXPECT_FALSE(ComputeSpeedGauge(*Gauge, 100).HasDisc);
    EXPECT_EQ(UiTest::Pixel(Render(100), 50, 50), kFormColor);

    Gauge->Barva = kWhite;
    EXPECT_TRUE(ComputeSpeedGauge(*Gauge, 100).HasDisc);
    const QImage image = Render(100);
    EXPECT_EQ(UiTest::Pixel(image, 50, 50), QColor(Qt::white));
    // Below the disc, in the ring's open quarter, the form shows.
    EXPECT_EQ(UiTest::Pixel(image, 50, 96), kFormColor);
}

TEST_F(SpeedGaugeTest, RenderedRingShowsValueTrackAndOpenBottom)
{
    // Arc centre line at 9 o'clock is x = 7, at 3 o'clock x = 92; y = 49.5.
    struct Case
    {
        int Position;
        QColor AtNine, AtThree;
    };
    // With the open quarter at the bottom, 9 o'clock lies 45 degrees into the 270-degree track and
    // 3 o'clock lies 225 degrees in. So position 50, a sweep of 135, reaches only 9 o'clock, and
    // 100 reaches both.
    const Case cases[] = {
        {50, QColor(Qt::red), kTrackColor},
        {0, kTrackColor, kTrackColor},
        {100, QColor(Qt::red), QColor(Qt::red)},
    };
    for (const Case& c : cases) {
        Gauge->SetPosition(c.Position);
        const QImage image = Render(100);
        EXPECT_EQ(UiTest::Pixel(image, 7, 50), c.AtNine) << c.Position;
        EXPECT_EQ(UiTest::Pixel(image, 92, 50), c.AtThree) << c.Position;
        EXPECT_EQ(UiTest::Pixel(image, 50, 95), kFormColor) << c.Position;
        // The black outline shows beyond the track's outer edge.
        EXPECT_LT(UiTest::Pixel(image, 99, 50).lightness(), 150) << c.Position;
        EXPECT_LT(UiTest::Pixel(image, 0, 50).lightness(), 150) << c.Position;
    }
}

TEST_F(SpeedGaugeTest, WidgetReadsTheModelAndTheZoomAtEveryPaint)
{
    QWidget panel;
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, kFormColor);
    panel.setPalette(palette);
    panel.resize(300, 300);
    TFixedZoom zoom(100);
    Gauge->SetWidth(80);
    Gauge->SetHeight(60);
    TMySpeedProgressBar control(&panel, Gauge, &zoom);
    control.setGeometry(0, 0, 120, 90);

    // The zoom and position change after the widget exists, so the pixels below only match if the
    // paint reads both again.
    zoom.SetMeritko(150);
    Gauge->SetPosition(100);
    // Arc rectangle (6, 6) 107 x 77: 3 o'clock at x = 113, y = 44.5.
    QImage image = panel.grab(QRect(0, 0, 120, 90)).toImage();
    EXPECT_EQ(UiTest::Pixel(image, 113, 44), QColor(Qt::red));
    EXPECT_EQ(UiTest::Pixel(image, 60, 45), kFormColor) << "no disc: the panel shows through";

    Gauge->SetPosition(0);
    image = panel.grab(QRect(0, 0, 120, 90)).toImage();
    // The same 3 o'clock pixel falls back to the track colour at position 0.
    EXPECT_EQ(UiTest::Pixel(image, 113, 44), kTrackColor);
}

TEST_F(SpeedGaugeTest, TextIsCentredLineByLine)
{
    // The white disc gives InkBox a background to find the black text against.
    Gauge->Barva = kWhite;
    Gauge->TextX->Barva = 0; // black
    Gauge->TextX->SetHeight(10);
    Gauge->Text = u"88\r\n88"_s;
    const QImage image = Render(200); // 200 x 200
    const QRect ink = UiTest::InkBox(image, Qt::white, QRect(60, 60, 80, 80));
    ASSERT_TRUE(ink.isValid());
    // Both lines together are centred within 3 pixels of the gauge's centre at (100, 100).
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 100, 3);
    // Two lines of a cell height of trunc(13 * 2) = 26 pixels.
    EXPECT_GT(ink.height(), 26);
    EXPECT_LT(ink.height(), 52);
}
