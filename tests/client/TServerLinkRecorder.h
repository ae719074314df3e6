/*
 * Test doubles for the main window's collaborators: the server link, the form presentation, the
 * serial devices, the signature pad and the virtual keyboard. Each records a call as one text
 * line, with numbers and flags written as integers, so a test can compare whole sequences with one
 * EXPECT_EQ. The link owns the list in Calls, and the other recorders keep a reference to it, so
 * the link must outlive them. The link's queries return public fields that a test sets directly,
 * or fixed values. SetFormSize only stores a size, which the next SendStartClient reports, so the
 * order of those two calls shows in the record.
 */
#pragma once

// A server link that records the window's calls, in order, together with the
// form actions and device calls the window requests (one shared list shows
// the order across all of them).

#include "client/TFormPresentation.h"
#include "client/TServerLink.h"
#include "devices/TSerialDevices.h"
#include "devices/TSignPadDevice.h"
#include "form/TTermForm.h"
#include "ui/BarvaColor.h"
#include "ui/TVirtualKeyboard.h"

#include <QAction>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

class TServerLinkRecorder final : public TServerLink
{
public:
    void ConnectToServer(const QString& host, int port) override
    {
        Calls << u"ConnectToServer %1:%2"_s.arg(host).arg(port);
    }
    void ReconnectToServer() override { Calls << u"ReconnectToServer"_s; }
    // With the size the window had announced through SetFormSize.
    void SendStartClient() override
    {
        Calls << u"SendStartClient %1x%2"_s.arg(FormSize.width()).arg(FormSize.height());
    }
    void SendExitClient() override { Calls << u"SendExitClient"_s; }
    void CloseClientSocket() override { Calls << u"CloseClientSocket"_s; }
    // Only the message type is recorded, as its integer; the text and the flag are dropped.
    void SendTermMsg(TTypTermMsg typ, const QString&, bool) override { Calls << u"SendTermMsg %1"_s.arg(int(typ)); }
    // The flag is written as 0 or 1, as in "SetUkonceniAplikace 1".
    void SetUkonceniAplikace(bool value) override { Calls << u"SetUkonceniAplikace %1"_s.arg(int(value)); }
    void ForgetTerminal() override { Calls << u"ForgetTerminal"_s; }
    void DeleteReceivedFilesAtExit() override { Calls << u"DeleteReceivedFilesAtExit"_s; }

    // Stav, ExitReceived and PPI are plain fields that a test changes before it triggers the
    // window.
    TStavClienta StavClienta() const override { return Stav; }
    bool ReceiveMsgExitClient() const override { return ExitReceived; }
    bool NepodporovanaVerzeDUDiduzuv() const override { return false; }
    int LastPPI() const override { return PPI; }
    // The server version is fixed at 12.0.
    int ServerVerze() const override { return 12; }
    int ServerPodVerze() const override { return 0; }
    const TServerTexts& Texts() const override { return ServerTexts; }
    // Both forms are owned here; the raw pointers stay valid as long as the recorder lives.
    TTermForm* TermForm() const override { return Form.get(); }
    TTermForm* TermFormPrepare() const override { return Prepare.get(); }
    TShownFormState& FormState() override { return State; }
    const TShownFormState& FormState() const override { return State; }

    // Before any call FormSize is a default QSize, so SendStartClient would then record "-1x-1".
    void SetFormSize(int width, int height) override { FormSize = QSize(width, height); }

    QStringList Calls;
    TStavClienta Stav = scConnect;
    bool ExitReceived = false;
    int PPI = 96;
    TServerTexts ServerTexts;
    std::unique_ptr<TTermForm> Form = TTermForm::CreateCli();
    std::unique_ptr<TTermForm> Prepare = TTermForm::CreateCli();
    TShownFormState State;
    QSize FormSize;
};

