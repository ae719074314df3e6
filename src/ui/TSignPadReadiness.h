#pragma once

// What the form builder asks of the signature pad driver: whether a pad is
// connected and ready, so that a signature box gets its pad button.
class TSignPadReadiness
{
public:
    virtual ~TSignPadReadiness() = default;
    virtual bool Ready() const = 0;
};

// No signature pad driver: a pad that is never ready. Signature boxes are
// then drawn on by hand only, at their full height and without a pad button.
class TSignPadNeverReady final : public TSignPadReadiness
{
public:
    bool Ready() const override { return false; }
};
