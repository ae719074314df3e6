#pragma once

#include "form/TScannerDataType.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Called with each code the emulator sends, as a scanner would hand it over.
using TOnScanerData = std::function<void(TScannerDataType TypKodu, const QString& Kod)>;

// The scanner emulator: a small window that stays on top, in which an
// operator (or a tester without a scanner) types a code, picks its symbology
// and sends it to the terminal as if it had been scanned. For GS1 codes
// (EAN 128, DataMatrix) a "|" in the code stands for FNC1 and goes as the
// group separator.
//
// Closing (Esc, "Ukončit", the close box) only hides it: position, type and
// code are kept for the next time. TScannerEmulator owns the one instance.
class TEmulaceScaneruForm final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TEmulaceScaneruForm)

public:
    // The design size of the window's client area at 96 DPI.
    static constexpr int DesignWidth = 271;
    static constexpr int DesignHeight = 162;
    static constexpr QChar GroupSeparator = QChar(29);

    // aPpi: the monitor's density; the window's sizes follow it.
    explicit TEmulaceScaneruForm(int aPpi, QWidget* aParent = nullptr);

    void SetOnScanerData(TOnScanerData aOnScanerData) { FOnScanerData = std::move(aOnScanerData); }
    // Sending is possible (the button enabled) only while the form takes scans.
    void SetSendingEnabled(bool aEnable);
    bool SendingEnabled() const;

    // The symbology of the selected name; "---" is no symbology.
    TScannerDataType TypKodu() const;

private:
    void ComboBoxTypKoduChange();
    void ButtonOkClick();
    void ButtonStornoClick();

    QLabel* Label1;
    QComboBox* ComboBoxTypKodu;
    QLabel* Label2;
    QLineEdit* EditKod;
    QCheckBox* CheckBoxClearKod;
    QPushButton* ButtonOk;
    QPushButton* ButtonStorno;
    TOnScanerData FOnScanerData;
};
