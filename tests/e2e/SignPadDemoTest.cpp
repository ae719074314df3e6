// The demo server's signature stage signed on the (simulated) pad: the
// signature the operator gives on the pad is the picture the server saves.

#include "DemoTourFixture.h"
#include "SimPadCalls.h"

#include "devices/TSignPad.h"
#include "ui/TMyDrawBox.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>

namespace {

class SignPadDemo : public DemoTourFixture
{
protected:
    void SetUp() override
    {
        // A signature as the pad gives it: a bold stroke on white.
        QImage picture(400, 120, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter pen(&picture);
            pen.setPen(QPen(Qt::black, 6));
            pen.drawPolyline(QPolygon({QPoint(30, 90), QPoint(120, 30), QPoint(200, 60), QPoint(370, 40)}));
        }
        QBuffer buffer(&Signature);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");

        SimPad_Reset();
        SimPadCalls::SetImage(Signature);
        Services.MakeSignPad = [] { return std::make_unique<TSignPad>(QStringLiteral(VIRODI_SIMPAD_DIR)); };
        DemoTourFixture::SetUp();
    }

    QByteArray Signature;
};

TEST_P(SignPadDemo, ASignatureFromThePadIsSavedByTheServer)
{
    using namespace DemoIds;
    LogIn();
    ASSERT_TRUE(Key(Qt::Key_F4, Signature::kForm));
    auto* padButton = Control<QPushButton>(Signature::kPodpis, fckSignPadButton);
    ASSERT_TRUE(padButton) << "the signature box has its pad button";

    // Saving without a signature: the server asks for one.
    ASSERT_TRUE(Click(kBtnOK, Signature::kForm));
    EXPECT_TRUE(LabelText(kZprava).contains(u"Podpis chybí"_s)) << LabelText(kZprava).toStdString();

    padButton = Control<QPushButton>(Signature::kPodpis, fckSignPadButton);
    QTest::mouseClick(padButton, Qt::LeftButton);
    EXPECT_EQ(padButton->text(), u"Deaktivace podpisové podložky"_s);
    EXPECT_EQ(SimPad_Backlight(), 1) << "the pad asks for the signature";
    SimPad_TouchHotSpot(SimPadCalls::kOK);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Control<TMyDrawBox>(Signature::kPodpis, fckDrawBox)->BylaZmena() == tzSignPad; }, kWaitMs));
    EXPECT_EQ(padButton->text(), u"Aktivace podpisové podložky"_s);
    EXPECT_EQ(SimPad_Backlight(), 0);

    ASSERT_TRUE(Click(kBtnOK, Menu::kForm));
    EXPECT_TRUE(Logged(u"signature saved:"_s)) << Log().toStdString();
    EXPECT_TRUE(Logged(u"400 × 120 px"_s)) << Log().toStdString();
    const QStringList saved = QDir(FDir.path()).entryList({u"podpis_T*.jpg"_s}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage file(QDir(FDir.path()).filePath(saved.first()));
    EXPECT_EQ(file.size(), QSize(400, 120));
    // The stroke made on the pad is in the saved picture.
    EXPECT_LT(file.pixelColor(200, 60).lightness(), 100);
    EXPECT_GT(file.pixelColor(200, 110).lightness(), 200);
}

INSTANTIATE_TEST_SUITE_P(Tour, SignPadDemo, ::testing::Values(0));

} // namespace
