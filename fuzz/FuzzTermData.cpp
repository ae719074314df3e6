// Reads arbitrary text as a terminal's answer the way the server does
// (DekodujTermData), then goes on as the server would: the objects handle the
// answer (a browser sorts or pages), the next script is written for the
// terminal and the answer is written again. Nothing may crash, hang or
// allocate without bound, however the answer is broken.
//
// Input: UTF-8 text of an INI document ([DataForm] ID=1 ..., [Objekt1] ...).
// The form answered holds an object of every kind that takes part in term
// data, and a paged browser with its page buttons.

#include "FuzzQtApplication.h"

#include "form/TTFBrowser.h"
#include "form/TTFButton.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "form/TTermForm.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<TTermForm> AnsweredForm()
{
    TTerminalInfo terminal;
    terminal.ScreenWidth = 400;
    terminal.ScreenHeight = 300;
    auto form = TTermForm::CreateSrv(terminal, 1, QStringLiteral("Odpoved"), QString());
    // Designed at twice the terminal's size: column widths come back scaled.
    form->SetWidth(800);
    form->SetHeight(600);
    TTermForm* F = form.get();
    (new TTFEdit(F, 1, QStringLiteral("Jmeno")))->SetText(QStringLiteral("Novák"));
    new TTFEdit(F, 2, QStringLiteral("Datum"), tvDate);
    new TTFEdit(F, 3, QStringLiteral("Cas"), tvTime);
    (new TTFMemo(F, 4, QStringLiteral("Poznamka")))->SetText(QStringLiteral("první\r\ndruhý"));
    auto* combo = new TTFComboBox(F, 5, QStringLiteral("Smena"));
    combo->Items = {QStringLiteral("A"), QStringLiteral("B")};
    new TTFCheckBox(F, 6, QStringLiteral("Hotovo"), QStringLiteral("Hotovo"));
    new TTFDrawBox(F, 7, QStringLiteral("Podpis"));
    new TTFButton(F, 8, QStringLiteral("OK"), QStringLiteral("OK"));
    new TTFButton(F, TTFBrowser::kBtnPrevID, QStringLiteral("Prev"), QStringLiteral("<"));
    new TTFButton(F, TTFBrowser::kBtnNextID, QStringLiteral("Next"), QStringLiteral(">"));
    new TTFLabel(F, 11, QStringLiteral("Strana"));

    auto* browser = new TTFBrowser(F, 20, QStringLiteral("Seznam"));
    browser->PageSize = 4;
    browser->Page_Label = QStringLiteral("Strana");
    browser->AddColumn(QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60);
    browser->AddColumn(QStringLiteral("Nazev"), QStringLiteral("Název"), 120);
    browser->AddColumn(QStringLiteral("Mnozstvi"), QStringLiteral("Množství"), 60, dtNumber, zrRight);
    browser->AddColumn(QStringLiteral("Termin"), QStringLiteral("Termín"), 80, dtDateTime);
    browser->AddColumn(QStringLiteral("Stav_RB"), QString(), 0, dtColor)->SetSystemovy(true);
    browser->SetKeyColumn(browser->GetColumn(0));
    for (int i = 1; i <= 11; ++i) {
        TBrowserItem* row = browser->AddItem();
        row->WriteData(0, QStringLiteral("Z%1").arg(i));
        row->WriteData(1, QStringLiteral("Výrobek %1").arg(i % 4));
        row->WriteInteger(2, (i * 37) % 11);
        row->WriteData(3, QStringLiteral("2026010%1 08:00:00").arg(i % 9 + 1));
        row->WriteInteger(4, i % 3 == 0 ? 0xC0F0C0 : 0);
    }
    browser->SetFocusedItemIndex(0);
    browser->AktualizujStrankovani();
    return form;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A signature's picture is decoded with the GUI module's image readers.
    (void)argc;
    StartQtApplication<QGuiApplication>((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<TTermForm> form = AnsweredForm();
    if (!form->DekodujTermData(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        return 0;
    }
    (void)form->InternalOnDataForm();
    if (TTFBrowser* browser = form->getBrowserID(20)) {
        (void)browser->FocusedItem();
        (void)browser->FocusedItemIndex();
    }
    (void)form->getAktivniObj();
    (void)form->GenerujScript(QStringLiteral("DefForm"), 2, QString(), 1);
    (void)form->GenerujTermData();
    return 0;
}
