// The signature pad on a shown form: the real window, form presentation and
// pad driver over the simulated pad library, from the pad button to the
// picture the server gets.

#include "SimPadCalls.h"
#include "TerminalFixture.h"

#include "devices/TSignPad.h"
#include "form/TTFButton.h"
#include "form/TTFDrawBox.h"
#include "ui/TMyDrawBox.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace SimPadCalls;

// The form's ID, its two signature boxes and the button that sends the answer.
constexpr int kForm = 650;
constexpr int kBox1 = 31;
constexpr int kBox2 = 32;
constexpr int kOdeslat = 40;

// The pad's picture: a signature stroke on white, as the pad gives it.
QByteArray PadBmp()
{
    // 300 × 100 white with a sawtooth line: y = 50 + (x % 30) − 15 runs from 35 to 64 for x from
    // 20 to 279.
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 20; x < 280; ++x) {
        image.setPixelColor(x, 50 + (x % 30) - 15, Qt::black);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded as BMP, the bytes the simulated pad hands back as its signature.
    image.save(&buffer, "BMP");
    return bytes;
}

class SignPadForm : public TerminalFixture
{
protected:
    // Built once per fixture; its byte count is the size the expected pad calls carry.
    const QByteArray Signature = PadBmp();

    void SetUp() override
    {
        // The simulated pad is reset and given the picture before TerminalFixture::SetUp, which
        // creates the window; MakeSignPad is set first because the window copies Services when it
        // is built.
        SimPad_Reset();
        SetImage(Signature);
        Services.MakeSignPad = [] { return std::make_unique<TSignPad>(QStringLiteral(VIRODI_SIMPAD_DIR)); };
        TerminalFixture::SetUp();
    }

    // Two signature boxes and a button that answers.
    TTermForm& PadForm()
    {
        TTermForm& f = NewForm(kForm);
        Add<TTFDrawBox>(f, QRect(10, 10, 220, 110), kBox1, u"Podpis1"_s);
        Add<TTFDrawBox>(f, QRect(10, 130, 220, 110), kBox2, u"Podpis2"_s);
        Add<TTFButton>(f, QRect(10, 280, 100, 30), kOdeslat, u"Odeslat"_s, u"Odeslat"_s);
        return f;
    }

    // Both lookups return null when no control of that kind exists for the ID.
    TMyDrawBox* Box(int aID) const { return Control<TMyDrawBox>(aID, fckDrawBox); }
    QPushButton* PadButton(int aID) const { return Control<QPushButton>(aID, fckSignPadButton); }

    // The operator touches a button on the pad; the window takes the message.
    static void Touch(int aHotSpot)
    {
        // The touch is raised from the library's own thread, and processing events lets the window
        // handle its effect before the next step looks at the boxes.
        SimPad_TouchHotSpot(aHotSpot);
        QCoreApplication::processEvents();
    }

    // A stroke across box 1 with the left button held.
    void Draw()
    {
        TMyDrawBox* box = Box(kBox1);
        // The events go straight to the box, synchronously, with the global position mapped from
        // the box's own coordinates.
        const auto mouse = [box](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
            QMouseEvent event(type, pos, box->mapToGlobal(pos), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        };
        // Press at (10, 10), move with the left button held to (60, 40), then release there.
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
        mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {60, 40});
        mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {60, 40});
    }

    // Turns a step name from a test case into one action on the form, the pad or the simulated
    // library.
    void Step(const std::string& aStep)
    {
        if (aStep == "pad1" || aStep == "pad2") {
            QTest::mouseClick(PadButton(aStep == "pad1" ? kBox1 : kBox2), Qt::LeftButton);
        } else if (aStep == "OK") {
            Touch(kOK);
        } else if (aStep == "Smazat") {
            Touch(kSmazat);
        } else if (aStep == "Zpet") {
            Touch(kZpet);
        } else if (aStep == "beside") {
            // Hot spot 7 is touched as a point beside the pad's buttons; the cases expect it to
            // change nothing.
            Touch(7);
        } else if (aStep == "send") {
            QTest::mouseClick(Control<QPushButton>(kOdeslat, fckButton), Qt::LeftButton);
        } else if (aStep == "draw") {
            Draw();
        } else if (aStep == "unplug") {
            // With no devices counted, the pad behaves as if unplugged after the form was built.
            SimPad_SetDeviceCount(0);
        } else if (aStep == "no open") {
            // Makes the next device open fail with −1.
            SimPad_SetOpenResult(-1);
        } else if (aStep == "no bitmap") {
            // Sixteen bytes that are no bitmap, which is why the matching case expects
            // EndWithPicture(16).
            SetImage("no bitmap at all");
        } else if (aStep == "huge size") {
            // The library reports a picture size of INT_MAX; that case expects the picture never
            // to be read.
            SimPad_SetReportedSize(INT_MAX);
        } else {
            // FAIL only returns from Step; the test case still goes on with its checks.
            FAIL() << "unknown step " << aStep;
        }
    }
};

