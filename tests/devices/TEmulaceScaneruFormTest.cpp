/*
 * Drives the scanner emulator window with Qt Test key and mouse events, then checks what the
 * emulator sends through its owner object. Each fixture builds a fixed monitor, a main widget and
 * the emulator, in that order. Show opens the form with a callback that appends every sent type
 * and code to Sent. The helpers find the form's widgets by object name, so those names are part of
 * what is tested. Most tests drive the form offscreen, while the last fixture types real keys
 * under X to check activation and focus.
 */
#include "common/QtPrinters.h"
#include "common/TXvfbDisplay.h"

#include "devices/TScannerEmulator.h"
#include "support/TMonitorFixed.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Holds one call of the send callback. The defaulted == and PrintTo let gtest compare whole
// records and print a failing one as its type name, a pipe and the code.
struct TSent
{
    TScannerDataType Typ;
    QString Kod;
    bool operator==(const TSent&) const = default;
};

void PrintTo(const TSent& s, std::ostream* os)
{
    *os << ScannerDataTypeToStr(s.Typ).toStdString() << '|' << s.Kod.toStdString();
}

class ScannerEmulator : public testing::Test
{
protected:
    // A desk monitor with a task bar at the bottom.
    ScannerEmulator() : ScannerEmulator(TMonitorFixed(1280, 800, 96, QRect(0, 0, 1280, 760))) {}
    // Members are built in declaration order, so Monitor and Main exist before Emulator receives
    // them. They are destroyed in reverse order, so Emulator goes before Main.
    explicit ScannerEmulator(const TMonitorFixed& aMonitor)
        : Monitor(aMonitor), Main(std::make_unique<QWidget>()), Emulator(Monitor, Main.get())
    {
        Main->setObjectName(u"Main"_s);
    }

    // aPovoleno is handed to the emulator as its enabled state. The tests below show that false
    // leaves Odeslat disabled until EnabledEmulator(true) or a later Show(true).
    void Show(bool aPovoleno = true)
    {
        Emulator.ShowEmulator(
            [this](TScannerDataType aTyp, const QString& aKod) {
                Sent.push_back({aTyp, aKod});
            },
            aPovoleno);
        ASSERT_TRUE(Emulator.Form());
    }

    template <class T>
    T* Child(const char* aName) const
    {
        // Finds the widget by object name anywhere under the form. A missing name fails the test
        // and reports that name.
        T* w = Emulator.Form()->findChild<T*>(QString::fromLatin1(aName));
        EXPECT_TRUE(w) << aName;
        return w;
    }
    QComboBox* Types() const { return Child<QComboBox>("ComboBoxTypKodu"); }
    QLineEdit* Edit() const { return Child<QLineEdit>("EditKod"); }
    QPushButton* Ok() const { return Child<QPushButton>("ButtonOk"); }

    // Clears the edit first so that no text from an earlier case remains. It then types key by
    // key, so the edit receives real key events rather than a set text.
    void Type(const QString& aCode) const
    {
        Edit()->clear();
        QTest::keyClicks(Edit(), aCode);
    }

    TMonitorFixed Monitor;
    std::unique_ptr<QWidget> Main;
    TScannerEmulator Emulator;
    std::vector<TSent> Sent;
};

