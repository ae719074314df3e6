// The server address prompt, driven as the operator would.

#include "support/TDotazNaAdresuIPForm.h"

#include "common/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One run of the prompt: what go() returned, and the address and port variables as go() left them,
// so a test sees both whether the operator confirmed and what was written back.
struct Outcome
{
    bool confirmed;
    QString ip;
    int port;
};

// Runs the prompt with the given address and port; `operate` works the
// dialog once it is up.
Outcome Ask(QString ip, int port, const std::function<void(TDotazNaAdresuIPForm&)>& operate)
{
    // The zero-delay timer queues this lambda so it runs only once go() has shown the dialog and
    // entered its modal loop; run directly it would find no dialog, and after go() it would be too
    // late.
    QTimer::singleShot(0, [&] {
        // go() hands the test no pointer, so the dialog is taken as the application's active modal
        // widget.
        auto* dialog = qobject_cast<TDotazNaAdresuIPForm*>(QApplication::activeModalWidget());
        // A failed ASSERT only leaves the lambda, so operate is never run on a null dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        operate(*dialog);
        // Whatever the test did, the prompt must not outlive it.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the prompt is still open";
            // Rejecting ends the modal loop; without it go() would never return and the test run
            // would hang.
            dialog->reject();
        }
    });
    // Blocks until the queued lambda closes the dialog; its reference captures stay valid because
    // this frame lives until then.
    const bool confirmed = TDotazNaAdresuIPForm::go(nullptr, ip, port);
    return {confirmed, ip, port};
}

QPushButton* Button(QWidget& dialog, const QString& name)
{
    return dialog.findChild<QPushButton*>(name);
}

TEST(TDotazNaAdresuIPForm, LooksAsExpected)
{
    Ask(u"127.0.0.1"_s, 22425, [](TDotazNaAdresuIPForm& d) {
        EXPECT_EQ(d.windowTitle(), u"ZR Virodi32 - Dotaz na cílovou adresu"_s);
        EXPECT_EQ(d.size(), QSize(295, 114));
        EXPECT_EQ(d.EditIP->text(), u"127.0.0.1"_s);
        EXPECT_EQ(d.RxCalcEditPort->value(), 22425);
        EXPECT_EQ(d.RxCalcEditPort->maximum(), 65535);
        // Being the default button is what lets Return in the port box confirm in the tests below.
        EXPECT_TRUE(Button(d, u"ButtonOk"_s)->isDefault());
        EXPECT_EQ(Button(d, u"ButtonStorno"_s)->text(), u"Storno"_s);
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        d.reject();
    });
}

TEST(TDotazNaAdresuIPForm, OkGivesTheTrimmedAddressAndThePortAsTyped)
{
    const Outcome o = Ask(u"127.0.0.1"_s, 22425, [](TDotazNaAdresuIPForm& d) {
        d.EditIP->setText(u"  server.local \t"_s);
        // Selecting first makes the typed "0" replace 22425 rather than join it, so a port of 0
        // must come back as typed.
        d.RxCalcEditPort->selectAll();
        QTest::keyClicks(d.RxCalcEditPort, u"0"_s);
        QTest::keyClick(d.RxCalcEditPort, Qt::Key_Return); // the default button
    });
    EXPECT_TRUE(o.confirmed);
    // "  server.local \t" comes back trimmed at both ends, the tab included.
    EXPECT_EQ(o.ip, u"server.local"_s);
    EXPECT_EQ(o.port, 0);
}

TEST(TDotazNaAdresuIPForm, BlankAddressKeepsThePromptAndFocusesTheAddress)
{
    const Outcome o = Ask(u"127.0.0.1"_s, 22425, [](TDotazNaAdresuIPForm& d) {
        d.EditIP->setText(u"   "_s);
        // Focus starts on the port, so the check below proves that OK moved it to the address.
        d.RxCalcEditPort->setFocus();
        QTest::mouseClick(Button(d, u"ButtonOk"_s), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.EditIP);
        QTest::keyClicks(d.EditIP, u"10.0.0.9"_s);
        QTest::mouseClick(Button(d, u"ButtonOk"_s), Qt::LeftButton);
    });
    EXPECT_TRUE(o.confirmed);
    EXPECT_EQ(o.ip, u"10.0.0.9"_s);
    EXPECT_EQ(o.port, 22425);
}

TEST(TDotazNaAdresuIPForm, CancelLeavesTheValuesAsTheyWere)
{
    // Storno, Escape and closing the window must each return false and leave both values as passed
    // in, although the address was edited.
    for (const auto& cancel : std::vector<std::function<void(TDotazNaAdresuIPForm&)>>{
             [](TDotazNaAdresuIPForm& d) { QTest::mouseClick(Button(d, u"ButtonStorno"_s), Qt::LeftButton); },
             [](TDotazNaAdresuIPForm& d) { QTest::keyClick(&d, Qt::Key_Escape); },
             [](TDotazNaAdresuIPForm& d) { d.close(); }}) {
        const Outcome o = Ask(u"127.0.0.1"_s, 22425, [&](TDotazNaAdresuIPForm& d) {
            d.EditIP->setText(u"elsewhere"_s);
            cancel(d);
        });
        EXPECT_FALSE(o.confirmed);
        EXPECT_EQ(o.ip, u"127.0.0.1"_s);
        EXPECT_EQ(o.port, 22425);
    }
}

// Qt would group the digits as the locale does ("22,425", "22 425").
TEST(TDotazNaAdresuIPForm, PortShowsAsPlainDigitsWhateverTheLocale)
{
    // The default locale is process-wide, so it is put back after the loop to keep later tests
    // unaffected.
    const QLocale saved;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Czech, QLocale::Czechia),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        Ask(u"127.0.0.1"_s, 22425, [](TDotazNaAdresuIPForm& d) {
            EXPECT_EQ(d.RxCalcEditPort->text(), u"22425"_s);
            d.reject();
        });
    }
    QLocale::setDefault(saved);
}

// Only TCP ports can be typed: 122425, cut to 16 bits by the connection,
// would dial port 56889 while the status bar showed 122425.
TEST(TDotazNaAdresuIPForm, OnlyTcpPortsCanBeTyped)
{
    // Each value exceeds 65535; the test only demands a port back in range, whatever the box did
    // with the surplus digits.
    for (const QString& typed : {u"122425"_s, u"65536"_s, u"99999999"_s}) {
        const Outcome o = Ask(u"127.0.0.1"_s, 0, [&](TDotazNaAdresuIPForm& d) {
            d.RxCalcEditPort->selectAll();
            QTest::keyClicks(d.RxCalcEditPort, typed);
            QTest::keyClick(d.RxCalcEditPort, Qt::Key_Return);
        });
        EXPECT_TRUE(o.confirmed);
        EXPECT_GE(o.port, 0) << typed.toStdString();
        EXPECT_LE(o.port, 65535) << typed.toStdString();
    }
    // 65535 itself must come through unchanged, so the upper bound is inclusive.
    const Outcome highest = Ask(u"127.0.0.1"_s, 0, [](TDotazNaAdresuIPForm& d) {
        d.RxCalcEditPort->selectAll();
        QTest::keyClicks(d.RxCalcEditPort, u"65535"_s);
        QTest::keyClick(d.RxCalcEditPort, Qt::Key_Return);
    });
    EXPECT_EQ(highest.port, 65535);
}

} // namespace
