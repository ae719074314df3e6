// The terminal with its real serial devices: scans, chips and data messages
// written into socat pseudo-terminals reach the server as the form's answer,
// also after the scanner was unplugged and plugged in again; the scanner
// emulator and a keyboard-wedge scanner answer through the same entry.

#include "TerminalFixture.h"
#include "common/TSocatPair.h"

#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "devices/TSoundSink.h"
#include "devices/TTerminalSerialDevices.h"
#include "form/TTFButton.h"
#include "form/TTFEdit.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Records every sound the terminal plays by appending it to a vector owned by the fixture, so that
// vector must outlive the sink.
class TRecordingSink final : public TSoundSink
{
public:
    explicit TRecordingSink(std::vector<TZvukForm>& aPlayed) : FPlayed(aPlayed) {}
    void Play(TZvukForm aZvuk) override { FPlayed.push_back(aZvuk); }

private:
    // A reference, not a copy: the tests read the sounds from the fixture's Played member.
    std::vector<TZvukForm>& FPlayed;
};

// Runs the real terminal with three socat pseudo-terminal pairs (scanner, chip, data); the
// terminal opens each pair's program end, and the tests write into the other end.
class SerialTerminal : public TerminalFixture
{
protected:
    void SetUp() override
    {
        // The skip comes before any pair is started, so nothing needs tearing down.
        if (!TSocatPair::SocatAvailable()) {
            GTEST_SKIP() << "socat is not installed";
        }
        ASSERT_TRUE(Dir.isValid());
        // An assertion failing here ends SetUp, and the terminal is never started.
        for (TSocatPair* pair : {&Scanner, &Chip, &Data}) {
            ASSERT_TRUE(pair->Start());
        }
        // Must be set before Start, because OpenWindow copies Services into the window when it
        // builds it.
        Services.MakeSoundSink = [this] { return std::make_unique<TRecordingSink>(Played); };
        TClientSettings s = Settings();
        s.K_ComScanner = Scanner.ProgramEnd();
        s.K_ComUserChip = Chip.ProgramEnd();
        s.K_ComData = Data.ProgramEnd();
        // With AIM ID prefixes, a scan such as "]C1ABC" is split into a data type (here sdtEAN128)
        // and the data "ABC".
        s.K_TypBarCodePrefix = bcpAimID;
        s.K_WedgePrefix = u"Ctrl+B"_s;
        // Lets a derived fixture alter the settings after the ports are filled in and before the
        // terminal starts.
        Change(s);
        Start(s);
    }
    virtual void Change(TClientSettings&) {}

    // For example, "scan-" followed by the temporary directory's own name, inside that directory,
    // so each role has its own path.
    QString Path(const QString& aRole) const { return Dir.filePath(aRole + u'-' + QFileInfo(Dir.path()).fileName()); }
    // The reference dynamic_cast throws std::bad_cast if the window holds some other serial
    // devices object.
    TTerminalSerialDevices& Devices() const { return dynamic_cast<TTerminalSerialDevices&>(Window->SerialDevices()); }
    QString StatusText() const { return Window->Controls().StatusPanel(3)->text(); }

    // A form that asks for the given devices, with an edit box and a button
    // on the digit 1.
    TTermForm& DeviceForm(int aID, bool aScanner, bool aChip = false, bool aData = false, TZvukForm aZvuk = zfNone)
    {
        TTermForm& f = NewForm(aID);
        f.Scanner = aScanner;
        f.UserChip = aChip;
        f.ComData = aData;
        f.Zvuk = aZvuk;
        Add<TTFEdit>(f, QRect(10, 40, 200, 24), 11, u"Kod"_s);
        auto* button = Add<TTFButton>(f, QRect(10, 80, 100, 30), 12, u"Jedna"_s, u"1"_s);
        button->HotKey = 49;
        return f;
    }

    // Must stay declared before the three pairs: their initialisers call Path, which reads Dir.
    QTemporaryDir Dir;
    TSocatPair Scanner{Path(u"scan"_s)};
    TSocatPair Chip{Path(u"chip"_s)};
    TSocatPair Data{Path(u"data"_s)};
    std::vector<TZvukForm> Played;
};

