/*
 * Turns each form object into its Qt control. Create picks one Create function by the object's
 * type; that function checks the object's class with dynamic_cast, makes the widget as a child of
 * the builder's panel, and registers it in the builder's registry under the object's ID and a
 * kind. It then copies colours, font, text and enabled state from the object. Clicks and combo
 * changes are forwarded as signals of the builder through connections whose context object is the
 * builder, so they end when the builder is destroyed. Edits, date pickers and memos also get the
 * builder as event filter, and placing is left to the caller.
 */
#include "ui/TFormControlFactory.h"

#include "devices/TSignPadDevice.h"
#include "form/TTFBevel.h"
#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFChart.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFImage.h"
#include "form/TTFKeyboard.h"
#include "form/TTFLabel.h"
#include "form/TTFLine.h"
#include "form/TTFMemo.h"
#include "form/TTFProgressBar.h"
#include "form/TTFSpeedProgressBar.h"
#include "form/TTFSysLabel.h"
#include "form/TTermForm.h"
#include "form/TTxtParam.h"
#include "net/TDateTime.h"
#include "ui/BarvaColor.h"
#include "ui/FormFont.h"
#include "ui/TCheckboxEx.h"
#include "ui/TFormBevel.h"
#include "ui/TFormBuilder.h"
#include "ui/TFormButton.h"
#include "ui/TFormChart.h"
#include "ui/TFormComboBox.h"
#include "ui/TFormImage.h"
#include "ui/TFormKeypad.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

// Horizontal part from Zarovnani: zrRight and zrCenter map to right and centred, and any other
// value to left. Vertical part from Umisteni: umCenter and umBottom, else top. For example,
// zrCenter with umBottom gives AlignHCenter | AlignBottom.
Qt::Alignment LabelAlignment(const TTFLabel& aLabel)
{
    Qt::Alignment result;
    switch (aLabel.Zarovnani()) {
    case zrRight:
        result = Qt::AlignRight;
        break;
    case zrCenter:
        result = Qt::AlignHCenter;
        break;
    default:
        result = Qt::AlignLeft;
        break;
    }
    switch (aLabel.Umisteni()) {
    case umCenter:
        return result | Qt::AlignVCenter;
    case umBottom:
        return result | Qt::AlignBottom;
    default:
        return result | Qt::AlignTop;
    }
}

// Font and text colour of TextX, where the object has text. With a zoom the
// font also takes its cell height at that zoom (which placing then finds
// already set); without one (0) it keeps the height it has.
void ApplyFont(QWidget& aControl, const TTFObject& aObj, int aMeritko)
{
    // An object without TextX leaves the control's font and text colour as the style gave them.
    // The zoom doubles as the flag: only a positive aMeritko asks for the height to be set.
    if (aObj.TextX) {
        ApplyTextParam(*aObj.TextX, aControl, aMeritko > 0, aMeritko);
    }
}

// Used for controls that get no read-only setting of their own: a read-only object is then shown
// disabled.
bool EnabledAndWritable(const TTFVisualObj& aObj)
{
    return aObj.Enabled && !aObj.ReadOnly;
}

} // namespace

// Starts from the control's current palette, so roles set earlier, by the style or by another
// call, are kept.
void TFormControlFactory::SetColour(QWidget& aControl, QPalette::ColorRole aRole, const QColor& aColour)
{
    QPalette palette = aControl.palette();
    palette.setColor(aRole, aColour);
    aControl.setPalette(palette);
}

QString TFormControlFactory::MemoLines(const QString& aText)
{
    // Static, so the pattern is built once for all calls. CR LF comes first in the alternation, so
    // "a\r\nb" becomes "a\nb" rather than "a\n\nb".
    static const QRegularExpression breaks(u"\r\n|\r"_s);
    QString lines = aText;
    lines.replace(breaks, u"\n"_s);
    // Only one final break goes: "a\r\n" gives "a", while "a\n\n" gives "a\n".
    if (lines.endsWith(u'\n')) {
        lines.chop(1);
    }
    return lines;
}

