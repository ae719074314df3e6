#pragma once

#include <QByteArray>
#include <QtGlobal>

// Qt's application object for a fuzz target that decodes or draws pictures
// (and so needs the GUI module): offscreen, without Qt's own scaling (the
// terminal scales by its own rules), made once for the whole run and never
// destroyed, with Qt's messages silenced, since broken pictures and fonts
// make Qt complain on every input. TApplication is QGuiApplication, or
// QApplication for targets with widgets.
template <class TApplication>
void StartQtApplication(char* aProgram)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    static int argc = 1;
    static char* argv[] = {aProgram, nullptr};
    new TApplication(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