// Before the first Show no form exists, and enabling or closing the emulator must neither fail nor
// create one.
TEST_F(ScannerEmulator, FirstShownWithEan128AtTheRightEdgeOfTheWorkArea)
{
    EXPECT_FALSE(Emulator.Form());
    Emulator.EnabledEmulator(true); // no window yet: nothing to do
    Emulator.CloseEmulator();
    EXPECT_FALSE(Emulator.Form());
    Show();
    TEmulaceScaneruForm* form = Emulator.Form();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), u"Emulátor scaneru"_s);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()); // a fixed border

    QStringList names;
    for (int i = 0; i < Types()->count(); ++i) {
        names << Types()->itemText(i);
    }
    // The list follows the enum order of TScannerDataType checked in TScannerDataTypeTest. The
    // unnamed first value, sdtNic, is shown here as "---".
    EXPECT_EQ(names, (QStringList{u"---"_s, u"CODABAR"_s, u"EAN 13"_s, u"EAN 128"_s, u"CODE 128"_s, u"CODE 39"_s,
                                  u"DATAMATRIX"_s, u"QRCODE"_s, u"I2OF5"_s, u"EAN 8"_s, u"PDF417"_s}));
    EXPECT_FALSE(Types()->isEditable());
    EXPECT_EQ(Types()->currentText(), u"EAN 128"_s);
    EXPECT_EQ(Child<QLabel>("Label1")->text(), u"Typ kódu"_s);
    EXPECT_EQ(Child<QLabel>("Label2")->text(), u"Kód  (FNC1 = | )"_s);
    EXPECT_EQ(Child<QCheckBox>("CheckBoxClearKod")->text(), u"Po odeslání vymazat kód"_s);
    EXPECT_FALSE(Child<QCheckBox>("CheckBoxClearKod")->isChecked());
    EXPECT_EQ(Ok()->text(), u"Odeslat"_s);
    EXPECT_TRUE(Ok()->isDefault());
    EXPECT_EQ(Child<QPushButton>("ButtonStorno")->text(), u"Ukončit"_s);
    EXPECT_GE(form->width(), TEmulaceScaneruForm::DesignWidth);
    EXPECT_GE(form->height(), TEmulaceScaneruForm::DesignHeight);

    // The default work area is 1280 by 760, so the frame's last column is 1279. A frame 300 pixels
    // high would start at (760 - 300) / 2 = 230.
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.right(), 1279);
    EXPECT_EQ(frame.top(), (760 - frame.height()) / 2);
}

// Only DATAMATRIX and EAN 128 show the FNC1 hint. The cases alternate so that the label has to
// change back as well as forth.
TEST_F(ScannerEmulator, CodeLabelFollowsTheType)
{
    Show();
    const struct
    {
        const char* Type;
        QString Label;
    } cases[] = {
        {"DATAMATRIX", u"Kód  (FNC1 = | )"_s}, {"QRCODE", u"Kód"_s},   {"---", u"Kód"_s},
        {"EAN 128", u"Kód  (FNC1 = | )"_s},    {"CODE 128", u"Kód"_s},
    };
    for (const auto& c : cases) {
        Types()->setCurrentText(QString::fromLatin1(c.Type));
        EXPECT_EQ(Child<QLabel>("Label2")->text(), c.Label) << c.Type;
    }
}

TEST_F(ScannerEmulator, SendsTheTypedCodeWithItsType)
{
    Show();
    // Only the two types with the FNC1 hint replace each pipe with the character of code 29, a
    // leading pipe included. The other types send the pipe exactly as typed.
    const QChar gs(29);
    const struct
    {
        const char* Type;
        QString Typed;
        TSent Expected;
    } cases[] = {
        {"EAN 128", u"0108594001234567|10ABC"_s, {sdtEAN128, u"0108594001234567"_s + gs + u"10ABC"_s}},
        {"DATAMATRIX", u"|01|21X"_s, {sdtDATAMATRIX, QString(gs) + u"01"_s + gs + u"21X"_s}},
        {"CODE 128", u"A|B"_s, {sdtCODE128, u"A|B"_s}},
        {"QRCODE", u"x|y"_s, {sdtQRCODE, u"x|y"_s}},
        {"---", u" 123 "_s, {sdtNic, u" 123 "_s}}, // the code as typed, blanks too
        {"PDF417", u"P"_s, {sdtPDF417, u"P"_s}},
    };
    for (const auto& c : cases) {
        Sent.clear();
        Types()->setCurrentText(QString::fromLatin1(c.Type));
        Type(c.Typed);
        QTest::mouseClick(Ok(), Qt::LeftButton);
        ASSERT_EQ(Sent.size(), 1u) << c.Type;
        EXPECT_EQ(Sent[0], c.Expected) << c.Type;
    }
}

// Return in the edit sends the code just as the Odeslat button does. An empty code is sent by
// neither.
TEST_F(ScannerEmulator, EnterSendsEmptyCodeOrDisabledSendingSendsNothing)
{
    Show();
    Type(u"A1"_s);
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(Sent.size(), 1u);

    Type(QString());
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(Sent.size(), 1u);

    // The form waits for the server: the button is off until the next form
    // that takes scans.
    Type(u"B2"_s);
    Emulator.EnabledEmulator(false);
    EXPECT_FALSE(Ok()->isEnabled());
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(Sent.size(), 1u);
    // Re-enabling keeps the typed B2 in the edit, so Enter sends it without retyping.
    Emulator.EnabledEmulator(true);
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[1].Kod, u"B2"_s);
}

