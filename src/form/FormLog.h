#pragma once

#include <QLoggingCategory>

// The form model's diagnostics for the administrator: "virodi.form".
// Warnings are on by default. Never a value the operator typed.
Q_DECLARE_LOGGING_CATEGORY(lcForm)
