// The operator's resizing of the window, and the window system's reports of
// the program's own size changes, offscreen and with a real X server.

#include "WindowFixture.h"
#include "common/QtPrinters.h"
#include "common/TXvfbDisplay.h"

#include "client/TSystemControls.h"
#include "ui/TFormScrollBox.h"

#include <QProcess>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

namespace {

// The sizes the window system reports for a window, in order.
class TResizeReports final : public QObject
{
public:
    explicit TResizeReports(QWindow* window) { window->installEventFilter(this); }
    QList<QSize> Sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && event->spontaneous()) {
            Sizes << static_cast<QResizeEvent*>(event)->size();
        }
        return false;
    }
};

// The sizes a window takes on the window system's reports, in order.
class TWidgetSizes final : public QObject
{
public:
    explicit TWidgetSizes(QWidget* widget) : FWidget(widget) { widget->installEventFilter(this); }
    QList<QSize> Sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && event->spontaneous()) {
            Sizes << FWidget->size();
        }
        return false;
    }

private:
    QWidget* FWidget;
};

class OperatorResize : public WindowTest
{
protected:
    void SetUp() override
    {
        Make(Settings(240, 320));
        ShowActive();
        // As when the bottom right corner is dragged.
        PointerAt(QPoint(200, 300));
        Link.Calls.clear();
    }

    void PointerAt(QPoint client) { Cursor = Window->Controls().ClientArea->mapToGlobal(client); }
    int MenuHeight() const { return Window->height() - Window->Controls().ClientArea->height(); }
    int StatusHeight() const { return Window->Controls().StatusBar->height(); }

    // The window system resizes the window as the operator drags its border.
    void DragTo(QSize clientSize)
    {
        const QSize size(clientSize.width(), clientSize.height() + MenuHeight());
        TResizeReports reports(Window->windowHandle());
        Window->windowHandle()->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports.Sizes.contains(size); }));
        QCoreApplication::processEvents();
    }

    QSize FormSize() const { return {Window->Settings().K_Width, Window->Settings().K_Height}; }
};

TEST_F(OperatorResize, DraggingTheCornerAnnouncesTheNewFormSize)
{
    TVirodi32Form& w = *Window;
    const QSize programSize = w.size();
    DragTo(QSize(304, 404 + StatusHeight()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Link.Calls.isEmpty(); }));
    EXPECT_EQ(Link.Calls, QStringList({u"SendStartClient 300x400"_s, u"SendFormAction 0"_s}));
    EXPECT_EQ(FormSize(), QSize(300, 400));
    EXPECT_EQ(w.ScrollBoxPanel()->ClientSize(), QSize(300, 400));
    EXPECT_TRUE(w.PozadavekNaResizeForm());

    // Until the form for the new size arrives, the window keeps its size.
    const QSize laidOut = w.size();
    EXPECT_NE(laidOut, programSize);
    DragTo(QSize(500, 500));
    EXPECT_EQ(w.size(), laidOut);
    EXPECT_FALSE(w.TimerResize()->isActive());

    Q_EMIT Link.FormDefinitionReceived();
    EXPECT_FALSE(w.PozadavekNaResizeForm());
}

TEST_F(OperatorResize, ZoomDividesTheDraggedSize)
{
    Window->ActionZoomPlusExecute(); // 125 %
    PointerAt(QPoint(200, 300));
    Link.Calls.clear();
    DragTo(QSize(4 + 400, 4 + 500 + StatusHeight()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Link.Calls.isEmpty(); }));
    EXPECT_EQ(FormSize(), QSize(320, 400));
}

TEST_F(OperatorResize, MovedToAMonitorOfAnotherDensityKeepsThePhysicalSize)
{
    Link.PPI = 96;
    Monitor.Ppi = 144;
    DragTo(QSize(400, 500));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Link.Calls.isEmpty(); }));
    EXPECT_EQ(FormSize(), QSize(360, 480));
    EXPECT_EQ(Link.Calls.constFirst(), u"SendStartClient 360x480"_s);
}

