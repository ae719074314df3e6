/*
 * Builds the terminal's support services in a fixed order. The log settings are taken first, then
 * the dictionary is pointed at the program folder and given the check mode from those settings.
 * The about window's labels follow that check mode.
 */
#include "support/TProgramSupport.h"

// Delegates to the other constructor with the machine store's settings, read once here.
TProgramSupport::TProgramSupport(const QString& aProgramFolder, const TAboutOptions& aAbout)
    : TProgramSupport(aProgramFolder, aAbout, TLogSettings::ReadMachineStore())
{
}

TProgramSupport::TProgramSupport(const QString& aProgramFolder, const TAboutOptions& aAbout,
                                 const TLogSettings& aLogSettings)
    : FLogSettings(aLogSettings), FJazyky(aProgramFolder), FAboutOptions(aAbout)
{
    // The check mode is copied after construction because it is a plain field of the dictionary,
    // not a constructor argument.
    FJazyky.KontrolaPrekladu = FLogSettings.KontrolaPrekladu;
}

void TProgramSupport::ActionOProgramuExecute(QWidget* aOwner)
{
    TAboutForm1::ActionOProgramuExecute(aOwner, FJazyky, FAboutOptions);
}
