#include "net/TTermConnection.h"

#include "common/QtPrinters.h"
#include "common/TLogCapture.h"
#include "common/TTestPeer.h"

#include "net/NetFrame.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the connection handed upward, as plain values.
struct TTaken
{
    TTypTermMsg Typ;
    QString InstanceName;
    int IDTerm;
    int PacketID;
    QString Text;
};

QByteArray Header(qint32 length)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(length, bytes.data());
    return bytes;
}

} // namespace

// The real connection against a test server on the loopback, with short
// intervals so that pings, time-outs and reconnects happen quickly.
class TTermConnectionTest : public ::testing::Test
{
protected:
    static constexpr int kWaitMs = TTestPeer::kWaitMs;

    void SetUp() override
    {
        ASSERT_TRUE(FPeer.Listen());
        FConnection.SetMainTimerInterval(10);
        FConnection.SetReconnectPause(20);
        QObject::connect(&FConnection, &TTermConnection::MessageReceived, &FConnection, [this](const TTermMessage& m) {
            FTaken.push_back({m.Typ, m.InstanceName, m.IDTerm, m.PacketID, m.Ini->GetString()});
            if (FOnMessage) {
                FOnMessage(m);
            }
        });
    }

    void Connect()
    {
        FConnection.ConnectToServer(u"127.0.0.1"_s, FPeer.Port());
        ASSERT_TRUE(FPeer.WaitForConnection(1));
        ASSERT_TRUE(WaitForState(scConnect));
    }

    bool WaitForState(TStavClienta state)
    {
        return QTest::qWaitFor([&] { return FConnection.StavClienta() == state; }, kWaitMs);
    }

    bool WaitForTaken(int count)
    {
        return QTest::qWaitFor([&] { return int(FTaken.size()) >= count; }, kWaitMs);
    }

    QString Address() const { return u"127.0.0.1:"_s + QString::number(FPeer.Port()); }

    TTestPeer FPeer;
    TTermConnection FConnection;
    std::vector<TTaken> FTaken;
    std::function<void(const TTermMessage&)> FOnMessage;
};

TEST_F(TTermConnectionTest, StatusTextFollowsTheState)
{
    QSignalSpy states(&FConnection, &TTermConnection::StavClientaChanged);
    EXPECT_EQ(FConnection.StavClienta(), scNic);
    FConnection.ConnectToServer(QString(), FPeer.Port());
    EXPECT_EQ(FConnection.StavClienta(), scNic) << "an empty host does nothing";

    Connect();
    ASSERT_EQ(states.count(), 2);
    EXPECT_EQ(states[0][0].value<TStavClienta>(), scDisconnect);
    EXPECT_EQ(states[0][1].toString(), u"=> "_s + Address() + u" ....."_s);
    EXPECT_EQ(states[1][0].value<TStavClienta>(), scConnect);
    EXPECT_EQ(states[1][1].toString(), Address());
    EXPECT_EQ(FConnection.StatusText(), Address());
}

