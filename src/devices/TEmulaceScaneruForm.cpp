/*
 * Builds the scanner emulator dialog in code: a symbology drop-down, the code field, a
 * clear-after-send check box and two buttons. Every spacing and minimum size is scaled from a 96
 * DPI design to the monitor's PPI. ButtonOkClick reads the symbology back from the drop-down's
 * text, turns "|" into the group separator for GS1 types and passes the code to the callback set
 * by SetOnScanerData. The OK button's enabled state is the only record of whether sending is
 * allowed.
 */
#include "devices/TEmulaceScaneruForm.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// These are the GS1 types, for which "|" stands for FNC1; both the label text and the replacement
// in ButtonOkClick follow this test.
bool IsGs1(TScannerDataType aTyp)
{
    return aTyp == sdtEAN128 || aTyp == sdtDATAMATRIX;
}

template <class T>
T* Named(T* aWidget, const QString& aName)
{
    aWidget->setObjectName(aName);
    return aWidget;
}

} // namespace

// Each widget gets the dialog as its parent, so the dialog deletes them; the members are plain
// pointers into that tree.
TEmulaceScaneruForm::TEmulaceScaneruForm(int aPpi, QWidget* aParent)
    : QDialog(aParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      Label1(Named(new QLabel(u"Typ kódu"_s, this), u"Label1"_s)),
      ComboBoxTypKodu(Named(new QComboBox(this), u"ComboBoxTypKodu"_s)),
      Label2(Named(new QLabel(u"Kód"_s, this), u"Label2"_s)), EditKod(Named(new QLineEdit(this), u"EditKod"_s)),
      CheckBoxClearKod(Named(new QCheckBox(u"Po odeslání vymazat kód"_s, this), u"CheckBoxClearKod"_s)),
      ButtonOk(Named(new QPushButton(u"Odeslat"_s, this), u"ButtonOk"_s)),
      ButtonStorno(Named(new QPushButton(u"Ukončit"_s, this), u"ButtonStorno"_s))
{
    setObjectName(u"EmulaceScaneruForm"_s);
    setWindowTitle(u"Emulátor scaneru"_s);

    // A drop-down list without free text: "---", then the names in the order
    // of the symbologies.
    ComboBoxTypKodu->setEditable(false);
    ComboBoxTypKodu->addItem(u"---"_s);
    for (int i = sdtCodaBar; i <= sdtPDF417; ++i) {
        ComboBoxTypKodu->addItem(ScannerDataTypeToStr(static_cast<TScannerDataType>(i)));
    }
    // The enum value is used as the item index, so this picks EAN 128 only while the symbologies
    // follow "---" (index 0) in enum order starting at 1. It runs before the signal is connected,
    // so the explicit call at the end sets the label.
    ComboBoxTypKodu->setCurrentIndex(sdtEAN128);
    Label1->setBuddy(ComboBoxTypKodu);
    Label2->setBuddy(EditKod);

    ButtonOk->setDefault(true);
    ButtonOk->setAutoDefault(true);
    ButtonStorno->setAutoDefault(false);

    // Sizes at the monitor's density, so that the window is as usable with
    // gloves on a dense touch screen as on a desk monitor.
    const auto px = [aPpi](int aDesign) { return aDesign * aPpi / 96; };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(px(8));
    grid->setVerticalSpacing(px(6));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBoxTypKodu, 0, 1);
    grid->addWidget(Label2, 1, 0, 1, 2);
    grid->addWidget(EditKod, 2, 0, 1, 2);
    grid->addWidget(CheckBoxClearKod, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonStorno);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(8), px(8), px(8), px(8));
    layout->setSpacing(px(8));
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Touch targets a gloved finger hits: taller controls, wider buttons and
    // a check box indicator that grows with the density (the style's own
    // stays at its 96 DPI size).
    for (QWidget* w : {static_cast<QWidget*>(ComboBoxTypKodu), static_cast<QWidget*>(EditKod)}) {
        w->setMinimumHeight(px(26));
    }
    for (QPushButton* b : {ButtonOk, ButtonStorno}) {
        b->setMinimumSize(px(76), px(30));
    }
    CheckBoxClearKod->setStyleSheet(u"QCheckBox::indicator { width: %1px; height: %1px; }"_s.arg(px(16)));
    setTabOrder(ComboBoxTypKodu, EditKod);
    setTabOrder(EditKod, CheckBoxClearKod);
    setTabOrder(CheckBoxClearKod, ButtonOk);
    setTabOrder(ButtonOk, ButtonStorno);

    // The longest code label must fit: the window never changes its size
    // when the type changes.
    Label2->setText(u"Kód  (FNC1 = %1 )"_s.arg(u"|"_s));
    const QSize hint = sizeHint();
    // At 96 PPI the window is 271 x 162 unless the layout's hint asks for more; at 192 PPI it is
    // at least 542 x 324.
    setFixedSize(std::max(px(DesignWidth), hint.width()), std::max(px(DesignHeight), hint.height()));

    connect(ComboBoxTypKodu, &QComboBox::currentIndexChanged, this, &TEmulaceScaneruForm::ComboBoxTypKoduChange);
    connect(ButtonOk, &QPushButton::clicked, this, &TEmulaceScaneruForm::ButtonOkClick);
    connect(ButtonStorno, &QPushButton::clicked, this, &TEmulaceScaneruForm::ButtonStornoClick);
    ComboBoxTypKoduChange();
    EditKod->setFocus();
}

void TEmulaceScaneruForm::SetSendingEnabled(bool aEnable)
{
    ButtonOk->setEnabled(aEnable);
}

bool TEmulaceScaneruForm::SendingEnabled() const
{
    return ButtonOk->isEnabled();
}

TScannerDataType TEmulaceScaneruForm::TypKodu() const
{
    return StrToScannerDataType(ComboBoxTypKodu->currentText());
}

void TEmulaceScaneruForm::ComboBoxTypKoduChange()
{
    Label2->setText(IsGs1(TypKodu()) ? u"Kód  (FNC1 = %1 )"_s.arg(u"|"_s) : u"Kód"_s);
}

void TEmulaceScaneruForm::ButtonOkClick()
{
    // Nothing is sent without a callback, with an empty code, or while the button is disabled,
    // that is while the shown form takes no scans.
    if (!FOnScanerData || EditKod->text().isEmpty() || !ButtonOk->isEnabled()) {
        return;
    }
    const TScannerDataType typ = TypKodu();
    QString kod = EditKod->text();
    if (IsGs1(typ)) {
        // For EAN 128, "01123|10AB" goes as "01123", the GS character and "10AB"; for other types
        // the "|" stays in the code.
        kod.replace(u'|', GroupSeparator);
    }
    FOnScanerData(typ, kod);
    if (CheckBoxClearKod->isChecked()) {
        EditKod->clear();
    }
}

void TEmulaceScaneruForm::ButtonStornoClick()
{
    hide();
}