// With the box unchecked, the code stays after sending and can be sent again. Checked, the code is
// cleared, so the next click finds an empty code and sends nothing.
TEST_F(ScannerEmulator, ClearAfterSendOrKeepForRepeatedSends)
{
    Show();
    Type(u"R1"_s);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(Edit()->text(), u"R1"_s);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[1].Kod, u"R1"_s);

    Child<QCheckBox>("CheckBoxClearKod")->setChecked(true);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_EQ(Sent.size(), 3u);
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(Sent.size(), 3u);
}

TEST_F(ScannerEmulator, ClosingHidesAndKeepsEverythingForNextTime)
{
    // The form is shown with sending disabled, so the later Show(true) must also switch the button
    // back on.
    Show(false);
    TEmulaceScaneruForm* form = Emulator.Form();
    Types()->setCurrentText(u"CODE 39"_s);
    Type(u"KEEP"_s);
    form->move(form->x() - 100, form->y() + 20);
    const QPoint moved = form->pos();

    // Esc only hides the form. The same object comes back with its position, chosen type and typed
    // code untouched.
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    Show(true);
    EXPECT_EQ(Emulator.Form(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->pos(), moved);
    EXPECT_EQ(Types()->currentText(), u"CODE 39"_s);
    EXPECT_EQ(Edit()->text(), u"KEEP"_s);
    EXPECT_TRUE(Ok()->isEnabled());

    // Ukončit and the close box hide the form in the same way. CloseEmulator on an already hidden
    // form must not fail, and only KillEmulator destroys the form.
    QTest::mouseClick(Child<QPushButton>("ButtonStorno"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    Show();
    form->close(); // the close box
    EXPECT_FALSE(form->isVisible());
    Emulator.CloseEmulator();

    Emulator.KillEmulator();
    EXPECT_FALSE(Emulator.Form());
}

// The form goes away together with the main widget. Afterwards Form() is null, and the emulator's
// remaining calls must cope with the missing form.
TEST_F(ScannerEmulator, GoesWithTheMainWindow)
{
    Show();
    Main.reset();
    EXPECT_FALSE(Emulator.Form());
    Emulator.EnabledEmulator(false);
    Emulator.KillEmulator();
}

// Uses a 240 by 320 portrait screen, which is narrower than the form's design width.
class SmallScreenEmulator : public ScannerEmulator
{
protected:
    SmallScreenEmulator() : ScannerEmulator(TMonitorFixed(240, 320, 96)) {}
};

TEST_F(SmallScreenEmulator, StaysWholeOnAScreenNarrowerThanItsDesign)
{
    Show();
    const QRect frame = Emulator.Form()->frameGeometry();
    // The frame must fit wholly inside the screen and still touch its right edge at column 239.
    EXPECT_TRUE(QRect(0, 0, 240, 320).contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width();
    EXPECT_EQ(frame.right(), 239);
}

// Real keys under X: the emulator takes the focus when it is shown, the code
// typed reaches its edit box, Enter sends and Esc closes.
class ScannerEmulatorUnderX : public ScannerEmulator
{
};

TEST_F(ScannerEmulatorUnderX, TypedCodeSentWithEnterEscCloses)
{
    VIRODI_RERUN_UNDER_X("ScannerEmulatorUnderX.TypedCodeSentWithEnterEscCloses");
    // The main window is made active first, so that showing the emulator has to take activation
    // and focus away from it.
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
    Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Emulator.Form()));
    // Focus must land in the code edit without help. Real X events arrive asynchronously, which is
    // why each wait allows up to 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Edit(); }, 5000));

    TXvfbDisplay::XdoHere({u"type"_s, u"--delay"_s, u"20"_s, u"01|10AB"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Edit()->text() == u"01|10AB"_s; }, 5000)) << Edit()->text().toStdString();
    TXvfbDisplay::XdoHere({u"key"_s, u"Return"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Sent.empty(); }, 5000));
    // The type is still the default EAN 128, so the typed pipe arrives as the character of code
    // 29.
    EXPECT_EQ(Sent[0], (TSent{sdtEAN128, u"01\u001d10AB"_s}));

    TXvfbDisplay::XdoHere({u"key"_s, u"Escape"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Emulator.Form()->isVisible(); }, 5000));
}

} // namespace