void TFormControlFactory::ApplyLabel(TFormLabel& aControl, const TTFLabel& aLabel, int aFormBarva,
                                     const QString& aCaption, int aMeritko)
{
    // Raw colour values are compared. A label whose colour equals the form's shows the form
    // through it, even if it was given that colour on purpose.
    const bool transparent = aLabel.Barva == aFormBarva;
    aControl.SetTransparent(transparent);
    aControl.SetText(aCaption);
    ApplyFont(aControl, aLabel, aMeritko);
    aControl.SetWordWrap(aLabel.WordWrap());
    aControl.SetAlignment(LabelAlignment(aLabel));
    if (!transparent) { // a transparent label paints no background of its own
        SetColour(aControl, QPalette::Window, BarvaToColor(aLabel.Barva));
    }
    aControl.setEnabled(aLabel.Enabled);
}

void TFormControlFactory::ApplyButton(TFormButton& aControl, const TTFButton& aButton, int aMeritko)
{
    aControl.setText(aButton.Text);
    ApplyFont(aControl, aButton, aMeritko);
    aControl.SetWordWrap(aButton.WordWrap());
    QPalette palette = aControl.palette();
    palette.setColor(QPalette::Button, BarvaToColor(aButton.Barva));
    // The caption is black when the object has no TextX.
    palette.setColor(QPalette::ButtonText, aButton.TextX ? TextParamColor(*aButton.TextX) : QColor(Qt::black));
    aControl.setPalette(palette);
    aControl.setEnabled(aButton.Enabled);
}

int TFormControlFactory::FormBarva() const
{
    // Without a term form, the default form colour is used for the comparison. Labels and check
    // boxes of that colour are then treated as matching the form.
    return FBuilder.FTermForm ? FBuilder.FTermForm->Barva : TTermForm::kDefaultBarva;
}

QWidget* TFormControlFactory::Create(TTFObject& aObj)
{
    // Each Create function returns null when the object's class does not fit its Typ, and
    // toVariable and toHotKey have no control at all. In every such case the caller gets null and
    // nothing is registered.
    switch (aObj.Typ) {
    case toLabel:
    case toSysLabel:
        return CreateLabel(aObj);
    case toLine:
        return CreateLine(aObj);
    case toBevel:
        return CreateBevel(aObj);
    case toButton:
        return CreateButton(aObj);
    case toEdit:
        return CreateEdit(aObj);
    case toComboBox:
        return CreateComboBox(aObj);
    case toCheckBox:
        return CreateCheckBox(aObj);
    case toImage:
        return CreateImage(aObj);
    case toBrowser:
        return CreateBrowser(aObj);
    case toDrawBox:
        return CreateDrawBox(aObj);
    case toMemo:
        return CreateMemo(aObj);
    case toKeyboard:
        return CreateKeypad(aObj);
    case toProgressBar:
        return CreateProgressBar(aObj);
    case toSpeedProgressBar:
        return CreateSpeedProgressBar(aObj);
    case toChart:
        return CreateChart(aObj);
    case toVariable:
    case toHotKey:
        break;
    }
    return nullptr;
}

QWidget* TFormControlFactory::CreateLabel(TTFObject& aObj)
{
    // A toSysLabel object also needs to be a TTFLabel to get a control; otherwise it gets null
    // like any mismatch.
    auto* label = dynamic_cast<TTFLabel*>(&aObj);
    if (!label) {
        return nullptr;
    }
    auto* control = new TFormLabel(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckLabel);
    // A system label's text comes with the clock's first tick.
    ApplyLabel(*control, *label, FormBarva(), aObj.Typ == toSysLabel ? QString() : label->Text, FBuilder.FMeritko);
    return control;
}

QWidget* TFormControlFactory::CreateLine(TTFObject& aObj)
{
    auto* line = dynamic_cast<TTFLine*>(&aObj);
    if (!line) {
        return nullptr;
    }
    // A line is a text-less label whose whole rectangle is filled with the line's colour. It is
    // registered as fckLabel, so it is found under the same kind name as labels.
    auto* control = new TFormLabel(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckLabel);
    control->SetTransparent(false);
    SetColour(*control, QPalette::Window, BarvaToColor(line->Barva));
    return control;
}

QWidget* TFormControlFactory::CreateBevel(TTFObject& aObj)
{
    auto* bevel = dynamic_cast<TTFBevel*>(&aObj);
    if (!bevel) {
        return nullptr;
    }
    auto* control = new TFormBevel(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckBevel);
    const int shape = bevel->TypBevel;
    // Only TypBevel values from tbTopLine to tbFrame are passed on, unchanged, as a TFormBevel
    // shape. Any other value still makes a registered control, but a hidden one, so Find by ID
    // keeps working. Only sbLowered draws it lowered; every other style is raised.
    if (shape >= tbTopLine && shape <= tbFrame) {
        control->SetBevel(static_cast<TFormBevel::TShape>(shape), bevel->StyleBevel == sbLowered);
    } else {
        control->setVisible(false);
    }
    return control;
}

