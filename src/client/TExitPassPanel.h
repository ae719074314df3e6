#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

// The exit-password panel (PanelExitPass): it covers the form area while the
// operator is asked for the password that lets him leave the program.
//
// After a wrong password the panel ignores the operator's input for a pause
// (one second), so that guessing is slow; the rest of the window stays alive.
class TExitPassPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TExitPassPanel)

public:
    explicit TExitPassPanel(QWidget* parent = nullptr);

    QString Heslo() const;
    void SetCaptions(const QString& ok, const QString& zpet);

    // Empties the password edit and gives it the focus.
    void ClearAndFocus();
    // Ignores keys and clicks on the panel for the pause.
    void PauseInput();
    bool InputPaused() const { return FPause.isActive(); }
    void SetInputPause(int milliseconds) { FPause.setInterval(milliseconds); }

    // Places label, edit and buttons in the panel's client area; s75 and s33
    // are 75 and 33 pixels at 96 DPI scaled to the monitor.
    void Arrange(int s75, int s33);

    QLineEdit* EditExitPassHeslo() const { return FEdit; }

Q_SIGNALS:
    // OK or Enter in the edit.
    void ButtonExitPassOKClicked();
    void ButtonExitPassZpetClicked();
    // A double click on the password edit (the on-screen keyboard opens for it).
    void EditDoubleClicked(QWidget* edit);
    // A click on the panel itself, not on its label, edit or buttons.
    void PanelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* FLabel;
    QLineEdit* FEdit;
    QPushButton* FButtonOK;
    QPushButton* FButtonZpet;
    QTimer FPause;
};
