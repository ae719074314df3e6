#pragma once

#include <QLoggingCategory>

// The client shell's diagnostics for the administrator: "virodi.client"
// (which settings file was read). Warnings are on by default. Never a
// password or anything the operator typed.
Q_DECLARE_LOGGING_CATEGORY(lcClient)