QWidget* TFormControlFactory::CreateButton(TTFObject& aObj)
{
    auto* button = dynamic_cast<TTFButton*>(&aObj);
    if (!button) {
        return nullptr;
    }
    auto* control = new TFormButton(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckButton);
    // A button can be in both the default and the cancel list.
    if (button->Default) {
        FBuilder.FDefaultButtons.append(control);
    }
    if (button->Cancel) {
        FBuilder.FCancelButtons.append(control);
    }
    // A keyboard button is still made, registered and connected; it is only hidden.
    if (button->Keyboard()) {
        control->setVisible(false);
    }
    // Every alignment except paLeft puts the glyph above the caption.
    control->SetGlyphOnTop(button->PictureAlignment != paLeft);
    ApplyButton(*control, *button, FBuilder.FMeritko);
    // The ID and builder are copied into the lambda, so a click does not reach back into the form
    // object.
    const int id = aObj.ID;
    TFormBuilder* builder = &FBuilder;
    QObject::connect(control, &QPushButton::clicked, builder,
                     [builder, control, id] { Q_EMIT builder->ButtonClicked(control, id); });
    return control;
}

QWidget* TFormControlFactory::CreateEdit(TTFObject& aObj)
{
    auto* edit = dynamic_cast<TTFEdit*>(&aObj);
    if (!edit) {
        return nullptr;
    }
    // Date and time inputs get a picker instead of a line edit. They are registered as
    // fckDateTimePicker, so a Find for fckEdit never returns them.
    if (edit->TypVstupu == tvDate || edit->TypVstupu == tvTime) {
        return CreateDateTimePicker(*edit);
    }
    auto* control = new QLineEdit(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckEdit);
    // Both kinds of password input show masked text.
    if (edit->TypVstupu == tvHeslo || edit->TypVstupu == tvPinHeslo) {
        control->setEchoMode(QLineEdit::Password);
        // The style's own mask is a dot; the terminal's is a star.
        control->setStyleSheet(u"lineedit-password-character: 42;"_s);
    }
    ApplyFont(*control, *edit, FBuilder.FMeritko);
    control->setText(edit->Text());
    // Cursor at 0, so a text longer than the box shows its start.
    control->setCursorPosition(0);
    SetColour(*control, QPalette::Base, BarvaToColor(edit->Barva));
    control->setEnabled(edit->Enabled);
    // Unlike the other inputs, an edit stays enabled when read-only. It keeps its focus and text
    // selection and only refuses changes.
    control->setReadOnly(edit->ReadOnly);
    // The builder sees the edit's events before the edit does.
    control->installEventFilter(&FBuilder);
    return control;
}

QWidget* TFormControlFactory::CreateDateTimePicker(TTFEdit& aEdit)
{
    QDateTimeEdit* control = nullptr;
    if (aEdit.TypVstupu == tvTime) {
        auto* picker = new QTimeEdit(FBuilder.FPanelForm);
        // The time picker shows hours and minutes only.
        picker->setDisplayFormat(u"HH:mm"_s);
        picker->setTime(DateTimeUtil::ToQTime(aEdit.Text_AsTime()));
        control = picker;
    } else {
        auto* picker = new QDateEdit(FBuilder.FPanelForm);
        picker->setDisplayFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
        picker->setCalendarPopup(true);
        // The zero date stands for "no date" and shows as a blank box.
        picker->setMinimumDate(DateTimeUtil::ZeroDate());
        picker->setSpecialValueText(u" "_s);
        const TDateTime date = aEdit.Text_AsDate();
        // A TDateTime of 0 maps to ZeroDate, the picker's minimum. QDateEdit shows the special
        // value text " " at its minimum, so such a date appears blank.
        picker->setDate(date == 0 ? DateTimeUtil::ZeroDate() : DateTimeUtil::ToQDate(date));
        // Only the date picker gets the builder's event filter here; the time picker does not.
        picker->installEventFilter(&FBuilder);
        control = picker;
    }
    FBuilder.FControls.Add(control, aEdit.ID, fckDateTimePicker);
    ApplyFont(*control, aEdit, FBuilder.FMeritko);
    SetColour(*control, QPalette::Base, BarvaToColor(aEdit.Barva));
    control->setEnabled(EnabledAndWritable(aEdit));
    return control;
}

