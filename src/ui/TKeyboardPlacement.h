#pragma once

#include <QSize>

// Size and position of one on-screen keyboard panel in the main window's
// client area.
struct TKeyboardPanelPlacement
{
    int Height = 0;
    int Width = 0;
    int Top = 0;
    int Left = 0;
    // Set at start-up, cleared once the stored placement has been loaded at
    // the panel's first showing; only a panel shown at least once is stored.
    bool FPrvniZobrazeni = true;

    bool operator==(const TKeyboardPanelPlacement&) const = default;
};

// The placement of the full keyboard and of the numeric keyboard. The
// operator moves and resizes the panels; the placement outlives the run in
// the user's settings ("Borvek" / "ZRVirodi32", groups "Keyboard" and
// "KeyboardNum", values Height, Width, Top and Left as decimal text).
struct TKeyboardPlacement
{
    TKeyboardPanelPlacement Keyboard;
    TKeyboardPanelPlacement KeyboardNum;
};

// For each panel not shown yet: its stored size, at most the form's client
// size, and its stored position (by default at the bottom, centred), never
// negative. A missing or unreadable value gives the default.
void LoadKeyboardPlacement(TKeyboardPlacement& placement, QSize formClientSize);

// Stores the placement of each panel that was shown at least once.
void SaveKeyboardPlacement(const TKeyboardPlacement& placement);
