#pragma once

#include <QByteArray>

#include <cstdlib>

namespace TestMain {

// Headless by default; a developer may still set QT_QPA_PLATFORM=xcb to watch.
inline void PrepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program scales by its own rules, never by Qt's.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

} // namespace TestMain
