#include "support/TProgramSupport.h"

TProgramSupport::TProgramSupport(const QString& aProgramFolder)
    : TProgramSupport(aProgramFolder, TLogSettings::ReadMachineStore())
{
}

TProgramSupport::TProgramSupport(const QString& aProgramFolder, const TLogSettings& aLogSettings)
    : FLogSettings(aLogSettings), FJazyky(aProgramFolder)
{
    FJazyky.KontrolaPrekladu = FLogSettings.KontrolaPrekladu;
}

void TProgramSupport::ActionOProgramuExecute(QWidget* aOwner)
{
    TAboutForm1::ActionOProgramuExecute(aOwner, FJazyky, FAboutOptions);
}