QWidget* TFormControlFactory::CreateComboBox(TTFObject& aObj)
{
    auto* combo = dynamic_cast<TTFComboBox*>(&aObj);
    if (!combo) {
        return nullptr;
    }
    auto* control = new TFormComboBox(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckComboBox);
    // A list-style combo is a fixed choice. Otherwise the user types freely, and with NoInsert
    // typed text is never added to the items.
    control->setEditable(!combo->ListStyle);
    control->setInsertPolicy(QComboBox::NoInsert);
    ApplyFont(*control, *combo, FBuilder.FMeritko);
    QPalette palette = control->palette();
    // Base and Button get the same colour, so both editable and list boxes take the object's
    // colour.
    palette.setColor(QPalette::Base, BarvaToColor(combo->Barva));
    palette.setColor(QPalette::Button, BarvaToColor(combo->Barva));
    control->setPalette(palette);
    control->setEnabled(EnabledAndWritable(*combo));
    // Items come first, so the index set below can refer to them.
    control->addItems(combo->Items);
    if (combo->ListStyle) {
        control->setCurrentIndex(combo->ItemIndex());
        if (combo->EventOnChangeData) {
            const int id = aObj.ID;
            TFormBuilder* builder = &FBuilder;
            // Connected only after the items and index are set, so filling the box emits no
            // ComboChanged. Only list-style combos with EventOnChangeData report changes at all.
            QObject::connect(control, &QComboBox::currentIndexChanged, builder,
                             [builder, control, id] { Q_EMIT builder->ComboChanged(control, id); });
        }
    } else {
        // The text is set as edit text only; no item is selected for it.
        control->setEditText(combo->Text);
    }
    return control;
}

QWidget* TFormControlFactory::CreateCheckBox(TTFObject& aObj)
{
    auto* check = dynamic_cast<TTFCheckBox*>(&aObj);
    if (!check) {
        return nullptr;
    }
    auto* control = new TCheckboxEx(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckCheckBoxEx);
    control->SetCaption(check->Text);
    ApplyFont(*control, *check, FBuilder.FMeritko);
    control->SetChecked(check->Checked);
    control->SetColor(BarvaToColor(check->Barva));
    // Same rule as a label's transparency: the form's colour means the parent's background shows
    // through.
    control->SetParentBackground(check->Barva == FormBarva());
    control->setEnabled(EnabledAndWritable(*check));
    return control;
}

QWidget* TFormControlFactory::CreateImage(TTFObject& aObj)
{
    auto* image = dynamic_cast<TTFImage*>(&aObj);
    if (!image) {
        return nullptr;
    }
    auto* control = new TFormImage(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckImage);
    control->SetPicture(image->Picture.Image());
    control->setEnabled(EnabledAndWritable(*image));
    return control;
}

QWidget* TFormControlFactory::CreateBrowser(TTFObject& aObj)
{
    auto* browser = dynamic_cast<TTFBrowser*>(&aObj);
    if (!browser) {
        return nullptr;
    }
    // The list view is given the form object itself and the server's version numbers.
    auto* control = new TMyListView(browser, FBuilder.FServerVerze, FBuilder.FServerPodVerze, FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckListView);
    QObject::connect(control, &TMyListView::FormAction, &FBuilder, &TFormBuilder::ListViewAction);
    return control;
}

QWidget* TFormControlFactory::CreateDrawBox(TTFObject& aObj)
{
    auto* drawBox = dynamic_cast<TTFDrawBox*>(&aObj);
    if (!drawBox) {
        return nullptr;
    }
    // Checked once, so the bitmap size and the extra button are decided by the same answer.
    const bool padReady = FBuilder.FSignPad && FBuilder.FSignPad->Ready();
    auto* control = new TMyDrawBox(FBuilder.FPanelForm, drawBox, &FBuilder);
    FBuilder.FControls.Add(control, aObj.ID, fckDrawBox);
    // The box starts with a bitmap of the object's size; with a pad the
    // lowest tenth of the box holds the pad's button instead.
    if (padReady) {
        // The height is truncated: 200 gives 180, and 105 gives 94 (94.5 cut down).
        control->NewBitmap(drawBox->Width(), static_cast<int>(drawBox->Height() * 0.9));
    }
    control->setEnabled(EnabledAndWritable(*drawBox));
    if (padReady) {
        auto* button = new QPushButton(FBuilder.FPanelForm);
        // The pad button is registered under the draw box's ID, after it. A Find by that ID with
        // fckNone therefore returns the draw box, which was made first.
        FBuilder.FControls.Add(button, aObj.ID, fckSignPadButton);
        button->setEnabled(EnabledAndWritable(*drawBox));
        TFormBuilder* builder = &FBuilder;
        QObject::connect(button, &QPushButton::clicked, builder,
                         [builder, control] { Q_EMIT builder->SignPadButtonClicked(control); });
        control->SetButtonSignPad(button);
        // The pad starts inactive, with the box enabled or disabled as above.
        control->SetSignPadActive(false);
    }
    return control;
}