// A presentation without controls: a shown form gives the form panel its
// colour and the Esc action its state and asks for the form panel; every
// requested form action ("SendFormAction 0") is recorded, nothing is sent.
class TFormPresentationRecorder final : public TFormPresentation
{
public:
    // Holds the panel, the link and the list by pointer or reference without owning them. It reads
    // the form through the link at every build, so it sees whichever form the test put there.
    TFormPresentationRecorder(QWidget* panelForm, const TServerLink& link, QStringList& calls)
        : FPanelForm(panelForm), FLink(link), FCalls(calls)
    {
    }
    void InstallAppMessageHook() override { FCalls << u"InstallAppMessageHook"_s; }
    void RemoveAppMessageHook() override { FCalls << u"RemoveAppMessageHook"_s; }
    void BuildFormControls(bool OnlyRelayout) override
    {
        const TTermForm* form = FLink.TermForm();
        // A relayout, or a link without a form, changes nothing and emits no signal.
        if (OnlyRelayout || !form) {
            return;
        }
        QPalette palette = FPanelForm->palette();
        // The palette is set before the signals are emitted, so a slot that reacts to FormPanelDue
        // already finds the form's colour on the panel.
        palette.setColor(QPalette::Window, BarvaToColor(form->Barva));
        FPanelForm->setPalette(palette);
        Q_EMIT EscToExitChanged(form->EscToExit);
        Q_EMIT FormPanelDue();
    }
    void RefreshFormControls() override {}
    // Only the exit object's id is recorded, e.g. "SendFormAction 0".
    void SendFormAction(int ExitObjID, TScannerDataType, const QString&, int, const QString&) override
    {
        FCalls << u"SendFormAction %1"_s.arg(ExitObjID);
    }
    void PanelActivated() override {}
    // The code is appended after one space, e.g. "ScannerInput 123".
    void ScannerInput(TScannerDataType, const QString& Kod) override { FCalls << u"ScannerInput "_s + Kod; }
    void UserChipInput(const QString& Kod) override { FCalls << u"UserChipInput "_s + Kod; }
    void ComDataInput(const QString& Data) override { FCalls << u"ComDataInput "_s + Data; }
    void CameraPanelClosed(bool aConfirmed, const QString&) override
    {
        // The confirmation is written as 0 or 1; the second argument is dropped.
        FCalls << u"CameraPanelClosed %1"_s.arg(int(aConfirmed));
    }

private:
    QWidget* FPanelForm;
    const TServerLink& FLink;
    QStringList& FCalls;
};

// The serial devices and the signature pad, recording the window's calls
// into the shared list.
class TSerialDevicesRecorder final : public TSerialDevices
{
public:
    explicit TSerialDevicesRecorder(QStringList& calls) : FCalls(calls) {}
    void OpenComPorts() override { FCalls << u"OpenComPorts"_s; }
    void CloseComPorts() override { FCalls << u"CloseComPorts"_s; }
    void ShowScannerEmulator() override { FCalls << u"ShowScannerEmulator"_s; }
    void CloseScannerEmulator() override { FCalls << u"CloseScannerEmulator"_s; }
    void KillEmulator() override { FCalls << u"KillEmulator"_s; }
    // Asked at every panel switch and answer: not recorded.
    void EnabledEmulator(bool) override {}

private:
    QStringList& FCalls;
};

class TSignPadRecorder final : public TSignPadDevice
{
public:
    explicit TSignPadRecorder(QStringList& calls) : FCalls(calls) {}
    void CreateSignPad() override { FCalls << u"CreateSignPad"_s; }
    void FreeSignPad() override { FCalls << u"FreeSignPad"_s; }
    // Asked at every build, panel switch and answer: not recorded.
    bool Ready() const override { return false; }
    void ShowDotazNaPodpis(int) override {}
    void HideDotazNaPodpis(bool) override {}
    TTypCallBack CallBack(int) override { return tcbNic; }
    int IDDrawBox() const override { return 0; }
    QByteArray PodpisStream() const override { return {}; }

private:
    QStringList& FCalls;
};

// Records the keyboard's show and click calls; the edit and memo hooks are ignored.
class TVirtualKeyboardRecorder final : public TVirtualKeyboard
{
public:
    explicit TVirtualKeyboardRecorder(QStringList& calls) : FCalls(calls) {}
    void ShowVirtualKeyboard(bool Show, QWidget* Control) override
    {
        // Writes the control's object name, or "-" when there is none, e.g. "ShowVirtualKeyboard 1
        // -".
        FCalls << u"ShowVirtualKeyboard %1 %2"_s.arg(int(Show)).arg(Control ? Control->objectName() : u"-"_s);
    }
    void SpeedButtonKeyboardClick() override { FCalls << u"SpeedButtonKeyboardClick"_s; }
    void PanelFormClick() override { FCalls << u"PanelFormClick"_s; }
    void EditDblClick(QWidget*) override {}
    void EditEnter(QWidget*) override {}
    void EditExit(QWidget*) override {}
    void MemoDblClick(QWidget*) override {}
    void MemoEnter(QWidget*) override {}
    void MemoExit(QWidget*) override {}

private:
    QStringList& FCalls;
};
