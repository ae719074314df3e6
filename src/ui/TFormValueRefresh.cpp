/*
 * Keeps the shown form's controls and its TTermForm model in step without a rebuild. Each object
 * is matched to its control by ID and by the kind its type home reports, and that home does the
 * work: Store and StoreLayout toward the model, Refresh back onto the controls. One timer drives
 * the system labels and checks on every tick whether any such label still has a control.
 */
#include "ui/TFormValueRefresh.h"

#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "ui/TFormBuildContext.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormLabel.h"
#include "ui/TFormType.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The locale's long time format without its time-zone letters: a terminal
// shows the wall clock, as Windows' long time format does.
QString LongTimeFormat()
{
    // Quoted text passes through whole, so a 't' inside quotes stays. For example, "HH:mm:ss t"
    // becomes "HH:mm:ss" once the space left before the removed letter is trimmed.
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote characters themselves are kept, so the remaining format still reads its
        // literal text as quoted.
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (!quoted && c == u't') {
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

} // namespace

TFormValueRefresh::TFormValueRefresh(TFormBuilder& aBuilder) : FBuilder(aBuilder)
{
    // Only the interval is set here; the timer starts in TimerSysLabelTimer once a system label is
    // found.
    FTimerSysLabel.setInterval(kSysLabelInterval);
    connect(&FTimerSysLabel, &QTimer::timeout, this, &TFormValueRefresh::TimerSysLabelTimer);
}

QString TFormValueRefresh::SysLabelValue(TTypSystemoveInformace aKind, const QDateTime& aNow)
{
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(aNow.date(), QLocale::ShortFormat);
    switch (aKind) {
    case tsiDate:
        return date;
    case tsiTime:
        return locale.toString(aNow.time(), LongTimeFormat());
    case tsiDateTime:
        // A time of exactly 00:00:00.000 shows the date alone, as for a value that carries no
        // time.
        if (aNow.time() == QTime(0, 0)) {
            return date;
        }
        return date + u' ' + locale.toString(aNow.time(), LongTimeFormat());
    }
    // Reached for any kind the switch does not handle.
    return QString();
}

void TFormValueRefresh::StoreFormValues(int ExitObjID, TScannerDataType ScannerDataType, const QString& ExitParam,
                                        int ExitCode, const QString& ScannerData, bool OnlyColumnWidths)
{
    TTermForm* form = FBuilder.TermForm();
    if (!form) {
        return;
    }
    if (!OnlyColumnWidths) {
        // The window keeps its focus widget while another window is in front,
        // so an answer made then still records the form's focused object.
        const QWidget* focused = FBuilder.FormControlAt(FBuilder.PanelForm()->window()->focusWidget());
        form->AktivniObjID = TFormBuilder::ControlTag(focused);
        form->ExitObjID = ExitObjID;
        form->ExitCode = ExitCode;
        form->ExitParam = ExitParam;
        form->ScannerDataType = ScannerDataType;
        form->ScannerData = ScannerData;
    }
    // The scale the form was built at; every home's StoreLayout receives it together with its
    // control.
    const int meritko = FBuilder.FMeritkoVygenerovanehoFormulare();
    for (int i = 0; i < form->Count(); ++i) {
        TTFObject* obj = form->getObj(i);
        const TFormType* type = TFormType::Of(obj->Typ);
        // Objects without a type home, or whose control was never built, are skipped.
        QWidget* control = type ? FBuilder.FindFormControl(obj->ID, type->Kind(*obj)) : nullptr;
        if (!control) {
            continue;
        }
        if (!OnlyColumnWidths) {
            // Column-width mode skips the values but still runs StoreLayout for every control
            // found.
            type->Store(*control, *obj);
        }
        type->StoreLayout(*control, *obj, meritko);
    }
}

void TFormValueRefresh::RefreshFormControls(const TTermForm& aRefresh)
{
    // Fonts keep the height they were placed with; labels match the refresh
    // form's colour.
    TFormBuildContext context = FBuilder.Context(false);
    context.FontMeritko = 0;
    context.FormBarva = aRefresh.Barva;
    for (int i = 0; i < aRefresh.Count(); ++i) {
        const TTFObject* obj = aRefresh.getObj(i);
        const TFormType* type = TFormType::Of(obj->Typ);
        // Refresh objects are matched by ID and kind, so an ID the shown form lacks changes
        // nothing.
        QWidget* control = type ? FBuilder.FindFormControl(obj->ID, type->Kind(*obj)) : nullptr;
        if (control) {
            type->Refresh(*control, *obj, context);
        }
    }
}

void TFormValueRefresh::TimerSysLabelTimer()
{
    bool found = false;
    if (const TTermForm* form = FBuilder.TermForm()) {
        // FClock, when set, replaces the system clock. One timestamp serves every label of this
        // tick, so all labels show the same moment.
        const QDateTime now = FClock ? FClock() : QDateTime::currentDateTime();
        for (int i = 0; i < form->Count(); ++i) {
            // Only system labels that have a label control count as found.
            const auto* sysLabel = dynamic_cast<const TTFSysLabel*>(form->getObj(i));
            auto* label =
                sysLabel ? qobject_cast<TFormLabel*>(FBuilder.FindFormControl(sysLabel->ID, fckLabel)) : nullptr;
            if (label) {
                found = true;
                // The object's own text is kept as a prefix before the value; for example, "Time:
                // " plus "14:05:09".
                label->SetText(sysLabel->Text + SysLabelValue(sysLabel->TypSysInformace, now));
            }
        }
    }
    // The timer is started only when it is idle, because start() on an active timer would restart
    // its interval and shift the one-second rhythm.
    if (!found) {
        FTimerSysLabel.stop();
    } else if (!FTimerSysLabel.isActive()) {
        FTimerSysLabel.start();
    }
}