TEST_F(SerialTerminal, ScanAnswersTheFormAndALateOneIsRefusedAloud)
{
    TTermForm& f = DeviceForm(1, true, false, false, zfOk);
    Show(f);
    // Showing a form with a sound plays that sound at once, before any scan arrives.
    EXPECT_EQ(Played, std::vector<TZvukForm>{zfOk});
    ASSERT_TRUE(Scanner.Write("]C1ABC\r\n"));
    ASSERT_TRUE(NextAnswer(f));
    // The scanner's answer carries ExitObjID -2; in the later cases the chip answers with -4 and
    // the data port with -6.
    EXPECT_EQ(f.ExitObjID, -2);
    EXPECT_EQ(f.ScannerDataType, sdtEAN128);
    EXPECT_EQ(f.ScannerData, u"ABC"_s);

    // The form is answered: the second scan goes nowhere, and says so.
    ASSERT_TRUE(Scanner.Write("]C1DEF\r\n"));
    // The refusal shows up only as the status panel's text, so the test polls for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusText() == u"Kód nebyl přijat"_s; }, kWaitMs));
    EXPECT_EQ(Played, (std::vector<TZvukForm>{zfOk, zfErr}));
    EXPECT_EQ(AnswerCount(), 1);

    // A form without the scanner refuses scans too; it takes its chip.
    TTermForm& g = DeviceForm(2, false, true, true);
    Show(g);
    // A scan without an AIM prefix is refused in the same way when the form does not ask for the
    // scanner.
    ASSERT_TRUE(Scanner.Write("XYZ\r\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Played.size() == 3; }, kWaitMs));
    EXPECT_EQ(Played.back(), zfErr);
    // Only the text before the space, "12345", reaches the form.
    ASSERT_TRUE(Chip.Write("12345 6789\r\n"));
    ASSERT_TRUE(NextAnswer(g));
    EXPECT_EQ(g.ExitObjID, -4);
    EXPECT_EQ(g.ScannerData, u"12345"_s);

    TTermForm& h = DeviceForm(3, false, false, true);
    Show(h);
    // The explicit length keeps all four bytes, including the byte 0x8a.
    ASSERT_TRUE(Data.Write(QByteArray("AB\r\x8a", 4)));
    ASSERT_TRUE(NextAnswer(h));
    EXPECT_EQ(h.ExitObjID, -6);
    // Each received byte becomes two uppercase hex digits: 'A' 41, 'B' 42, CR 0D, then 8A.
    EXPECT_EQ(h.ExitParam, u"41420D8A"_s);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(SerialTerminal, UnpluggedScannerAnswersAgainOncePluggedIn)
{
    TComPortSlot& slot = Devices().ComPorts().ScannerSlot();
    // 50 ms, so the slot retries the missing port quickly.
    slot.SetReopenInterval(50);
    // Both spies exist before Kill, so neither signal can be missed.
    QSignalSpy lost(&slot, &TComPortSlot::Lost);
    QSignalSpy reopened(&slot, &TComPortSlot::Reopened);
    Scanner.Kill();
    ASSERT_TRUE(lost.wait(kWaitMs));
    ASSERT_TRUE(Scanner.Start());
    // Reopened may already have fired while Start ran, so the count is checked before waiting.
    ASSERT_TRUE(reopened.count() > 0 || reopened.wait(kWaitMs));

    TTermForm& f = DeviceForm(1, true);
    Show(f);
    // The "]E0" prefix gives sdtEAN13 and leaves the 13 digits as the data.
    ASSERT_TRUE(Scanner.Write("]E08594001234567\r\n"));
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -2);
    EXPECT_EQ(f.ScannerDataType, sdtEAN13);
    EXPECT_EQ(f.ScannerData, u"8594001234567"_s);
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(SerialTerminal, EmulatorFollowsTheFormAndSendsThroughTheSameEntry)
{
    TTermForm& f = DeviceForm(1, true);
    Show(f);
    Window->Actions().ActionEmulScaner->trigger();
    TEmulaceScaneruForm* emulator = Devices().Emulator().Form();
    ASSERT_TRUE(emulator);
    EXPECT_TRUE(emulator->isVisible());
    EXPECT_TRUE(emulator->SendingEnabled());
    auto* edit = emulator->findChild<QLineEdit*>(u"EditKod"_s);
    // The emulator sends each '|' as the group separator U+001D, as the expected ScannerData
    // shows.
    edit->setText(u"01|10AB"_s);
    QTest::mouseClick(emulator->findChild<QPushButton*>(u"ButtonOk"_s), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -2);
    EXPECT_EQ(f.ScannerDataType, sdtEAN128);
    EXPECT_EQ(f.ScannerData, u"01\u001d10AB"_s);
    // Waiting for the server, then a form without the scanner: no sending.
    EXPECT_FALSE(emulator->SendingEnabled());
    Show(DeviceForm(2, false));
    EXPECT_FALSE(emulator->SendingEnabled());
    Show(DeviceForm(3, true));
    EXPECT_TRUE(emulator->SendingEnabled());

    // F12 with the emulator active brings the main window to the front.
    emulator->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(emulator));
    // The same action triggered while the emulator is active brings the main window forward
    // instead of showing the emulator.
    Window->Actions().ActionEmulScaner->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
}

TEST_F(SerialTerminal, WedgeScanIsOneScanAndNeitherTypingNorAHotKey)
{
    TTermForm& f = DeviceForm(1, true);
    Show(f);
    auto* edit = Control<QLineEdit>(11, fckEdit);
    ASSERT_TRUE(edit);
    edit->setFocus();
    // The keys below are sent to the focused widget, so focus must be settled first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, kWaitMs));
    // Ctrl+B is the wedge prefix set in SetUp; what follows it up to Return is taken as one scan.
    Press(Qt::Key_B, Qt::ControlModifier);
    Type(QApplication::focusWidget(), u"]C010AB"_s); // the 1 is the button's hot key
    Press(Qt::Key_Return);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -2);
    EXPECT_EQ(f.ScannerDataType, sdtCODE128);
    EXPECT_EQ(f.ScannerData, u"10AB"_s);
    // The typed characters went into the scan, not into the edit box.
    EXPECT_EQ(edit->text(), QString());
}

// Points the scanner setting at a path in the temporary directory that no socat pair creates.
class SerialTerminalMissingPort : public SerialTerminal
{
protected:
    void Change(TClientSettings& s) override { s.K_ComScanner = Path(u"nowhere"_s); }
};

TEST_F(SerialTerminalMissingPort, OneBoxTheTerminalConnectsAndTheOtherPortsWork)
{
    // Start() got as far as the server's InitClient: the box held nothing up.
    EXPECT_EQ(Errors, QStringList{u"Došlo k chybě při inicializaci vstupu "_s + Path(u"nowhere"_s)});
    // The chip port opens even though the scanner box failed.
    TTermForm& f = DeviceForm(1, true, true);
    Show(f);
    ASSERT_TRUE(Chip.Write("4711\r\n"));
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, -4);
    EXPECT_EQ(f.ScannerData, u"4711"_s);
}

} // namespace
