#pragma once

#include <QByteArrayView>
#include <QSettings>
#include <QString>
#include <QStringList>

// What the terminal tells the server about the computer it runs on.
namespace TerminalIdentity {

// Eight upper-case hexadecimal digits that stay the same for this computer:
// the serial number of the system drive on Windows; elsewhere a number folded
// from the machine identifier (/etc/machine-id, then the D-Bus one). When
// neither can be read (a container, a minimal root without systemd), an
// identifier generated once and kept in the program's own settings, so that
// the terminal keeps its identity across restarts. Never empty.
QString MachineSerialText();

// The machine identifiers that are tried, in order.
QStringList MachineIdFiles();

// The eight digits folded from the first of the files that holds a proper
// machine identifier (32 hexadecimal digits, as systemd and D-Bus write it);
// empty when none does. "uninitialized" or an empty file, as a freshly made
// image carries, counts as none.
QString MachineIdFromFiles(const QStringList& paths);

// The identifier kept under "TerminalId" in the settings: taken when it is
// eight hexadecimal digits, otherwise generated from the system's random
// source and stored.
QString KeptTerminalId(QSettings& settings);

// "_" and the session number when the program runs in a remote-desktop
// session; empty otherwise.
QString RemoteSessionSuffix();

// One line: system name, version, build and 32-bit or 64-bit edition.
QString OperatingSystemText();

// The eight digits for a machine identifier's bytes: FNV-1a over them,
// "%08X". Empty for an empty identifier.
QString FoldMachineId(QByteArrayView id);

} // namespace TerminalIdentity
