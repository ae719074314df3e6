#pragma once

#include <QRect>
#include <QSize>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TExitPassPanel;
class TFormScrollBox;
class TMonitor;
class TOfflineBand;

// The fixed controls of the main window's client area (everything below the
// menu): the form area with the form panel, the status bar, the close
// buttons, the button that leaves full screen, the keyboard button, the
// exit-password panel, the camera panel and the band over the form area while
// the server is out of reach. Each control's objectName is its
// name below. ClientArea, painted black, becomes the window's central widget.
class TSystemControls final
{
public:
    explicit TSystemControls(QWidget* window);
    Q_DISABLE_COPY_MOVE(TSystemControls)

    // Status bar texts: 0 the version, 1 the zoom, 2 the form size, 3 the connection.
    QLabel* StatusPanel(int index) const { return FStatusPanels[index]; }
    // Font cell height of the status bar: gives its height, and the width of
    // panels 0 to 2 from their texts; panel 3 takes the rest of `width`.
    int StatusBarHeight(int fontCellHeight);
    void PlaceStatusBar(const QRect& bounds);

    // Places the fixed controls around the form area in a client area of
    // `clientSize`, with the fixed sizes scaled to the monitor.
    void ArrangeSystemControls(const TMonitor& monitor, QSize clientSize, const QString& fullScreenShortcut);

    QWidget* ClientArea;
    TFormScrollBox* ScrollBoxPanel;
    QWidget* PanelForm;
    QLabel* LabelNepodporovanyZODozuzo;
    QWidget* StatusBar;
    QPushButton* ButtonX;
    QPushButton* ButtonUkoncitApp;
    QToolButton* SpeedButtonNavratZFullScreenu;
    QFrame* PanelBtnKeyboard;
    QToolButton* SpeedButtonKeyboard;
    TExitPassPanel* PanelExitPass;
    QFrame* PanelCamera;
    // Lies over the form area, below the close buttons.
    TOfflineBand* OfflineBand;

private:
    QLabel* FStatusPanels[4];
};
