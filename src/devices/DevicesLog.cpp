/*
 * Defines the devices' category; only warnings and above are enabled by default.
 */
#include "devices/DevicesLog.h"

Q_LOGGING_CATEGORY(lcDevices, "virodi.devices", QtWarningMsg)
