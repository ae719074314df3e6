// The camera panel over a shown form: the real window, form presentation and
// camera panel (on a terminal without a camera, so the picture is the
// placeholder), from the camera button to the action -3 the server gets.

#include "TSerialDevicesFake.h"
#include "TerminalFixture.h"
#include "common/TXvfbDisplay.h"

#include "devices/TCameraPanel.h"
#include "form/TPicture.h"
#include "form/TTFButton.h"
#include "form/TTFEdit.h"
#include "net/TTermConnection.h"
#include "ui/TFormScrollBox.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kForm = 660;
constexpr int kEdit = 10;
constexpr int kKamera = 22;
constexpr int kOK = 20;

class CameraPanelForm : public TerminalFixture
{
protected:
    void SetUp() override
    {
        Services.MakeCamera = [this](QWidget* aPanelCamera) {
            auto panel = std::make_unique<TCameraPanel>(aPanelCamera, nullptr);
            Panel = panel.get();
            return panel;
        };
        Services.MakeSerialDevices = [this] {
            auto devices = std::make_unique<TSerialDevicesFake>();
            Devices = devices.get();
            return devices;
        };
        TerminalFixture::SetUp();
    }

    // An edit box, the camera button and a plain button; the form refreshes
    // itself every 30 s and takes scans.
    TTermForm& CameraForm()
    {
        TTermForm& f = NewForm(kForm);
        f.AutoRefreshInterval = 30;
        f.Scanner = true;
        Add<TTFEdit>(f, QRect(10, 30, 200, 24), kEdit, u"Sarze"_s);
        Add<TTFButton>(f, QRect(10, 240, 100, 30), kKamera, u"Foto"_s, u"Foto"_s)->SetCamera(true);
        Add<TTFButton>(f, QRect(130, 240, 100, 30), kOK, u"OK"_s, u"OK"_s);
        return f;
    }

    QPushButton* Button(int aID) const { return Control<QPushButton>(aID, fckButton); }
    QWidget* PanelCamera() const { return Window->PanelCamera(); }

    // The camera panel is up over the form, which neither refreshes itself
    // nor takes scans meanwhile; false with the reason otherwise.
    ::testing::AssertionResult CameraUp() const
    {
        if (!Window->CameraPanelEnabled() || !PanelCamera()->isVisible() || Window->ScrollBoxPanel()->isVisible()) {
            return ::testing::AssertionFailure() << "the camera panel is not up";
        }
        if (Presenter().AutoRefreshTimer().isActive() || Devices->EmulatorEnabled) {
            return ::testing::AssertionFailure() << "the form under the panel still refreshes or takes scans";
        }
        return ::testing::AssertionSuccess();
    }
    // Back on the waiting form: refreshing, taking scans, the camera button focused.
    ::testing::AssertionResult BackOnTheForm() const
    {
        if (!Window->FormPanelEnabled() || PanelCamera()->isVisible()) {
            return ::testing::AssertionFailure() << "the form is not back";
        }
        if (!Presenter().AutoRefreshTimer().isActive() || !Devices->EmulatorEnabled) {
            return ::testing::AssertionFailure() << "the form does not refresh itself or take scans again";
        }
        if (FocusedID() != kKamera) {
            return ::testing::AssertionFailure() << "object " << FocusedID() << " has the focus";
        }
        return ::testing::AssertionSuccess();
    }

    // The picture an ExitParam carries: JPEG, one pair of upper-case
    // hexadecimal digits per byte.
    static QImage Decode(const QString& aExitParam)
    {
        static const QRegularExpression hex(u"\\A(?:[0-9A-F]{2})+\\z"_s);
        EXPECT_TRUE(hex.match(aExitParam).hasMatch());
        const QByteArray jpeg = QByteArray::fromHex(aExitParam.toLatin1());
        EXPECT_EQ(aExitParam.size(), 2 * jpeg.size());
        EXPECT_EQ(TPicture::DetectTyp(jpeg), tgfJPG);
        return QImage::fromData(jpeg, "JPG");
    }

    TCameraPanel* Panel = nullptr;
    TSerialDevicesFake* Devices = nullptr;
};

} // namespace

TEST_F(CameraPanelForm, CaptureDiscardCaptureOkSendsOnePicture)
{
    TTermForm& f = CameraForm();
    Show(f);
    QTest::mouseClick(Button(kKamera), Qt::LeftButton);
    ASSERT_TRUE(CameraUp());
    EXPECT_EQ(Panel->Caption(), u":-("_s);
    EXPECT_FALSE(Panel->ButtonCameraOk()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Panel->ButtonCameraZachytitZahodit());

    for (const char* caption : {":-)", ":-(", ":-)"}) {
        QTest::mouseClick(Panel->ButtonCameraZachytitZahodit(), Qt::LeftButton);
        EXPECT_EQ(Panel->Caption(), QString::fromUtf8(caption));
    }
    QTest::mouseClick(Panel->ButtonCameraOk(), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -3);
    EXPECT_EQ(f.ExitCode, 0);
    EXPECT_EQ(f.ScannerDataType, sdtNic);
    EXPECT_EQ(f.ScannerData, QString());
    EXPECT_EQ(f.AktivniObjID, kKamera);
    EXPECT_EQ(Decode(f.ExitParam).size(), QSize(640, 480));
    EXPECT_FALSE(PanelCamera()->isVisible());
    EXPECT_FALSE(Window->FormPanelEnabled()) << "answered";
    EXPECT_EQ(AnswerCount(), 1);
}

