/*
 * Defines lcClient; its debug and info messages stay off unless logging rules enable them.
 */
#include "client/ClientLog.h"

Q_LOGGING_CATEGORY(lcClient, "virodi.client", QtWarningMsg)
