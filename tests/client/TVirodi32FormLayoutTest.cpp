// The main window's layout: size limits, zoom, full screen, the fixed
// controls' geometry, the menu and rotation.

#include "WindowFixture.h"
#include "common/QtPrinters.h"

#include "client/TExitPassPanel.h"
#include "client/TSystemControls.h"
#include "client/TViewActions.h"
#include "ui/TFormScrollBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The area's client size, which is inside its border.
QSize AreaClient(const TVirodi32Form& w)
{
    return w.ScrollBoxPanel()->ClientSize();
}

// "WxH", the same form status panel 2 uses.
QString SizeText(QSize s)
{
    return u"%1x%2"_s.arg(s.width()).arg(s.height());
}

struct SizeCase
{
    const char* name;
    int ppi;
    QSize configured;
    QSize expected;
};

class SizeLimits : public WindowTest, public ::testing::WithParamInterface<SizeCase>
{
};

// The size is clamped to at least 100 and at most the 1280x800 monitor, in pixels at every
// density: 50x320 becomes 100x320, and 300x5000 at 144 DPI becomes 300x800. At zoom 150 the area
// is half as big again, e.g. 100x320 becomes 150x480.
TEST_P(SizeLimits, FormSizeStaysBetween100AndTheMonitor)
{
    const SizeCase& c = GetParam();
    Monitor.Ppi = c.ppi;
    TVirodi32Form& w = Make(Settings(c.configured.width(), c.configured.height(), 150));
    ShowActive();

    const QSize size(w.Settings().K_Width, w.Settings().K_Height);
    EXPECT_EQ(size, c.expected);
    // The server is told the clamped size at zoom 100.
    EXPECT_EQ(Link.FormSize, c.expected);
    // The status bar shows the size at zoom 100, the area is zoomed.
    EXPECT_EQ(w.StatusPanel(2)->text(), SizeText(c.expected));
    EXPECT_EQ(w.StatusPanel(1)->text(), u"150%"_s);
    // QSize scaled by 3 and divided by 2 rounds each side, e.g. 1280x300 gives 1920x450.
    EXPECT_EQ(AreaClient(w), c.expected * 3 / 2);
    // The client area below the menu holds exactly the form area and the status bar.
    const QSize areaOuter = w.ScrollBoxPanel()->size();
    EXPECT_EQ(Child<QWidget>(u"ClientArea"_s)->size(),
              QSize(areaOuter.width(), areaOuter.height() + Child<QWidget>(u"StatusBar"_s)->height()));
    // In a window the area sits at the client area's top-left corner with no margin.
    EXPECT_EQ(w.ScrollBoxPanel()->pos(), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Window, SizeLimits,
                         ::testing::Values(SizeCase{"narrow_grows_to_100", 96, {50, 320}, {100, 320}},
                                           SizeCase{"both_below_100", 96, {50, 60}, {100, 100}},
                                           SizeCase{"wider_than_monitor_is_cut", 96, {2000, 300}, {1280, 300}},
                                           SizeCase{
                                               "taller_than_monitor_is_cut_at_144_dpi", 144, {300, 5000}, {300, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The action is a pointer to a member of TViewActions, so one test covers zoom in, zoom out and
// back to 100.
struct ZoomCase
{
    const char* name;
    int start;
    QAction* TViewActions::*action;
    int expected;
};

class Zoom : public WindowTest, public ::testing::WithParamInterface<ZoomCase>
{
};

TEST_P(Zoom, StepsStayWithin50And400)
{
    const ZoomCase& c = GetParam();
    TVirodi32Form& w = Make(Settings(240, 320, c.start));
    (w.Actions().*c.action)->trigger();

    EXPECT_EQ(w.Meritko(), c.expected);
    EXPECT_EQ(w.StatusPanel(1)->text(), QString::number(c.expected) + u'%');
    EXPECT_EQ(w.StatusPanel(2)->text(), u"240x320"_s);
    // For example, 125 zoomed out gives 100, so the area is 240x320. Zoom in stops at 400, from
    // 390 as well, and zoom out stops at 50, from 60 as well.
    EXPECT_EQ(AreaClient(w), QSize(240 * c.expected / 100, 320 * c.expected / 100));
    // The server hears nothing of the zoom.
    EXPECT_FALSE(Link.Calls.filter(u"SendStartClient"_s).size());
}

INSTANTIATE_TEST_SUITE_P(Window, Zoom,
                         ::testing::Values(ZoomCase{"in_from_390_stops_at_400", 390, &TViewActions::ActionZoomPlus,
                                                    400},
                                           ZoomCase{"in_at_400_stays", 400, &TViewActions::ActionZoomPlus, 400},
                                           ZoomCase{"out_from_60_stops_at_50", 60, &TViewActions::ActionZoomMinus, 50},
                                           ZoomCase{"out_by_a_step", 125, &TViewActions::ActionZoomMinus, 100},
                                           ZoomCase{"back_to_100", 175, &TViewActions::ActionZoom100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, ZoomShortcutsAreTheKeypadKeysOnly)
{
    TVirodi32Form& w = Make();
    ShowActive();

    // Only Ctrl with keypad plus zooms in, 100 to 125; Ctrl with the main plus key does nothing.
    // Keypad asterisk returns to 100, and keypad minus then gives 75, so the step is 25.
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.Meritko(), 125);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(w.Meritko(), 125);
    QTest::keyClick(&w, Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.Meritko(), 100);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.Meritko(), 75);
}

TEST_F(WindowTest, MenuHasTheEntriesSeparatorsAndShortcuts)
{
    TVirodi32Form& w = Make();
    // Each entry is its text, a space and its shortcut, or "-" for a separator. An entry without a
    // shortcut keeps the trailing space, as in "O programu ".
    const auto entries = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* a : menu->actions()) {
            list << (a->isSeparator() ? u"-"_s : a->text() + u' ' + a->shortcut().toString());
        }
        return list;
    };
    QStringList bar;
    for (const QAction* a : w.menuBar()->actions()) {
        bar << a->text();
    }
    EXPECT_EQ(bar, QStringList({u"Soubor"_s, u"Zobrazení"_s}));
    EXPECT_EQ(entries(w.Actions().MenuSoubor),
              QStringList({u"Uložit obrazovku Ctrl+S"_s, u"-"_s, u"Konec Alt+F4"_s, u"-"_s, u"O programu "_s}));
    EXPECT_EQ(entries(w.Actions().MenuZobrazeni),
              QStringList({u"Emulace scaneru F12"_s, u"-"_s, u"Zvětšení Ctrl+Num++"_s, u"Zmenšení Ctrl+Num+-"_s, u"-"_s,
                           u"Stavový řádek "_s, u"-"_s, u"Rotace F11"_s, u"Celá obrazovka Ctrl+F11"_s}));
    // Only by short-cut.
    EXPECT_EQ(w.Actions().ActionZoom100->shortcut().toString(), u"Ctrl+Num+*"_s);
    // Esc to exit is in no menu and starts disabled.
    EXPECT_EQ(w.Actions().ActionEscToExit->shortcut().toString(), u"Esc"_s);
    EXPECT_FALSE(w.Actions().ActionEscToExit->isEnabled());
}

TEST_F(WindowTest, TerminalWithoutMenuHidesItAndLocksTheViewActions)
{
    TClientSettings s = Settings();
    // Without a menu the view actions are locked, but Konec stays enabled so the program can still
    // be ended.
    s.K_Menu = false;
    TVirodi32Form& w = Make(s);
    ShowActive();
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_TRUE(w.Actions().ViewActionsLocked());
    EXPECT_FALSE(w.Actions().ActionZoomPlus->isEnabled());
    EXPECT_TRUE(w.Actions().ActionKonec->isEnabled());
}

TEST_F(WindowTest, FullScreenCoversTheMonitorAndGoesBackToACentredWindow)
{
    TVirodi32Form& w = Make();
    ShowActive();
    TSystemControls& c = w.Controls();

    w.Actions().ActionShowFullScreen->trigger();
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.isVisible());
    // Frameless, at the work area's top-left corner with the full screen size. The 244x324 area is
    // centred: x = (1280 - 244) / 2 = 518 and y = (800 - 324) / 2 = 238.
    EXPECT_EQ(w.geometry(), QRect(Monitor.Work.topLeft(), Monitor.Screen.size()));
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_FALSE(c.StatusBar->isVisible());
    EXPECT_EQ(w.ScrollBoxPanel()->pos(), QPoint((1280 - 244) / 2, (800 - 324) / 2));
    // The way back, and the keyboard button above it, in the bottom right corner.
    const QRect navrat = c.SpeedButtonNavratZFullScreenu->geometry();
    EXPECT_TRUE(c.SpeedButtonNavratZFullScreenu->isVisible());
    EXPECT_EQ(c.SpeedButtonNavratZFullScreenu->text(), u"Návrat do okna Ctrl+F11"_s);
    // The return button's x + width is 1279 and its y + height is 799, one less than the screen
    // size on each axis.
    EXPECT_EQ(navrat.x() + navrat.width(), 1279);
    EXPECT_EQ(navrat.y() + navrat.height(), 799);
    EXPECT_EQ(navrat.height(), 25);
    EXPECT_TRUE(c.PanelBtnKeyboard->isVisible());
    // The 59x36 keyboard panel lines up with the same right edge and sits directly above the
    // 25-high return button: y = 799 - 25 - 36 = 738.
    EXPECT_EQ(c.PanelBtnKeyboard->geometry(), QRect(1279 - 59, 799 - 25 - 36, 59, 36));
    EXPECT_EQ(c.SpeedButtonKeyboard->text(), u"[::::]"_s);

    QTest::mouseClick(c.SpeedButtonNavratZFullScreenu, Qt::LeftButton);
    EXPECT_FALSE(w.Actions().ActionShowFullScreen->isChecked());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.menuBar()->isVisible());
    EXPECT_TRUE(c.StatusBar->isVisible());
    EXPECT_FALSE(c.PanelBtnKeyboard->isVisible());
    EXPECT_EQ(w.ScrollBoxPanel()->pos(), QPoint(0, 0));
    // Centred in the work area, frame included.
    EXPECT_EQ(w.pos(), QPoint((1280 - w.frameGeometry().width()) / 2, 40 + (760 - w.frameGeometry().height()) / 2));
}

TEST_F(WindowTest, KeyboardModeTwoShowsTheKeyboardInFullScreenOnly)
{
    // The keyboard recorder writes into Link.Calls, so its calls show in the same list as the
    // link's.
    MakeKeyboard = [this] { return std::make_unique<TVirtualKeyboardRecorder>(Link.Calls); };
    TClientSettings s = Settings();
    s.K_VirtKlavesnice = 2;
    TVirodi32Form& w = Make(s);
    Link.Calls.clear();
    w.Actions().ActionShowFullScreen->trigger();
    // In mode 2, entering full screen shows the keyboard with no control ("-"), and leaving full
    // screen hides it.
    EXPECT_EQ(Link.Calls, QStringList({u"ShowVirtualKeyboard 1 -"_s}));
    // Mode 2 has no keyboard button: the keyboard is always there.
    EXPECT_FALSE(w.Controls().PanelBtnKeyboard->isVisibleTo(&w));
    Link.Calls.clear();
    w.Actions().ActionShowFullScreen->trigger();
    EXPECT_EQ(Link.Calls, QStringList({u"ShowVirtualKeyboard 0 -"_s}));
}

TEST_F(WindowTest, StatusBarToggles)
{
    TVirodi32Form& w = Make();
    ShowActive();
    w.Actions().ActionShowStatusBar->trigger();
    EXPECT_FALSE(w.Controls().StatusBar->isVisible());
    // With the status bar hidden, the client area is exactly the form area.
    EXPECT_EQ(w.Controls().ClientArea->size(), w.ScrollBoxPanel()->size());
    w.Actions().ActionShowStatusBar->trigger();
    EXPECT_TRUE(w.Controls().StatusBar->isVisible());
    EXPECT_EQ(w.Controls().ClientArea->height(), w.ScrollBoxPanel()->height() + w.Controls().StatusBar->height());
}

TEST_F(WindowTest, FormAreaShowsTheVerticalBarOnlyForATallerForm)
{
    TVirodi32Form& w = Make();
    ShowActive();
    TFormScrollBox* area = w.ScrollBoxPanel();
    // At zoom 100 the viewport matches the 240x320 form, and no bar is shown.
    EXPECT_EQ(area->viewport()->size(), QSize(240, 320));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // As the form builder does for a form longer than the area.
    w.PanelForm()->resize(240, 900);
    // The client size stays 240x320, so the viewport keeps that size and the bar adds to the outer
    // width. The border becomes 4 (2 each side) plus the bar's width horizontally, and stays 4
    // vertically.
    area->SetClientSize(QSize(240, 320));
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->viewport()->size(), QSize(240, 320));
    EXPECT_EQ(area->ClientSize(), QSize(240, 320));
    EXPECT_EQ(area->BorderSize(), QSize(4 + area->verticalScrollBar()->width(), 4));
}

