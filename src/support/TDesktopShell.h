#pragma once

#include "support/TShell.h"

// The shell of the desktop the terminal runs on. Opening goes through the
// desktop's file associations. Printing uses the shell's "printto" verb with
// the default printer (falling back to "print" when no program offers
// "printto") on Windows, and the print spooler's `lp` elsewhere.
class TDesktopShell final : public TShell
{
public:
    QString OpenFile(const QString& path) override;
    QString PrintFile(const QString& path) override;
};
