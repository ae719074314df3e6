/*
 * Tests the reading of scanner, user chip and data messages from serial ports, using socat
 * pseudo-terminal pairs as the ports. TRecorder connects to the role signals and turns each report
 * into a readable line, so results compare as string lists. The parameterised suite starts three
 * socat pairs once and checks how every sent byte string is decoded for its role and barcode
 * prefix mode. The ComPorts fixture covers how chunks join into messages, how a missing port is
 * reported, reopening after a port appears or returns, reopening switched off, and closing. Each
 * test skips when socat is not installed.
 */
#include "devices/TComPorts.h"

#include "common/QtPrinters.h"
#include "common/TSocatPair.h"

#include "net/ValueText.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// WaitMs bounds every wait for a message or signal; ShortReopenMs shortens the reopen interval so
// the retry tests finish quickly.
constexpr int WaitMs = 5000;
constexpr int ShortReopenMs = 50;

// What the three roles reported, in order, as readable lines.
struct TRecorder
{
    explicit TRecorder(TComPorts& aPorts)
    {
        // The connections use the ports as their context, so they end with them; the recorder must
        // stay alive as long as the ports can still emit.
        QObject::connect(&aPorts, &TComPorts::ScannerRead, &aPorts, [this](TScannerDataType aTyp, const QString& aKod) {
            Read << u"scan %1|%2"_s.arg(ScannerDataTypeToStr(aTyp), aKod);
        });
        QObject::connect(&aPorts, &TComPorts::UserChipRead, &aPorts,
                         [this](const QString& aKod) { Read << u"chip "_s + aKod; });
        QObject::connect(&aPorts, &TComPorts::ComDataRead, &aPorts,
                         [this](const QString& aData) { Read << u"data "_s + ValueText::BinToHex(aData.toLatin1()); });
        // Failures are kept apart from reads so tests can count the reports.
        QObject::connect(&aPorts, &TComPorts::InitFailed, &aPorts, [this](const QString& aText) { Failed << aText; });
    }
    bool WaitFor(qsizetype aCount) const
    {
        // Returns false if aCount lines have not arrived within WaitMs.
        return QTest::qWaitFor([&] { return Read.size() >= aCount; }, WaitMs);
    }
    QStringList Read;
    QStringList Failed;
};

// Ports named after the test's own folder: QSerialPort locks a port by its
// name's last part, and other test runs may be using the machine.
class PortFolder
{
public:
    // Role plus the temporary folder's own name, e.g. "scan" in a folder named "abc123" gives
    // "abc123/scan-abc123", so the last part differs between concurrent runs.
    QString Path(const QString& aRole) const { return FDir.filePath(aRole + u'-' + QFileInfo(FDir.path()).fileName()); }
    bool IsValid() const { return FDir.isValid(); }

private:
    QTemporaryDir FDir;
};

// Expands to a bare if statement; the skip leaves the test body, or from SetUp skips the whole
// test.
#define VIRODI_REQUIRE_SOCAT()                                                                                         \
    if (!TSocatPair::SocatAvailable())                                                                                 \
    GTEST_SKIP() << "socat is not installed"

// --- The messages of the three roles ---------------------------------------

enum TRole
{
    // These values index Pairs and the slots array, so their order must match the scan, chip, data
    // order used when the pairs and slots are listed.
    Scanner,
    Chip,
    Data
};

struct TMessageCase
{
    const char* Name;
    TRole Role;
    TTypBarCodePrefix Mode;
    QByteArray Sent;
    QString Expected; // empty: nothing reaches the form
};

