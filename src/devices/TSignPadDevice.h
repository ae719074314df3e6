#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the window has to do after a pad button was touched.
enum TTypCallBack
{
    tcbNic = 0,    // nothing
    tcbOK = 1,     // the request ended with the pad's picture in PodpisStream
    tcbSmazat = 2, // the pad was cleared; the request goes on
    tcbZpet = 3,   // the request ended without a picture
};

// The signature pad driver as the rest of the client uses it. The driver
// talks to the pad maker's library; the client asks whether a pad is ready
// (a signature box then gets its pad button), starts a request for a box
// when its pad button is pressed, answers the pad's touches, and ends a
// running request whenever the form is answered or a panel switches.
class TSignPadDevice : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSignPadDevice)

public:
    using QObject::QObject;
    ~TSignPadDevice() override = default;

    // Start-up and shutdown of the driver, in the window's order of both.
    virtual void CreateSignPad() = 0;
    virtual void FreeSignPad() = 0;

    // A pad is connected and ready; asked at every full build of a form.
    virtual bool Ready() const = 0;
    // Starts a signature request on the pad for the signature box aIDDrawBox;
    // a running request ends first, without a picture.
    virtual void ShowDotazNaPodpis(int aIDDrawBox) = 0;
    // Ends a running signature request on the pad, keeping its picture only
    // with aUlozPodpis; nothing when no request runs.
    virtual void HideDotazNaPodpis(bool aUlozPodpis) = 0;
    // Answers the touched hot spot of a HotSpotTouched.
    virtual TTypCallBack CallBack(int aParam) = 0;
    // The signature box of the last request, and the picture (a bitmap's
    // bytes) of the last request ended with "OK"; empty when none.
    virtual int IDDrawBox() const = 0;
    virtual QByteArray PodpisStream() const = 0;

Q_SIGNALS:
    // A hot spot of the running request was touched on the pad (always
    // delivered on the driver's thread, the main thread).
    void HotSpotTouched(int aHotSpot);
    // The pad could not be opened for a request: the operator is told aText.
    void Error(const QString& aText);
};
