/*
 * Runs one terminal's guided tour as a stack of forms. The session decodes each answer into the
 * top form, and OnAnswer hands it to a handler chosen by that form's ID. The handler edits the
 * form, pushes a new one, or unwinds the stack, and every such path ends in Show. Show sends the
 * top form through the attached host and re-evaluates the refresh timer, which runs only while the
 * indicators form is on top and a host is attached. What the operator did (user, remembered user,
 * shift, language, orders marked done, chip and device data, counters) is kept in the tour rather
 * than in the forms, so it survives rebuilt forms.
 */
#include "demo-server/TDemoTour.h"

#include "demo-server/DemoIds.h"
#include "demo-server/IndicatorForms.h"
#include "demo-server/OrderForms.h"
#include "demo-server/TDemoJazyk.h"
#include "demo-server/TFormKit.h"
#include "demo-server/TTourHost.h"
#include "demo-server/TourForms.h"

#include "form/TTFBrowser.h"
#include "form/TTFCheckBox.h"
#include "form/TTFComboBox.h"
#include "form/TTFDrawBox.h"
#include "form/TTFEdit.h"
#include "form/TTFLabel.h"
#include "form/TTFMemo.h"
#include "form/TTermForm.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Exit object IDs below zero stand for events of the terminal itself (Esc, a scan, a chip, an
// automatic refresh, data from a device) rather than for an object placed on the form.
constexpr int kEsc = -1;
constexpr int kScan = -2;
constexpr int kChip = -4;
constexpr int kAutoRefresh = -5;
constexpr int kDataDevice = -6;

// Storno and Esc both mean "back".
bool Zpet(const TTermForm& F)
{
    return F.ExitObjID == DemoIds::kBtnStorno || F.ExitObjID == kEsc;
}

// A form without a label of that ID is left unchanged.
void SetLabel(TTermForm& F, int aID, const QString& aText)
{
    if (TTFLabel* label = F.getLabelID(aID)) {
        label->Text = aText;
    }
}

// The text is trimmed, so a box holding only spaces counts as empty; a form without that edit also
// gives an empty string.
QString Text(const TTermForm& F, int aEditID)
{
    const TTFEdit* edit = F.getEditID(aEditID);
    return edit ? edit->Text().trimmed() : QString();
}

} // namespace

// The interval is fixed here from the settings; only UpdateTimer starts or stops the timer.
TDemoTour::TDemoTour(const TTourSettings& aSettings, QObject* aParent) : QObject(aParent), FSettings(aSettings)
{
    FRefreshTimer.setInterval(FSettings.RefreshIntervalMs);
    connect(&FRefreshTimer, &QTimer::timeout, this, &TDemoTour::Refresh);
}

TDemoTour::~TDemoTour() = default;

// Attaching sends nothing by itself. Attaching null stops the refresh timer through UpdateTimer,
// because the timer needs a host.
void TDemoTour::Attach(TTourHost* aHost)
{
    FHost = aHost;
    UpdateTimer();
}

void TDemoTour::Start()
{
    // Clears the stack and the logged-in user but keeps the remembered user and the chosen
    // language.
    ToLogin(QString(), false);
}

TTermForm* TDemoTour::CurrentForm() const
{
    return FStack.empty() ? nullptr : FStack.back().get();
}

// --- The stack ------------------------------------------------------------------------

void TDemoTour::Show(bool aSlow)
{
    // Without a host the stack still changes but nothing is sent; a session that attaches later
    // shows the top form itself.
    if (FHost && CurrentForm()) {
        FHost->ShowForm(*CurrentForm(), aSlow);
    }
    // Every stack change ends here, so the refresh timer always follows whichever form is on top.
    UpdateTimer();
}

void TDemoTour::Push(std::unique_ptr<TTermForm> aForm, bool aSlow)
{
    FStack.push_back(std::move(aForm));
    Show(aSlow);
}

void TDemoTour::Replace(std::unique_ptr<TTermForm> aForm)
{
    // Needs a non-empty stack. The top form is dropped, so the new one takes its place at the same
    // depth.
    FStack.pop_back();
    Push(std::move(aForm));
}

