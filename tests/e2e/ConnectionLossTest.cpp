// The terminal while its server is away: the band over the stale form, the
// exit button, and the way back when the server returns.

#include "TerminalFixture.h"

#include "client/TSystemControls.h"
#include "form/TTFButton.h"
#include "form/TTFEdit.h"
#include "net/TTermConnection.h"
#include "ui/TFormScrollBox.h"
#include "ui/TOfflineBand.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kJmeno = 10;
constexpr int kOK = 11;

} // namespace

class ConnectionLoss : public TerminalFixture
{
protected:
    TTermForm& Form(int aID)
    {
        TTermForm& f = NewForm(aID);
        Add<TTFEdit>(f, QRect(10, 10, 200, 24), kJmeno, u"Jmeno"_s);
        Add<TTFButton>(f, QRect(10, 200, 100, 30), kOK, u"OK"_s, u"OK"_s);
        return f;
    }

    TOfflineBand* Band() const { return Window->Controls().OfflineBand; }
    bool WaitFor(const std::function<bool()>& aCondition) const { return QTest::qWaitFor(aCondition, kWaitMs); }
};

TEST_F(ConnectionLoss, TheStaleFormLiesUnderABandUntilTheServersNextForm)
{
    Band()->SetShowDelay(100);
    Session->Connection().SetExitButtonDelay(300);
    TTermForm& f = Form(900);
    Show(f);
    auto* jmeno = Control<QLineEdit>(kJmeno, fckEdit);
    Type(jmeno, u"Nov"_s);
    ASSERT_EQ(FocusedID(), kJmeno);

    const quint16 port = Peer.Port();
    Peer.StopListening();
    Peer.CloseConnection();
    ASSERT_TRUE(WaitFor([&] { return Band()->isVisible(); })) << "no band";
    const QString address = u"127.0.0.1:%1"_s.arg(port);
    EXPECT_TRUE(Band()->Text().startsWith(u"Spojení se serverem přerušeno – připojuji k "_s + address + u"…"_s))
        << Band()->Text().toStdString();
    EXPECT_EQ(Band()->geometry(), Window->ScrollBoxPanel()->rect()) << "the whole form area lies under it";
    // Every attempt shows.
    const int attempts = Band()->Attempts();
    ASSERT_TRUE(WaitFor([&] { return Band()->Attempts() >= attempts + 2; }));
    EXPECT_TRUE(Band()->Text().endsWith(u"%1. pokus"_s.arg(Band()->Attempts())));

    // Nothing modal, nothing that takes the focus: the operator's box keeps
    // it, but a tap on the stale form reaches nothing.
    EXPECT_EQ(FocusedID(), kJmeno);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* ok = Control(kOK, fckButton);
    QWidget* area = Window->centralWidget();
    EXPECT_EQ(area->childAt(area->mapFromGlobal(ok->mapToGlobal(ok->rect().center()))), Band());
    // The exit button keeps its rule and lies above the band.
    QPushButton* exit = Window->Controls().ButtonUkoncitApp;
    ASSERT_TRUE(WaitFor([&] { return exit->isVisible(); }));
    EXPECT_EQ(area->childAt(exit->geometry().center()), exit);

    // The server is back: until its next form the old one stays veiled.
    ASSERT_TRUE(Peer.Listen(port));
    ASSERT_TRUE(Peer.WaitForMessage(mtStartClient, 2));
    EXPECT_TRUE(Band()->isVisible());
    Peer.Send(mtInitClient, u"[InitClient]\r\nServerVerze=12\r\nServerPodVerze=0\r\n"_s);
    TTermForm& next = Form(901);
    Show(next);
    EXPECT_FALSE(Band()->isVisible());
    EXPECT_FALSE(exit->isVisible());
    EXPECT_EQ(FocusedID(), kJmeno);
}

TEST_F(ConnectionLoss, AShortDropShowsNoBand)
{
    TTermForm& f = Form(910);
    Show(f);
    // The connection is back long before the band's two seconds.
    Peer.CloseConnection();
    ASSERT_TRUE(Peer.WaitForConnection(2));
    ASSERT_TRUE(WaitFor([&] { return Session->Connection().StavClienta() == scConnect; }));
    EXPECT_FALSE(Band()->isVisible());
    EXPECT_FALSE(Band()->Due());
}