// gtest prints only the case name for a parameter.
void PrintTo(const TMessageCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PortMessages : public testing::TestWithParam<TMessageCase>
{
protected:
    static void SetUpTestSuite()
    {
        // Without socat no pairs are made; each test then skips before it touches Pairs.
        if (!TSocatPair::SocatAvailable()) {
            return;
        }
        Folder = std::make_unique<PortFolder>();
        for (int i = 0; i < 3; ++i) {
            Pairs[i] = std::make_unique<TSocatPair>(Folder->Path(QStringList{u"scan"_s, u"chip"_s, u"data"_s}[i]));
            Pairs[i]->Start();
        }
    }
    static void TearDownTestSuite()
    {
        // The pairs go before the folder that holds their port files.
        for (auto& pair : Pairs) {
            pair.reset();
        }
        Folder.reset();
    }

    static inline std::unique_ptr<PortFolder> Folder;
    static inline std::unique_ptr<TSocatPair> Pairs[3];
};

TEST_P(PortMessages, ReachTheirRole)
{
    VIRODI_REQUIRE_SOCAT();
    const TMessageCase& c = GetParam();
    for (const auto& pair : Pairs) {
        // All three pairs must run, not only the tested one, because all three ports are opened.
        ASSERT_TRUE(pair->Running());
    }
    TComPorts::TConfig config;
    config.Scanner = {Pairs[Scanner]->ProgramEnd(), 9600};
    config.UserChip = {Pairs[Chip]->ProgramEnd(), 12345}; // any rate the driver takes
    config.Data = {Pairs[Data]->ProgramEnd(), 115200};
    config.BarCodePrefix = c.Mode;
    TComPorts ports(config);
    TRecorder recorder(ports);
    ports.OpenComPorts();
    // An open failure on any role would make the role's result meaningless, so the reports are
    // shown if there are any.
    ASSERT_TRUE(recorder.Failed.isEmpty()) << recorder.Failed.join(u'\n').toStdString();

    TComPortSlot* slots[] = {&ports.ScannerSlot(), &ports.UserChipSlot(), &ports.DataSlot()};
    int messages = 0;
    // The slot's Message signal fires for each finished message, even one that yields no report,
    // so cases expecting nothing still wait for a definite end.
    QObject::connect(slots[c.Role], &TComPortSlot::Message, &ports, [&] { ++messages; });
    ASSERT_TRUE(Pairs[c.Role]->Write(c.Sent));
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages == 1; }, WaitMs));
    EXPECT_EQ(recorder.Read, c.Expected.isEmpty() ? QStringList() : QStringList{c.Expected});
}

// An AIM prefix like "]C1" names the type and is stripped along with the terminator; a CodeID
// letter may stand before or after it; an unknown modifier or a too-short prefix leaves the type
// empty; a chip is cut at its first blank, and one starting with a blank yields nothing; bytes
// above 127 come out as the letters shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortMessages,
    testing::Values(
        TMessageCase{"AimEan128", Scanner, bcpAimID, "]C1ABC\r\n", u"scan EAN 128|ABC"_s},
        TMessageCase{"AimEan13", Scanner, bcpAimID, "]E08594001234567", u"scan EAN 13|8594001234567"_s},
        TMessageCase{"AimEan8", Scanner, bcpAimID, "]E412345670", u"scan EAN 8|12345670"_s},
        TMessageCase{"AimUnknownModifier", Scanner, bcpAimID, "]E1123", u"scan |123"_s},
        TMessageCase{"CodeIdBefore", Scanner, bcpAimID_CodeID, "d]E08594001234567", u"scan EAN 13|8594001234567"_s},
        TMessageCase{"CodeIdAfter", Scanner, bcpAimID_CodeID, "]E0d8594001234567", u"scan EAN 13|8594001234567"_s},
        TMessageCase{"CodeIdItf", Scanner, bcpAimID_CodeID, "]I0x123", u"scan |123"_s},
        TMessageCase{"AimTooShort", Scanner, bcpAimID, "]C", u"scan |]C"_s},
        TMessageCase{"NoPrefixMode", Scanner, bcpNone, "]C1ABC", u"scan |]C1ABC"_s},
        TMessageCase{"TrailingWhitespace", Scanner, bcpNone, "AB CD  \t\r\n", u"scan |AB CD"_s},
        TMessageCase{"PrefixOnly", Scanner, bcpAimID, "]C1\r\n", QString()},
        TMessageCase{"OnlyTerminator", Scanner, bcpAimID, "\r\n", QString()},
        TMessageCase{"CzechLetters", Scanner, bcpNone, "\x8a\xe8\xf8", u"scan |Ščř"_s},
        TMessageCase{"ChipCutAtBlank", Chip, bcpNone, "12345 6789\r\n", u"chip 12345"_s},
        TMessageCase{"ChipBeginningWithBlank", Chip, bcpNone, " 12345\r\n", QString()},
        TMessageCase{"DataAsHex", Data, bcpNone, "AB\r", u"data 41420D"_s},
        TMessageCase{"DataBytesKeepTheirValue", Data, bcpNone, QByteArray("\x8a\x00\xff", 3), u"data 8A00FF"_s}),
    [](const testing::TestParamInfo<TMessageCase>& info) { return std::string(info.param.Name); });

