#pragma once

#include <QLoggingCategory>

// Messages of the devices layer ("virodi.devices"): serial ports, the
// signature pad and the camera. Warnings are on by default.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
