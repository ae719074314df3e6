/*
 * Drives a loopback TCP connection to the server under test the way a terminal client does.
 * Connect binds the socket to the TNetSocket framer, and SendStartClient and Answer build their
 * messages through SendRaw. Next and NextForm pump received frames into a queue that tests read
 * one message at a time. Every wait spins the event loop through QTest::qWaitFor for at most
 * kWaitMs, so a server living in the same thread keeps running. The shown form, its packet ID and
 * the last answer are kept between calls, so Answer and RepeatAnswer can reply to that form.
 */
#include "TTestTerminal.h"

#include "net/TStrIniFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

// FForm starts as a client form from CreateCli, so Form() has an object to point at before the
// first NextForm.
TTestTerminal::TTestTerminal(quint16 aPort, const QString& aHWKey)
    : FPort(aPort), FHWKey(aHWKey), FForm(TTermForm::CreateCli())
{
}

bool TTestTerminal::Connect()
{
    // Waits with the event loop running: the server may live in this thread.
    FSocket.connectToHost(QHostAddress::LocalHost, FPort);
    // On a timeout the framer is never bound, so Pump finds no socket buffer and reports no
    // messages.
    if (!QTest::qWaitFor([&] { return FSocket.state() == QAbstractSocket::ConnectedState; }, kWaitMs)) {
        return false;
    }
    FNet.SetDevice(&FSocket);
    // The framer reads only after the socket is connected; from here on, incoming messages are
    // taken as Unicode text.
    FNet.InitSocketBuffer(tkUnicode, -1);
    // Messages left from an earlier connection are dropped, so a reconnect starts with an empty
    // queue.
    FQueue.clear();
    return true;
}

void TTestTerminal::Disconnect()
{
    FSocket.disconnectFromHost();
    // The buffer is freed only after the wait for the unconnected state, so Pump can still read
    // until the socket closes.
    WaitDisconnected();
    FNet.FreeSocketBuffer();
}

bool TTestTerminal::WaitDisconnected()
{
    return QTest::qWaitFor([&] { return FSocket.state() == QAbstractSocket::UnconnectedState; }, kWaitMs);
}

void TTestTerminal::SendRaw(TTypTermMsg aTyp, const QString& aBody, int aPacketID)
{
    // The header echoes the InstanceName and IDTerm last taken from the server, so the first
    // StartClient goes out with their initial values (empty and 0); flush pushes the bytes without
    // waiting for the event loop.
    FNet.SendNetText(BuildTermMessage(aTyp, aBody, TTermHeader::Client(aTyp, InstanceName, IDTerm, aPacketID)));
    FSocket.flush();
}

void TTestTerminal::SendStartClient(int aWidth, int aHeight)
{
    // Every key goes into the one StartClient section, and the body sent is the whole INI text
    // from GetString.
    const QString s = u"StartClient"_s;
    TStrIniFile ini;
    ini.WriteString(s, u"HWKey"_s, FHWKey);
    ini.WriteString(s, u"Typ"_s, u"ZRVirodi32"_s);
    ini.WriteInteger(s, u"Verze"_s, 6);
    ini.WriteInteger(s, u"PodVerze"_s, 27);
    ini.WriteInteger(s, u"RozliseniX"_s, aWidth);
    ini.WriteInteger(s, u"RozliseniY"_s, aHeight);
    ini.WriteInteger(s, u"DPI"_s, 96);
    ini.WriteInteger(s, u"KomRozhrani"_s, 2);
    ini.WriteString(s, u"User"_s, u"operator"_s);
    ini.WriteString(s, u"Pracoviste"_s, u"Linka 1"_s);
    ini.WriteString(s, u"Databaze"_s, u"Demo"_s);
    ini.WriteString(s, u"Zarizeni"_s, u"Linux test"_s);
    SendRaw(mtStartClient, ini.GetString());
}