void TDemoTour::BackTo(int aFormID)
{
    // The bottom form is never popped, so an ID that is not on the stack unwinds to the login or
    // the menu. Example: with [Menu, Orders, Detail], BackTo(Orders) pops only Detail.
    while (FStack.size() > 1 && FStack.back()->ID != aFormID) {
        FStack.pop_back();
    }
    Show();
}

void TDemoTour::BackToMenu(const QString& aZprava, bool aChyba)
{
    // If no menu is on the stack, the message lands on the bottom form. Callers run while a form
    // is shown, so back() is not taken on an empty stack.
    while (FStack.size() > 1 && FStack.back()->ID != DemoIds::Menu::kForm) {
        FStack.pop_back();
    }
    TFormKit::SetMessage(*FStack.back(), aZprava, aChyba);
    Show();
}

void TDemoTour::ToLogin(const QString& aZprava, bool aChyba)
{
    // Every open form is dropped together with its state, such as a browser's paging.
    FStack.clear();
    FUzivatel.clear();
    // Without a host the login is built for a default terminal info.
    const TTerminalInfo terminal = FHost ? FHost->Terminal() : TTerminalInfo();
    Push(TourForms::Login(terminal, FZapamatovanyUzivatel, aZprava, aChyba, FJazyk));
}

void TDemoTour::UpdateTimer()
{
    // The timer starts only when it is not already running, because start() would restart the
    // interval and a resend of the form would delay the next tick.
    const bool indicators = FHost && CurrentForm() && CurrentForm()->ID == DemoIds::Indicators::kForm;
    if (!indicators) {
        FRefreshTimer.stop();
    } else if (!FRefreshTimer.isActive()) {
        FRefreshTimer.start();
    }
}

void TDemoTour::Refresh()
{
    // Catches a tick that arrives after the indicators form was left or the host detached, and
    // stops the timer then.
    TTermForm* F = CurrentForm();
    if (!FHost || !F || F->ID != DemoIds::Indicators::kForm) {
        FRefreshTimer.stop();
        return;
    }
    // FTik counts on from 0, where the menu resets it, so the first tick of each visit passes 1.
    // Only the objects of kRefreshList are sent, not the whole form.
    IndicatorForms::Nastav(*F, J(), ++FTik);
    FHost->RefreshForm(*F, IndicatorForms::kRefreshList);
}

// --- Answers -----------------------------------------------------------------------------

void TDemoTour::OnAnswer()
{
    // Without a form or a host the answer is dropped and nothing is sent back.
    TTermForm* F = CurrentForm();
    if (!F || !FHost) {
        return;
    }
    // Any answer to an order's detail goes back to the orders browser; forms with no handler are
    // simply sent again.
    switch (F->ID) {
    case DemoIds::Login::kForm:
        return OnLogin(*F);
    case DemoIds::Menu::kForm:
        return OnMenu(*F);
    case DemoIds::Orders::kForm:
        return OnOrders(*F);
    case DemoIds::Orders::kDetailForm:
        return BackTo(DemoIds::Orders::kForm);
    case DemoIds::Scan::kForm:
        return OnScan(*F);
    case DemoIds::Scan::kResultForm:
        return OnScanResult(*F);
    case DemoIds::Indicators::kForm:
        return OnIndicators(*F);
    case DemoIds::Indicators::kAutoForm:
        return OnAutoRefresh(*F);
    case DemoIds::Signature::kForm:
        return OnSignature(*F);
    case DemoIds::Files::kForm:
        return OnFiles(*F);
    case DemoIds::Inputs::kForm:
        return OnInputs(*F);
    default:
        return Show();
    }
}

