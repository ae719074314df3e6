#pragma once

#include <QLoggingCategory>

// The server link's diagnostics for the administrator: "virodi.net".
// Warnings are on by default; QT_LOGGING_RULES="virodi.net.info=true" adds the
// ordinary course of a connection. Never a password or anything the operator typed.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
