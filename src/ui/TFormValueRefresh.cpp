#include "ui/TFormValueRefresh.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TDateTime.h"
#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormButton.h"
#include "ui/TFormChart.h"
#include "ui/TFormControlFactory.h"
#include "ui/TFormLabel.h"
#include "ui/TFormProgressBar.h"
#include "ui/TMyDrawBox.h"
#include "ui/TMyListView.h"
#include "ui/TMySpeedProgressBar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

// The locale's long time format without its time-zone letters: a terminal
// shows the wall clock, as Windows' long time format does.
QString LongTimeFormat()
{
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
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

// Font of TextX without its height, and the text colour.
void ApplyFont(QWidget& aControl, const TTFObject& aObj)
{
    if (aObj.TextX) {
        ApplyTextParam(*aObj.TextX, aControl);
    }
}

void StoreValue(TTFObject& aObj, QWidget& aControl)
{
    switch (aObj.Typ) {
    case toEdit:
        if (auto* edit = dynamic_cast<TTFEdit*>(&aObj)) {
            if (const auto* time = qobject_cast<const QTimeEdit*>(&aControl)) {
                // On today's date, so that midnight stays a time ("00:00").
                edit->SetText_AsTime(DateTimeUtil::FromQDateTime(QDateTime(QDate::currentDate(), time->time())));
            } else if (const auto* date = qobject_cast<const QDateEdit*>(&aControl)) {
                const QDate value = date->date();
                edit->SetText_AsDate(value == DateTimeUtil::ZeroDate() ? 0.0 : DateTimeUtil::FromQDate(value));
            } else if (const auto* line = qobject_cast<const QLineEdit*>(&aControl)) {
                edit->SetText(line->text());
            }
        }
        break;
    case toComboBox:
        if (auto* combo = dynamic_cast<TTFComboBox*>(&aObj)) {
            if (const auto* box = qobject_cast<const QComboBox*>(&aControl)) {
                combo->Text = box->currentText();
            }
        }
        break;
    case toCheckBox:
        if (auto* check = dynamic_cast<TTFCheckBox*>(&aObj)) {
            if (const auto* box = qobject_cast<const TCheckboxEx*>(&aControl)) {
                check->Checked = box->Checked();
            }
        }
        break;
    case toMemo:
        if (auto* memo = dynamic_cast<TTFMemo*>(&aObj)) {
            if (const auto* box = qobject_cast<const QPlainTextEdit*>(&aControl)) {
                memo->SetText(TFormValueRefresh::MemoText(*box));
            }
        }
        break;
    case toDrawBox:
        if (const auto* box = qobject_cast<const TMyDrawBox*>(&aControl)) {
            box->StoreDrawing();
        }
        break;
    case toBrowser:
        if (auto* list = qobject_cast<TMyListView*>(&aControl)) {
            list->StoreFocusedItem();
        }
        break;
    default:
        break;
    }
}

void RefreshChart(TFormChart& aChart, const TTFChart& aSource)
{
    aChart.SetColor(BarvaToColor(aSource.Barva));
    if (aSource.TypGrafu == aChart.Kind() && aSource.TypGrafu != tgPie) {
        aChart.SetAxisMaximum(aSource.MaxAxisValue);
    }
    aChart.setUpdatesEnabled(false);
    aChart.SetItems(aSource);
    aChart.setUpdatesEnabled(true);
    aChart.SetPointLabelsVisible(aSource.PopiskyHodnot);
    aChart.SetLegendVisible(aSource.Legenda);
    if (aSource.TextX) {
        aChart.ApplyTextParam(*aSource.TextX);
    }
}

// The shown gauge's model object takes the refresh's values; the gauge
// paints from it.
void RefreshGauge(TMySpeedProgressBar& aGauge, const TTFSpeedProgressBar& aSource)
{
    TTFSpeedProgressBar* shown = aGauge.SpeedProgressBar();
    if (!shown) {
        return;
    }
    shown->BarColor = aSource.BarColor;
    shown->Text = aSource.Text;
    if (shown->TextX && aSource.TextX) {
        shown->TextX->Assign(*aSource.TextX);
    }
    shown->SetMin(aSource.Min());
    shown->SetMax(aSource.Max());
    shown->SetPosition(aSource.Position());
    shown->Barva = aSource.Barva;
    aGauge.update();
}

} // namespace

TFormValueRefresh::TFormValueRefresh(TFormBuilder& aBuilder) : FBuilder(aBuilder)
{
    FTimerSysLabel.setInterval(kSysLabelInterval);
    connect(&FTimerSysLabel, &QTimer::timeout, this, &TFormValueRefresh::TimerSysLabelTimer);
}

QString TFormValueRefresh::MemoText(const QPlainTextEdit& aMemo)
{
    return aMemo.toPlainText().replace(u'\n', u"\r\n"_s);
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
        if (aNow.time() == QTime(0, 0)) {
            return date;
        }
        return date + u' ' + locale.toString(aNow.time(), LongTimeFormat());
    }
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
    for (int i = 0; i < form->Count(); ++i) {
        TTFObject* obj = form->getObj(i);
        if (OnlyColumnWidths && obj->Typ != toBrowser) {
            continue;
        }
        QWidget* control = FBuilder.ControlOf(*obj);
        if (!control) {
            continue;
        }
        if (!OnlyColumnWidths) {
            StoreValue(*obj, *control);
        }
        if (auto* list = qobject_cast<TMyListView*>(control)) {
            list->StoreColumnWidths(FBuilder.FMeritkoVygenerovanehoFormulare());
        }
    }
}