// --- Timing of messages, failing and returning ports -----------------------

class ComPorts : public testing::Test
{
protected:
    // Skipping in SetUp stops the test before its body runs.
    void SetUp() override
    {
        VIRODI_REQUIRE_SOCAT();
        ASSERT_TRUE(Folder.IsValid());
    }

    std::unique_ptr<TComPorts> Open(const TComPorts::TConfig& aConfig)
    {
        auto ports = std::make_unique<TComPorts>(aConfig);
        for (TComPortSlot* slot : {&ports->ScannerSlot(), &ports->UserChipSlot(), &ports->DataSlot()}) {
            // The short interval is set before opening, so the first retry already uses it.
            slot->SetReopenInterval(ShortReopenMs);
        }
        // The recorder is connected before OpenComPorts so a failure reported while opening is
        // caught.
        Recorder = std::make_unique<TRecorder>(*ports);
        ports->OpenComPorts();
        return ports;
    }

    // Some reopen attempts go by (only for checking that nothing happens).
    static void LetAttemptsPass() { QTest::qWait(ShortReopenMs * 6); }

    PortFolder Folder;
    std::unique_ptr<TRecorder> Recorder;
};

TEST_F(ComPorts, ChunksWithin100msAreOneMessageLaterOnesAnother)
{
    TSocatPair scanner(Folder.Path(u"scan"_s));
    ASSERT_TRUE(scanner.Start());
    TComPorts::TConfig config;
    config.Scanner = {scanner.ProgramEnd(), 9600};
    config.BarCodePrefix = bcpAimID;
    auto ports = Open(config);

    // The second half comes while the slot still collects the first.
    ASSERT_TRUE(scanner.Write("]C1AB"));
    // Waiting until the slot collects ensures the second half arrives inside the same collection
    // window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ports->ScannerSlot().Collecting(); }, WaitMs));
    ASSERT_TRUE(scanner.Write("C\r\n"));
    ASSERT_TRUE(Recorder->WaitFor(1));
    // A scan after the first was handed over is a message of its own.
    ASSERT_TRUE(scanner.Write("]C0XYZ\r\n"));
    ASSERT_TRUE(Recorder->WaitFor(2));
    EXPECT_EQ(Recorder->Read, (QStringList{u"scan EAN 128|ABC"_s, u"scan CODE 128|XYZ"_s}));
}

TEST_F(ComPorts, MissingPortIsReportedOnceTheOthersWorkAndItIsTakenWhenItAppears)
{
    TSocatPair chip(Folder.Path(u"chip"_s));
    TSocatPair data(Folder.Path(u"data"_s));
    ASSERT_TRUE(chip.Start());
    ASSERT_TRUE(data.Start());
    // The pair is named but not started, so this port does not exist when the ports are opened.
    TSocatPair scanner(Folder.Path(u"scan"_s)); // not there yet
    TComPorts::TConfig config;
    config.Scanner = {scanner.ProgramEnd(), 9600};
    config.UserChip = {chip.ProgramEnd(), 9600};
    config.Data = {data.ProgramEnd(), 9600};
    config.BarCodePrefix = bcpNone;
    auto ports = Open(config);

    // Exactly one report, naming the missing port.
    EXPECT_EQ(Recorder->Failed, QStringList{u"Došlo k chybě při inicializaci vstupu "_s + scanner.ProgramEnd()});
    EXPECT_FALSE(ports->ScannerSlot().IsOpen());
    ASSERT_TRUE(chip.Write("4711\r\n"));
    ASSERT_TRUE(data.Write("Z"));
    ASSERT_TRUE(Recorder->WaitFor(2));
    EXPECT_EQ(Recorder->Read, (QStringList{u"chip 4711"_s, u"data 5A"_s}));

    // Failed attempts in the background report nothing more.
    LetAttemptsPass();
    EXPECT_EQ(Recorder->Failed.size(), 1);

    // The scanner plugged in later is taken without a restart.
    QSignalSpy reopened(&ports->ScannerSlot(), &TComPortSlot::Reopened);
    ASSERT_TRUE(scanner.Start());
    // The attempt may already succeed while the new pair is being set up.
    ASSERT_TRUE(reopened.count() > 0 || reopened.wait(WaitMs));
    ASSERT_TRUE(scanner.Write("LATE\r\n"));
    ASSERT_TRUE(Recorder->WaitFor(3));
    EXPECT_EQ(Recorder->Read.last(), u"scan |LATE"_s);
    EXPECT_EQ(Recorder->Failed.size(), 1);
}