QWidget* TFormControlFactory::CreateMemo(TTFObject& aObj)
{
    auto* memo = dynamic_cast<TTFMemo*>(&aObj);
    if (!memo) {
        return nullptr;
    }
    auto* control = new QPlainTextEdit(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckMemo);
    ApplyFont(*control, *memo, FBuilder.FMeritko);
    SetColour(*control, QPalette::Base, BarvaToColor(memo->Barva));
    control->setEnabled(memo->Enabled);
    control->setReadOnly(memo->ReadOnly);
    // The vertical scroll bar is always shown, so the text width stays the same as lines are
    // added; lines wrap at the widget's width.
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    control->setPlainText(MemoLines(memo->Text()));
    control->installEventFilter(&FBuilder);
    // Mouse events of a QPlainTextEdit go to its viewport, so the builder filters that widget as
    // well.
    control->viewport()->installEventFilter(&FBuilder);
    return control;
}

QWidget* TFormControlFactory::CreateKeypad(TTFObject& aObj)
{
    auto* keypad = dynamic_cast<TTFKeyboard*>(&aObj);
    if (!keypad) {
        return nullptr;
    }
    auto* control = new TFormKeypad(FBuilder.FPanelForm, *keypad);
    FBuilder.FControls.Add(control, aObj.ID, fckGridPanel);
    SetColour(*control, QPalette::Window, BarvaToColor(keypad->Barva));
    return control;
}

QWidget* TFormControlFactory::CreateProgressBar(TTFObject& aObj)
{
    auto* bar = dynamic_cast<TTFProgressBar*>(&aObj);
    if (!bar) {
        return nullptr;
    }
    auto* control = new TFormProgressBar(FBuilder.FPanelForm);
    FBuilder.FControls.Add(control, aObj.ID, fckProgressBar);
    control->SetBackgroundColor(BarvaToColor(bar->Barva));
    control->SetBarColor(BarvaToColor(bar->BarColor));
    control->SetText(bar->Text);
    ApplyFont(*control, *bar, FBuilder.FMeritko);
    // Any orientation other than boHorizontal gives a vertical bar.
    control->SetOrientation(bar->Orientation == boHorizontal ? Qt::Horizontal : Qt::Vertical);
    control->SetMin(bar->Min());
    control->SetMax(bar->Max());
    control->SetPosition(bar->Position());
    return control;
}

QWidget* TFormControlFactory::CreateSpeedProgressBar(TTFObject& aObj)
{
    auto* gauge = dynamic_cast<TTFSpeedProgressBar*>(&aObj);
    if (!gauge) {
        return nullptr;
    }
    auto* control = new TMySpeedProgressBar(FBuilder.FPanelForm, gauge, &FBuilder);
    FBuilder.FControls.Add(control, aObj.ID, fckSpeedProgressBar);
    return control;
}

QWidget* TFormControlFactory::CreateChart(TTFObject& aObj)
{
    auto* chart = dynamic_cast<TTFChart*>(&aObj);
    if (!chart) {
        return nullptr;
    }
    auto* control = new TFormChart(FBuilder.FPanelForm, *chart);
    FBuilder.FControls.Add(control, aObj.ID, fckChart);
    // The chart never takes the focus, by click or by Tab.
    control->setFocusPolicy(Qt::NoFocus);
    control->SetColor(BarvaToColor(chart->Barva));
    control->SetAxisMaximum(chart->MaxAxisValue);
    control->SetPointLabelsVisible(chart->PopiskyHodnot);
    control->SetLegendVisible(chart->Legenda);
    if (chart->TextX) {
        control->ApplyTextParam(*chart->TextX);
        // The size of the point labels comes from the builder, worked out from the TextX height.
        control->SetPointLabelPointSize(FBuilder.ChartPointSize(chart->TextX->Height()));
    }
    return control;
}
