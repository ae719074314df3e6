/*
 * Creates every fixed control of the client area and sets its name, font and starting visibility,
 * then sizes the status bar and places the controls around the form area. The constructor builds
 * the widget tree under ClientArea, with the form label on the scroll box's form panel and the
 * band on the scroll box. StatusBarHeight has to run before PlaceStatusBar, because it sets the
 * font that PlaceStatusBar measures with. ArrangeSystemControls reads the scroll box's geometry,
 * so the form area must already be placed when it is called. Fixed sizes are given at 96 PPI and
 * scaled to the monitor.
 */
#include "client/TSystemControls.h"

#include "client/TExitPassPanel.h"
#include "support/TMonitor.h"
#include "ui/FormFont.h"
#include "ui/TFormScrollBox.h"
#include "ui/TOfflineBand.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The form panel's own font: Tahoma, 11 pixels, whatever the window's.
constexpr int PanelFormFontHeight = 11;

// The window's black client area. Painted rather than given a black palette,
// which every control on it would inherit.
class TClientArea final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills the whole widget black on each paint, so child controls keep their own palettes.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

// Sets one colour role on a copy of the widget's palette. Turning on auto-fill makes the widget
// paint its Window role background with that colour.
void FillWith(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// Each initializer uses members created before it, in the header's declaration order.
// ScrollBoxPanel needs ClientArea, PanelForm comes from ScrollBoxPanel, and the label needs
// PanelForm. Reordering the header's fields would read pointers that are not yet set.
TSystemControls::TSystemControls(QWidget* window)
    : ClientArea(new TClientArea(window)), ScrollBoxPanel(new TFormScrollBox(ClientArea)),
      PanelForm(ScrollBoxPanel->PanelForm()), LabelNepodporovanyZODozuzo(new QLabel(PanelForm)),
      StatusBar(new QWidget(ClientArea)), ButtonX(new QPushButton(u"X"_s, ClientArea)),
      ButtonUkoncitApp(new QPushButton(ClientArea)), SpeedButtonNavratZFullScreenu(new QToolButton(ClientArea)),
      PanelBtnKeyboard(new QFrame(ClientArea)), SpeedButtonKeyboard(new QToolButton(PanelBtnKeyboard)),
      PanelExitPass(new TExitPassPanel(ClientArea)), PanelCamera(new QFrame(ClientArea)),
      OfflineBand(new TOfflineBand(ScrollBoxPanel))
{
    ClientArea->setObjectName(u"ClientArea"_s);

    // The form panel keeps this 11-pixel font. The window font set in ArrangeSystemControls does
    // not change it.
    PanelForm->setFont(FormFontOfCellHeight(PanelFormFontHeight));
    LabelNepodporovanyZODozuzo->setObjectName(u"LabelNepodporovanyZODozuzo"_s);
    LabelNepodporovanyZODozuzo->setFont(FormFontOfCellHeight(PanelFormFontHeight, true));
    LabelNepodporovanyZODozuzo->setAlignment(Qt::AlignCenter);
    LabelNepodporovanyZODozuzo->setWordWrap(true);
    // The version numbers 5 and 0 are filled into the text. The label stays hidden until the
    // window shows it when the server rejects the client.
    LabelNepodporovanyZODozuzo->setText(
        u"Pro komunikaci je požadována verze jádra DUDiduzuv %1.%2 nebo vyšší."_s.arg(5).arg(0));
    LabelNepodporovanyZODozuzo->hide();

    StatusBar->setObjectName(u"StatusBar"_s);
    // The status bar's background takes the Button colour of its own palette.
    FillWith(StatusBar, QPalette::Window, StatusBar->palette().color(QPalette::Button));
    // Four panels with fixed indices: 0 version, 1 zoom, 2 form size, 3 connection. PlaceStatusBar
    // sizes the first three by their text.
    for (int i = 0; i < 4; ++i) {
        FStatusPanels[i] = new QLabel(StatusBar);
        FStatusPanels[i]->setObjectName(u"StatusPanel%1"_s.arg(i));
        FStatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        FStatusPanels[i]->setLineWidth(1);
        FStatusPanels[i]->setIndent(3);
    }

    // Shown while the connection is down (the connection decides when).
    ButtonX->setObjectName(u"ButtonX"_s);
    ButtonX->hide();
    ButtonUkoncitApp->setObjectName(u"ButtonUkoncitApp"_s);
    ButtonUkoncitApp->hide();

    SpeedButtonNavratZFullScreenu->setObjectName(u"SpeedButtonNavratZFullScreenu"_s);
    // Flat until hovered, and never takes the focus away from the form's controls.
    SpeedButtonNavratZFullScreenu->setAutoRaise(true);
    SpeedButtonNavratZFullScreenu->setFocusPolicy(Qt::NoFocus);
    SpeedButtonNavratZFullScreenu->hide();

    PanelBtnKeyboard->setObjectName(u"PanelBtnKeyboard"_s);
    PanelBtnKeyboard->hide();
    SpeedButtonKeyboard->setObjectName(u"SpeedButtonKeyboard"_s);
    SpeedButtonKeyboard->setText(u"[::::]"_s);
    // The keyboard types into the focused control: its button never takes the focus.
    SpeedButtonKeyboard->setFocusPolicy(Qt::NoFocus);

    PanelCamera->setObjectName(u"PanelCamera"_s);
    // Auto-fill lets the camera panel paint its background over the form area it covers.
    PanelCamera->setAutoFillBackground(true);

    // Both covering panels start disabled and hidden. The window's ShowPanelsFor later shows at
    // most one of them, according to the form state.
    for (QWidget* w : {static_cast<QWidget*>(PanelExitPass), static_cast<QWidget*>(PanelCamera)}) {
        w->setEnabled(false);
        w->hide();
    }
    // The close buttons lie over the form area and the panels that cover it.
    ButtonX->raise();
    ButtonUkoncitApp->raise();
}

// Sets the status bar font for the given cell height and returns the font's line height plus 2.
// For example, a line height of 15 gives a bar 17 pixels high.
int TSystemControls::StatusBarHeight(int fontCellHeight)
{
    const QFont font = FormFontOfCellHeight(fontCellHeight);
    StatusBar->setFont(font);
    return QFontMetrics(font).height() + 2;
}

void TSystemControls::PlaceStatusBar(const QRect& bounds)
{
    StatusBar->setGeometry(bounds);
    const QFontMetrics fm(StatusBar->font());
    int left = 0;
    // Each of panels 0 to 2 is its text's width plus 10 pixels for frame and indent. For example,
    // texts 40, 30 and 60 wide give panels at 0, 50 and 90, and panel 3 starts at 160.
    for (int i = 0; i < 3; ++i) {
        const int width = fm.horizontalAdvance(FStatusPanels[i]->text()) + 10;
        FStatusPanels[i]->setGeometry(left, 0, width, bounds.height());
        left += width;
    }
    // Panel 3 takes the remaining width. It is clamped to 0 when the first three already fill the
    // bounds.
    FStatusPanels[3]->setGeometry(left, 0, std::max(0, bounds.width() - left), bounds.height());
}

void TSystemControls::ArrangeSystemControls(const TMonitor& monitor, QSize clientSize,
                                            const QString& fullScreenShortcut)
{
    // S turns a size designed at 96 PPI into pixels for this monitor.
    const auto S = [&](int x) { return ScaleToMonitorPPI(monitor, x, 96); };

    // The fixed controls below take the window's font.
    ClientArea->window()->setFont(FormFontOfCellHeight(S(12)));

    const QRect area = ScrollBoxPanel->geometry();
    const QSize client = ScrollBoxPanel->ClientSize();
    // This assumes equal borders left and right. For example, an outer width of 404 around a
    // client width of 400 gives b = 2.
    const int b = (area.width() - client.width()) / 2; // the border's thickness

    // A square S(17) close button in the top-right corner, just inside the border.
    ButtonX->setGeometry(area.left() + area.width() - b - S(17), area.top() + b, S(17), S(17));
    // The exit button sits at the bottom, just inside the border. It is S(30) high and inset S(2),
    // so it spans the client width less S(4).
    ButtonUkoncitApp->setGeometry(S(2) + b + area.left(), area.top() + area.height() - b - S(30), client.width() - S(4),
                                  S(30));

    const QString navrat = u"Návrat do okna "_s + fullScreenShortcut;
    SpeedButtonNavratZFullScreenu->setText(navrat);
    // The button's width is its text width plus S(20) padding. It sits in the client area's
    // bottom-right corner with an S(1) margin.
    const int navratWidth = S(20) + SpeedButtonNavratZFullScreenu->fontMetrics().horizontalAdvance(navrat);
    const int navratHeight = S(25);
    SpeedButtonNavratZFullScreenu->setGeometry(clientSize.width() - S(1) - navratWidth,
                                               clientSize.height() - S(1) - navratHeight, navratWidth, navratHeight);

    // isVisibleTo asks whether the return button would show inside ClientArea, even while the
    // window is hidden. If it would, the keyboard panel stacks above it; otherwise it sits at the
    // bottom.
    const int keyboardBottom =
        clientSize.height() - S(1) - (SpeedButtonNavratZFullScreenu->isVisibleTo(ClientArea) ? navratHeight : 0);
    PanelBtnKeyboard->setGeometry(clientSize.width() - S(1) - S(59), keyboardBottom - S(36), S(59), S(36));
    // The keyboard button fills the panel inside its frame.
    SpeedButtonKeyboard->setGeometry(PanelBtnKeyboard->contentsRect());

    // The rejection label covers the whole form panel, so its centred text is in the middle of the
    // form.
    LabelNepodporovanyZODozuzo->setGeometry(PanelForm->rect());

    PanelExitPass->Arrange(S(75), S(33));
}