// However the stream is cut into reads, every frame is taken whole, pings are
// not handed on, and two frames in one read are both taken.
TEST_F(TTermConnectionTest, FramesAreTakenWholeHoweverTheyArrive)
{
    Connect();
    FPeer.SetTerminal(u"Srv-1"_s, 17);
    const QByteArray stream = FPeer.Frame(mtDefForm, u"[DefForm]\r\nID=5\r\n"_s, 41) + FPeer.Frame(mtPing, QString()) +
                              FPeer.Frame(mtFile, u"[File]\r\nFileName=a.txt\r\n"_s);

    struct TCase
    {
        const char* name;
        QList<qsizetype> cuts; // write boundaries inside the stream
    };
    const TCase cases[] = {
        {"all frames in one write", {}},
        {"length prefix split", {2}},
        {"first frame in three writes", {3, 40, 90}},
        {"a write for every 7 bytes",
         [&] {
             QList<qsizetype> cuts;
             for (qsizetype i = 7; i < stream.size(); i += 7) {
                 cuts.append(i);
             }
             return cuts;
         }()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        FTaken.clear();
        qsizetype from = 0;
        for (qsizetype cut : c.cuts) {
            FPeer.SendRaw(stream.mid(from, cut - from));
            from = cut;
            QCoreApplication::processEvents();
        }
        FPeer.SendRaw(stream.mid(from));
        ASSERT_TRUE(WaitForTaken(2));
        ASSERT_EQ(FTaken.size(), 2u);
        EXPECT_EQ(FTaken[0].Typ, mtDefForm);
        EXPECT_EQ(FTaken[0].InstanceName, u"Srv-1"_s);
        EXPECT_EQ(FTaken[0].IDTerm, 17);
        EXPECT_EQ(FTaken[0].PacketID, 41);
        EXPECT_TRUE(FTaken[0].Text.contains(u"ID=5"_s));
        EXPECT_EQ(FTaken[1].Typ, mtFile);
        EXPECT_EQ(FTaken[1].PacketID, TTermMessage::kNoPacketID);
    }
    EXPECT_EQ(FPeer.ConnectionCount(), 1);
}

// The header echoes the server's InstanceName and IDTerm; DataForm numbers
// advance except for a repeat, and only DataForm carries one.
TEST_F(TTermConnectionTest, SentMessagesEchoTheServerAndNumberTheAnswers)
{
    Connect();
    FConnection.SetTerminal(u"Srv-2"_s, 9);
    FConnection.SendTermMsg(mtDataForm, u"[DataForm]\r\nID=1\r\n"_s, false);
    FConnection.SendTermMsg(mtDataForm, u"[DataForm]\r\nID=1\r\n"_s, true);
    FConnection.SendTermMsg(mtDataForm, u"[DataForm]\r\nID=2\r\n"_s, false);
    FConnection.SendTermMsg(mtExitClient, QString(), false);

    ASSERT_TRUE(FPeer.WaitForMessage(mtExitClient));
    ASSERT_EQ(FPeer.Received().size(), 4u);
    const int expectedPacketIDs[] = {1, 1, 2, TTermMessage::kNoPacketID};
    for (size_t i = 0; i < 4; ++i) {
        const TTermMessage& m = FPeer.Received()[i].Message;
        EXPECT_EQ(m.InstanceName, u"Srv-2"_s);
        EXPECT_EQ(m.IDTerm, 9);
        EXPECT_EQ(m.PacketID, expectedPacketIDs[i]) << i;
    }
    EXPECT_EQ(FConnection.SendFormPacketID(), 2);
}

TEST_F(TTermConnectionTest, PingsKeepTheLineAndSilenceReconnects)
{
    FConnection.SetPingTimes(40, 300);
    Connect();

    // The client pings a silent server, then gives it up and connects again.
    ASSERT_TRUE(FPeer.WaitForPings(2));
    ASSERT_TRUE(FPeer.WaitForConnection(2));
    ASSERT_TRUE(WaitForState(scConnect));

    // A server that pings counts as alive: the client keeps the connection
    // while it sends many times the time-out's worth of its own pings.
    QTimer serverPings;
    QObject::connect(&serverPings, &QTimer::timeout, &serverPings, [&] { FPeer.Send(mtPing, QString()); });
    serverPings.start(40);
    const int pings = FPeer.PingCount();
    ASSERT_TRUE(FPeer.WaitForPings(pings + 25));
    EXPECT_EQ(FPeer.ConnectionCount(), 2);
    EXPECT_TRUE(FTaken.empty()) << "pings are not handed on";
}

// A closed, unframeable or silent stream ends the connection and a new one
// follows; whole frames ahead of a fault are still taken. The log says why.
TEST_F(TTermConnectionTest, BrokenConnectionsAreReopened)
{
    const TLogCapture log;
    Connect();
    const QByteArray form = FPeer.Frame(mtDefForm, u"[DefForm]\r\nID=3\r\n"_s, 1);
    struct TCase
    {
        const char* name;
        QByteArray bytes; // empty: the server closes, or with pingTimeOut stays silent
        int pingTimeOut;  // 0: the default
        int taken;
        QString reason;
    };
    const TCase cases[] = {
        {"server closes", {}, 0, 0, u"lost: The remote host closed the connection"_s},
        {"negative length", form + Header(-8) + QByteArray(8, 'x'), 0, 1,
         u"lost: broken data stream: a frame declared a negative length"_s},
        {"server silent", {}, 150, 0, u"lost: nothing received for 150 ms"_s},
    };
    int connections = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        FTaken.clear();
        QMetaObject::Connection restore;
        if (c.pingTimeOut > 0) {
            FConnection.SetPingTimes(60000, c.pingTimeOut);
            // Only this connection is silent for so short a time.
            restore = QObject::connect(&FConnection, &TTermConnection::StavClientaChanged, &FConnection, [this] {
                FConnection.SetPingTimes(TTermConnection::kDefaultPingTime, TTermConnection::kDefaultPingTimeOut);
            });
        } else if (c.bytes.isEmpty()) {
            FPeer.CloseConnection();
        } else {
            FPeer.SendRaw(c.bytes);
        }
        ASSERT_TRUE(FPeer.WaitForConnection(++connections));
        ASSERT_TRUE(WaitForState(scConnect));
        QObject::disconnect(restore);
        EXPECT_EQ(int(FTaken.size()), c.taken);
        const QList<TLogCapture::TLine> lines = log.Lines(u"virodi.net");
        ASSERT_GE(lines.size(), 2) << log.Dump();
        const TLogCapture::TLine& lost = lines[lines.size() - 2];
        EXPECT_EQ(lost.Type, QtWarningMsg) << log.Dump();
        EXPECT_EQ(lost.Text, u"connection to %1 %2; connecting again"_s.arg(Address(), c.reason)) << log.Dump();
        EXPECT_TRUE(lines.last().Text.startsWith(u"connected to %1 again after "_s.arg(Address()))) << log.Dump();
    }
}

