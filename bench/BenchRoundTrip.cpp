// A form's road from the wire to the screen, measured on the whole terminal:
// the real session and main window (offscreen) connected over the loopback
// to a server peer built from the project's wire code.
//
// The time runs from the moment the last piece of a DefForm arrives at the
// terminal's socket (the read notification of its last chunk) to the first
// paint of the built form: taking the frame, decoding and unscrambling it,
// reading the INI text and the form script, the show step, the full build of
// the controls and the panel's activation, and the first paint pass, whose
// end a 1 x 1 probe widget on top of the form panel marks (it is painted
// last). The form holds 300 objects (labels, edit boxes, buttons, check
// boxes, combo boxes, memos, progress bars, lines) of which two are browsers
// of 5000 rows each, on a 1024 x 768 terminal at zoom 100. Goal: 50 ms.
//
// Counters: the part until the show step (frame and script reading), the
// build, and the paint; bytes of the frame.

#include "client/TClientSession.h"
#include "client/TFormPresenter.h"
#include "client/TVirodi32Form.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTermForm.h"
#include "net/NetFrame.h"
#include "net/TNetSocket.h"
#include "net/TStrIniFile.h"
#include "net/TTermMessage.h"
#include "net/TTypKodovaniUD.h"
#include "support/TMonitorFixed.h"
#include "support/TShell.h"
#include "ui/TFormBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRows = 5000;
constexpr int kObjects = 300;
constexpr int kTimeoutMs = 20000;

class TNoShell final : public TShell
{
public:
    QString OpenFile(const QString&) override { return QString(); }
    QString PrintFile(const QString&) override { return QString(); }
};

// A production form of a large terminal as a server writes it.
std::unique_ptr<TTermForm> BigForm(int aID)
{
    const TTerminalInfo terminal{u"Bench"_s, kWidth, kHeight, 96, QString()};
    auto form = TTermForm::CreateSrv(terminal, aID, u"Velky"_s, QString());
    form->SetWidth(kWidth);
    form->SetHeight(kHeight);
    int id = 0;
    for (int b = 0; b < 2; ++b) {
        auto* browser = new TTFBrowser(form.get(), ++id, u"Seznam%1"_s.arg(b));
        browser->SetBounds(520, 4 + b * 384, 500, 376);
        browser->DoubleClick = true;
        browser->SetKeyColumn(browser->AddColumn(u"Kod"_s, u"Kód"_s, 80));
        browser->AddColumn(u"Vyrobek"_s, u"Výrobek"_s, 180);
        browser->AddColumn(u"Mnozstvi"_s, u"Množství"_s, 70, dtNumber, zrRight);
        browser->AddColumn(u"Termin"_s, u"Termín"_s, 90, dtDateTime);
        browser->AddColumn(u"Stav"_s, u"Stav"_s, 30, dtColor);
        for (int r = 0; r < kRows; ++r) {
            TBrowserItem* row = browser->AddItem();
            row->WriteData(0, u"Z%1"_s.arg(r, 6, 10, QChar(u'0')));
            row->WriteData(1, u"Šroub M%1 × %2 mm, pozinkovaný"_s.arg(4 + r % 12).arg(10 + r % 90));
            row->WriteInteger(2, r % 5000);
            row->WriteData(3, u"%1.05.2026 10:30:00"_s.arg(10 + r % 18));
            row->WriteInteger(4, r % 7 == 0 ? 255 : 65280);
        }
        browser->SetFocusedItemIndex(kRows / 2);
    }
    // The other 298 objects left of the lists, six to a row.
    const auto place = [&](TTFObject* aObj, int aIndex) {
        aObj->SetBounds(4 + (aIndex % 6) * 85, 4 + (aIndex / 6) * 15, 82, 14);
    };
    for (int i = 0; id < kObjects; ++i) {
        ++id;
        const QString name = u"O%1"_s.arg(id);
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            place(new TTFLabel(form.get(), id, name, u"Popis pole %1:"_s.arg(id)), i);
            break;
        case 5:
        case 6:
            place(new TTFEdit(form.get(), id, name), i);
            break;
        case 7: {
            auto* button = new TTFButton(form.get(), id, name, u"Akce %1"_s.arg(id));
            button->HotKey = 112 + i % 12;
            place(button, i);
            break;
        }
        case 8:
            place(i % 20 == 8 ? static_cast<TTFObject*>(new TTFCheckBox(form.get(), id, name, u"Hotovo"_s))
                              : static_cast<TTFObject*>(new TTFComboBox(form.get(), id, name)),
                  i);
            break;
        default:
            place(i % 30 == 9 ? static_cast<TTFObject*>(new TTFMemo(form.get(), id, name))
                              : static_cast<TTFObject*>(new TTFProgressBar(form.get(), id, name)),
                  i);
            break;
        }
    }
    return form;
}

// The server's end: one connection, frames written whole.
class TBenchPeer final : public QObject
{
public:
    TBenchPeer()
    {
        FServer.listen(QHostAddress::LocalHost, 0);
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            FSocket = FServer.nextPendingConnection();
            FNet = std::make_unique<TNetSocket>(FSocket);
            FNet->InitSocketBuffer(tkUnicode, -1);
            // StartClient and answers are read and dropped.
            connect(FSocket, &QTcpSocket::readyRead, this, [this] { FSocket->readAll(); });
        });
    }
    quint16 Port() const { return FServer.serverPort(); }
    bool Connected() const { return FSocket && FSocket->state() == QAbstractSocket::ConnectedState; }
    static QByteArray Frame(TTypTermMsg aTyp, const QString& aBody, std::optional<int> aPacketID)
    {
        return NetFrame::MakeFrame(
            EncodeNetText(BuildTermMessage(aTyp, aBody, TTermHeader{u"Bench"_s, 1, aPacketID}), tkUnicode));
    }
    void Write(const QByteArray& aFrame)
    {
        FSocket->write(aFrame);
        FSocket->flush();
    }