TEST_F(WindowTest, ServerSettingTheMonitorSizeMeansFullScreenAt100ForGood)
{
    TVirodi32Form& w = Make(Settings(240, 320, 150));
    ShowActive();
    // The server asks for the monitor's own 1280x800. That forces full screen at zoom 100, hides
    // the way back and disables every view action.
    Q_EMIT Link.ServerFormSize(1280, 800);

    EXPECT_TRUE(w.Actions().ActionShowFullScreen->isChecked());
    EXPECT_EQ(w.Meritko(), 100);
    EXPECT_EQ(w.StatusPanel(1)->text(), u"100%"_s);
    EXPECT_EQ(w.geometry(), QRect(Monitor.Work.topLeft(), Monitor.Screen.size()));
    // No way back to a window.
    EXPECT_FALSE(w.Controls().SpeedButtonNavratZFullScreenu->isVisible());
    TViewActions& a = w.Actions();
    for (const QAction* action : {a.ActionEmulScaner, a.ActionShowFullScreen, a.ActionZoomPlus, a.ActionZoomMinus,
                                  a.ActionZoom100, a.ActionSaveScreen, a.ActionShowStatusBar, a.ActionRotace}) {
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    }

    // A smaller form later does not give them back.
    Q_EMIT Link.ServerFormSize(240, 320);
    EXPECT_FALSE(a.ActionZoomPlus->isEnabled());
    EXPECT_TRUE(a.ActionShowFullScreen->isChecked());
}