void TDemoTour::OnLogin(TTermForm& F)
{
    using namespace DemoIds::Login;
    // Storno or Esc at the login starts a fresh login form, which brings only the remembered user
    // back into it.
    if (Zpet(F)) {
        return ToLogin(J()(DemoTexts::kPrihlaseniZruseno), false);
    }
    // Any exit other than OK sends the form again unchanged.
    if (F.ExitObjID != DemoIds::kBtnOK) {
        return Show();
    }
    const QString jmeno = Text(F, kJmeno);
    const QString pin = Text(F, kPin);
    const TTFEdit* datum = F.getEditID(kDatumSmeny);
    QString chyba;
    // Only the first failed check is reported: an empty name, then a PIN with a non-digit (an
    // empty PIN passes), then a typed shift date that does not parse. Example: PIN "12a4" gives
    // the digits message.
    if (jmeno.isEmpty()) {
        chyba = J()(DemoTexts::kZadejteJmeno);
    } else if (!pin.isEmpty() && !std::all_of(pin.begin(), pin.end(), [](QChar c) { return c.isDigit(); })) {
        chyba = J()(DemoTexts::kPinCislice);
    } else if (datum && !datum->Text().isEmpty() && datum->Text_AsDate() == 0) {
        chyba = J()(DemoTexts::kDatumNeplatne);
    }
    if (!chyba.isEmpty()) {
        // Secrets never travel back to the terminal.
        for (const int id : {kHeslo, kPin}) {
            if (TTFEdit* edit = F.getEditID(id)) {
                edit->SetText(QString());
            }
        }
        TFormKit::SetMessage(F, chyba, true);
        return Show();
    }
    const TTFCheckBox* zapamatovat = F.getCheckBoxID(kZapamatovat);
    // The name is remembered only when the checkbox exists and is ticked; an unticked box forgets
    // a name remembered before.
    FUzivatel = jmeno;
    FZapamatovanyUzivatel = zapamatovat && zapamatovat->Checked ? jmeno : QString();
    // The date and start time are joined by a space and then trimmed, so a single value carries no
    // stray space. Example: "" and "06:00" give "06:00".
    FSmena = QString(Text(F, kDatumSmeny) + u' ' + Text(F, kZacatek)).trimmed();
    FHost->Log(u"T%1 login: %2, shift %3"_s.arg(FHost->IDTerm()).arg(FUzivatel, FSmena));
    // Every form from now on speaks the operator's language.
    if (const TTFComboBox* jazyk = F.getComboBoxID(kJazyk)) {
        // A combo text that the mapping turns into an empty string keeps the current language.
        const QString zvoleny = TDemoJazyk::JazykZNazvu(jazyk->Text);
        if (!zvoleny.isEmpty() && zvoleny != FJazyk) {
            FJazyk = zvoleny;
            FHost->Log(u"T%1 language: %2"_s.arg(FHost->IDTerm()).arg(FJazyk));
        }
    }
    // The menu becomes the bottom of the stack, so BackTo and BackToMenu stop there and going back
    // never reaches the login. Without a shift, the header shows only the user.
    FStack.clear();
    const TDemoJazyk j = J();
    Push(TourForms::Menu(FHost->Terminal(), j,
                         FSmena.isEmpty() ? FUzivatel : j.Format(DemoTexts::kUzivatelSmena, {FUzivatel, FSmena}),
                         j.Format(DemoTexts::kVitejte, {FUzivatel})));
}

