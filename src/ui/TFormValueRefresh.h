#pragma once

#include "form/TScannerDataType.h"
#include "form/TTFSysLabel.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class TFormBuilder;
class TTermForm;

// Moves values between the shown form's controls and its model without a
// rebuild, each object through its type's home (TFormType):
//
// - StoreFormValues copies what the operator entered into the model before
//   every answer (with the answer's fields) and, for the list views' column
//   widths only, before every re-layout;
// - RefreshFormControls applies a partial refresh from the server to the
//   controls in place (captions, colours, enabled states, indicator values),
//   never touching what the operator typed, the focus or the layout;
// - TimerSysLabelTimer writes the date and time into the system labels,
//   once per build and then every second while the form has one.
class TFormValueRefresh final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormValueRefresh)

public:
    static constexpr int kSysLabelInterval = 1000; // ms

    explicit TFormValueRefresh(TFormBuilder& aBuilder);

    // Normal mode: AktivniObjID from the main window's focus widget (0 when
    // it is not a control on the form panel), the five answer fields, and
    // every control's value into its object. OnlyColumnWidths: the list
    // views' dragged column widths alone, the other arguments unused. Nothing
    // without a form.
    void StoreFormValues(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam, int ExitCode,
                         const QString& ScannerData, bool OnlyColumnWidths = false);
    // Applies the refresh form aRefresh (the spare form, read in list order)
    // to the controls of the shown form with the same IDs.
    void RefreshFormControls(const TTermForm& aRefresh);
    // Fills every system label that has a control; runs the timer exactly
    // while there is one.
    void TimerSysLabelTimer();

    const QTimer& TimerSysLabel() const { return FTimerSysLabel; }
    // The clock of the system labels; the current local time unless a test sets one.
    void SetClock(std::function<QDateTime()> aClock) { FClock = std::move(aClock); }

    // The text a system label appends to its own: the date in the locale's
    // short format, the time in its long format (without a time zone), or
    // both (the time left out at exactly midnight); empty for other kinds.
    static QString SysLabelValue(TTypSystemoveInformace aKind, const QDateTime& aNow);

private:
    TFormBuilder& FBuilder;
    QTimer FTimerSysLabel;
    std::function<QDateTime()> FClock;
};
