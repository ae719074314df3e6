// The band over the form area while the server is out of reach.

#include "ui/TOfflineBand.h"

#include "UiTestUtil.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDelay = 50;

// A form area with a box being typed into and a button, and the band over it.
class OfflineBandTest : public ::testing::Test
{
protected:
    OfflineBandTest()
    {
        Area.resize(240, 320);
        Area.setAutoFillBackground(true);
        Edit->setGeometry(10, 10, 200, 24);
        Button->setGeometry(10, 140, 200, 40);
        Band->SetShowDelay(kDelay);
        Area.show();
        Area.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Area));
        Edit->setFocus();
    }

    bool WaitShown()
    {
        return QTest::qWaitFor([&] { return Band->isVisible(); }, 5000);
    }

    QWidget Area;
    QLineEdit* Edit = new QLineEdit(&Area);
    QPushButton* Button = new QPushButton(u"OK"_s, &Area);
    TOfflineBand* Band = new TOfflineBand(&Area);
};

TEST_F(OfflineBandTest, ShowsAfterTheDelayCountsTheAttemptsAndGoesWithTheNextForm)
{
    Band->ConnectionLost();
    Band->ConnectAttempt(u"127.0.0.1"_s, 22425);
    EXPECT_FALSE(Band->isVisible()) << "a short drop shows nothing";
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Band->geometry(), Area.rect());
    EXPECT_EQ(Band->Text(), u"Spojení se serverem přerušeno – připojuji k 127.0.0.1:22425…\n1. pokus"_s);

    Band->ConnectAttempt(u"127.0.0.1"_s, 22425);
    Band->ConnectAttempt(u"127.0.0.1"_s, 22425);
    EXPECT_TRUE(Band->Text().endsWith(u"\n3. pokus"_s));

    // Connected again: the form under the band is still the stale one.
    Band->Connected();
    EXPECT_TRUE(Band->isVisible());
    Band->FormArrived();
    EXPECT_FALSE(Band->isVisible());
    EXPECT_FALSE(Band->Due());

    // The next loss counts from one again.
    Band->ConnectionLost();
    Band->ConnectAttempt(u"server.example"_s, 1);
    ASSERT_TRUE(WaitShown());
    EXPECT_TRUE(Band->Text().endsWith(u"k server.example:1…\n1. pokus"_s));
}

TEST_F(OfflineBandTest, AConnectionBackWithinTheDelayShowsNothing)
{
    Band->ConnectionLost();
    Band->Connected();
    QTest::qWait(4 * kDelay);
    EXPECT_FALSE(Band->isVisible());
    EXPECT_FALSE(Band->Due());
}

// Nothing modal and nothing that takes the focus: the operator's box keeps
// it, but a tap on the stale form reaches nothing.
TEST_F(OfflineBandTest, KeepsTheFocusWhereItWasAndTapsOffTheStaleForm)
{
    QSignalSpy clicked(Button, &QPushButton::clicked);
    Band->ConnectionLost();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(QApplication::focusWidget(), Edit);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Band->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(Band, Qt::LeftButton, {}, Band->mapFrom(&Area, Button->geometry().center()));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Edit);

    // It follows the area's size.
    Area.resize(480, 640);
    EXPECT_EQ(Band->geometry(), Area.rect());
}

// The form shows through, greyed; the band across it reads light on dark,
// its text whole at 240 pixels and at a zoom that makes it large.
TEST_F(OfflineBandTest, GreysTheFormAndFitsItsTextOnASmallTerminal)
{
    Area.setPalette(QPalette(Qt::white));
    Band->ConnectionLost();
    Band->ConnectAttempt(u"terminal-server.zavod.example.cz"_s, 22425);
    ASSERT_TRUE(WaitShown());
    for (const int meritko : {100, 200}) {
        SCOPED_TRACE(meritko);
        Band->SetMeritko(meritko);
        const QImage image = Area.grab().toImage();
        const QRect band = Band->BandRect();
        ASSERT_LT(band.height(), Area.height()) << "the text does not fit the area";
        // Above the band, the white form is darker now but still there.
        const QColor veiled = image.pixelColor(200, 2);
        EXPECT_LT(veiled.lightness(), 200);
        EXPECT_GT(veiled.lightness(), 40);
        // The text stands whole in the band, clear of its edges: nothing cut.
        const QRect ink = UiTest::InkBox(image, image.pixelColor(band.left() + 1, band.top() + 1), band);
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(band.adjusted(2, 2, -2, -2).contains(ink))
            << ::testing::PrintToString(ink) << " in " << ::testing::PrintToString(band);
    }
}

} // namespace
