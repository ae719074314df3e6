/*
 * Tests the camera panel and its picture helpers: the placeholder picture, the scaling of stills,
 * the hex-encoded JPEG exit parameter, and the panel's capture, discard, OK and back flow. A fake
 * camera emits frames only while running, so each test decides exactly when a frame reaches the
 * panel. The fixture builds a fresh frame, panel and pair of signal spies for every scenario and
 * starts capture. ExpectState checks that the toggle tag, caption, button text, OK enablement and
 * held picture always change together. The last test touches the Qt-backed source only on machines
 * without a camera.
 */
#include "devices/TCameraPanel.h"

#include "common/QtPrinters.h"

#include "devices/CameraPicture.h"
#include "devices/TCameraSource.h"
#include "devices/TCameraSourceQt.h"
#include "form/TPicture.h"

#include <QCameraDevice>
#include <QFrame>
#include <QMediaDevices>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A camera the test feeds frame by frame; HasCamera false is a terminal
// without one.
class TCameraSourceFeed final : public TCameraSource
{
public:
    // HasCamera decides whether Start succeeds; Starts counts every call, while Stops counts only
    // stops that end a run, so a test can tell whether hiding the panel really stopped a live
    // source.
    bool HasCamera = true;
    bool Running = false;
    int Starts = 0;
    int Stops = 0;

    bool Start() override
    {
        ++Starts;
        // A terminal without a camera never becomes running, so Feed drops every frame sent to it.
        Running = HasCamera;
        return HasCamera;
    }
    void Stop() override
    {
        // Stop on an idle source leaves Stops unchanged, e.g. two Stop calls after one successful
        // Start still count 1.
        Stops += Running ? 1 : 0;
        Running = false;
    }
    void Feed(const QImage& aFrame)
    {
        // Frames fed before Start, or after Stop or Fail, are dropped, as from a camera that is
        // off.
        if (Running) {
            Q_EMIT FrameArrived(aFrame);
        }
    }
    void Fail()
    {
        // Running is cleared before Failed is emitted, so a panel reacting to the signal already
        // sees a stopped source and later Feed calls do nothing.
        Running = false;
        Q_EMIT Failed(u"unplugged"_s);
    }
};