void TFormValueRefresh::RefreshFormControls(const TTermForm& aRefresh)
{
    TTermForm* form = FBuilder.TermForm();
    for (int i = 0; i < aRefresh.Count(); ++i) {
        const TTFObject* obj = aRefresh.getObj(i);
        QWidget* control = FBuilder.ControlOf(*obj);
        const auto* visual = dynamic_cast<const TTFVisualObj*>(obj);
        if (!control || !visual) {
            continue;
        }
        const bool enabledAndWritable = visual->Enabled && !visual->ReadOnly;
        switch (obj->Typ) {
        case toLabel:
        case toSysLabel: {
            auto* label = qobject_cast<TFormLabel*>(control);
            const auto* model = dynamic_cast<const TTFLabel*>(obj);
            if (!label || !model) {
                break;
            }
            if (obj->Typ == toSysLabel) {
                TFormControlFactory::ApplyLabel(*label, *model, aRefresh.Barva, QString());
                if (TTFSysLabel* shown = form ? form->getSysLabelID(obj->ID) : nullptr) {
                    shown->Text = model->Text;
                }
            } else {
                TFormControlFactory::ApplyLabel(*label, *model, aRefresh.Barva, model->Text);
            }
            break;
        }
        case toLine:
            TFormControlFactory::SetColour(*control, QPalette::Window, BarvaToColor(visual->Barva));
            break;
        case toButton:
            if (auto* button = qobject_cast<TFormButton*>(control)) {
                if (const auto* model = dynamic_cast<const TTFButton*>(obj)) {
                    TFormControlFactory::ApplyButton(*button, *model);
                }
            }
            break;
        case toEdit:
            ApplyFont(*control, *obj);
            TFormControlFactory::SetColour(*control, QPalette::Base, BarvaToColor(visual->Barva));
            if (auto* line = qobject_cast<QLineEdit*>(control)) {
                line->setEnabled(visual->Enabled);
                line->setReadOnly(visual->ReadOnly);
            } else {
                control->setEnabled(enabledAndWritable);
            }
            break;
        case toComboBox: {
            ApplyFont(*control, *obj);
            QPalette palette = control->palette();
            palette.setColor(QPalette::Base, BarvaToColor(visual->Barva));
            palette.setColor(QPalette::Button, BarvaToColor(visual->Barva));
            control->setPalette(palette);
            control->setEnabled(enabledAndWritable);
            break;
        }
        case toCheckBox:
            if (auto* box = qobject_cast<TCheckboxEx*>(control)) {
                if (const auto* model = dynamic_cast<const TTFCheckBox*>(obj)) {
                    box->SetCaption(model->Text);
                    ApplyFont(*box, *obj);
                    box->SetChecked(model->Checked);
                    box->SetColor(BarvaToColor(model->Barva));
                    box->SetParentBackground(BarvaToColor(model->Barva) ==
                                             FBuilder.PanelForm()->palette().color(QPalette::Window));
                    box->setEnabled(enabledAndWritable);
                }
            }
            break;
        case toImage:
            control->setEnabled(enabledAndWritable);
            break;
        case toMemo:
            if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
                ApplyFont(*memo, *obj);
                TFormControlFactory::SetColour(*memo, QPalette::Base, BarvaToColor(visual->Barva));
                memo->setEnabled(visual->Enabled);
                memo->setReadOnly(visual->ReadOnly);
            }
            break;
        case toProgressBar:
            if (auto* bar = qobject_cast<TFormProgressBar*>(control)) {
                if (const auto* model = dynamic_cast<const TTFProgressBar*>(obj)) {
                    bar->SetBarColor(BarvaToColor(model->BarColor));
                    bar->SetText(model->Text);
                    ApplyFont(*bar, *obj);
                    bar->SetMin(model->Min());
                    bar->SetMax(model->Max());
                    bar->SetPosition(model->Position());
                }
            }
            break;
        case toSpeedProgressBar:
            if (auto* gauge = qobject_cast<TMySpeedProgressBar*>(control)) {
                if (const auto* model = dynamic_cast<const TTFSpeedProgressBar*>(obj)) {
                    RefreshGauge(*gauge, *model);
                }
            }
            break;
        case toChart:
            if (auto* chart = qobject_cast<TFormChart*>(control)) {
                if (const auto* model = dynamic_cast<const TTFChart*>(obj)) {
                    RefreshChart(*chart, *model);
                }
            }
            break;
        default:
            break; // bevels, browsers, draw boxes and keypads keep everything
        }
    }
}

void TFormValueRefresh::TimerSysLabelTimer()
{
    bool found = false;
    if (const TTermForm* form = FBuilder.TermForm()) {
        const QDateTime now = FClock ? FClock() : QDateTime::currentDateTime();
        for (int i = 0; i < form->Count(); ++i) {
            const auto* sysLabel = dynamic_cast<const TTFSysLabel*>(form->getObj(i));
            auto* label =
                sysLabel ? qobject_cast<TFormLabel*>(FBuilder.FindFormControl(sysLabel->ID, fckLabel)) : nullptr;
            if (label) {
                found = true;
                label->SetText(sysLabel->Text + SysLabelValue(sysLabel->TypSysInformace, now));
            }
        }
    }
    if (!found) {
        FTimerSysLabel.stop();
    } else if (!FTimerSysLabel.isActive()) {
        FTimerSysLabel.start();
    }
}
