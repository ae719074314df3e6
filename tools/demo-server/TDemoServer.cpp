/*
 * Accepts terminal connections, gives each one a TTermSession owned as a QObject child, and keeps
 * the tour state of any terminal that drops. OnClosed parks a state that has not ended under its
 * terminal number, up to kMaxParked entries. A later ClaimTerminal hands that state back when the
 * hardware key matches; failing that, it takes the state from a live session of the same terminal
 * and aborts that session. The sessions are found through findChildren, so parenting each one to
 * the server is what makes them visible to the count, to Close and to the claim.
 */
#include "demo-server/TDemoServer.h"

#include "demo-server/TTermSession.h"
#include "demo-server/TTermState.h"

#include <QRandomGenerator>
#include <QTcpSocket>

#include <algorithm>

using namespace Qt::StringLiterals;

// The instance name is "VirodiDemo-" plus a random 32-bit number as 8 uppercase hex digits,
// zero-padded, which differs on each start.
TDemoServer::TDemoServer(const TDemoServerOptions& aOptions, QObject* aParent)
    : QObject(aParent), FOptions(aOptions), FDiag(aOptions.Log), FJazyky(aOptions.ProgramFolder),
      FInstanceName(u"VirodiDemo-"_s +
                    u"%1"_s.arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')).toUpper())
{
    connect(&FServer, &QTcpServer::newConnection, this, &TDemoServer::OnNewConnection);
    FJazyky.KontrolaPrekladu = FOptions.Log.KontrolaPrekladu;
}

TDemoServer::~TDemoServer()
{
    // Sessions go before the listener and the parked states they may hand back.
    for (TTermSession* session : findChildren<TTermSession*>(Qt::FindDirectChildrenOnly)) {
        // Disconnecting first keeps the deleted session's Closed signal from reaching OnClosed
        // while the server is being destroyed.
        disconnect(session, nullptr, this, nullptr);
        delete session;
    }
}

bool TDemoServer::Listen(QString* aError)
{
    if (FServer.listen(FOptions.Address, FOptions.Port)) {
        Log(u"listening on %1:%2 as %3"_s.arg(Address().toString()).arg(Port()).arg(FInstanceName), lkSystem);
        return true;
    }
    if (aError) {
        *aError = FServer.errorString();
    }
    return false;
}

void TDemoServer::Close()
{
    if (FServer.isListening()) {
        Log(u"closing: the terminals' connections end"_s, lkSystem);
    }
    FServer.close();
    // Abort is called on every session, closed or not. Each session then reports through Closed as
    // usual.
    for (TTermSession* session : findChildren<TTermSession*>(Qt::FindDirectChildrenOnly)) {
        session->Abort();
    }
}

int TDemoServer::TerminalCount() const
{
    const QList<TTermSession*> sessions = findChildren<TTermSession*>(Qt::FindDirectChildrenOnly);
    // Sessions that have closed but not yet been deleted are left out of the count.
    return int(std::count_if(sessions.begin(), sessions.end(), [](const TTermSession* s) { return !s->IsClosed(); }));
}

void TDemoServer::OnNewConnection()
{
    // Drains every pending connection in one call, because one signal may stand for several.
    while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        auto* session = new TTermSession(*this, socket);
        // Parenting makes the server own the session and lets findChildren find it.
        session->setParent(this);
        connect(session, &TTermSession::Closed, this, &TDemoServer::OnClosed);
        Log(u"connection from %1"_s.arg(session->Peer()), lkSystem, session->Peer());
    }
}

void TDemoServer::OnClosed(TTermSession* aSession)
{
    // The session gives up its state, so the state outlives the session's deletion below.
    std::unique_ptr<TTermState> state = aSession->ReleaseState();
    if (state && !state->Ended) {
        Log(u"T%1 disconnected (%2); its tour waits for its return"_s.arg(state->IDTerm).arg(aSession->Peer()),
            lkSystem, u"T%1"_s.arg(state->IDTerm));
        // When the store is full, the first entry in FParked's order is dropped to make room.
        if (FParked.size() >= kMaxParked) {
            FParked.erase(FParked.begin()); // the oldest terminal number
        }
        const int id = state->IDTerm;
        FParked[id] = std::move(state);
    } else {
        const QString who = state ? u"T%1"_s.arg(state->IDTerm) : aSession->Peer();
        Log(u"%1 disconnected (%2)"_s.arg(state ? who : u"connection"_s, aSession->Peer()), lkSystem, who);
    }
    // deleteLater is used because this slot runs from the session's own signal.
    aSession->deleteLater();
}

std::unique_ptr<TTermState> TDemoServer::ClaimTerminal(int aIDTerm, const QString& aHWKey, const TTermSession* aClaimer)
{
    if (const auto parked = FParked.find(aIDTerm); parked != FParked.end()) {
        // A wrong hardware key leaves the parked state in place and refuses the claim.
        if (parked->second->HWKey != aHWKey) {
            return nullptr;
        }
        std::unique_ptr<TTermState> state = std::move(parked->second);
        FParked.erase(parked);
        return state;
    }
    // A terminal that reconnects before its old connection was seen to break.
    for (TTermSession* session : findChildren<TTermSession*>(Qt::FindDirectChildrenOnly)) {
        // The claimer is skipped so that a session never takes its own state.
        if (session != aClaimer && session->IDTerm() == aIDTerm && session->HWKey() == aHWKey) {
            std::unique_ptr<TTermState> state = session->ReleaseState();
            session->Abort();
            return state;
        }
    }
    return nullptr;
}

void TDemoServer::Log(const QString& aLine, int aKategorie, const QString& aContext)
{
    Q_EMIT LogLine(aLine);
    // A negative category only reaches LogLine listeners and is not written to the diagnostic log.
    if (aKategorie >= 0) {
        FDiag.Write(aLine, QString(), aKategorie, aContext);
    }
}
