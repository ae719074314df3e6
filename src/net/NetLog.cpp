/*
 * Defines lcNet; messages below warning level stay off unless logging rules enable them.
 */
#include "net/NetLog.h"

Q_LOGGING_CATEGORY(lcNet, "virodi.net", QtWarningMsg)
