#pragma once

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
    explicit TVirodi32Form(QWidget* parent = nullptr);
    ~TVirodi32Form() override;

    // Status bar: 0 the version, 1 the zoom, 2 the form size, 3 the connection.
    QLabel* StatusPanel(int index) const;

private:
    QLabel* FStatusPanels[4] = {};
};
