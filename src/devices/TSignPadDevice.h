#pragma once

// The signature pad driver as the rest of the client uses it. The driver
// talks to the pad maker's library; the client asks whether a pad is ready
// (a signature box then gets its pad button) and ends a running signature
// request whenever the form is answered or a panel switches.
class TSignPadDevice
{
public:
    virtual ~TSignPadDevice() = default;

    // Start-up and shutdown of the driver, in the window's order of both.
    virtual void CreateSignPad() = 0;
    virtual void FreeSignPad() = 0;

    // A pad is connected and ready; asked at every full build of a form.
    virtual bool Ready() const = 0;
    // Ends a running signature request on the pad, keeping its picture only
    // with aUlozPodpis; nothing when no request runs.
    virtual void HideDotazNaPodpis(bool aUlozPodpis) = 0;
};