bool TTestTerminal::Pump()
{
    // Before Connect there is no buffer, so nothing is read and false is returned.
    if (!FNet.SocketBuffer()) {
        return false;
    }
    // All available bytes are read first, then every complete message is taken out; a partial
    // message stays in the buffer for the next call.
    FNet.ReceiveSocketData();
    QString text;
    while (FNet.SocketBuffer()->TakeNetMessageAsUnicodeString(text)) {
        TTermMessage message = ParseTermMessage(std::move(text));
        // Pings are dropped before they can change InstanceName or IDTerm.
        if (message.Ping) {
            continue;
        }
        // Each kept message overwrites the identity, so later SendRaw headers echo the latest one
        // the server sent.
        InstanceName = message.InstanceName;
        IDTerm = message.IDTerm;
        FQueue.push_back(std::move(message));
    }
    // True whenever the queue holds anything, including messages from earlier calls, so Next does
    // not wait while messages are already queued.
    return !FQueue.empty();
}

std::optional<TTermMessage> TTestTerminal::Next()
{
    // qWaitFor tests the predicate before it waits, so a message already queued is returned at
    // once.
    if (!QTest::qWaitFor([&] { return Pump(); }, kWaitMs)) {
        return std::nullopt;
    }
    TTermMessage message = std::move(FQueue.front());
    FQueue.pop_front();
    return message;
}

std::unique_ptr<TTermForm> TTestTerminal::Read(const TTermMessage& aMessage)
{
    auto form = TTermForm::CreateCli();
    // Parses into a fresh form and leaves FForm untouched; it returns null when the message has no
    // INI or the INI does not parse.
    if (!aMessage.Ini || !form->NactiScriptINI(*aMessage.Ini, QString(), false)) {
        return nullptr;
    }
    return form;
}

TTermForm* TTestTerminal::NextForm(bool aKeepWait)
{
    // Messages of any other type are taken from the queue and thrown away while the loop looks for
    // a form definition.
    while (std::optional<TTermMessage> message = Next()) {
        if (message->Typ != mtDefForm) {
            continue;
        }
        // The shown form is replaced before parsing, so on a parse failure FForm holds the new,
        // partly read form and null is returned.
        FForm = TTermForm::CreateCli();
        if (!FForm->NactiScriptINI(*message->Ini, QString(), false)) {
            return nullptr;
        }
        FForm->OtocitPoradiObjektu();
        // The packet ID of the message that brought the form is kept for FormPacketID.
        FFormPacketID = message->PacketID;
        // A wait-message form is still parsed and stored, but the loop goes on to the next form;
        // if none comes within kWaitMs, the result is null and FForm keeps the wait form.
        if (aKeepWait || FForm->ID != TTermForm::kWaitMessageFormID) {
            return FForm.get();
        }
    }
    return nullptr;
}

void TTestTerminal::Answer(int aExitObjID, int aExitCode, const QString& aExitParam, TScannerDataType aScannerDataType,
                           const QString& aScannerData)
{
    // The exit fields are set before GenerujTermData, so the answer carries them together with any
    // values the test changed through Form().
    FForm->ExitObjID = aExitObjID;
    FForm->ExitCode = aExitCode;
    FForm->ExitParam = aExitParam;
    FForm->ScannerDataType = aScannerDataType;
    FForm->ScannerData = aScannerData;
    FLastAnswer = FForm->GenerujTermData();
    // The packet number comes from the previous send's number through NextFormPacketID, starting
    // from 0 before the first answer.
    FSendPacketID = NextFormPacketID(FSendPacketID);
    // The body and packet ID stay in FLastAnswer and FSendPacketID for RepeatAnswer.
    SendRaw(mtDataForm, FLastAnswer, FSendPacketID);
}

void TTestTerminal::RepeatAnswer()
{
    // Resends the same body under the same packet ID; before any Answer, that is an empty body
    // with packet ID 0.
    SendRaw(mtDataForm, FLastAnswer, FSendPacketID);
}
