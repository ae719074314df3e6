#pragma once

// Where a control that works in model pixels reads the client's zoom factor
// (FMeritko, percent; 100 shows one model pixel as one screen pixel). The form
// builder implements it with the zoom of its last build or re-layout;
// controls read it at every paint or pointer event, so a change of zoom needs
// no call to them.
class TZoomProvider
{
public:
    virtual ~TZoomProvider() = default;
    virtual int Meritko() const = 0;
};

// A zoom factor held as a plain value, for controls shown outside the main
// window (previews, tests).
class TFixedZoom final : public TZoomProvider
{
public:
    explicit TFixedZoom(int aMeritko = 100) : FMeritko(aMeritko) {}
    int Meritko() const override { return FMeritko; }
    void SetMeritko(int aMeritko) { FMeritko = aMeritko; }

private:
    int FMeritko;
};