// What an administrator finds in the journal of a terminal whose server went
// away and came back: one line per state change, each with the address, and
// one line for all the attempts that failed meanwhile.
TEST_F(TTermConnectionTest, TheLogTellsEveryStateChangeOnce)
{
    const TLogCapture log(u"virodi.net.info=true"_s);
    Connect();
    const quint16 port = FPeer.Port();
    FPeer.StopListening();
    FPeer.CloseConnection();
    ASSERT_TRUE(log.WaitFor(u"virodi.net", u"cannot connect", kWaitMs)) << log.Dump();
    const qint64 attempts = FConnection.ConnectAttempts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FConnection.ConnectAttempts() >= attempts + 5; }, kWaitMs));
    ASSERT_TRUE(FPeer.Listen(port));
    ASSERT_TRUE(FPeer.WaitForConnection(2));
    ASSERT_TRUE(WaitForState(scConnect));

    struct TExpected
    {
        QtMsgType type;
        QString pattern; // a regular expression for the whole line; {a} is the address
    };
    const TExpected expected[] = {
        {QtInfoMsg, u"connecting to {a}"_s},
        {QtInfoMsg, u"connected to {a}"_s},
        {QtWarningMsg, u"connection to {a} lost: The remote host closed the connection; connecting again"_s},
        {QtWarningMsg,
         u"cannot connect to {a}: Connection refused; trying again until it works \\(further failed attempts are "
         u"not logged\\)"_s},
        {QtWarningMsg, u"connected to {a} again after \\d+\\.\\d s and \\d+ attempt\\(s\\)"_s},
    };
    const QList<TLogCapture::TLine> lines = log.Lines(u"virodi.net");
    ASSERT_EQ(lines.size(), qsizetype(std::size(expected))) << log.Dump();
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const QString pattern = expected[i].pattern;
        const QRegularExpression re(QRegularExpression::anchoredPattern(
            QString(pattern).replace(u"{a}"_s, QRegularExpression::escape(Address()))));
        EXPECT_TRUE(re.match(lines[qsizetype(i)].Text).hasMatch()) << lines[qsizetype(i)].Text.toStdString();
        EXPECT_EQ(lines[qsizetype(i)].Type, expected[i].type) << lines[qsizetype(i)].Text.toStdString();
    }
}

// A message above the limit (a received file of more than about 64 MiB) is
// refused and the operator told; the connection stays, so a server that
// repeats it does not throw the terminal into a loop of reconnects.
TEST_F(TTermConnectionTest, OversizeMessageIsRefusedAndTheConnectionStays)
{
    Connect();
    QSignalSpy refused(&FConnection, &TTermConnection::MessageRefused);
    const qint64 length = NetFrame::kMaxBodySize + 1;
    FPeer.SendRaw(FPeer.Frame(mtDefForm, u"[DefForm]\r\nID=3\r\n"_s, 1) + Header(qint32(length)));
    ASSERT_TRUE(refused.wait(kWaitMs));
    EXPECT_EQ(refused[0][0].toLongLong(), length);
    EXPECT_EQ(refused[0][1].toString(), u"Odmítnuta zpráva 257 MB, nejvýše 256 MB"_s);

    // The refused body goes by in pieces, the way a server writes it.
    const QByteArray chunk(8 * 1024 * 1024, 'x');
    for (qint64 left = length; left > 0; left -= chunk.size()) {
        FPeer.SendRaw(chunk.first(qsizetype(qMin<qint64>(left, chunk.size()))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return FPeer.BytesToWrite() == 0; }, kWaitMs));
    }
    FPeer.Send(mtRefreshForm, u"[DefForm]\r\nID=3\r\n"_s, 1);
    ASSERT_TRUE(WaitForTaken(2));
    EXPECT_EQ(FTaken[0].Typ, mtDefForm);
    EXPECT_EQ(FTaken[1].Typ, mtRefreshForm);
    EXPECT_EQ(refused.count(), 1);
    EXPECT_EQ(FPeer.ConnectionCount(), 1);
    EXPECT_EQ(FConnection.StavClienta(), scConnect);
}