void TDemoTour::OnMenu(TTermForm& F)
{
    using namespace DemoIds::Menu;
    const TTerminalInfo& terminal = FHost->Terminal();
    switch (F.ExitObjID) {
    case kZakazky:
        // Sent slow, so the session may show its wait form first. FHotovo lets the new browser
        // show the orders already marked done.
        return Push(OrderForms::Zakazky(terminal, FSettings.OrdersCount, FSettings.OrdersPageSize, FHotovo), true);
    case kSkenovani:
        return Push(
            TourForms::Skenovani(terminal, J(), FCip.isEmpty() ? u"–"_s : FCip, FData.isEmpty() ? u"–"_s : FData));
    case kUkazatele:
        // Resetting the counter makes each visit to the indicators count its ticks from 1.
        FTik = 0;
        return Push(IndicatorForms::Ukazatele(terminal, J()));
    case kPodpis:
        return Push(TourForms::Podpis(terminal));
    case kSoubory:
        return Push(TourForms::Soubory(terminal));
    case kVstupy:
        return Push(TourForms::Vstupy(terminal, J()));
    case kOdhlasit:
        // The logout returns to a fresh login; the remembered user and the language stay.
        FHost->Log(u"T%1 logout: %2"_s.arg(FHost->IDTerm()).arg(FUzivatel));
        return ToLogin(J().Format(DemoTexts::kOdhlasen, {FUzivatel}), false);
    case kKonec:
        FHost->Log(u"T%1 exit: the terminal is told to leave"_s.arg(FHost->IDTerm()));
        // The timer stops in UpdateTimer because the login is now on top.
        FHost->ExitClient();
        // Whoever comes next starts at the login; nothing is shown now.
        FStack.clear();
        FUzivatel.clear();
        FStack.push_back(TourForms::Login(terminal, FZapamatovanyUzivatel, QString(), false, FJazyk));
        return UpdateTimer();
    case kInfo:
        // The menu's message line gets the terminal number, its screen size and the number of
        // terminals connected now.
        TFormKit::SetMessage(F,
                             J().Format(DemoTexts::kInfo, {FHost->IDTerm(), terminal.ScreenWidth, terminal.ScreenHeight,
                                                           FHost->TerminalCount()}),
                             false);
        return Show();
    default:
        return Show();
    }
}

void TDemoTour::OnOrders(TTermForm& F)
{
    using namespace DemoIds::Orders;
    if (Zpet(F)) {
        return BackToMenu(QString());
    }
    TTFBrowser* browser = F.getBrowserID(kBrowser);
    if (!browser) {
        return Show();
    }
    // The paging buttons leave the work to the form's InternalOnDataForm, and the form is then
    // sent again.
    if (F.ExitObjID == DemoIds::kBtnPrev || F.ExitObjID == DemoIds::kBtnNext) {
        F.InternalOnDataForm();
        return Show();
    }
    // Only answers whose exit object is the browser itself go on to the command codes below.
    if (F.ExitObjID != kBrowser) {
        return Show();
    }
    TBrowserItem* row = browser->FocusedItem();
    switch (F.ExitCode) {
    // ExitCode chooses the browser command. A sort request also resets the focus to row 0 and
    // updates the paging before a slow send.
    case TTFBrowser::kSortRequest:
        // A new order starts at its first row.
        F.InternalOnDataForm();
        browser->SetFocusedItemIndex(0);
        browser->AktualizujStrankovani();
        return Show(true);
    // Code 0 opens the detail just as the detail command does. Both need a focused row; without
    // one the form is sent again.
    case 0:
    case kCmdDetail:
        if (row) {
            return Push(OrderForms::Detail(FHost->Terminal(), J(), *browser, *row));
        }
        return Show();
    case kCmdHotovo:
        if (row) {
            // The browser's ItemID goes into FHotovo, so the mark survives leaving the orders form
            // and opening it again.
            OrderForms::OznacHotovo(*row);
            FHotovo.insert(browser->ItemID());
        }
        return Show();
    case kCmdRazeni:
        // Restoring the default order is sent slow, as the sort request is.
        OrderForms::VychoziRazeni(*browser);
        return Show(true);
    default:
        return Show();
    }
}

void TDemoTour::OnScan(TTermForm& F)
{
    using namespace DemoIds::Scan;
    switch (F.ExitObjID) {
    case kScan:
        // A scan opens its result form with the scanner's data type and data.
        return Push(TourForms::VysledekSkenu(FHost->Terminal(), J(), F.ScannerDataType, F.ScannerData));
    case kChip:
        // The chip is kept in FCip, so the next scanning form built from the menu shows it; "–" is
        // shown while none has been read.
        FCip = F.ScannerData;
        SetLabel(F, kCip, J().Format(DemoTexts::kCip, {FCip}));
        return Show();
    case kDataDevice: {
        // The device's bytes travel as hexadecimal text.
        QString text;
        // Bytes below 0x20 show as a middle dot, and the others as the Latin-1 character of that
        // value. Example: ExitParam "41420A" gives "AB·" and FData "41420A („AB·“)".
        for (const char c : QByteArray::fromHex(F.ExitParam.toLatin1())) {
            const auto u = static_cast<unsigned char>(c);
            text += u >= 0x20 ? QChar(char16_t(u)) : QChar(u'·');
        }
        FData = F.ExitParam + u" („"_s + text + u"“)"_s;
        SetLabel(F, kData, J().Format(DemoTexts::kData, {FData}));
        return Show();
    }
    default:
        // Storno or Esc goes back to the menu; any other exit sends the form again.
        return Zpet(F) ? BackToMenu(QString()) : Show();
    }
}