TEST_F(CameraPanelForm, ZpetAndEscSendNothingAndARepeatedFormIsNotAnswered)
{
    TTermForm& f = CameraForm();
    Show(f);
    const QString script = Script(f);
    const int packet = Session->ReceiveFormPacketID();

    // "Zpět" after a picture: back on the form, the picture gone.
    QTest::mouseClick(Button(kKamera), Qt::LeftButton);
    QTest::mouseClick(Panel->ButtonCameraZachytitZahodit(), Qt::LeftButton);
    QTest::mouseClick(Panel->ButtonCameraZpet(), Qt::LeftButton);
    EXPECT_TRUE(BackOnTheForm());

    // Esc: the same.
    QTest::mouseClick(Button(kKamera), Qt::LeftButton);
    ASSERT_TRUE(CameraUp());
    EXPECT_EQ(Panel->Caption(), u":-("_s) << "the panel opens without a picture";
    QTest::mouseClick(Panel->ButtonCameraZachytitZahodit(), Qt::LeftButton);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(BackOnTheForm());

    // The server sends the form again while the panel is up: the form has
    // not been answered, so nothing goes back; the panel stays.
    QTest::mouseClick(Button(kKamera), Qt::LeftButton);
    int received = 0;
    const QMetaObject::Connection counting = QObject::connect(&Session->Connection(), &TTermConnection::MessageReceived,
                                                              [&received](const TTermMessage&) { ++received; });
    Peer.Send(mtDefForm, script, packet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received == 1; }, kWaitMs));
    QObject::disconnect(counting);
    ASSERT_TRUE(CameraUp());

    // The first answer the server gets is the picture.
    QTest::mouseClick(Panel->ButtonCameraZachytitZahodit(), Qt::LeftButton);
    QTest::mouseClick(Panel->ButtonCameraOk(), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -3);
    EXPECT_EQ(AnswerCount(), 1);
}

namespace {

// xdotool on the X server the test runs on.
QString Xdo(const QStringList& aArguments)
{
    QProcess run;
    run.start(QStandardPaths::findExecutable(u"xdotool"_s), aArguments);
    run.waitForFinished(10000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

void XClick(QWidget* aWidget)
{
    const QPoint at = aWidget->mapToGlobal(aWidget->rect().center());
    Xdo({u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y())});
    Xdo({u"click"_s, u"1"_s});
}

} // namespace

// The panel with a real pointer and keyboard: the focus moves through the
// window system as on the terminal. Runs itself again on a private X server.
TEST_F(CameraPanelForm, UnderXPointerAndEscOnThePanel)
{
    if (!TXvfbDisplay::UnderX()) {
        TXvfbDisplay display(u"1024x768x24"_s);
        VIRODI_REQUIRE_XVFB(display);
        if (!TXvfbDisplay::XdotoolAvailable()) {
            GTEST_SKIP() << "xdotool is needed";
        }
        QString output;
        EXPECT_TRUE(display.RunThisTestUnderX(u"CameraPanelForm.UnderXPointerAndEscOnThePanel"_s, output))
            << output.toStdString();
        return;
    }
    TTermForm& f = CameraForm();
    Show(f);
    XClick(Button(kKamera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->CameraPanelEnabled(); }, kWaitMs));
    ASSERT_TRUE(CameraUp());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == Panel->ButtonCameraZachytitZahodit(); }, kWaitMs));

    Xdo({u"key"_s, u"Escape"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->FormPanelEnabled(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusedID() == kKamera; }, kWaitMs));
    EXPECT_TRUE(BackOnTheForm());

    XClick(Button(kKamera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->CameraPanelEnabled(); }, kWaitMs));
    XClick(Panel->ButtonCameraZachytitZahodit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->ButtonCameraOk()->isEnabled(); }, kWaitMs));
    XClick(Panel->ButtonCameraZpet());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->FormPanelEnabled(); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return FocusedID() == kKamera; }, kWaitMs));
    EXPECT_EQ(AnswerCount(), 0);

    XClick(Button(kKamera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->CameraPanelEnabled(); }, kWaitMs));
    XClick(Panel->ButtonCameraZachytitZahodit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel->ButtonCameraOk()->isEnabled(); }, kWaitMs));
    XClick(Panel->ButtonCameraOk());
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -3);
    EXPECT_EQ(Decode(f.ExitParam).size(), QSize(640, 480));
    EXPECT_EQ(f.AktivniObjID, kKamera);
    EXPECT_EQ(AnswerCount(), 1);
}
