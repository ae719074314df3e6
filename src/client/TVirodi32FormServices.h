#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TCameraCapture;
class TFormPresentation;
class TTerminalDevices;
class TVirodi32Form;
class TVirtualKeyboard;

// What the main window takes from outside: the parts that other subsystems
// provide, and the dialogs and platform queries that a test replaces. Any
// member left empty gets the window's default (for the parts: the one that
// does nothing yet and says so in its name).
struct TVirodi32FormServices
{
    std::function<std::unique_ptr<TFormPresentation>(TVirodi32Form&)> MakePresentation;
    std::function<std::unique_ptr<TVirtualKeyboard>(TVirodi32Form&)> MakeKeyboard;
    std::function<std::unique_ptr<TTerminalDevices>(TVirodi32Form&)> MakeDevices;
    std::function<std::unique_ptr<TCameraCapture>(TVirodi32Form&)> MakeCamera;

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
