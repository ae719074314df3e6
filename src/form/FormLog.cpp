/*
 * Defines the form model's logging category, with warnings on by default.
 */
#include "form/FormLog.h"

Q_LOGGING_CATEGORY(lcForm, "virodi.form", QtWarningMsg)
