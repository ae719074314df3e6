/*
 * Tests the check box in two ways: as a layout computation on plain numbers, and as a real widget
 * that gets mouse and key events. ComputeLayout turns a client size and a check-glyph size into
 * the square's side, the check rectangle and the text rectangle. The fixture shows and activates a
 * panel that holds a line edit and the box. The tests then send events, watch Clicked,
 * CheckedChanged and DoubleClicked through signal spies, and read pixels from grabbed images to
 * find the focus rectangle, the mark and the background. Each test builds a new panel, so no state
 * carries over from one test to the next.
 */
#include "ui/TCheckboxEx.h"

#include "UiTestUtil.h"

#include "form/TTxtParam.h"
#include "ui/FormFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The panel's fill colour: the background and ink checks compare pixels against it, so it must
// differ from black, red and yellow.
const QColor kPanelColor(0xD6, 0xD3, 0xD6);

// A shown, active panel with one check box of 150 x 30, the way the form
// builder places it.
class CheckboxTest : public ::testing::Test
{
protected:
    // The panel owns the line edit and the box as Qt children, so Box is a plain pointer that dies
    // with the panel.
    QWidget Panel;
    TCheckboxEx* Box = nullptr;

    void SetUp() override
    {
        // With the panel's own fill, a grab shows kPanelColor wherever the box leaves its
        // background unpainted.
        Panel.setAutoFillBackground(true);
        QPalette palette = Panel.palette();
        palette.setColor(QPalette::Window, kPanelColor);
        Panel.setPalette(palette);
        Panel.resize(300, 200);
        // The form's first control takes the focus when the panel is activated.
        auto* first = new QLineEdit(&Panel);
        // Because the line edit takes the focus on activation, the box starts without focus, which
        // the click test asserts.
        first->setGeometry(10, 100, 100, 20);
        Box = new TCheckboxEx(&Panel);
        Box->setObjectName(u"check"_s);
        QFont font;
        // With the default text parameters and a cell height of 16, the check glyph measures 16
        // high, as the layout test expects.
        ApplyTextParam(TTxtParam(nullptr), font);
        SetFontCellHeight(font, 16);
        Box->setFont(font);
        Box->setGeometry(10, 10, 150, 30);
        Box->SetCaption(u"Hotovo"_s);
        Panel.show();
        Panel.activateWindow();
        // If the window never becomes active, the fixture fails here, because the focus tests
        // depend on an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel));
    }

    QImage Grab() const { return Box->grab().toImage(); }

    // Builds the mouse event by hand, so tests can make sequences that QTest::mouseClick cannot,
    // such as a release outside the box or a double click between presses; (30, 15) lies inside
    // the 150 x 30 box.
    void Send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos = {30, 15})
    {
        QMouseEvent event(type, pos, Box->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(Box, &event);
    }
    void Key(QEvent::Type type, bool autoRepeat = false)
    {
        // The autoRepeat flag lets a test pose as a held Space key, whose repeated press and
        // release pairs must not toggle the box.
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, u" "_s, autoRepeat);
        QApplication::sendEvent(Box, &event);
    }

    // Dark pixels along the top edge of the focus rectangle.
    int FocusDots() const
    {
        const QImage image = Grab();
        const QRect focus = Box->FocusRect();
        int dots = 0;
        for (int x = focus.left(); x <= focus.right(); ++x) {
            // Pixels with a lightness below 100 count as dots; on the panel grey the count is 0
            // when no focus rectangle is drawn.
            dots += image.pixelColor(x, focus.top()).lightness() < 100 ? 1 : 0;
        }
        return dots;
    }
};

} // namespace

