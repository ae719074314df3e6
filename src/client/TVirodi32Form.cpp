#include "client/TVirodi32Form.h"

#include <QLabel>
#include <QStatusBar>

TVirodi32Form::TVirodi32Form(const TClientSettings& settings, QWidget* parent)
    : QMainWindow(parent), FSettings(settings)
{
    setWindowTitle(QStringLiteral("ZR Virodi32"));
    for (int i = 0; i < 4; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        if (i < 3) {
            statusBar()->addWidget(FStatusPanels[i]);
        } else {
            statusBar()->addWidget(FStatusPanels[i], 1);
        }
    }
    FStatusPanels[0]->setText(QStringLiteral("v%1.%2").arg(6).arg(27));
}

TVirodi32Form::~TVirodi32Form() = default;

QLabel* TVirodi32Form::StatusPanel(int index) const
{
    return (index >= 0 && index < 4) ? FStatusPanels[index] : nullptr;
}
