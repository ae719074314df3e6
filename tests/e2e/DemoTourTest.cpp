// The terminal against the demo server, as an operator walks the first forms
// of its tour: login, main menu, the orders list, an order's detail and back.

#include "TerminalFixture.h"
#include "demo-server/DemoIds.h"
#include "demo-server/TDemoServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The server's pause between its wait message and a slow form (0: none).
class DemoTour : public TerminalFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        TDemoServerOptions options;
        options.Port = 0;
        options.Tour.WorkFolder = FDir.path();
        options.SlowFormDelayMs = GetParam();
        FServer = std::make_unique<TDemoServer>(options);
        QObject::connect(FServer.get(), &TDemoServer::LogLine, [this](const QString& line) { FLog << line; });
        ASSERT_TRUE(FServer->Listen());
        TClientSettings settings = Settings();
        settings.K_Port = FServer->Port();
        OpenWindow(settings);
    }

    void TearDown() override
    {
        TerminalFixture::TearDown();
        FServer.reset();
    }

    // The form is shown and waits for the operator.
    bool Shown(int aFormID) const
    {
        return QTest::qWaitFor([&] { return Session->TermForm()->ID == aFormID && Window->FormPanelEnabled(); },
                               kWaitMs);
    }

    QString Log() const { return FLog.join(u'\n'); }

    QTemporaryDir FDir;
    std::unique_ptr<TDemoServer> FServer;
    QStringList FLog;
};

TEST_P(DemoTour, LoginMenuOrdersDetailAndBack)
{
    ASSERT_TRUE(Shown(DemoIds::Login::kForm)) << Log().toStdString();
    EXPECT_EQ(FocusedID(), DemoIds::Login::kJmeno) << "the server puts the focus on the name";
    Type(QApplication::focusWidget(), u"Novák"_s);
    QTest::mouseClick(Control<QPushButton>(DemoIds::kBtnOK, fckButton), Qt::LeftButton);

    ASSERT_TRUE(Shown(DemoIds::Menu::kForm)) << Log().toStdString();
    EXPECT_TRUE(Log().contains(u"login: Novák"_s)) << Log().toStdString();
    Press(Qt::Key_F1); // the orders' hot key

    ASSERT_TRUE(Shown(DemoIds::Orders::kForm)) << Log().toStdString();
    EXPECT_EQ(FocusedID(), DemoIds::Orders::kBrowser);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return); // the browser answers double clicks: Enter opens the order

    ASSERT_TRUE(Shown(DemoIds::Orders::kDetailForm)) << Log().toStdString();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(Shown(DemoIds::Orders::kForm)) << Log().toStdString();
    Press(Qt::Key_Escape);
    ASSERT_TRUE(Shown(DemoIds::Menu::kForm)) << Log().toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tour, DemoTour, ::testing::Values(0, 300), [](const auto& info) {
    return info.param == 0 ? std::string("slow_forms_at_once") : std::string("wait_message_first");
});

} // namespace