void TDemoTour::OnScanResult(TTermForm& F)
{
    if (F.ExitObjID == kScan) {
        // A new scan on the result form replaces that form instead of stacking another one, so the
        // stack stays Menu, Scan, Result.
        return Replace(TourForms::VysledekSkenu(FHost->Terminal(), J(), F.ScannerDataType, F.ScannerData));
    }
    if (F.ExitObjID == DemoIds::Scan::kZnovu) {
        // Scanning again unwinds to the scan form, which keeps its chip and data labels.
        return BackTo(DemoIds::Scan::kForm);
    }
    return Zpet(F) ? BackToMenu(QString()) : Show();
}

void TDemoTour::OnIndicators(TTermForm& F)
{
    if (F.ExitObjID == DemoIds::Indicators::kAutoObnova) {
        // The counter restarts with every opening of the automatic refresh form; each automatic
        // refresh answer adds one, so the third one passes 3.
        FAutoObnova = 0;
        return Push(IndicatorForms::AutoObnova(FHost->Terminal(), J(), FSettings.AutoRefreshSeconds));
    }
    return Zpet(F) ? BackToMenu(QString()) : Show();
}

void TDemoTour::OnAutoRefresh(TTermForm& F)
{
    if (F.ExitObjID == kAutoRefresh) {
        IndicatorForms::NastavAutoObnovu(F, J(), ++FAutoObnova);
        return Show();
    }
    // Going back shows the indicators form, and Show restarts its refresh timer.
    return Zpet(F) ? BackTo(DemoIds::Indicators::kForm) : Show();
}

void TDemoTour::OnSignature(TTermForm& F)
{
    using namespace DemoIds::Signature;
    if (F.ExitObjID == DemoIds::kBtnOK) {
        return SaveSignature(F);
    }
    if (F.ExitObjID == kSmazat) {
        if (TTFDrawBox* box = F.getDrawBoxID(kPodpis)) {
            // Clearing erases the drawing and gives a plain (non-error) message; the form stays.
            box->ClearImage();
        }
        TFormKit::SetMessage(F, J()(DemoTexts::kRamecekPrazdny), false);
        return Show();
    }
    return Zpet(F) ? BackToMenu(QString()) : Show();
}

void TDemoTour::SaveSignature(TTermForm& F)
{
    const TTFDrawBox* box = F.getDrawBoxID(DemoIds::Signature::kPodpis);
    // A missing draw box or an empty image keeps the form on screen with an error.
    if (!box || box->ImageIsEmpty()) {
        TFormKit::SetMessage(F, J()(DemoTexts::kPodpisChybi), true);
        return Show();
    }
    // An empty WorkFolder saves into the process's current directory.
    const QDir folder(FSettings.WorkFolder.isEmpty() ? QDir::currentPath() : FSettings.WorkFolder);
    const QString base =
        u"podpis_T%1_%2"_s.arg(FHost->IDTerm()).arg(QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss-zzz"_s));
    QString path = folder.filePath(base + u".jpg"_s);
    // When the timestamped name is taken, the suffixes ~2, ~3 and so on are tried in turn until a
    // free name is found.
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = folder.filePath(u"%1~%2.jpg"_s.arg(base).arg(n));
    }
    // The size reported in the log and the message comes from SaveImageToBytes, not from the
    // written file.
    const qint64 size = box->SaveImageToBytes().size();
    // mkpath(".") creates the folder when it is missing. If that fails, or the file cannot be
    // written, the form stays with an error that names the path.
    if (!folder.mkpath(u"."_s) || !box->SaveImageToFile(path)) {
        FHost->Log(u"T%1 signature NOT saved: %2 cannot be written"_s.arg(FHost->IDTerm()).arg(path));
        TFormKit::SetMessage(F, J().Format(DemoTexts::kPodpisNelzeUlozit, {QDir::toNativeSeparators(path)}), true);
        return Show();
    }
    FHost->Log(u"T%1 signature saved: %2 (%3 B, %4 × %5 px)"_s.arg(FHost->IDTerm())
                   .arg(QDir::toNativeSeparators(path))
                   .arg(size)
                   .arg(box->ImageWidth())
                   .arg(box->ImageHeight()));
    // After a successful save the tour returns to the menu, whose message gives the file name and
    // size.
    BackToMenu(J().Format(DemoTexts::kPodpisUlozen, {QFileInfo(path).fileName(), size}));
}