TEST(CheckboxLayout, SquareFollowsTheGlyphWithinTheShorterSide)
{
    struct Case
    {
        QSize Client, Glyph;
        int Side;
    };
    // The first case is the fixture's own box: 150 x 30 with a 16 x 15 glyph gives a side of 16; a
    // client of 0 x 0 gives 0, and a zero glyph still gives 4.
    const Case cases[] = {
        {{150, 30}, {16, 15}, 16},                              // 20 - 4 * 0.8 = 16.8
        {{100, 100}, {40, 40}, 28},                             // (40 - 20) * 0.4 + 20
        {{100, 100}, {20, 12}, 20}, {{100, 100}, {21, 10}, 20}, // 20.4
        {{100, 100}, {0, 0}, 4},    {{150, 12}, {16, 15}, 12},  // the glyph is cut to the control's height
        {{40, 10}, {30, 30}, 10},   {{0, 0}, {16, 15}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCheckboxEx::ComputeLayout(c.Client, c.Glyph).Side, c.Side)
            << c.Client.width() << "x" << c.Client.height();
    }

    const TCheckboxLayout layout = TCheckboxEx::ComputeLayout({150, 30}, {16, 15});
    // The square is centred in the height: (30 - 16) / 2 = 7; the text begins 3 pixels after the
    // square's right edge, at 19.
    EXPECT_EQ(layout.CheckRect, QRect(QPoint(0, 7), QSize(16, 16))); // (0, 7) to (16, 23)
    EXPECT_EQ(layout.TextRect, QRect(QPoint(19, 0), QSize(150 - 19, 30)));
    // An odd remainder: the square keeps its side.
    EXPECT_EQ(TCheckboxEx::ComputeLayout({150, 31}, {16, 15}).CheckRect, QRect(0, 7, 16, 16));
}

TEST_F(CheckboxTest, LayoutUsesTheCheckGlyphOfTheControlsFontAndFollowsChanges)
{
    // If the font lacked the default check character, a fallback glyph would be measured and the
    // sizes below would not hold.
    ASSERT_TRUE(QFontMetrics(Box->font()).inFont(QChar(TCheckboxEx::kDefaultCheckChar)));
    const QSize glyph = TCheckboxEx::MeasureCheckChar(Box->font(), Box->CheckChar());
    EXPECT_GT(glyph.width(), 5);
    EXPECT_EQ(glyph.height(), 16);
    EXPECT_EQ(Box->CheckRect(), TCheckboxEx::ComputeLayout({150, 30}, glyph).CheckRect);
    EXPECT_EQ(Box->CheckWidth(), Box->CheckHeight());
    const int small = Box->CheckWidth();

    QFont large = Box->font();
    SetFontCellHeight(large, 40);
    Box->setFont(large);
    EXPECT_EQ(Box->CheckWidth(), 24) << "(30 - 20) * 0.4 + 20: the glyph is cut to the height of 30 first";
    EXPECT_GT(Box->CheckWidth(), small);

    // A taller client must trigger a new layout: the square's height must follow ComputeLayout for
    // 150 x 60.
    Box->resize(150, 60);
    EXPECT_EQ(Box->CheckRect().height(),
              TCheckboxEx::ComputeLayout({150, 60}, Box->MeasureCheckChar(large, Box->CheckChar())).Side);
}

