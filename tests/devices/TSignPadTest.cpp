/*
 * Tests TSignPad against a simulated pad library loaded from a folder passed to its constructor.
 * The fixture gives the simulation a known bitmap and builds a pad with Create. It answers each
 * HotSpotTouched signal with CallBack, as the window would, and collects both the answers and the
 * Error texts. Each test compares the library calls recorded by SimPadCalls, read with Take(),
 * against expected sequences such as kRequest320, kClear and kEndWithoutPicture.
 */
#include "devices/TSignPad.h"

#include "SimPadCalls.h"
#include "common/QtPrinters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>
#include <QThread>

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace SimPadCalls;

// Builds a white bitmap with one black pixel at its centre, (20, 10) for a 40 by 20 image, so the
// tests have picture bytes they can compare exactly.
QByteArray Bmp(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(width / 2, height / 2, Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A pad on the simulated library: the touches it reports are answered with
// CallBack as the window answers them, and the answers are kept.
class SignPadTest : public ::testing::Test
{
protected:
    QByteArray Picture = Bmp(40, 20);
    std::unique_ptr<TSignPad> Pad;
    std::vector<TTypCallBack> Answers;
    std::vector<QString> Errors;
    // Is set once any answer runs on a thread other than the application's main thread. The tests
    // expect it to stay false.
    bool AnsweredOffMainThread = false;

    void SetUp() override
    {
        // Every test starts from a reset simulation that returns Picture as the signature.
        SimPad_Reset();
        SetImage(Picture);
    }
    void TearDown() override { Pad.reset(); }

    void Create(const QString& folder = QStringLiteral(VIRODI_SIMPAD_DIR))
    {
        Pad.reset(); // one pad driver at a time, as in the program
        Pad = std::make_unique<TSignPad>(folder);
        Pad->CreateSignPad();
        // Pad is the context object, so the lambda runs in the pad's thread and stops working once
        // the pad is gone.
        QObject::connect(Pad.get(), &TSignPad::HotSpotTouched, Pad.get(), [this](int hotSpot) {
            AnsweredOffMainThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
            Answers.push_back(Pad->CallBack(hotSpot));
        });
        QObject::connect(Pad.get(), &TSignPad::Error, Pad.get(),
                         [this](const QString& text) { Errors.push_back(text); });
    }

    // The operator touches a hot spot; the window's message arrives.
    void Touch(int hotSpot)
    {
        SimPad_TouchHotSpot(hotSpot);
        // The touch is reported from the simulation's own thread, so the pad's signal waits in the
        // event queue until it is processed here.
        QCoreApplication::processEvents();
    }
};

} // namespace

// With a pad attached, creation opens device 0, turns the backlight off and closes the device
// again. Ready asks for the device count on every call, so a pad that fails to open still reports
// ready.
TEST_F(SignPadTest, CreationResetsAnAttachedPadAndTheEndClosesTheLibrary)
{
    struct Case
    {
        const char* Name;
        int DeviceCount;
        int OpenResult;
        Calls AtCreation;
        bool Ready;
    };
    const Case cases[] = {
        {"attached",
         1,
         0,
         {"STDeviceGetCount()", "STDeviceOpen(0, 1)", "STDisplaySetBacklight(0)", "STDeviceClose(0)"},
         true},
        {"two pads",
         2,
         0,
         {"STDeviceGetCount()", "STDeviceOpen(0, 1)", "STDisplaySetBacklight(0)", "STDeviceClose(0)"},
         true},
        {"no pad", 0, 0, {"STDeviceGetCount()"}, false},
        {"pad does not open", 1, -2, {"STDeviceGetCount()", "STDeviceOpen(0, 1)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SimPad_Reset();
        SimPad_SetDeviceCount(c.DeviceCount);
        SimPad_SetOpenResult(c.OpenResult);
        Create();
        EXPECT_TRUE(Pad->Loaded());
        EXPECT_TRUE(Pad->ModulReady());
        EXPECT_EQ(Take(), c.AtCreation);
        EXPECT_EQ(Pad->Ready(), c.Ready);
        EXPECT_EQ(Take(), Calls{"STDeviceGetCount()"}); // asked anew on every call
        EXPECT_EQ(SimPad_Backlight(), 0);
        EXPECT_FALSE(SimPad_DeviceOpen());
        EXPECT_TRUE(Errors.empty()) << "a reset tells the operator nothing";
        // The window's shutdown, then the driver's own end: the library is
        // ended once.
        Pad->FreeSignPad();
        EXPECT_EQ(Take(), Calls{"STControlExit()"});
        EXPECT_FALSE(Pad->Ready());
        Pad.reset();
        EXPECT_EQ(Take(), Calls{});
    }
}

TEST_F(SignPadTest, MissingLibraryOrFunctionLeavesThePadNotReadyAndSilent)
{
    QTemporaryDir empty;
    Create(empty.path());
    EXPECT_FALSE(Pad->Loaded());
    EXPECT_FALSE(Pad->Ready());
    Pad->ShowDotazNaPodpis(5);
    EXPECT_FALSE(Pad->Aktivni());
    Pad.reset();

    // A library without STSignatureCancel: loaded, but never asked anything.
    // The test holds the library too, so that its record outlives the pad.
    // (Under its file's full name: QLibrary objects of one name share one
    // handle, and the pad's unload would take it from the test too.)
    QLibrary incomplete(QStringLiteral(VIRODI_SIMPAD_INCOMPLETE_DIR) + u"/libSTPadLib.so"_s);
    ASSERT_TRUE(incomplete.load());
    auto reset = reinterpret_cast<void (*)()>(incomplete.resolve("SimPad_Reset"));
    auto count = reinterpret_cast<int (*)()>(incomplete.resolve("SimPad_CallCount"));
    auto call = reinterpret_cast<const char* (*)(int)>(incomplete.resolve("SimPad_Call"));
    ASSERT_TRUE(reset && count && call);
    reset();
    Create(QStringLiteral(VIRODI_SIMPAD_INCOMPLETE_DIR));
    EXPECT_TRUE(Pad->Loaded());
    EXPECT_FALSE(Pad->ModulReady());
    EXPECT_FALSE(Pad->Ready());
    Pad->ShowDotazNaPodpis(5);
    EXPECT_FALSE(Pad->Aktivni());
    Pad.reset();
    // The incomplete library recorded nothing but the exit at the pad's end, and no error was
    // raised.
    EXPECT_TRUE(Errors.empty());
    ASSERT_EQ(count(), 1);
    EXPECT_STREQ(call(0), "STControlExit()");
    incomplete.unload();

    // Neither reached the simulated pad the other tests control.
    EXPECT_EQ(Take(), Calls{});
}

// At width 640, t is 213, so the buttons start at 0, 214 and 427. At width 2, t is 0, so they
// start at 0, 1 and 1. The OK rectangle is given width 0 in both the text call and the hot-spot
// call.
TEST_F(SignPadTest, RequestLaysOutTheButtonsFromTheDisplayWidth)
{
    struct Case
    {
        int Width;
        int Left[3];
        int Width3;
    };
    // t = width / 3: "Zpět" at 0, "Smazat" at t + 1, "OK" at 2t + 1 to the edge.
    const Case cases[] = {{320, {0, 107, 213}, 106}, {640, {0, 214, 427}, 213}, {2, {0, 1, 1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Width);
        SimPad_SetDisplayWidth(c.Width);
        Create();
        Take();
        Pad->ShowDotazNaPodpis(7);
        const Calls calls = Take();
        ASSERT_EQ(calls.size(), kRequest320.size());
        const std::string t = std::to_string(c.Width3);
        const std::string l[3] = {std::to_string(c.Left[0]), std::to_string(c.Left[1]), std::to_string(c.Left[2])};
        EXPECT_EQ(calls[5], "STDisplaySetTextInRect(" + l[0] + ", 0, " + t + ", 25, 4, \"Zpět\", 0)");
        EXPECT_EQ(calls[6], "STDisplaySetTextInRect(" + l[1] + ", 0, " + t + ", 25, 4, \"Smazat\", 0)");
        EXPECT_EQ(calls[7], "STDisplaySetTextInRect(" + l[2] + ", 0, 0, 25, 4, \"OK\", 0)");
        EXPECT_EQ(calls[9], "STSensorAddHotSpot(" + l[0] + ", 0, " + t + ", 25)");
        EXPECT_EQ(calls[10], "STSensorAddHotSpot(" + l[1] + ", 0, " + t + ", 25)");
        EXPECT_EQ(calls[11], "STSensorAddHotSpot(" + l[2] + ", 0, 0, 25)");
        if (c.Width == 320) {
            EXPECT_EQ(calls, kRequest320);
        }
        EXPECT_TRUE(Pad->Aktivni());
        EXPECT_EQ(Pad->IDDrawBox(), 7);
        EXPECT_TRUE(SimPad_DeviceOpen());
        EXPECT_EQ(SimPad_Backlight(), 1);
        EXPECT_TRUE(SimPad_Capturing());
        // Destroying the pad during a request ends that request without a picture, before the
        // library exit.
        Pad.reset();
        EXPECT_EQ(Take(), Join(kEndWithoutPicture, {"STControlExit()"}));
    }
}

// Touches are offsets from the library's base index, so the pad must match hot spots by the
// indices it was given, such as 40 or 7, and not by 0 to 2. Smazat clears the pad and keeps the
// request running, while OK and Zpět end it, and only OK keeps a picture. Touches outside the
// three buttons answer tcbNic, and a touch after the end gets no answer.
TEST_F(SignPadTest, PadButtonsAnswerThroughTheCallback)
{
    struct Case
    {
        const char* Name;
        int HotSpotBase;          // the indices the library hands out
        std::vector<int> Touches; // as offsets from the base: 0 Zpět, 1 Smazat, 2 OK
        std::vector<TTypCallBack> Answers;
        Calls AfterRequest;
        bool Aktivni;
        bool Picture;
    };
    const qsizetype size = Picture.size();
    const Case cases[] = {
        {"OK", 0, {2}, {tcbOK}, EndWithPicture(size), false, true},
        {"OK with other indices", 40, {2}, {tcbOK}, EndWithPicture(size), false, true},
        {"Zpět", 0, {0}, {tcbZpet}, kEndWithoutPicture, false, false},
        {"Smazat", 0, {1}, {tcbSmazat}, kClear, true, false},
        {"Smazat then OK", 7, {1, 2}, {tcbSmazat, tcbOK}, Join(kClear, EndWithPicture(size)), false, true},
        {"outside the buttons", 0, {3, -1}, {tcbNic, tcbNic}, {}, true, false},
        {"a touch after OK", 0, {2, 2}, {tcbOK}, EndWithPicture(size), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SimPad_Reset();
        SetImage(Picture);
        SimPad_SetHotSpotBase(c.HotSpotBase);
        Answers.clear();
        Create();
        Pad->ShowDotazNaPodpis(3);
        Take();
        for (int touch : c.Touches) {
            Touch(c.HotSpotBase + touch);
        }
        EXPECT_EQ(Answers, c.Answers);
        EXPECT_EQ(Take(), c.AfterRequest);
        EXPECT_EQ(Pad->Aktivni(), c.Aktivni);
        EXPECT_EQ(Pad->IDDrawBox(), 3);
        EXPECT_EQ(Pad->PodpisStream(), c.Picture ? Picture : QByteArray());
        EXPECT_EQ(SimPad_Backlight(), c.Aktivni ? 1 : 0);
        EXPECT_EQ(SimPad_DeviceOpen(), c.Aktivni ? 1 : 0);
        // The simulation calls back on its own thread, yet every answer runs on the main thread.
        EXPECT_FALSE(AnsweredOffMainThread);
        EXPECT_TRUE(SimPad_LastCallbackOnOwnThread()) << "the simulation calls back from a thread of its own";
    }
}

TEST_F(SignPadTest, OnlyHotSpotEventsOfTheRunningRequestReachTheWindow)
{
    Create();
    Pad->ShowDotazNaPodpis(1);
    Take();

    const qint32 ok = 2;
    const qint16 shortOk = 2;
    // Only event 1 with four bytes of data counts as a touch. The malformed or other events below
    // produce no answer.
    SimPad_FireEvent(2, &ok, 4);      // another event
    SimPad_FireEvent(1, &shortOk, 2); // a hot spot without its 4 bytes
    SimPad_FireEvent(1, nullptr, 4);  // no data
    QCoreApplication::processEvents();
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Pad->Aktivni());

    // "OK" touched on the pad, but before the window takes the message the
    // operator presses another box's pad button: the touch belongs to the
    // ended request and must not answer the new one.
    SimPad_TouchHotSpot(2);
    Pad->ShowDotazNaPodpis(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Answers.empty());
    EXPECT_TRUE(Pad->Aktivni());
    EXPECT_EQ(Pad->IDDrawBox(), 2);
    EXPECT_TRUE(Pad->PodpisStream().isEmpty());
    EXPECT_EQ(Take(), Join(kEndWithoutPicture, kRequest320));

    // A touch queued while the request ends (pad button pressed again).
    SimPad_TouchHotSpot(2);
    Pad->HideDotazNaPodpis(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Answers.empty());
    // With no request running, CallBack answers tcbNic directly.
    EXPECT_EQ(Pad->CallBack(2), tcbNic) << "no request runs";
    EXPECT_EQ(Take(), kEndWithoutPicture);
}

// A second Show first ends the running request without a picture and then starts its own.
TEST_F(SignPadTest, ANewRequestOrTheEndOfTheProgramEndsTheRunningOneWithoutAPicture)
{
    Create();
    Take();
    Pad->ShowDotazNaPodpis(1);
    Pad->ShowDotazNaPodpis(2);
    EXPECT_EQ(Take(), Join(kRequest320, Join(kEndWithoutPicture, kRequest320)));
    EXPECT_EQ(Pad->IDDrawBox(), 2);

    Pad->HideDotazNaPodpis(true);
    EXPECT_EQ(Take(), EndWithPicture(Picture.size()));
    Pad->HideDotazNaPodpis(true); // nothing runs: nothing to end
    EXPECT_EQ(Take(), Calls{});
    // The picture stays readable after its request has ended.
    EXPECT_EQ(Pad->PodpisStream(), Picture);

    // The next request forgets the last picture only when it ends.
    Pad->ShowDotazNaPodpis(3);
    Pad.reset();
    EXPECT_EQ(Take(), Join(kRequest320, Join(kEndWithoutPicture, {"STControlExit()"})));
    // Destruction also unregisters the library callback and leaves the backlight off.
    EXPECT_FALSE(SimPad_CallbackRegistered());
    EXPECT_EQ(SimPad_Backlight(), 0);
}

// A failed open raises exactly one error and leaves IDDrawBox at 0, because no request started.
TEST_F(SignPadTest, APadThatDoesNotOpenOrIsGoneStartsNoRequest)
{
    Create();
    Take();

    SimPad_SetOpenResult(-1);
    Pad->ShowDotazNaPodpis(4);
    EXPECT_EQ(Errors, std::vector<QString>{u"SignPad error."_s});
    EXPECT_EQ(Take(), (Calls{"STDeviceGetCount()", "STDeviceOpen(0, 1)"}));
    EXPECT_FALSE(Pad->Aktivni());
    EXPECT_EQ(Pad->IDDrawBox(), 0);

    // Unplugged after the form was built: no pad activity, no message.
    SimPad_SetOpenResult(0);
    SimPad_SetDeviceCount(0);
    Pad->ShowDotazNaPodpis(4);
    EXPECT_EQ(Take(), Calls{"STDeviceGetCount()"});
    EXPECT_FALSE(Pad->Aktivni());
    // Without a device, no open is tried and no further error is raised.
    EXPECT_EQ(Errors.size(), 1u);
}

// The call counts show the picture is read in two calls. The first reports a size, and a failure
// or an unacceptable size stops the read there. Only a positive size up to 64 MiB, which is
// 67108864 bytes, leads to the second call, and that call yields at most that many bytes, as the
// truncation to 10 shows.
TEST_F(SignPadTest, APictureIsReadOnlyWithinThePictureLimit)
{
    struct Case
    {
        const char* Name;
        bool Reported;
        int ReportedSize;
        int SaveResult;
        QByteArray Image;
        int SaveCalls;
        QByteArray Expected;
    };
    const QByteArray garbage("no bitmap at all");
    const Case cases[] = {
        {"true size", false, 0, 0, Picture, 2, Picture},
        {"undecodable bytes are handed on as they are", false, 0, 0, garbage, 2, garbage},
        {"huge size", true, INT_MAX, 0, Picture, 1, {}},
        {"just above the limit", true, 64 * 1024 * 1024 + 1, 0, Picture, 1, {}},
        {"negative size", true, -20, 0, Picture, 1, {}},
        {"no picture", false, 0, 0, {}, 1, {}},
        {"failing library", false, 0, -7, Picture, 1, {}},
        {"smaller size than the bytes", true, 10, 0, Picture, 2, Picture.left(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SimPad_Reset();
        SetImage(c.Image);
        if (c.Reported) {
            SimPad_SetReportedSize(c.ReportedSize);
        }
        SimPad_SetSaveResult(c.SaveResult);
        Create();
        Pad->ShowDotazNaPodpis(9);
        Take();
        Touch(2);
        EXPECT_EQ(Answers.back(), tcbOK);
        EXPECT_EQ(Pad->PodpisStream(), c.Expected);
        int saves = 0;
        const Calls calls = Take();
        for (const std::string& call : calls) {
            saves += call.starts_with("STSignatureSaveAsStreamEx(") ? 1 : 0;
        }
        EXPECT_EQ(saves, c.SaveCalls);
        // Whatever happens to the picture, the device is closed at the end.
        EXPECT_EQ(calls.back(), "STDeviceClose(0)");
        EXPECT_FALSE(SimPad_DeviceOpen());
    }
}
