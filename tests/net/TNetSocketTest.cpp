/*
 * Drives TNetSocket over a real loopback connection. The fixture listens on a free port, connects
 * a client QTcpSocket and accepts the peer, then wraps each end in its own TNetSocket with a
 * tkUnicode receive buffer. Data leaves through SendNetText, SendNetMessage or SendNetData. It
 * arrives only when a test calls ReceiveSocketData and then takes whole messages from
 * SocketBuffer(). QTest::qWaitFor spins the Qt event loop while waiting, which lets both sockets
 * move bytes.
 */
#include "net/TNetSocket.h"

#include "common/QtPrinters.h"

#include "net/NetFrame.h"
#include "net/TNetMessage.h"
#include "net/TTermMessage.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A client and a server peer on the loopback, each side with its own TNetSocket.
class TNetSocketTest : public ::testing::Test
{
protected:
    // Upper bound in milliseconds for every wait; qWaitFor returns early once its condition holds.
    static constexpr int kWaitMs = 5000;

    void SetUp() override
    {
        // Port 0 lets the system choose a free port, which serverPort then reports.
        ASSERT_TRUE(FServer.listen(QHostAddress::LocalHost, 0));
        FClientSocket.connectToHost(QHostAddress::LocalHost, FServer.serverPort());
        // nextPendingConnection needs a pending connection, and the client must be connected
        // before either side sends.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FServer.hasPendingConnections(); }, kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return FClientSocket.state() == QAbstractSocket::ConnectedState; }, kWaitMs));
        FPeerSocket = FServer.nextPendingConnection();
        FClient.SetDevice(&FClientSocket);
        // Both ends start in tkUnicode; single tests switch by calling InitSocketBuffer again.
        FClient.InitSocketBuffer(tkUnicode, -1);
        FPeer.SetDevice(FPeerSocket);
        FPeer.InitSocketBuffer(tkUnicode, -1);
    }

    // Reads on one side until `count` frames are taken, as the connection's read handler does.
    static QStringList ReceiveTexts(TNetSocket& side, int count)
    {
        QStringList texts;
        (void)QTest::qWaitFor(
            [&] {
                // One read may bring several frames or only part of one, so each round takes every
                // whole message, and partial ones wait for the next read.
                side.ReceiveSocketData();
                QString text;
                while (side.SocketBuffer()->TakeNetMessageAsUnicodeString(text)) {
                    texts.append(text);
                }
                return texts.size() >= count;
            },
            kWaitMs);
        // On timeout the texts gathered so far are returned, so callers check the count
        // themselves.
        return texts;
    }

    QTcpServer FServer;
    QTcpSocket FClientSocket;
    QTcpSocket* FPeerSocket = nullptr;
    TNetSocket FClient;
    TNetSocket FPeer;
};

TEST_F(TNetSocketTest, ServerFormsReachTheClientAndItsAnswerGoesBack)
{
    // The script grows to 5000 objects, large enough that it may arrive over many reads, which the
    // buffer must join into one frame.
    QString bigScript = u"[DefForm]\r\nID=12\r\n\r\n"_s;
    for (int i = 1; i <= 5000; ++i) {
        bigScript += u"[Objekt%1]\r\nTyp=Label\r\nText=Řádek %1\r\n\r\n"_s.arg(i);
    }
    // The header values are InstanceName, IDTerm and PacketID, as the checks below read them back;
    // the ping between the two forms must keep its place.
    ASSERT_TRUE(FPeer.SendNetText(BuildTermMessage(mtDefForm, u"[DefForm]\r\nID=11\r\n"_s, {u"Srv"_s, 4, 41})));
    ASSERT_TRUE(FPeer.SendNetText(BuildTermMessage(mtPing, QString(), {})));
    ASSERT_TRUE(FPeer.SendNetText(BuildTermMessage(mtDefForm, bigScript, {u"Srv"_s, 4, 42})));

    const QStringList texts = ReceiveTexts(FClient, 3);
    ASSERT_EQ(texts.size(), 3);
    const TTermMessage first = ParseTermMessage(texts[0]);
    EXPECT_EQ(first.Typ, mtDefForm);
    EXPECT_EQ(first.PacketID, 41);
    EXPECT_TRUE(ParseTermMessage(texts[1]).Ping);
    const TTermMessage big = ParseTermMessage(texts[2]);
    EXPECT_EQ(big.PacketID, 42);
    EXPECT_EQ(big.Ini->ReadString(u"Objekt5000"_s, u"Text"_s, QString()), u"Řádek 5000"_s);
    // Neither the large frame nor three messages in a row may mark the stream broken.
    EXPECT_FALSE(FClient.SocketBuffer()->IsBroken());

    // The client echoes the server's InstanceName and IDTerm with its own packet number.
    const TTermHeader header = TTermHeader::Client(mtDataForm, big.InstanceName, big.IDTerm, NextFormPacketID(0));
    ASSERT_TRUE(FClient.SendNetText(BuildTermMessage(mtDataForm, u"[DataForm]\r\nExitObjID=-1\r\n"_s, header)));
    const QStringList answers = ReceiveTexts(FPeer, 1);
    ASSERT_EQ(answers.size(), 1);
    const TTermMessage answer = ParseTermMessage(answers[0]);
    EXPECT_EQ(answer.Typ, mtDataForm);
    EXPECT_EQ(answer.InstanceName, u"Srv"_s);
    EXPECT_EQ(answer.IDTerm, 4);
    EXPECT_EQ(answer.PacketID, 1);
    EXPECT_EQ(answer.Ini->ReadInteger(u"DataForm"_s, u"ExitObjID"_s, 0), -1);
}

