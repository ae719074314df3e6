#include "devices/TWedgeScannerFilter.h"

#include "common/QtPrinters.h"
#include "common/TXvfbDisplay.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with an edit box that has the focus, as a form with an input
// field, and a window short-cut on Ctrl+], the key that wedge scanners type
// for the group separator of GS1 codes.
class WedgeScanner : public testing::Test
{
protected:
    WedgeScanner() : Filter(QKeyCombination(Qt::ControlModifier, Qt::Key_B), bcpAimID)
    {
        auto* layout = new QVBoxLayout(&Window);
        Edit = new QLineEdit(&Window);
        layout->addWidget(Edit);
        Shortcut = new QAction(&Window);
        Shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_BracketRight));
        Window.addAction(Shortcut);
        QObject::connect(Shortcut, &QAction::triggered, &Window, [this] { ++ShortcutHits; });
        QObject::connect(
            &Filter, &TWedgeScannerFilter::Scanned, &Window,
            [this](TScannerDataType aTyp, const QString& aKod) { Scans << ScannerDataTypeToStr(aTyp) + u'|' + aKod; });
        Filter.Install();
    }

    void ShowFocused()
    {
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Edit; }, 5000));
    }

    QWidget Window;
    QLineEdit* Edit = nullptr;
    QAction* Shortcut = nullptr;
    int ShortcutHits = 0;
    TWedgeScannerFilter Filter;
    QStringList Scans;
};

TEST_F(WedgeScanner, ScanReachesNoControlTypingDoes)
{
    ShowFocused();
    QTest::keyClicks(Edit, u"ab"_s);
    QTest::keyClick(Edit, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(Edit, u"]C1Zx9"_s);
    QTest::keyClick(Edit, Qt::Key_Return);
    QTest::keyClicks(Edit, u"cd"_s);
    EXPECT_EQ(Scans, QStringList{u"EAN 128|Zx9"_s});
    EXPECT_EQ(Edit->text(), u"abcd"_s);

    // Removed, the prefix is a key like any other again.
    Filter.Remove();
    QTest::keyClick(Edit, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(Edit, u"e"_s);
    EXPECT_EQ(Edit->text(), u"abcde"_s);
    EXPECT_EQ(Scans.size(), 1);
}

TEST_F(WedgeScanner, ScanWithoutEnterGivesTheKeyboardBack)
{
    Filter.SetIdleInterval(50);
    ShowFocused();
    QTest::keyClick(Edit, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(Edit, u"lost"_s);
    QTest::qWait(200);
    QTest::keyClicks(Edit, u"typed"_s);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Edit->text(), u"typed"_s);
    EXPECT_TRUE(Scans.isEmpty());
}

// The keys as the window system delivers them: through the window, the
// short-cut check and then the focused control.
TEST_F(WedgeScanner, RealKeysUnderX)
{
    VIRODI_RERUN_UNDER_X("WedgeScanner.RealKeysUnderX");
    ShowFocused();
    const auto xdo = [](const char* aCommand, const char* aArgument) {
        if (QByteArrayView(aCommand) == "type") {
            TXvfbDisplay::XdoHere({u"type"_s, u"--delay"_s, u"5"_s, QString::fromLatin1(aArgument)});
        } else {
            TXvfbDisplay::XdoHere({QString::fromLatin1(aCommand), QString::fromLatin1(aArgument)});
        }
    };
    xdo("key", "ctrl+b");
    xdo("type", "]C10108594001234567");
    xdo("key", "ctrl+bracketright");
    xdo("type", "10AB");
    xdo("key", "Return");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Scans.isEmpty(); }, 5000));
    EXPECT_EQ(Scans, QStringList{u"EAN 128|0108594001234567\u001d10AB"_s});
    EXPECT_EQ(Edit->text(), QString());
    EXPECT_EQ(ShortcutHits, 0);

    // Outside a scan the operator's keys work as ever.
    xdo("type", "ok");
    xdo("key", "ctrl+bracketright");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShortcutHits == 1; }, 5000));
    EXPECT_EQ(Edit->text(), u"ok"_s);
    EXPECT_EQ(Scans.size(), 1);
}

} // namespace