// A port number outside 1 to 65535 is a connect that fails, never one cut to
// 16 bits: 122425 must not dial 56889 while the status bar shows 122425.
TEST_F(TTermConnectionTest, PortOutsideTheRangeFailsAsAConnectWould)
{
    const int port = FPeer.Port(); // listening: a cut port would reach it
    for (const int wrong : {0, -1, port + 65536, port - 65536, port + 2 * 65536}) {
        SCOPED_TRACE(wrong);
        const qint64 attempts = FConnection.ConnectAttempts();
        FConnection.ConnectToServer(u"127.0.0.1"_s, wrong);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FConnection.ConnectAttempts() >= attempts + 3; }, kWaitMs));
        EXPECT_EQ(FPeer.ConnectionCount(), 0);
        EXPECT_EQ(FConnection.StavClienta(), scDisconnect);
        EXPECT_EQ(FConnection.StatusText(), u"=> 127.0.0.1:%1 ....."_s.arg(wrong));
    }
    // The same connection with a proper port connects.
    Connect();
}

TEST_F(TTermConnectionTest, ServerDownKeepsTryingAndOffersTheExitButtonOnce)
{
    FConnection.SetExitButtonDelay(50);
    Connect();
    QSignalSpy exitButton(&FConnection, &TTermConnection::ExitButtonDue);
    QSignalSpy announced(&FConnection, &TTermConnection::ConnectAttempt);
    const qint64 before = FConnection.ConnectAttempts();
    const quint16 port = FPeer.Port();
    FPeer.StopListening();
    FPeer.CloseConnection();

    ASSERT_TRUE(WaitForState(scDisconnect));
    ASSERT_TRUE(exitButton.wait(kWaitMs));
    const qint64 attempts = FConnection.ConnectAttempts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FConnection.ConnectAttempts() >= attempts + 5; }, kWaitMs));
    EXPECT_EQ(exitButton.count(), 1);
    EXPECT_EQ(FConnection.StatusText(), u"=> "_s + Address() + u" ....."_s);
    // Every attempt is announced, with the address it goes to.
    EXPECT_EQ(announced.count(), FConnection.ConnectAttempts() - before);
    for (const QList<QVariant>& attempt : std::as_const(announced)) {
        EXPECT_EQ(attempt.at(0).toString(), u"127.0.0.1"_s);
        EXPECT_EQ(attempt.at(1).toInt(), port);
    }

    // The server comes back on its port: the client is connected again.
    ASSERT_TRUE(FPeer.Listen(port));
    ASSERT_TRUE(FPeer.WaitForConnection(2));
    ASSERT_TRUE(WaitForState(scConnect));
}

// A failing handler ends the read event: the rest is taken afterwards, not
// lost. A rejected server is not read any more and not connected to again.
TEST_F(TTermConnectionTest, HandlersEndTheReadEventOrStopForGood)
{
    Connect();
    const QByteArray three = FPeer.Frame(mtFile, u"[File]\r\n"_s) + FPeer.Frame(mtNic, QString()) +
                             FPeer.Frame(mtRefreshForm, u"[DefForm]\r\nID=1\r\n"_s);

    FOnMessage = [&](const TTermMessage& m) {
        if (m.Typ == mtFile) {
            FConnection.EndReadEvent();
        }
    };
    FPeer.SendRaw(three);
    ASSERT_TRUE(WaitForTaken(3));
    EXPECT_EQ(FTaken[2].Typ, mtRefreshForm);

    FTaken.clear();
    FOnMessage = [&](const TTermMessage& m) {
        if (m.Typ == mtFile) {
            FConnection.SetNepodporovanaVerze();
        }
    };
    FPeer.SendRaw(three);
    ASSERT_TRUE(WaitForTaken(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(FTaken.size(), 1u);

    const qint64 attempts = FConnection.ConnectAttempts();
    FConnection.ReconnectToServer();
    EXPECT_EQ(FConnection.StavClienta(), scDisconnect);
    EXPECT_EQ(FConnection.ConnectAttempts(), attempts);
    EXPECT_TRUE(FPeer.WaitForDisconnect());
}

// The program's goodbye leaves before the connection closes.
TEST_F(TTermConnectionTest, ClosingSendsTheLastMessageFirst)
{
    Connect();
    FConnection.SetUkonceniAplikace(true);
    FConnection.SendTermMsg(mtExitClient, QString(), false);
    FConnection.CloseClientSocket(true);

    ASSERT_TRUE(FPeer.WaitForMessage(mtExitClient));
    ASSERT_TRUE(FPeer.WaitForDisconnect());
    EXPECT_FALSE(FConnection.IsConnected());
}
