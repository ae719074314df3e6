#pragma once

#include "devices/TCameraCapture.h"
#include "devices/TCameraSource.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

// The camera panel (PanelCamera): it covers the form area while the operator
// takes a picture for a form's camera button, may discard it and take it
// again, and confirms it with "OK" or goes back with "Zpět".
//
// The caption tells the state at a glance from a distance: ":-(" while no
// picture is taken, ":-)" once it is. With a working camera the panel shows
// its live picture and "Zachytit" keeps the current frame; without one, or
// when the camera fails, the picture is the placeholder (white, ":-)"). The
// window decides what happens on "OK" (the action -3 with the picture) and
// on "Zpět" (back to the form); the panel stops the camera whenever the
// window hides it, whatever the reason.
class TCameraPanel final : public TCameraCapture
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCameraPanel)

public:
    static inline const QString kCaptionNoPicture = QStringLiteral(":-(");
    static inline const QString kCaptionPicture = QStringLiteral(":-)");
    // The caption's font size in pixels (face Tahoma).
    static constexpr int kCaptionHeight = 27;

    // Fills aPanelCamera (the window's frame over the form area) with the
    // caption, the picture and the three buttons. aCamera: the live picture,
    // or none for a terminal without a camera.
    TCameraPanel(QWidget* aPanelCamera, std::unique_ptr<TCameraSource> aCamera, QObject* aParent = nullptr);
    ~TCameraPanel() override;

    // The panel as a camera button opens it: no picture, the live picture
    // running when there is a camera, the focus on "Zachytit".
    void StartCapture(QWidget* aActivatingButton = nullptr) override;

    // "Zachytit" / "Zahodit"; with no sender the panel returns to its
    // no-picture state whatever it was in.
    void ButtonCameraZachytitZahoditClick(QObject* Sender);
    // Confirms the picture taken (nothing without one).
    void ButtonCameraOkClick();
    void ButtonCameraZpetClick();

    QPushButton* ButtonCameraZachytitZahodit() const { return FButtonZachytitZahodit; }
    QPushButton* ButtonCameraOk() const { return FButtonOk; }
    QPushButton* ButtonCameraZpet() const { return FButtonZpet; }
    // 0: no picture ("Zachytit"), 1: a picture taken ("Zahodit").
    int ButtonCameraZachytitZahoditTag() const { return FTag; }
    QString Caption() const;
    // The camera's picture is on the panel.
    bool Live() const { return FLive; }
    // The picture "OK" sends; null while none is taken.
    const QImage& Picture() const { return FPicture; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void FrameArrived(const QImage& aFrame);
    void CameraFailed();
    void StopCamera();
    // Buttons for a gloved finger at any size of the panel.
    void ArrangeButtons();
    // The picture area shows the picture taken, else the live frame.
    void ShowPicture();

    std::unique_ptr<TCameraSource> FCamera;
    // The window's frame; its widgets go with it.
    QPointer<QWidget> FPanel;
    QLabel* FCaption;
    QWidget* FView; // the picture area
    QPushButton* FButtonZachytitZahodit;
    QPushButton* FButtonOk;
    QPushButton* FButtonZpet;
    int FTag = 0;
    bool FLive = false;
    QImage FFrame;
    QImage FPicture;
};
