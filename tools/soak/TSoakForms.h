#pragma once

#include "form/TTerminalInfo.h"

#include <QRandomGenerator>
#include <QString>

#include <memory>

class TTermForm;

// The forms a soak run sends: every one different, the way a shift's forms
// differ. About 95 objects of every kind, with pictures of every format and
// fresh texts; a browser on every tenth form, and 3000 rows on every
// fiftieth. The same seed gives the same forms.
class TSoakForms
{
public:
    static constexpr int kBrowserEvery = 10;
    static constexpr int kLargeBrowserEvery = 50;
    static constexpr int kLargeBrowserRows = 3000;

    TSoakForms(const TTerminalInfo& aTerminal, quint32 aSeed) : FTerminal(aTerminal), FSeed(aSeed) {}

    // Form number n (1, 2, ...), its ID n as well.
    std::unique_ptr<TTermForm> Form(int aNumber) const;

    // Changes the values of some objects of the form as a server's partial
    // refresh does; returns their system names as the comma-separated list
    // the refresh is written for.
    static QString Refresh(TTermForm& aForm, QRandomGenerator& aRandom);

private:
    TTerminalInfo FTerminal;
    quint32 FSeed;
};
