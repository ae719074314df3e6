#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class TFormBuilder;
class TFormButton;
class TFormLabel;
class TTFButton;
class TTFEdit;
class TTFLabel;
class TTFObject;

// Makes the control of one form object for the form builder, with the
// settings of a full build, registers it and connects its events to the
// builder's signals. The settings that a partial refresh applies again are
// in the Apply functions, so that creation and refresh agree.
class TFormControlFactory
{
public:
    explicit TFormControlFactory(TFormBuilder& aBuilder) : FBuilder(aBuilder) {}

    // The control of aObj, not yet placed; null for an object without one.
    QWidget* Create(TTFObject& aObj);

    // --- Settings shared with the partial refresh -----------------------------------------
    // Transparent exactly when the label's colour is the form's (aFormBarva);
    // caption shown as given; font; word wrap, alignment and layout; colour;
    // enabled. The font's height is set for zoom aMeritko, or kept for 0.
    static void ApplyLabel(TFormLabel& aControl, const TTFLabel& aLabel, int aFormBarva, const QString& aCaption,
                           int aMeritko = 0);
    // Caption, font (height as for labels), word wrap, face and caption
    // colours, enabled.
    static void ApplyButton(TFormButton& aControl, const TTFButton& aButton, int aMeritko = 0);
    // A colour role of a control's palette (its active, inactive and disabled groups).
    static void SetColour(QWidget& aControl, QPalette::ColorRole aRole, const QColor& aColour);
    // The memo text as lines: CR LF, CR and LF end a line, a final break adds none.
    static QString MemoLines(const QString& aText);

private:
    QWidget* CreateLabel(TTFObject& aObj);
    QWidget* CreateLine(TTFObject& aObj);
    QWidget* CreateBevel(TTFObject& aObj);
    QWidget* CreateButton(TTFObject& aObj);
    QWidget* CreateEdit(TTFObject& aObj);
    QWidget* CreateDateTimePicker(TTFEdit& aEdit);
    QWidget* CreateComboBox(TTFObject& aObj);
    QWidget* CreateCheckBox(TTFObject& aObj);
    QWidget* CreateImage(TTFObject& aObj);
    QWidget* CreateBrowser(TTFObject& aObj);
    QWidget* CreateDrawBox(TTFObject& aObj);
    QWidget* CreateMemo(TTFObject& aObj);
    QWidget* CreateKeypad(TTFObject& aObj);
    QWidget* CreateProgressBar(TTFObject& aObj);
    QWidget* CreateSpeedProgressBar(TTFObject& aObj);
    QWidget* CreateChart(TTFObject& aObj);

    int FormBarva() const;

    TFormBuilder& FBuilder;
};