// A box as the operator sees it: waiting for the pad or not, and what it holds.
struct TBoxState
{
    // Whether the box waits for the pad, as SignPadActive reports it and as its button's text
    // shows.
    bool Waiting;
    // What the box holds, as BylaZmena reports it: nothing, a hand drawing or the pad's picture.
    TBylaZmena Content;
};

} // namespace

TEST_F(SignPadForm, PadStepsDriveThePadAndTheBoxes)
{
    const qsizetype n = Signature.size();
    // Ending a request when the reported size is refused: stop, unhook the callback, turn the
    // backlight off, make one save call with a null buffer, then close the device.
    const Calls endWithoutReading = {"STSignatureStop()", "STControlSetCallback(null, null)",
                                     "STDisplaySetBacklight(0)",
                                     "STSignatureSaveAsStreamEx(null, &0, 300, 0, 0, 2, 0, 0, 0)", "STDeviceClose(0)"};
    struct Case
    {
        const char* Name;
        std::vector<std::string> Steps;
        Calls Pad; // what the pad was told after the form stood
        TBoxState Box1;
        TBoxState Box2;
        // Zero or one; one means exactly the "SignPad error." message was shown.
        int Errors;
        bool Running; // a request runs on the pad: device open, display lit
    };
    // Each case starts on a fresh simulated pad and a newly shown form, so no case depends on
    // another; for instance, "unplugged" records only the device count, and a second press
    // releases the box again.
    const Case cases[] = {
        {"OK fills the box",
         {"pad1", "OK"},
         Join(kRequest320, EndWithPicture(n)),
         {false, tzSignPad},
         {false, tzNe},
         0,
         false},
        {"Smazat clears the pad only",
         {"pad1", "Smazat"},
         Join(kRequest320, kClear),
         {true, tzNe},
         {false, tzNe},
         0,
         true},
        {"Zpět releases the box",
         {"pad1", "Zpet"},
         Join(kRequest320, kEndWithoutPicture),
         {false, tzNe},
         {false, tzNe},
         0,
         false},
        {"pressing the button twice",
         {"pad1", "pad1"},
         Join(kRequest320, kEndWithoutPicture),
         {false, tzNe},
         {false, tzNe},
         0,
         false},
        {"a touch beside the buttons", {"pad1", "beside"}, kRequest320, {true, tzNe}, {false, tzNe}, 0, true},
        {"a form action during a request",
         {"pad1", "send"},
         Join(kRequest320, kEndWithoutPicture),
         {false, tzNe},
         {false, tzNe},
         0,
         false},
        {"a second box takes over",
         {"pad1", "pad2", "OK"},
         Join(kRequest320, Join(kEndWithoutPicture, Join(kRequest320, EndWithPicture(n)))),
         {false, tzNe},
         {false, tzSignPad},
         0,
         false},
        {"unplugged after the form was built",
         {"unplug", "pad1"},
         {"STDeviceGetCount()"},
         {true, tzNe},
         {false, tzNe},
         0,
         false},
        {"unplugged, pressed again",
         {"unplug", "pad1", "pad1"},
         {"STDeviceGetCount()"},
         {false, tzNe},
         {false, tzNe},
         0,
         false},
        {"the pad does not open",
         {"no open", "pad1"},
         {"STDeviceGetCount()", "STDeviceOpen(0, 1)"},
         {true, tzNe},
         {false, tzNe},
         1,
         false},
        {"drawn by hand, then Zpět",
         {"draw", "pad1", "Zpet"},
         Join(kRequest320, kEndWithoutPicture),
         {false, tzRucni},
         {false, tzNe},
         0,
         false},
        {"drawn by hand, then OK",
         {"draw", "pad1", "OK", "draw"},
         Join(kRequest320, EndWithPicture(n)),
         {false, tzSignPad},
         {false, tzNe},
         0,
         false},
        {"a picture that does not decode",
         {"no bitmap", "pad1", "OK"},
         Join(kRequest320, EndWithPicture(16)),
         {false, tzNe},
         {false, tzNe},
         0,
         false},
        {"a picture size made up",
         {"huge size", "pad1", "OK"},
         Join(kRequest320, endWithoutReading),
         {false, tzNe},
         {false, tzNe},
         0,
         false},
    };
    // The same form ID is sent each time; ShowScript waits on a new packet ID, so each case sees
    // its own form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SimPad_Reset();
        SetImage(Signature);
        Errors.clear();
        Show(PadForm());
        // The buttons appear only because the simulated pad reports itself ready.
        ASSERT_TRUE(PadButton(kBox1) && PadButton(kBox2)) << "a ready pad gives every box its button";
        // Discards the calls made while the form was built, so c.Pad holds only the calls made by
        // the steps.
        Take();

        for (const std::string& step : c.Steps) {
            Step(step);
        }
        EXPECT_EQ(Take(), c.Pad);
        EXPECT_EQ(Errors, c.Errors ? QStringList{u"SignPad error."_s} : QStringList());
        const std::pair<int, TBoxState> boxes[] = {{kBox1, c.Box1}, {kBox2, c.Box2}};
        for (const auto& [id, expected] : boxes) {
            SCOPED_TRACE(id);
            TMyDrawBox* box = Box(id);
            EXPECT_EQ(box->SignPadActive(), expected.Waiting);
            EXPECT_EQ(PadButton(id)->text(),
                      expected.Waiting ? u"Deaktivace podpisové podložky"_s : u"Aktivace podpisové podložky"_s);
            EXPECT_EQ(box->BylaZmena(), expected.Content);
            // Hand drawing: only on a box that neither waits nor holds the pad's picture.
            EXPECT_EQ(box->isEnabledTo(box->parentWidget()), !expected.Waiting && expected.Content != tzSignPad);
            // A box holding the pad's picture takes the pad's 300 × 100 size; every other box
            // keeps a 220 × 99 bitmap.
            EXPECT_EQ(box->Bitmap().size(), expected.Content == tzSignPad ? QSize(300, 100) : QSize(220, 99));
        }
        // A running request keeps the device open, the backlight on and the callback registered,
        // all three together.
        EXPECT_EQ(SimPad_DeviceOpen(), c.Running ? 1 : 0);
        EXPECT_EQ(SimPad_Backlight(), c.Running ? 1 : 0);
        EXPECT_EQ(SimPad_CallbackRegistered(), c.Running ? 1 : 0);
    }
}

TEST_F(SignPadForm, ThePadsPictureReachesTheServerAsTheBoxsJpeg)
{
    TTermForm& f = PadForm();
    Show(f);
    Step("pad1");
    Step("OK");
    // The send button answers the form only after box 1 took the pad's picture.
    Step("send");
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOdeslat);
    const TTFDrawBox* signed1 = f.getDrawBoxID(kBox1);
    ASSERT_FALSE(signed1->ImageIsEmpty());
    // The pad delivered a BMP, but the box's image reaches the server as JPEG, at the pad's 300 ×
    // 100 size.
    EXPECT_EQ(TPicture::DetectTyp(signed1->SaveImageToBytes()), tgfJPG);
    EXPECT_EQ(QSize(signed1->ImageWidth(), signed1->ImageHeight()), QSize(300, 100));
    EXPECT_TRUE(f.getDrawBoxID(kBox2)->ImageIsEmpty()) << "a box nobody signed sends no picture";
    EXPECT_TRUE(SimPad_LastCallbackOnOwnThread()) << "the touch came from the library's own thread";
}