TEST_F(CheckboxTest, ClickTogglesTakesTheFocusAndShowsTheFocusRectangle)
{
    QSignalSpy clicked(Box, &TCheckboxEx::Clicked);
    QSignalSpy changed(Box, &TCheckboxEx::CheckedChanged);
    ASSERT_FALSE(Box->hasFocus());
    EXPECT_EQ(FocusDots(), 0);

    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_TRUE(Box->Checked());
    EXPECT_TRUE(Box->hasFocus());
    EXPECT_EQ(clicked.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_GT(FocusDots(), 5);

    // Pressed on the box, released elsewhere: no click.
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // The release at x 200 lies past the box's width of 150.
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(200, 15));
    // A right click is none either.
    QTest::mouseClick(Box, Qt::RightButton, {}, QPoint(30, 15));
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CheckboxTest, DoubleClickCountsOnce)
{
    QSignalSpy doubleClicked(Box, &TCheckboxEx::DoubleClicked);
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    // The box ends up checked, having started unchecked, and DoubleClicked fires only once for the
    // whole press, release, press, double-click, release sequence.
    Send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(Box->Checked());
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST_F(CheckboxTest, SpaceReleaseToggles)
{
    Box->setFocus();
    ASSERT_TRUE(Box->hasFocus());
    Key(QEvent::KeyPress);
    EXPECT_FALSE(Box->Checked()) << "pressing Space does nothing visible";
    Key(QEvent::KeyPress, true);
    Key(QEvent::KeyRelease, true); // auto-repeat of a held key
    EXPECT_FALSE(Box->Checked());
    // Only this release, which is not an auto-repeat, toggles the box.
    Key(QEvent::KeyRelease);
    EXPECT_TRUE(Box->Checked());

    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_FALSE(Box->Checked());
}

TEST_F(CheckboxTest, DisabledBoxDoesNotReact)
{
    // The spy starts after the box is disabled, so it counts only what happens while the box is
    // disabled.
    Box->setEnabled(false);
    QSignalSpy clicked(Box, &TCheckboxEx::Clicked);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_FALSE(Box->Checked());
    EXPECT_FALSE(Box->hasFocus());

    // Called directly, the click still fires its event but changes nothing.
    Box->Click();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(Box->Checked());
    EXPECT_FALSE(Box->hasFocus());
}

TEST_F(CheckboxTest, SettersSignalOnlyChanges)
{
    QSignalSpy changed(Box, &TCheckboxEx::CheckedChanged);
    // The box starts unchecked, so setting false changes nothing and emits nothing.
    Box->SetChecked(false);
    EXPECT_EQ(changed.count(), 0);
    Box->SetChecked(true);
    Box->SetChecked(true);
    EXPECT_EQ(changed.count(), 1);

    Box->SetCheckChar(QChar(u'X'));
    Box->SetCrossType(ctChar);
    EXPECT_EQ(Box->CheckChar(), QChar(u'X'));
    EXPECT_EQ(Box->CrossType(), ctChar);
}

TEST_F(CheckboxTest, PaintsTheMarkAsCrossOrCharacter)
{
    const QRect square = Box->CheckRect();
    const QPoint centre = square.center();
    // The centre of the square is not black until a mark is drawn over it.
    const QColor unchecked = Grab().pixelColor(centre);
    EXPECT_NE(unchecked, QColor(Qt::black));

    Box->SetChecked(true);
    EXPECT_EQ(Grab().pixelColor(centre), QColor(Qt::black));

    // The character mark takes the font's colour.
    QPalette palette = Box->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    Box->setPalette(palette);
    Box->SetCrossType(ctChar);
    const QImage image = Grab();
    bool red = false;
    // The `&& !red` in both loop conditions ends the scan at the first red pixel anywhere in the
    // square.
    for (int y = square.top(); y <= square.bottom() && !red; ++y) {
        for (int x = square.left(); x <= square.right() && !red; ++x) {
            red = image.pixelColor(x, y) == QColor(Qt::red);
        }
    }
    EXPECT_TRUE(red);

    // A square of 4 pixels gets no cross.
    Box->SetCrossType(ctGDI);
    // At a height of 4, the square's side is cut to 4.
    Box->resize(150, 4);
    ASSERT_EQ(Box->CheckRect().height(), 4);
    EXPECT_NE(Grab().pixelColor(Box->CheckRect().center()), QColor(Qt::black));
}

TEST_F(CheckboxTest, BackgroundIsFilledOnlyWithoutParentBackground)
{
    Box->SetColor(QColor(Qt::yellow));
    // The pixel at (148, 2) inside the box lies clear of the square and the caption's ink, so it
    // shows only the background.
    EXPECT_EQ(Panel.grab().toImage().pixelColor(10 + 148, 10 + 2), kPanelColor);
    Box->SetParentBackground(false);
    EXPECT_EQ(Panel.grab().toImage().pixelColor(10 + 148, 10 + 2), QColor(Qt::yellow));
}

TEST_F(CheckboxTest, AmpersandsMarkTheAcceleratorOrShowOneAmpersand)
{
    Box->setFocus();
    const QFontMetrics metrics(Box->font());
    struct Case
    {
        QString Caption, Shown;
    };
    const Case cases[] = {{u"R&&D"_s, u"R&D"_s}, {u"&Save"_s, u"Save"_s}, {u"Save"_s, u"Save"_s}};
    for (const Case& c : cases) {
        Box->SetCaption(c.Caption);
        // A doubled ampersand shows one ampersand, and a single one is dropped; the focus
        // rectangle is the shown text's advance plus 2.
        EXPECT_EQ(Box->FocusRect().width(), metrics.horizontalAdvance(c.Shown) + 2) << c.Caption.toStdString();
    }

    // The accelerator's underline reaches below the plain caption's ink.
    Box->clearFocus();
    // The text rectangle depends only on the client size and the glyph, so one rectangle serves
    // both captions; with the focus cleared, the grab holds no focus-rectangle ink.
    const QRect text = Box->TextRect();
    Box->SetCaption(u"Save"_s);
    const QRect plain = UiTest::InkBox(Grab(), kPanelColor, text);
    Box->SetCaption(u"&Save"_s);
    const QRect marked = UiTest::InkBox(Grab(), kPanelColor, text);
    EXPECT_GT(marked.bottom(), plain.bottom());
    // Equal left edges show that the dropped ampersand leaves no gap before the caption.
    EXPECT_EQ(marked.left(), plain.left());
}