TEST_F(ComPorts, UnpluggedScannerIsTakenAgainWhenPluggedIn)
{
    TSocatPair scanner(Folder.Path(u"scan"_s));
    ASSERT_TRUE(scanner.Start());
    TComPorts::TConfig config;
    config.Scanner = {scanner.ProgramEnd(), 9600};
    config.BarCodePrefix = bcpNone;
    auto ports = Open(config);
    ASSERT_TRUE(scanner.Write("ONE\r\n"));
    ASSERT_TRUE(Recorder->WaitFor(1));

    QSignalSpy lost(&ports->ScannerSlot(), &TComPortSlot::Lost);
    QSignalSpy reopened(&ports->ScannerSlot(), &TComPortSlot::Reopened);
    // Killing the pair removes the port; the slot notices and emits Lost.
    scanner.Kill();
    ASSERT_TRUE(lost.wait(WaitMs));
    EXPECT_FALSE(ports->ScannerSlot().IsOpen());
    LetAttemptsPass(); // tried while nothing is there
    ASSERT_TRUE(scanner.Start());
    ASSERT_TRUE(reopened.count() > 0 || reopened.wait(WaitMs));
    ASSERT_TRUE(scanner.Write("TWO\r\n"));
    ASSERT_TRUE(Recorder->WaitFor(2));
    EXPECT_EQ(Recorder->Read, (QStringList{u"scan |ONE"_s, u"scan |TWO"_s}));
    EXPECT_TRUE(Recorder->Failed.isEmpty()); // a port lost while running shows no box
}

TEST_F(ComPorts, WithoutReopeningAFailedOrLostPortStaysClosed)
{
    TSocatPair scanner(Folder.Path(u"scan"_s));
    TSocatPair chip(Folder.Path(u"chip"_s));
    ASSERT_TRUE(chip.Start());
    TComPorts::TConfig config;
    config.Scanner = {scanner.ProgramEnd(), 9600};
    config.UserChip = {chip.ProgramEnd(), 9600};
    // With reopening off, neither the initially missing scanner nor the lost chip is opened again
    // after it appears.
    config.Reopen = false;
    auto ports = Open(config);
    // Only the missing scanner is reported at opening.
    EXPECT_EQ(Recorder->Failed.size(), 1);

    QSignalSpy lost(&ports->UserChipSlot(), &TComPortSlot::Lost);
    chip.Kill();
    ASSERT_TRUE(lost.wait(WaitMs));
    ASSERT_TRUE(scanner.Start());
    ASSERT_TRUE(chip.Start());
    LetAttemptsPass();
    EXPECT_FALSE(ports->ScannerSlot().IsOpen());
    EXPECT_FALSE(ports->UserChipSlot().IsOpen());
}

TEST_F(ComPorts, ClosedPortsReadNothingAndStopTrying)
{
    TSocatPair scanner(Folder.Path(u"scan"_s));
    ASSERT_TRUE(scanner.Start());
    TSocatPair missing(Folder.Path(u"chip"_s));
    TComPorts::TConfig config;
    config.Scanner = {scanner.ProgramEnd(), 9600};
    config.UserChip = {missing.ProgramEnd(), 9600};
    auto ports = Open(config);
    ASSERT_TRUE(ports->ScannerSlot().IsOpen());

    // A message under way when the port closes is not handed over later.
    ASSERT_TRUE(scanner.Write("HALF"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ports->ScannerSlot().Collecting(); }, WaitMs));
    // Closing drops the half-collected "HALF" instead of handing it over later.
    ports->CloseComPorts();
    ports->CloseComPorts(); // twice is harmless
    EXPECT_FALSE(ports->ScannerSlot().IsOpen());
    // A port appearing after the close is not opened, and text written after the close is not
    // read.
    ASSERT_TRUE(missing.Start());
    ASSERT_TRUE(scanner.Write("AFTER\r\n"));
    LetAttemptsPass();
    EXPECT_FALSE(ports->UserChipSlot().IsOpen());
    EXPECT_TRUE(Recorder->Read.isEmpty());
}

} // namespace