// A one-colour frame whose pixels the tests can check after scaling or JPEG encoding.
QImage Solid(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The picture an ExitParam carries, checked to be JPEG written as exactly
// one pair of upper-case hexadecimal digits per byte.
QImage DecodeExitParam(const QString& aExitParam)
{
    // \A and \z anchor the whole string and the group repeats whole pairs, so an empty, odd-length
    // or lower-case string fails.
    static const QRegularExpression hex(u"\\A(?:[0-9A-F]{2})+\\z"_s);
    EXPECT_TRUE(hex.match(aExitParam).hasMatch());
    const QByteArray jpeg = QByteArray::fromHex(aExitParam.toLatin1());
    // Ties every two characters to one decoded byte, e.g. "FFD8" must give 2 bytes.
    EXPECT_EQ(aExitParam.size(), 2 * jpeg.size());
    EXPECT_EQ(TPicture::DetectTyp(jpeg), tgfJPG);
    return QImage::fromData(jpeg);
}

// Sum of the absolute channel differences, used as a tolerance for JPEG loss; white against (250,
// 252, 255) gives 5 + 3 + 0 = 8.
int Distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The camera panel on a frame that stands for the window's PanelCamera.
class CameraPanelTest : public ::testing::Test
{
protected:
    TCameraSourceFeed* Camera = nullptr;
    std::unique_ptr<QFrame> Frame;
    std::unique_ptr<TCameraPanel> Panel;
    std::unique_ptr<QSignalSpy> Confirmed;
    std::unique_ptr<QSignalSpy> Back;

    void Make(bool hasCamera)
    {
        // The old panel is destroyed before the frame it was built on is replaced.
        Panel.reset();
        Frame = std::make_unique<QFrame>();
        Frame->setObjectName(u"PanelCamera"_s);
        auto camera = std::make_unique<TCameraSourceFeed>();
        camera->HasCamera = hasCamera;
        Camera = camera.get();
        // The fake camera's ownership moves into the panel; Camera keeps a raw pointer that stays
        // usable while this panel lives.
        Panel = std::make_unique<TCameraPanel>(Frame.get(), std::move(camera));
        Frame->resize(240, 300);
        Frame->show();
        // Spies are attached before StartCapture so they count from the first capture.
        Confirmed = std::make_unique<QSignalSpy>(Panel.get(), &TCameraCapture::PictureConfirmed);
        Back = std::make_unique<QSignalSpy>(Panel.get(), &TCameraCapture::Cancelled);
        Panel->StartCapture();
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Tag 0 means nothing is taken (":-(", "Zachytit", OK disabled, null picture); tag 1 means a
    // picture is held (":-)", "Zahodit", OK enabled).
    void ExpectState(int tag) const
    {
        EXPECT_EQ(Panel->ButtonCameraZachytitZahoditTag(), tag);
        EXPECT_EQ(Panel->Caption(), tag ? u":-)"_s : u":-("_s);
        EXPECT_EQ(Panel->ButtonCameraZachytitZahodit()->text(), tag ? u"Zahodit"_s : u"Zachytit"_s);
        EXPECT_EQ(Panel->ButtonCameraOk()->isEnabled(), tag == 1);
        EXPECT_EQ(Panel->Picture().isNull(), tag == 0);
    }
};

} // namespace

TEST(CameraPicture, PlaceholderIsWhite640x480WithTheSmileFromTheCentre)
{
    const QImage picture = CameraPlaceholder();
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // ink becomes the bounding box of every non-white pixel, grown by uniting one-pixel
    // rectangles.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != QColor(Qt::white)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // ":-)" written from (320, 240) at 40 pixels: its ink lies right of and
    // below that corner, a few dozen pixels each way.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 320);
    EXPECT_GE(ink.top(), 240);
    EXPECT_LT(ink.left(), 340);
    EXPECT_LT(ink.top(), 280);
    EXPECT_GT(ink.width(), 20);
    EXPECT_LT(ink.right(), 420);
    EXPECT_LT(ink.bottom(), 300);

    // The placeholder survives the round trip through the exit parameter at full size; JPEG may
    // shift white slightly, hence the tolerance of 8.
    const QImage sent = DecodeExitParam(CameraExitParam(picture));
    EXPECT_EQ(sent.size(), QSize(640, 480));
    EXPECT_LT(Distance(sent.pixelColor(10, 10), Qt::white), 8);
}

TEST(CameraPicture, StillsAreScaledToFit640x480KeepingProportions)
{
    struct Case
    {
        QSize Frame, Still;
    };
    // Each frame is scaled to fit 640x480 keeping its proportions: 1280x720 halves to 640x360,
    // 480x640 is limited by height to 360x480, 320x240 is enlarged to 640x480, and 1x1000 keeps a
    // width of 1.
    const Case cases[] = {
        {{640, 480}, {640, 480}}, {{1280, 720}, {640, 360}}, {{1920, 1080}, {640, 360}}, {{320, 240}, {640, 480}},
        {{480, 640}, {360, 480}}, {{1, 1000}, {1, 480}},     {{4000, 3000}, {640, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CameraStill(Solid(c.Frame.width(), c.Frame.height(), Qt::red)).size(), c.Still)
            << c.Frame.width() << " x " << c.Frame.height();
    }
    // A null frame gives a null still.
    EXPECT_TRUE(CameraStill(QImage()).isNull());
}

TEST_F(CameraPanelTest, CaptureDiscardCaptureOkSendsOnePicture)
{
    Make(false);
    EXPECT_FALSE(Panel->Live());
    ExpectState(0);

    // OK cannot be pressed before a picture is taken.
    Click(Panel->ButtonCameraOk());
    // Calls the handler directly as well, so OK stays ignored even when it is reached without the
    // disabled button.
    Panel->ButtonCameraOkClick();
    EXPECT_EQ(Confirmed->count(), 0);

    // The toggle alternates capture and discard: tags 1, 0, 1 mean capture, discard, capture
    // again.
    const int tags[] = {1, 0, 1};
    for (int tag : tags) {
        Click(Panel->ButtonCameraZachytitZahodit());
        ExpectState(tag);
    }
    Click(Panel->ButtonCameraOk());
    ASSERT_EQ(Confirmed->count(), 1);
    EXPECT_EQ(Back->count(), 0);
    const QString exitParam = Confirmed->at(0).at(0).toString();
    // Without a camera the taken picture is the placeholder, so the sent text equals its encoding
    // exactly.
    EXPECT_EQ(exitParam, CameraExitParam(CameraPlaceholder()));
    EXPECT_EQ(DecodeExitParam(exitParam).size(), QSize(640, 480));
}

TEST_F(CameraPanelTest, ZpetAndReopeningStartOverWithoutSending)
{
    Make(true);
    Camera->Feed(Solid(640, 480, Qt::blue));
    Click(Panel->ButtonCameraZachytitZahodit());
    ExpectState(1);
    Click(Panel->ButtonCameraZpet());
    EXPECT_EQ(Back->count(), 1);
    EXPECT_EQ(Confirmed->count(), 0);

    // The window hides the panel: the camera stops with it.
    Frame->hide();
    EXPECT_FALSE(Camera->Running);
    // Hiding the panel stopped the running source once.
    EXPECT_EQ(Camera->Stops, 1);
    EXPECT_FALSE(Panel->Live());

    Frame->show();
    // Reopening starts the source a second time and begins again from state 0, with nothing taken.
    Panel->StartCapture();
    ExpectState(0);
    EXPECT_TRUE(Panel->Live());
    EXPECT_EQ(Camera->Starts, 2);
    EXPECT_EQ(Confirmed->count(), 0);

    // The window's widgets go before the panel's driver at shutdown: a frame
    // arriving in between finds no widget to paint on.
    Frame.reset();
    Camera->Feed(Solid(640, 480, Qt::blue));
    Panel->StartCapture();
    // Neither the late frame nor StartCapture may touch the destroyed frame, and the caption then
    // reads empty.
    EXPECT_TRUE(Panel->Caption().isEmpty());
}

TEST_F(CameraPanelTest, ALiveCameraGivesItsFrameScaledToFit)
{
    Make(true);
    ASSERT_TRUE(Panel->Live());
    // Comparing grabs taken before and after a frame shows that the live frame is painted on the
    // panel.
    const QImage empty = Frame->grab().toImage();
    Camera->Feed(Solid(1280, 720, Qt::red));
    const QImage live = Frame->grab().toImage();
    EXPECT_NE(live, empty) << "the live picture is on the panel";

    Click(Panel->ButtonCameraZachytitZahodit());
    ExpectState(1);
    // The 1280x720 frame is taken as the same 640x360 still that CameraStill gives.
    ASSERT_EQ(Panel->Picture().size(), QSize(640, 360));
    // Frames arriving after "Zachytit" do not change the picture taken.
    Camera->Feed(Solid(1280, 720, Qt::green));
    EXPECT_EQ(Panel->Picture().pixelColor(5, 5), QColor(Qt::red));

    Click(Panel->ButtonCameraOk());
    ASSERT_EQ(Confirmed->count(), 1);
    const QImage sent = DecodeExitParam(Confirmed->at(0).at(0).toString());
    EXPECT_EQ(sent.size(), QSize(640, 360));
    // The centre pixel of the sent still is compared with a looser tolerance, since red shifts
    // more under JPEG than white.
    EXPECT_LT(Distance(sent.pixelColor(320, 180), Qt::red), 24);
}

TEST_F(CameraPanelTest, WithoutAFrameOrAfterAFailureThePlaceholderIsTaken)
{
    struct Case
    {
        const char* Name;
        bool HasCamera;
        bool Feed;
        bool Fail;
    };
    // The three ways that leave no live frame to take, each of which must yield the placeholder.
    const Case cases[] = {
        {"no camera", false, false, false},
        {"camera without a frame yet", true, false, false},
        {"camera failed after a frame", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(c.HasCamera);
        if (c.Feed) {
            Camera->Feed(Solid(640, 480, Qt::blue));
        }
        if (c.Fail) {
            Camera->Fail();
            EXPECT_FALSE(Panel->Live());
        }
        Click(Panel->ButtonCameraZachytitZahodit());
        ExpectState(1);
        EXPECT_EQ(Panel->Picture(), CameraPlaceholder());
    }

    // A picture taken before the camera failed stays the picture.
    Make(true);
    Camera->Feed(Solid(640, 480, Qt::blue));
    Click(Panel->ButtonCameraZachytitZahodit());
    // Fail comes after the capture, so it must not replace or drop the picture already taken.
    Camera->Fail();
    ExpectState(1);
    EXPECT_EQ(Panel->Picture().pixelColor(5, 5), QColor(Qt::blue));
}

TEST(CameraSourceQt, WithoutACameraThereIsNothingToStart)
{
    // Skipped wherever a real camera exists, since Start would then open it.
    if (!QMediaDevices::videoInputs().isEmpty()) {
        GTEST_SKIP() << "this machine has a camera";
    }
    TCameraSourceQt camera;
    QSignalSpy frames(&camera, &TCameraSource::FrameArrived);
    EXPECT_FALSE(camera.Start());
    camera.Stop();
    EXPECT_EQ(frames.count(), 0);
}