void TDemoTour::OnFiles(TTermForm& F)
{
    if (F.ExitObjID == DemoIds::Files::kOtevrit) {
        const QString name = u"virodi-demo.txt"_s;
        const QByteArray bytes = DemoFile();
        // The file is sent with the action "Open"; the form stays on screen with a confirmation.
        FHost->SendFile(name, bytes, u"Open"_s);
        FHost->Log(u"T%1 file sent: %2 (%3 B, Open)"_s.arg(FHost->IDTerm()).arg(name).arg(bytes.size()));
        TFormKit::SetMessage(F, J().Format(DemoTexts::kSouborOdeslan, {name, bytes.size()}), false);
        return Show();
    }
    return Zpet(F) ? BackToMenu(QString()) : Show();
}

QByteArray TDemoTour::DemoFile() const
{
    // The text uses CRLF line endings and is sent as UTF-8. It names the terminal, the user and
    // the time it was sent.
    const QString text = u"ZR Virodi32 – ukázkový soubor z demo serveru\r\n"
                         u"Terminál: T%1\r\nUživatel: %2\r\nOdesláno: %3\r\n"_s.arg(FHost->IDTerm())
                             .arg(FUzivatel, QDateTime::currentDateTime().toString(u"dd.MM.yyyy HH:mm:ss"_s));
    return text.toUtf8();
}

void TDemoTour::OnInputs(TTermForm& F)
{
    using namespace DemoIds::Inputs;
    TTFComboBox* smena = F.getComboBoxID(kSmena);
    TTFComboBox* pracoviste = F.getComboBoxID(kPracoviste);
    // The shift combo is its own exit object when its choice changes. indexOf gives -1 when the
    // shift text is not one of the items.
    if (F.ExitObjID == kSmena && smena && pracoviste) {
        const QStringList stara = pracoviste->Items;
        pracoviste->Items = TourForms::Pracoviste(int(smena->Items.indexOf(smena->Text)));
        // A workplace of the old shift gives way; a typed one stays.
        if (stara.contains(pracoviste->Text) && !pracoviste->Items.contains(pracoviste->Text)) {
            // Needs a non-empty new list, because its first item is taken.
            pracoviste->Text = pracoviste->Items.first();
        }
        TFormKit::SetMessage(F, J().Format(DemoTexts::kSmenaPracoviste, {smena->Text}), false);
        return Show();
    }
    if (F.ExitObjID == DemoIds::kBtnOK) {
        const TTFMemo* memo = F.getMemoID(kPoznamka);
        // Lines are the newlines plus one, and 0 for an empty memo; "a\nb" counts 2, and a
        // trailing newline counts as one more line.
        const int radky = memo && !memo->IsEmpty() ? int(memo->Text().count(u'\n')) + 1 : 0;
        return BackToMenu(
            J().Format(DemoTexts::kPoznamkaSouhrn, {radky, smena ? smena->Text : QString(),
                                                    pracoviste ? pracoviste->Text : QString(), Text(F, kPocet)}));
    }
    return Zpet(F) ? BackToMenu(QString()) : Show();
}

// A new TDemoJazyk is built on every call from the host's dictionaries and the current language;
// without a host it gets no dictionaries.
TDemoJazyk TDemoTour::J() const
{
    return TDemoJazyk(FHost ? FHost->Jazyky() : nullptr, FJazyk);
}
