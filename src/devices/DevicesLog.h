#pragma once

#include <QLoggingCategory>

// The devices' own log: serial ports opened, failed, lost and opened again,
// the wedge scanner's refusals, the sound output, the signature pad's library
// and the camera. Warnings are on by default;
// QT_LOGGING_RULES="virodi.devices.info=true" shows the rest. Scanned codes
// and chip numbers are never written, only their lengths.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