private:
    QTcpServer FServer;
    QTcpSocket* FSocket = nullptr;
    std::unique_ptr<TNetSocket> FNet;
};

// Marks the end of a paint pass over the form panel: it lies on top of the
// panel's children, so it is painted last.
class TPaintProbe final : public QWidget
{
public:
    explicit TPaintProbe(QWidget* aParent) : QWidget(aParent) { setGeometry(0, 0, 1, 1); }
    qint64 PaintedAt = -1;
    const QElapsedTimer* Clock = nullptr;

protected:
    void paintEvent(QPaintEvent*) override { PaintedAt = Clock->nsecsElapsed(); }
};

// Read notifications of the terminal's socket, timed.
class TReadProbe final : public QObject
{
public:
    qintptr Descriptor = -1;
    qint64 LastReadAt = -1;
    const QElapsedTimer* Clock = nullptr;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aEvent->type() == QEvent::SockAct) {
            const auto* notifier = qobject_cast<QSocketNotifier*>(aWatched);
            if (notifier && notifier->type() == QSocketNotifier::Read && notifier->socket() == Descriptor) {
                LastReadAt = Clock->nsecsElapsed();
            }
        }
        return false;
    }
};

void BM_DefFormToFirstPaint(benchmark::State& state)
{
    QElapsedTimer clock;
    clock.start();
    TBenchPeer peer;
    TMonitorFixed monitor(1280, 800, 96);
    TNoShell shell;
    TClientSettings settings;
    settings.K_IP = u"127.0.0.1"_s;
    settings.K_Port = peer.Port();
    settings.K_Width = kWidth;
    settings.K_Height = kHeight;
    settings.K_VirtKlavesnice = 0;
    TClientSession session(settings, monitor, shell);
    // Before the window's own connection: the show step starts the build.
    qint64 shownAt = 0;
    QObject::connect(&session, &TServerLink::ShowForm, &session, [&] { shownAt = clock.nsecsElapsed(); });
    TVirodi32Form window(settings, session, monitor);
    window.show();
    const auto waitFor = [](const std::function<bool()>& aDone) {
        QElapsedTimer waited;
        waited.start();
        while (!aDone() && waited.elapsed() < kTimeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return aDone();
    };
    if (!waitFor([&] { return peer.Connected(); })) {
        state.SkipWithError("the terminal did not connect");
        return;
    }
    peer.Write(TBenchPeer::Frame(mtInitClient, u"[InitClient]\r\nServerVerze=12\r\nServerPodVerze=0\r\n"_s, {}));

    TPaintProbe probe(window.PanelForm());
    probe.Clock = &clock;
    probe.show();
    TFormBuilder& builder = dynamic_cast<TFormPresenter&>(window.Presentation()).Builder();
    qint64 builtAt = 0;
    QObject::connect(&builder, &TFormBuilder::FormBuilt, &probe, [&](bool aOnlyRelayout) {
        if (!aOnlyRelayout) {
            builtAt = clock.nsecsElapsed();
            probe.raise();
        }
    });
    TReadProbe reads;
    reads.Clock = &clock;
    QCoreApplication::instance()->installEventFilter(&reads);

    // Two forms in turn, so that every round replaces the shown form.
    std::unique_ptr<TTermForm> forms[2] = {BigForm(900), BigForm(901)};
    QString scripts[2];
    for (int i = 0; i < 2; ++i) {
        TStrIniFile ini;
        forms[i]->GenerujScriptINI(ini, QString(), QString());
        scripts[i] = ini.GetString();
    }
    int packetID = 0;
    double readMs = 0;
    double buildMs = 0;
    double paintMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const int which = packetID % 2;
        const QByteArray frame = TBenchPeer::Frame(mtDefForm, scripts[which], ++packetID);
        bytes = frame.size();
        if (auto* socket = session.findChild<QTcpSocket*>()) {
            reads.Descriptor = socket->socketDescriptor();
        }
        probe.PaintedAt = -1;
        builtAt = 0;
        peer.Write(frame);
        const bool shown = waitFor(
            [&] { return session.TermForm()->ID == forms[which]->ID && builtAt > 0 && probe.PaintedAt > builtAt; });
        if (!shown) {
            state.SkipWithError("the form was not shown");
            break;
        }
        const double total = double(probe.PaintedAt - reads.LastReadAt) / 1e6;
        state.SetIterationTime(total / 1e3);
        readMs += double(shownAt - reads.LastReadAt) / 1e6;
        buildMs += double(builtAt - shownAt) / 1e6;
        paintMs += double(probe.PaintedAt - builtAt) / 1e6;
    }
    QCoreApplication::instance()->removeEventFilter(&reads);
    const double n = double(state.iterations());
    state.counters["read_ms"] = readMs / n;
    state.counters["build_ms"] = buildMs / n;
    state.counters["paint_ms"] = paintMs / n;
    state.counters["frame_bytes"] = double(bytes);
}

} // namespace

BENCHMARK(BM_DefFormToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
