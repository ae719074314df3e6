#pragma once

// A main window under a fake monitor, with a recording link, presentation and
// devices, an injected mouse pointer and recorded error messages.

#include "TServerLinkRecorder.h"

#include "client/TClientSettings.h"
#include "client/TVirodi32Form.h"
#include "support/TMonitor.h"
#include "ui/TFormScrollBox.h"

#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// A monitor whose figures a test may change while the window runs.
class TMonitorFake final : public TMonitor
{
public:
    int PixelsPerInch() const override { return Ppi; }
    QRect Geometry() const override { return Screen; }
    QRect WorkArea() const override { return Work; }

    int Ppi = 96;
    QRect Screen{0, 0, 1280, 800};
    // A task bar of 40 pixels at the top.
    QRect Work{0, 40, 1280, 760};
};

class WindowTest : public ::testing::Test
{
protected:
    // A terminal with an address (no prompt), a menu and a status bar.
    static TClientSettings Settings(int width = 240, int height = 320, int zoom = 100)
    {
        TClientSettings s;
        s.K_IP = u"10.0.0.1"_s;
        s.K_Width = width;
        s.K_Height = height;
        s.K_Meritko = zoom;
        return s;
    }

    TVirodi32Form& Make(const TClientSettings& settings = Settings())
    {
        TVirodi32FormServices services;
        services.MakePresentation = [this](TFormScrollBox& area) {
            return std::make_unique<TFormPresentationRecorder>(area.PanelForm(), Link, Link.Calls);
        };
        services.MakeSerialDevices = [this] { return std::make_unique<TSerialDevicesRecorder>(Link.Calls); };
        services.MakeSignPad = [this] { return std::make_unique<TSignPadRecorder>(Link.Calls); };
        services.ShowError = ShowError;
        services.MakeKeyboard = MakeKeyboard;
        services.CursorPos = [this] { return Cursor; };
        services.AskServerAddress = [this](QWidget*, QString& ip, int& port) { return AskServerAddress(ip, port); };
        if (AskScreenshotFile) {
            services.AskScreenshotFile = AskScreenshotFile;
        }
        Window = std::make_unique<TVirodi32Form>(settings, Link, Monitor, std::move(services));
        return *Window;
    }

    // Shown and active, as the operator finds it; shortcuts need the active window.
    void ShowActive()
    {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    template <class T>
    T* Child(const QString& name) const
    {
        T* child = Window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    // The address prompt's answer; the default refuses.
    std::function<bool(QString&, int&)> AskServerAddress = [](QString&, int&) { return false; };
    TVirodi32FormServices::TAskScreenshotFile AskScreenshotFile;
    // Errors are recorded; left empty, the window shows its own message box.
    std::function<void(QWidget*, const QString&)> ShowError = [this](QWidget*, const QString& text) { Errors << text; };
    // Empty: the window's default (the real keyboard panels).
    std::function<std::unique_ptr<TVirtualKeyboard>()> MakeKeyboard;

    TMonitorFake Monitor;
    TServerLinkRecorder Link;
    QStringList Errors;
    QPoint Cursor;
    std::unique_ptr<TVirodi32Form> Window;
};
