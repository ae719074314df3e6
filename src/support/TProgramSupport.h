#pragma once

#include "support/TAboutForm1.h"
#include "support/TLogSettings.h"
#include "support/TSeznamJazyku.h"

class QWidget;

// The terminal's share of the system's support services, created once when
// the program starts: the machine's log settings (the terminal writes no log
// entries; the translators' check mode is what it takes from them) and the
// translation dictionary of the program's Lang folder, which the about window
// reads its labels from.
class TProgramSupport final
{
public:
    // aProgramFolder: the folder of the executable; aAbout: the program and
    // its version for the about window. The settings come from the
    // machine-wide store.
    TProgramSupport(const QString& aProgramFolder, const TAboutOptions& aAbout);
    TProgramSupport(const QString& aProgramFolder, const TAboutOptions& aAbout, const TLogSettings& aLogSettings);
    TProgramSupport(const TProgramSupport&) = delete;
    TProgramSupport& operator=(const TProgramSupport&) = delete;

    const TLogSettings& LogSettings() const { return FLogSettings; }
    TSeznamJazyku& Jazyky() { return FJazyky; }
    TAboutOptions& AboutOptions() { return FAboutOptions; }

    // "O programu": the about window with the terminal's change history.
    void ActionOProgramuExecute(QWidget* aOwner);

private:
    const TLogSettings FLogSettings;
    TSeznamJazyku FJazyky;
    TAboutOptions FAboutOptions;
};
