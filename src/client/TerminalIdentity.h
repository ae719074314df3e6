#pragma once

#include <QByteArrayView>
#include <QString>

// What the terminal tells the server about the computer it runs on.
namespace TerminalIdentity {

// Eight upper-case hexadecimal digits that stay the same for this computer:
// the serial number of the system drive on Windows, a number folded from the
// machine identifier (/etc/machine-id) elsewhere. Empty when none can be read.
QString MachineSerialText();

// "_" and the session number when the program runs in a remote-desktop
// session; empty otherwise.
QString RemoteSessionSuffix();

// One line: system name, version, build and 32-bit or 64-bit edition.
QString OperatingSystemText();

// The eight digits for a machine identifier's bytes: FNV-1a over them,
// "%08X". Empty for an empty identifier.
QString FoldMachineId(QByteArrayView id);

} // namespace TerminalIdentity
