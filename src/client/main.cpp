#include "client/TVirodi32Form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program scales by its own rules; Qt's automatic scaling would count twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZR Virodi32"));

    TVirodi32Form window;
    window.show();
    return QApplication::exec();
}