// The expected geometry of the fixed controls for one density and form size.
struct GeometryCase
{
    const char* name;
    int ppi;
    QSize form; // at zoom 100, already at the monitor's density
    QRect buttonX;
    QRect buttonUkoncitApp;
    QRect exitPassEdit; // left, H / 2, width; the top is 2 edit heights higher
    QRect zpet;
    QRect ok;
};

class Geometry : public WindowTest, public ::testing::WithParamInterface<GeometryCase>
{
};

// The area's border is 2 pixels; S(x) is x at 96 DPI scaled to the monitor.
TEST_P(Geometry, FixedControlsFollowTheFormArea)
{
    const GeometryCase& c = GetParam();
    Monitor.Ppi = c.ppi;
    TVirodi32Form& w = Make(Settings(c.form.width(), c.form.height()));
    // S scales a 96-DPI value, e.g. S(16) = 24 at 144 DPI.
    const auto S = [&](int x) { return x * c.ppi / 96; };
    TSystemControls& controls = w.Controls();

    // ButtonX sits 2 pixels from the top and ends at the width plus the border, e.g. 225 + 17 =
    // 242 at 240 wide. Likewise, ButtonUkoncitApp ends at the height plus the border, e.g. 292 +
    // 30 = 322 at 96 DPI.
    EXPECT_EQ(controls.ButtonX->geometry(), c.buttonX);
    EXPECT_EQ(controls.ButtonUkoncitApp->geometry(), c.buttonUkoncitApp);
    EXPECT_EQ(controls.ButtonUkoncitApp->text(), u"Konec klienta"_s);

    // The exit-password panel covers the area's client part.
    EXPECT_EQ(controls.PanelExitPass->geometry(), QRect(QPoint(0, 0), c.form));
    QLineEdit* edit = Child<QLineEdit>(u"EditExitPassHeslo"_s);
    const int editHeight = edit->height();
    EXPECT_EQ(edit->geometry(),
              QRect(c.exitPassEdit.x(), c.exitPassEdit.y() - 2 * editHeight, c.exitPassEdit.width(), editHeight));
    // On a narrow form, OK and Back each take a quarter of the width under the edit: 60 to 120 and
    // 120 to 180 at 240 wide. Their height scales with the density, 33 at 96 DPI and 49 at 144.
    EXPECT_EQ(Child<QPushButton>(u"ButtonExitPassZpet"_s)->geometry(), c.zpet);
    EXPECT_EQ(Child<QPushButton>(u"ButtonExitPassOK"_s)->geometry(), c.ok);
    const QLabel* label = Child<QLabel>(u"LabelExitPassHeslo"_s);
    EXPECT_EQ(label->x(), edit->x());
    EXPECT_EQ(label->y(), edit->y() - 2 * label->height());

    // Status bar: panels 0 to 2 as wide as their text plus 10, panel 3 the rest.
    const QWidget* bar = controls.StatusBar;
    EXPECT_LE(QFontMetrics(bar->font()).height(), S(16));
    // The bar is one font height plus 2 high and sits directly below the form area.
    EXPECT_EQ(bar->height(), QFontMetrics(bar->font()).height() + 2);
    EXPECT_EQ(bar->y(), w.ScrollBoxPanel()->height());
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        const QLabel* panel = w.StatusPanel(i);
        EXPECT_EQ(panel->geometry(),
                  QRect(left, 0, QFontMetrics(bar->font()).horizontalAdvance(panel->text()) + 10, bar->height()));
        left += panel->width();
    }
    EXPECT_EQ(w.StatusPanel(3)->geometry(), QRect(left, 0, bar->width() - left, bar->height()));
    EXPECT_LE(QFontMetrics(w.font()).height(), S(12));
}