// Dragging the left or top edge moves the window as well as resizing it: the
// refusal puts the window back where it stood, not only back to its size, so
// that it does not walk across the screen. A move by the title bar counts.
TEST_F(OperatorResize, RefusedEdgeDragPutsTheWindowBackInPlace)
{
    TVirodi32Form& w = *Window;
    QWindow& handle = *w.windowHandle();
    const QPoint place(300, 200);
    w.move(place);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.pos() == place; })) << w.pos().x() << "," << w.pos().y();
    const QSize programSize = w.size();

    struct Case
    {
        const char* name;
        QPoint pointer;
        QPoint shift; // of the dragged edges
    };
    const Case cases[] = {
        {"left edge", {10, 300}, {-40, 0}},
        {"top edge", {200, 10}, {0, -30}},
        {"top left corner", {5, 5}, {-20, -25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerAt(c.pointer);
        // The window system moves the dragged edge: the window grows toward it.
        const QRect before = handle.geometry();
        handle.setGeometry(QRect(before.topLeft() + c.shift, before.size() - QSize(c.shift.x(), c.shift.y())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == programSize && w.pos() == place; }))
            << w.pos().x() << "," << w.pos().y() << " " << w.width() << "x" << w.height();
        EXPECT_TRUE(Link.Calls.isEmpty());
    }
}

struct RefusedCase
{
    const char* name;
    QPoint pointer;
    TStavClienta stav;
    bool formEnabled;
};

class RefusedResize : public OperatorResize, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedResize, WindowKeepsItsSize)
{
    const RefusedCase& c = GetParam();
    PointerAt(c.pointer);
    Link.Stav = c.stav;
    if (!c.formEnabled) {
        Link.State.Answer();
    }
    const QSize programSize = Window->size();

    DragTo(QSize(400, 500));
    EXPECT_EQ(Window->size(), programSize);
    EXPECT_FALSE(Window->TimerResize()->isActive());
    EXPECT_EQ(FormSize(), QSize(240, 320));
    EXPECT_TRUE(Link.Calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, RefusedResize,
                         ::testing::Values(RefusedCase{"left_edge", {10, 300}, scConnect, true},
                                           RefusedCase{"top_edge", {200, 10}, scConnect, true},
                                           RefusedCase{"disconnected", {200, 300}, scDisconnect, true},
                                           RefusedCase{"answer_on_its_way", {200, 300}, scConnect, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three size changes in a row, reported by the window system only afterwards:
// none of the reports is the operator's, so nothing goes to the server.
//
// Qt hands a report on to the window only when it differs from the size the
// window has. With X that happens when a report of an earlier change is read
// apart from the later ones, which depends on timing; offscreen the reports
// are replayed one by one, so that the window takes each earlier size again
// for a moment, as with a busy window manager.
class LateResize : public WindowTest
{
protected:
    void ReportsOfOwnSizesAreNotTheOperators()
    {
        TVirodi32Form& w = Make(Settings(240, 320));
        ShowActive();
        Cursor = w.Controls().ClientArea->mapToGlobal(QPoint(200, 300));
        Link.Calls.clear();

        TResizeReports reports(w.windowHandle());
        TWidgetSizes seen(&w);
        QList<QSize> sizes;
        for (int i = 0; i < 3; ++i) {
            w.ActionZoomPlusExecute();
            sizes << w.size();
        }
        const bool replay = QGuiApplication::platformName() == u"offscreen"_s;
        if (replay) {
            for (const QSize& size : sizes) {
                w.windowHandle()->resize(size);
                QCoreApplication::processEvents();
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports.Sizes.contains(sizes.last()); }, 20000));
        QCoreApplication::processEvents();
        if (replay) {
            ASSERT_EQ(seen.Sizes, sizes) << "the window did not take the earlier sizes again";
        }

        EXPECT_FALSE(w.TimerResize()->isActive());
        EXPECT_EQ(w.size(), sizes.last());
        EXPECT_EQ(w.Meritko(), 175);
        EXPECT_EQ(QSize(w.Settings().K_Width, w.Settings().K_Height), QSize(240, 320));
        EXPECT_FALSE(w.PozadavekNaResizeForm());
        EXPECT_TRUE(Link.Calls.isEmpty());
    }
};

TEST_F(LateResize, ReportsOfOwnSizesOffscreen)
{
    if (TXvfbDisplay::UnderX()) {
        GTEST_SKIP() << "runs offscreen only";
    }
    ReportsOfOwnSizesAreNotTheOperators();
}

// With a real X server (Xvfb without a window manager): this test runs itself
// again on the X server in a child process.
TEST_F(LateResize, ReportsOfOwnSizesUnderX)
{
    if (TXvfbDisplay::UnderX()) {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
        ReportsOfOwnSizesAreNotTheOperators();
        return;
    }
    TXvfbDisplay display;
    VIRODI_REQUIRE_XVFB(display);
    QString output;
    EXPECT_TRUE(display.RunThisTestUnderX(u"LateResize.ReportsOfOwnSizesUnderX"_s, output)) << output.toStdString();
}

} // namespace
