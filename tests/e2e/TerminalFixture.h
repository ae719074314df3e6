#pragma once

// The whole terminal offscreen: the real session and main window (with the
// real form presentation), connected over the loopback to a test server
// peer. Forms are built as a server builds them (server-mode form model,
// written for the terminal's screen), and the terminal's answers are read
// back into those forms as a server reads them.

#include "common/QtPrinters.h"
#include "common/TTestPeer.h"

#include "client/TClientSession.h"
#include "client/TFormPresenter.h"
#include "client/TVirodi32Form.h"
#include "form/TTFObject.h"
#include "form/TTermForm.h"
#include "net/TStrIniFile.h"
#include "support/TMonitorFixed.h"
#include "support/TShell.h"
#include "ui/TFormBuilder.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

class TNoShell final : public TShell
{
public:
    QString OpenFile(const QString&) override { return QString(); }
    QString PrintFile(const QString&) override { return QString(); }
};

class TerminalFixture : public ::testing::Test
{
protected:
    static constexpr int kWaitMs = TTestPeer::kWaitMs;
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;

    void SetUp() override { Start(Settings()); }

    TClientSettings Settings() const
    {
        TClientSettings s;
        s.K_IP = u"127.0.0.1"_s;
        s.K_Width = kWidth;
        s.K_Height = kHeight;
        s.K_VirtKlavesnice = 0;
        return s;
    }

    // Connected, announced and the server's settings taken; the window shown and active.
    void Start(TClientSettings settings)
    {
        ASSERT_TRUE(Peer.Listen());
        Peer.SetTerminal(u"Srv"_s, 7);
        settings.K_Port = Peer.Port();
        OpenWindow(settings);
        ASSERT_TRUE(Peer.WaitForMessage(mtStartClient));
        Peer.Send(mtInitClient, u"[InitClient]\r\nServerVerze=12\r\nServerPodVerze=0\r\n"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Session->ServerVerze() == 12; }, kWaitMs));
    }

    // The session and the window, shown and active; the window connects to
    // the settings' address at once.
    void OpenWindow(const TClientSettings& settings)
    {
        Session = std::make_unique<TClientSession>(settings, Monitor, Shell);
        TVirodi32FormServices services = Services;
        services.ShowError = [this](QWidget*, const QString& text) { Errors << text; };
        services.CursorPos = [] { return QPoint(); };
        Window = std::make_unique<TVirodi32Form>(settings, *Session, Monitor, std::move(services));
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    void TearDown() override
    {
        Window.reset();
        Session.reset();
    }

    // A server form for this terminal's screen, kept for reading its answers.
    TTermForm& NewForm(int aID)
    {
        const TTerminalInfo terminal{u"Srv"_s, kWidth, kHeight, 96, QString()};
        Forms.push_back(TTermForm::CreateSrv(terminal, aID, u"Form%1"_s.arg(aID), QString()));
        TTermForm& form = *Forms.back();
        form.SetWidth(kWidth);
        form.SetHeight(kHeight);
        return form;
    }

    template <class T, class... Args>
    static T* Add(TTermForm& aForm, const QRect& aRect, Args&&... args)
    {
        auto* obj = new T(&aForm, std::forward<Args>(args)...);
        obj->SetBounds(aRect.x(), aRect.y(), aRect.width(), aRect.height());
        return obj;
    }

    static QString Script(TTermForm& aForm)
    {
        TStrIniFile ini;
        aForm.GenerujScriptINI(ini, QString(), QString());
        return ini.GetString();
    }

    // Sends a script as a new form and waits until the terminal shows it.
    void ShowScript(const QString& aScript, int aFormID)
    {
        Peer.Send(mtDefForm, aScript, ++FPacketID);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Session->ReceiveFormPacketID() == FPacketID && Session->TermForm()->ID == aFormID &&
                       Window->FormPanelEnabled();
            },
            kWaitMs))
            << "form " << aFormID << " not shown";
    }
    void Show(TTermForm& aForm) { ShowScript(Script(aForm), aForm.ID); }

    // The terminal's next answer, read into aForm as the server reads it.
    bool NextAnswer(TTermForm& aForm)
    {
        const TTermMessage* message = Peer.WaitForMessage(mtDataForm, ++FAnswers);
        return message && aForm.DekodujTermData(message->Ini->GetString());
    }
    int AnswerCount() const { return Peer.Count(mtDataForm); }

    TFormPresenter& Presenter() const { return dynamic_cast<TFormPresenter&>(Window->Presentation()); }
    TFormBuilder& Builder() const { return Presenter().Builder(); }

    template <class T = QWidget>
    T* Control(int aID, TFormControlKind aKind) const
    {
        return qobject_cast<T*>(Builder().FindFormControl(aID, aKind));
    }

    // A key pressed as the operator presses it: at the focused widget.
    void Press(Qt::Key aKey, Qt::KeyboardModifiers aModifiers = Qt::NoModifier) const
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : Window.get(), aKey, aModifiers);
    }

    // Typed at the widget key by key, Czech letters included.
    static void Type(QWidget* aWidget, const QString& aText)
    {
        for (const QChar c : aText) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(aWidget, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, aWidget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // The focused form control's object ID; 0 outside the form.
    int FocusedID() const { return TFormBuilder::ControlTag(Builder().FormControlAt(QApplication::focusWidget())); }

    // Parts a test puts in before the window is made (devices, camera).
    TVirodi32FormServices Services;
    TTestPeer Peer;
    TMonitorFixed Monitor{1280, 800, 96};
    TNoShell Shell;
    std::unique_ptr<TClientSession> Session;
    std::unique_ptr<TVirodi32Form> Window;
    QStringList Errors;
    std::vector<std::unique_ptr<TTermForm>> Forms;

private:
    int FPacketID = 0;
    int FAnswers = 0;
};
