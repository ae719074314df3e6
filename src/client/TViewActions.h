#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

// The main window's actions with their short-cuts and its menu: "Soubor"
// (screenshot, exit, about) and "Zobrazení" (scanner emulator, zoom, status
// bar, rotation, full screen). Zoom 100 % and Esc have a short-cut only.
//
// Every action is also added to the window itself, so its short-cut works
// while the menu is hidden (full screen, or a terminal without menu).
class TViewActions final
{
public:
    explicit TViewActions(QMainWindow& window);
    Q_DISABLE_COPY_MOVE(TViewActions)

    // Disables the view actions for the rest of the run: scanner emulator,
    // full screen, zoom in, zoom out, zoom 100, screenshot, status bar and
    // rotation.
    void LockViewActions();
    bool ViewActionsLocked() const { return FLocked; }
    // Enables the scanner emulator action unless the view actions are locked.
    void SetEmulScanerEnabled(bool enabled);
    // Shows the menu entries, or hides them and with them the menu bar.
    void SetMenuVisible(bool visible);

    QAction* ActionSaveScreen;
    QAction* ActionKonec;
    QAction* ActionOProgramu;
    QAction* ActionEmulScaner;
    QAction* ActionZoomPlus;
    QAction* ActionZoomMinus;
    QAction* ActionShowStatusBar;
    QAction* ActionRotace;
    QAction* ActionShowFullScreen;
    QAction* ActionZoom100;
    QAction* ActionEscToExit;

    QMenu* MenuSoubor;
    QMenu* MenuZobrazeni;

private:
    QMainWindow& FWindow;
    bool FLocked = false;
};
