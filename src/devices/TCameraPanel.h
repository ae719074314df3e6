#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class TCameraSource;

// The camera panel (PanelCamera): it covers the form area while the operator
// takes a picture for a form's camera button, may discard it and take it
// again, and confirms it with "OK" or goes back with "Zpět".
//
// The caption tells the state at a glance from a distance: ":-(" while no
// picture is taken, ":-)" once it is. With a working camera the panel shows
// its live picture and "Zachytit" keeps the current frame; without one, or
// when the camera fails, the picture is the placeholder (white, ":-)"). The
// window decides what happens on "OK" (the action -3 with Confirmed's
// ExitParam) and on "Zpět" (back to the form); the panel only stops the
// camera whenever it is hidden.
class TCameraPanel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TCameraPanel)

public:
    static inline const QString kCaptionNoPicture = QStringLiteral(":-(");
    static inline const QString kCaptionPicture = QStringLiteral(":-)");
    // The caption's cell height in pixels.
    static constexpr int kCaptionHeight = 27;

    // aCamera: the live picture, or none for a terminal without a camera.
    explicit TCameraPanel(std::unique_ptr<TCameraSource> aCamera, QWidget* aParent = nullptr);
    ~TCameraPanel() override;

    // The panel as a camera button opens it: no picture, the live picture
    // running when there is a camera, the focus on "Zachytit".
    void StartCapture();

    // "Zachytit" / "Zahodit"; with no sender the panel returns to its
    // no-picture state whatever it was in.
    void ButtonCameraZachytitZahoditClick(QObject* Sender);
    // Confirms the picture taken (nothing without one).
    void ButtonCameraOkClick();
    void ButtonCameraZpetClick();

    // Touch-sized buttons: their height in pixels.
    void SetButtonHeight(int aHeight);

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

Q_SIGNALS:
    // "OK" with a picture: aExitParam is the picture as the action -3 sends it.
    void Confirmed(const QString& aExitParam);
    // "Zpět": back to the form without sending anything.
    void Back();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void FrameArrived(const QImage& aFrame);
    void CameraFailed();
    void StopCamera();
    // What the picture area shows: the picture taken, else the live frame.
    const QImage& Shown() const;

    std::unique_ptr<TCameraSource> FCamera;
    QLabel* FCaption;
    QWidget* FView;
    QPushButton* FButtonZachytitZahodit;
    QPushButton* FButtonOk;
    QPushButton* FButtonZpet;
    int FTag = 0;
    bool FLive = false;
    QImage FFrame;
    QImage FPicture;
};