TEST_F(TNetSocketTest, ItemMessagesTravelInTheConnectionsEncoding)
{
    // Both ends switch to UTF-8 before sending, so the item text travels as UTF-8 bytes.
    FPeer.InitSocketBuffer(tkUTF8, -1);
    FClient.InitSocketBuffer(tkUTF8, -1);
    ASSERT_TRUE(FPeer.SendNetMessage(5, {u"Žluť"_s, qint32(12)}));

    TNetMessage message;
    // A message can take several reads to arrive, so reading and taking repeat until one is whole.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            FClient.ReceiveSocketData();
            return FClient.SocketBuffer()->TakeNetMessage(message);
        },
        kWaitMs));
    EXPECT_EQ(message.MsgNo(), 5);
    EXPECT_EQ(message.ReadItem(1).AsAnsiString(), u"Žluť"_s.toUtf8());
    EXPECT_EQ(message.ReadItem(2).AsInteger(), 12);
    // The received message points to the TNetSocket whose buffer produced it.
    EXPECT_EQ(message.Socket(), &FClient);
}

TEST_F(TNetSocketTest, NothingIsSentWithoutAConnection)
{
    // Without a device, sending fails, and the encoding falls back to tkUnicode because there is
    // no receive buffer.
    TNetSocket none;
    EXPECT_FALSE(none.SendNetText(u"x"_s));
    EXPECT_EQ(none.TypKodovaniUD(), tkUnicode);

    QTcpSocket unconnected;
    // A socket that never connected refuses the send and queues nothing.
    TNetSocket idle(&unconnected);
    EXPECT_FALSE(idle.SendNetData("x"));
    EXPECT_EQ(unconnected.bytesToWrite(), 0);

    FClient.CloseClientSocket(false);
    EXPECT_FALSE(FClient.SendNetData("late"));
}

// The ExitClient sent just before closing still leaves: closing waits for the write buffer.
TEST_F(TNetSocketTest, ClosingSendsWhatIsQueued)
{
    ASSERT_TRUE(FClient.SendNetText(BuildTermMessage(mtExitClient, QString(), {})));
    // Nothing is read between the send and the close, yet the peer must receive the message and
    // then see its socket disconnect.
    FClient.CloseClientSocket();
    const QStringList texts = ReceiveTexts(FPeer, 1);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(ParseTermMessage(texts[0]).Typ, mtExitClient);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FPeerSocket->state() == QAbstractSocket::UnconnectedState; }, kWaitMs));
}

// A negative length can never be framed: the frame before it is delivered and
// the buffer says the stream is broken, so that the connection starts afresh.
TEST_F(TNetSocketTest, BrokenStreamIsReported)
{
    // A length of -20 in little-endian order, followed by 20 filler bytes.
    QByteArray negative(4, '\0');
    qToLittleEndian<qint32>(-20, negative.data());
    // The ping frame comes first, so it must be delivered before the stream is found broken.
    FPeerSocket->write(NetFrame::MakeFrame(EncodeNetText(TermMsgEndMarker(mtPing), tkUnicode)) + negative +
                       QByteArray(20, 'x'));

    const QStringList texts = ReceiveTexts(FClient, 1);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(ParseTermMessage(texts[0]).Ping);
    // Reading goes on until the buffer reaches the bad length, whether that arrived in the same
    // read or a later one.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            FClient.ReceiveSocketData();
            return FClient.SocketBuffer()->IsBroken();
        },
        kWaitMs));
    EXPECT_EQ(FClient.SocketBuffer()->BreakReason(), TNetSocketBuffer::TBreak::NegativeLength);
}
