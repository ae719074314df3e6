// The exit-password panel laid over a shown form: going back returns to the
// form as it was, and the form under the panel answers nothing by itself.

#include "TerminalFixture.h"

#include "form/TTFButton.h"
#include "form/TTFEdit.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr int kEdit = 10;
constexpr int kOK = 20;
constexpr int kDalsi = 21;

} // namespace

class ExitPassOverForm : public TerminalFixture
{
protected:
    void SetUp() override
    {
        TClientSettings s = Settings();
        s.K_ExitPass = u"tajne"_s;
        Start(s);
    }

    // An edit box and two buttons; the form refreshes itself every second
    // when asked to.
    TTermForm& ButtonForm(int aID, int aAutoRefresh = 0)
    {
        TTermForm& f = NewForm(aID);
        f.AutoRefreshInterval = aAutoRefresh;
        Add<TTFEdit>(f, QRect(10, 30, 200, 24), kEdit, u"Pocet"_s)->SetText(u"3"_s);
        Add<TTFButton>(f, QRect(10, 280, 100, 30), kOK, u"OK"_s, u"OK"_s);
        Add<TTFButton>(f, QRect(130, 280, 100, 30), kDalsi, u"Dalsi"_s, u"Další"_s);
        return f;
    }

    QPushButton* Button(int aID) const { return Control<QPushButton>(aID, fckButton); }
    QPushButton* Zpet() const { return Window->findChild<QPushButton*>(u"ButtonExitPassZpet"_s); }

    // The operator asks to close; the password panel covers the form.
    void CloseToThePanel()
    {
        EXPECT_FALSE(Window->close());
        ASSERT_TRUE(Zpet()->isVisible());
    }
};

// The operator answered, then tried to leave and went back: the answer is on
// its way, so neither he nor the automatic refresh may answer the form again.
TEST_F(ExitPassOverForm, BackToAnAnsweredFormLeavesItAnswered)
{
    TTermForm& f = ButtonForm(700, 1);
    Show(f);
    QTest::mouseClick(Button(kOK), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    ASSERT_EQ(f.ExitObjID, kOK);

    CloseToThePanel();
    QTest::mouseClick(Zpet(), Qt::LeftButton);
    EXPECT_FALSE(Zpet()->isVisible());
    EXPECT_TRUE(Button(kOK)->isVisible()) << "the answered form is shown again";
    EXPECT_FALSE(Window->FormPanelEnabled()) << "and still waits for the server";
    EXPECT_FALSE(Presenter().AutoRefreshTimer().isActive()) << "its automatic refresh stays stopped";
    QTest::mouseClick(Button(kDalsi), Qt::LeftButton);
    Window->SendFormAction(-1);

    // The next answer the server reads belongs to its next form.
    TTermForm& g = ButtonForm(701);
    Show(g);
    QTest::mouseClick(Button(kDalsi), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(g));
    EXPECT_EQ(g.ID, 701);
    EXPECT_EQ(g.ExitObjID, kDalsi);
    EXPECT_EQ(AnswerCount(), 2);
}

// The server sends the shown form again under the same packet number (as
// after a reconnect) while the password panel covers it: the operator has not
// answered yet, so there is nothing to send again.
TEST_F(ExitPassOverForm, RepeatedFormUnderThePanelIsNotAnsweredForTheOperator)
{
    TTermForm& f = ButtonForm(710);
    Show(f);
    CloseToThePanel();

    QSignalSpy refreshed(Session.get(), &TServerLink::RefreshForm);
    Peer.Send(mtDefForm, Script(f), Session->ReceiveFormPacketID());
    // A refresh behind it shows when the repeated form has been handled.
    Peer.Send(mtRefreshForm, Script(f));
    ASSERT_TRUE(refreshed.wait(kWaitMs));
    EXPECT_EQ(AnswerCount(), 0);

    // Back on the form the operator answers it, once.
    QTest::mouseClick(Zpet(), Qt::LeftButton);
    ASSERT_TRUE(Window->FormPanelEnabled());
    QTest::mouseClick(Button(kOK), Qt::LeftButton);
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(f.getEditID(kEdit)->Text(), u"3"_s);

    // An answered form under the panel is answered again when repeated: the
    // server did not get it.
    CloseToThePanel();
    Peer.Send(mtDefForm, Script(f), Session->ReceiveFormPacketID());
    ASSERT_TRUE(NextAnswer(f));
    EXPECT_EQ(f.ExitObjID, kOK);
    EXPECT_EQ(AnswerCount(), 2);
}
