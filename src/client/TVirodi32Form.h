#pragma once

#include "client/TClientSettings.h"

#include <QMainWindow>

class QLabel;

// The terminal's one main window. It owns and wires the parts: the connection,
// the form models, the form area and the devices. Its own code is limited to
// layout, view actions and leaving the program.
class TVirodi32Form final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVirodi32Form)

public:
    // settings: gathered and normalised before the window is made.
    explicit TVirodi32Form(const TClientSettings& settings = TClientSettings(), QWidget* parent = nullptr);
    ~TVirodi32Form() override;

    const TClientSettings& Settings() const { return FSettings; }

    // Status bar: 0 the version, 1 the zoom, 2 the form size, 3 the connection.
    QLabel* StatusPanel(int index) const;

private:
    TClientSettings FSettings;
    QLabel* FStatusPanels[4] = {};
};
