#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TCameraCapture;
class TFormPresentation;
class TFormScrollBox;
class TSerialDevices;
class TSoundSink;
class TSignPadDevice;
class TVirtualKeyboard;

// What the main window takes from outside: parts that a test replaces, and
// the dialogs and platform queries. Any member left empty gets the window's
// default: the real form presenter and on-screen keyboards, the dialogs of
// the platform, and for the devices the implementations that do nothing and
// say so in their names.
struct TVirodi32FormServices
{
    // The form presentation on the window's form area.
    std::function<std::unique_ptr<TFormPresentation>(TFormScrollBox& aScrollBoxPanel)> MakePresentation;
    std::function<std::unique_ptr<TVirtualKeyboard>()> MakeKeyboard;
    std::function<std::unique_ptr<TSerialDevices>()> MakeSerialDevices;
    // Where the terminal's sounds go (default: the audio output).
    std::function<std::unique_ptr<TSoundSink>()> MakeSoundSink;
    std::function<std::unique_ptr<TSignPadDevice>()> MakeSignPad;
    // The capture on the window's camera panel.
    std::function<std::unique_ptr<TCameraCapture>(QWidget* aPanelCamera)> MakeCamera;

    // The server address prompt: true with the entered address and port.
    std::function<bool(QWidget* parent, QString& ip, int& port)> AskServerAddress;
    // The screenshot's save dialog: the chosen file, or empty when cancelled.
    using TAskScreenshotFile = std::function<QString(QWidget* parent, const QString& title, const QString& proposedName,
                                                     const QString& filter)>;
    TAskScreenshotFile AskScreenshotFile;
    // An error for the operator; never waits for him (no nested event loop).
    std::function<void(QWidget* parent, const QString& text)> ShowError;
    // The about window; while empty, its menu entry is disabled.
    std::function<void(QWidget* parent)> ShowAboutWindow;
    // The mouse pointer in screen coordinates.
    std::function<QPoint()> CursorPos;
};
