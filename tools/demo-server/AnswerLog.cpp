/*
 * Builds the one-line log text of an answered form: its identity and exit, an optional parameter
 * and scanned code, the focused object, then the value of each object whose kind has one. Hodnota
 * picks the value's shape by the object's dynamic type, Quoted wraps text in quotes, and Popis
 * joins it all into the line.
 */
#include "demo-server/AnswerLog.h"

#include "demo-server/TourForms.h"

#include "form/TTFBrowser.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFMemo.h"
#include "form/TTermForm.h"

using namespace Qt::StringLiterals;

namespace AnswerLog {

namespace {

// A value in quotes, line breaks and control characters visible.
QString Quoted(const QString& aText)
{
    // CRLF becomes a literal \n before CitelnyKod runs, so a multi-line memo stays on one log
    // line. The copy is needed because QString::replace changes the string it is called on.
    QString text = TourForms::CitelnyKod(QString(aText).replace(u"\r\n"_s, u"\\n"_s));
    return u'"' + text + u'"';
}

// Any object kind not matched below gives an empty string, which Popis treats as having no value
// and leaves out. Password and PIN edits only show whether they are empty: "" or ***.
QString Hodnota(const TTFObject& aObj)
{
    if (const auto* edit = dynamic_cast<const TTFEdit*>(&aObj)) {
        if (edit->TypVstupu == tvHeslo || edit->TypVstupu == tvPinHeslo) {
            return edit->IsEmpty() ? u"\"\""_s : u"***"_s;
        }
        return Quoted(edit->Text());
    }
    if (const auto* memo = dynamic_cast<const TTFMemo*>(&aObj)) {
        return Quoted(memo->Text());
    }
    if (const auto* combo = dynamic_cast<const TTFComboBox*>(&aObj)) {
        return Quoted(combo->Text);
    }
    if (const auto* check = dynamic_cast<const TTFCheckBox*>(&aObj)) {
        return check->Checked ? u"1"_s : u"0"_s;
    }
    if (const auto* box = dynamic_cast<const TTFDrawBox*>(&aObj)) {
        // A drawing is logged only by its saved byte count and pixel size, e.g. <JPEG 5120 B
        // 240x120>.
        return box->ImageIsEmpty() ? u"<empty>"_s
                                   : u"<JPEG %1 B %2x%3>"_s.arg(box->SaveImageToBytes().size())
                                         .arg(box->ImageWidth())
                                         .arg(box->ImageHeight());
    }
    if (const auto* browser = dynamic_cast<const TTFBrowser*>(&aObj)) {
        // A browser logs the ID of its item, not the row text.
        return Quoted(browser->ItemID());
    }
    return QString();
}

} // namespace

QString Popis(const TTermForm& aForm)
{
    QString line = u"form %1 %2 exit %3/%4"_s.arg(aForm.ID).arg(aForm.SysName).arg(aForm.ExitObjID).arg(aForm.ExitCode);
    if (!aForm.ExitParam.isEmpty()) {
        line += u" param "_s + Quoted(aForm.ExitParam);
    }
    if (!aForm.ScannerData.isEmpty()) {
        // An empty type name drops the brackets, giving scan "..." instead of scan [type] "...".
        const QString typ = ScannerDataTypeToStr(aForm.ScannerDataType);
        line += u" scan "_s + (typ.isEmpty() ? QString() : u'[' + typ + u"] "_s) + Quoted(aForm.ScannerData);
    }
    line += u" focus "_s + QString::number(aForm.AktivniObjID);
    QStringList values;
    for (int i = 0; i < aForm.Count(); ++i) {
        const TTFObject& obj = *aForm.getObj(i);
        const QString value = Hodnota(obj);
        if (!value.isEmpty()) {
            // An object without a system name is keyed by its numeric ID, e.g. 21="x".
            values << (obj.SysName.isEmpty() ? QString::number(obj.ID) : obj.SysName) + u'=' + value;
        }
    }
    // The " | " separator appears only when at least one object had a value.
    if (!values.isEmpty()) {
        line += u" | "_s + values.join(u' ');
    }
    return line;
}

} // namespace AnswerLog