INSTANTIATE_TEST_SUITE_P(
    Window, Geometry,
    ::testing::Values(GeometryCase{"96_dpi",
                                   96,
                                   {240, 320},
                                   {225, 2, 17, 17},
                                   {4, 292, 236, 30},
                                   {60, 160, 120, 0},
                                   {120, 160, 60, 33},
                                   {60, 160, 60, 33}},
                      // A wide form: the buttons keep 75 pixels, OK one and a half widths left of Back.
                      GeometryCase{"96_dpi_wide",
                                   96,
                                   {800, 320},
                                   {785, 2, 17, 17},
                                   {4, 292, 796, 30},
                                   {200, 160, 400, 0},
                                   {525, 160, 75, 33},
                                   {412, 160, 75, 33}},
                      GeometryCase{"144_dpi",
                                   144,
                                   {360, 480},
                                   {337, 2, 25, 25},
                                   {5, 437, 354, 45},
                                   {90, 240, 180, 0},
                                   {180, 240, 90, 49},
                                   {90, 240, 90, 49}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, RotationOnlyWhileTheFormAcceptsInput)
{
    TVirodi32Form& w = Make();
    Link.Calls.clear();

    // While an answer is on its way, rotation changes nothing and sends nothing.
    Link.State.Answer(); // an answer is on its way
    w.Actions().ActionRotace->trigger();
    EXPECT_EQ(QSize(w.Settings().K_Width, w.Settings().K_Height), QSize(240, 320));
    EXPECT_TRUE(Link.Calls.isEmpty());

    Link.State.NewForm();
    Link.Calls.clear();
    w.Actions().ActionRotace->trigger();
    // Once the form accepts input, rotation swaps the sides to 320x240. The server then gets the
    // new size and then the form action with exit id 0, in that order.
    EXPECT_EQ(QSize(w.Settings().K_Width, w.Settings().K_Height), QSize(320, 240));
    EXPECT_EQ(AreaClient(w), QSize(320, 240));
    EXPECT_EQ(Link.Calls, QStringList({u"SendStartClient 320x240"_s, u"SendFormAction 0"_s}));
}

} // namespace
