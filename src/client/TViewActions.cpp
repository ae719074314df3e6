/*
 * Creates the window's actions and builds its two menus. MakeAction parents each action to the
 * window and adds it there with a window-wide short-cut, so short-cuts keep working while the menu
 * bar is hidden. Menus only reference the actions. LockViewActions disables the view actions and
 * sets a flag that SetEmulScanerEnabled checks afterwards. SetMenuVisible hides the menu entries
 * and the bar without touching the actions.
 */
#include "client/TViewActions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The window owns the action. WindowShortcut limits the short-cut to this window and its children;
// the emulator action widens this afterwards.
QAction* MakeAction(QMainWindow& window, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, &window);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// Ctrl with a key of the numeric keypad.
QKeySequence KeypadShortcut(Qt::Key key)
{
    // With KeypadModifier only the keypad keys match, so Ctrl with the main-row plus or minus does
    // not zoom.
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
}

} // namespace

TViewActions::TViewActions(QMainWindow& window) : FWindow(window)
{
    ActionSaveScreen =
        MakeAction(window, u"ActionSaveScreen"_s, u"Uložit obrazovku"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    ActionKonec = MakeAction(window, u"ActionKonec"_s, u"Konec"_s, QKeySequence(Qt::ALT | Qt::Key_F4));
    ActionOProgramu = MakeAction(window, u"ActionOProgramu"_s, u"O programu"_s, QKeySequence());
    ActionEmulScaner = MakeAction(window, u"ActionEmulScaner"_s, u"Emulace scaneru"_s, QKeySequence(Qt::Key_F12));
    // F12 in the emulator window too: there it brings the main window back.
    ActionEmulScaner->setShortcutContext(Qt::ApplicationShortcut);
    // The keypad's keys only: Ctrl with the plus, minus and star of the keypad.
    ActionZoomPlus = MakeAction(window, u"ActionZoomPlus"_s, u"Zvětšení"_s, KeypadShortcut(Qt::Key_Plus));
    ActionZoomMinus = MakeAction(window, u"ActionZoomMinus"_s, u"Zmenšení"_s, KeypadShortcut(Qt::Key_Minus));
    ActionShowStatusBar = MakeAction(window, u"ActionShowStatusBar"_s, u"Stavový řádek"_s, QKeySequence());
    ActionShowStatusBar->setCheckable(true);
    ActionRotace = MakeAction(window, u"ActionRotace"_s, u"Rotace"_s, QKeySequence(Qt::Key_F11));
    ActionShowFullScreen =
        MakeAction(window, u"ActionShowFullScreen"_s, u"Celá obrazovka"_s, QKeySequence(Qt::CTRL | Qt::Key_F11));
    ActionShowFullScreen->setCheckable(true);
    // Zoom 100 is never put in a menu; it is reached only through Ctrl and the keypad star.
    ActionZoom100 = MakeAction(window, u"ActionZoom100"_s, u"Originální velikost"_s, KeypadShortcut(Qt::Key_Asterisk));
    // Esc has no caption, is never in a menu and starts disabled. The form presentation and the
    // window's UpdateEscAction enable it.
    ActionEscToExit = MakeAction(window, u"ActionEscToExit"_s, QString(), QKeySequence(Qt::Key_Escape));
    ActionEscToExit->setEnabled(false);

    QMenuBar* bar = window.menuBar();
    MenuSoubor = bar->addMenu(u"Soubor"_s);
    MenuSoubor->setObjectName(u"MenuSoubor"_s);
    MenuSoubor->addAction(ActionSaveScreen);
    MenuSoubor->addSeparator();
    MenuSoubor->addAction(ActionKonec);
    MenuSoubor->addSeparator();
    MenuSoubor->addAction(ActionOProgramu);

    MenuZobrazeni = bar->addMenu(u"Zobrazení"_s);
    MenuZobrazeni->setObjectName(u"MenuZobrazeni"_s);
    MenuZobrazeni->addAction(ActionEmulScaner);
    MenuZobrazeni->addSeparator();
    MenuZobrazeni->addAction(ActionZoomPlus);
    MenuZobrazeni->addAction(ActionZoomMinus);
    MenuZobrazeni->addSeparator();
    MenuZobrazeni->addAction(ActionShowStatusBar);
    MenuZobrazeni->addSeparator();
    MenuZobrazeni->addAction(ActionRotace);
    MenuZobrazeni->addAction(ActionShowFullScreen);
}

void TViewActions::LockViewActions()
{
    // The flag is only checked by SetEmulScanerEnabled. Other code that calls setEnabled on these
    // actions does not see it.
    FLocked = true;
    for (QAction* a : {ActionEmulScaner, ActionShowFullScreen, ActionZoomPlus, ActionZoomMinus, ActionZoom100,
                       ActionSaveScreen, ActionShowStatusBar, ActionRotace}) {
        a->setEnabled(false);
    }
}

void TViewActions::SetEmulScanerEnabled(bool enabled)
{
    // The action is enabled only when this is asked for and the view is not locked. For example,
    // true after LockViewActions still disables it.
    ActionEmulScaner->setEnabled(enabled && !FLocked);
}

void TViewActions::SetMenuVisible(bool visible)
{
    // Hides the two menu titles as well as the bar. The actions stay on the window, so their
    // short-cuts still fire.
    MenuSoubor->menuAction()->setVisible(visible);
    MenuZobrazeni->menuAction()->setVisible(visible);
    FWindow.menuBar()->setVisible(visible);
}
