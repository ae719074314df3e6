#pragma once

class QCoreApplication;

// Qt's own texts (the buttons of message boxes, file dialogs, the context
// menus of edit boxes) in Czech, as every text of the terminal is: Qt's
// Czech catalogue from its translations folder, installed on the
// application. False when the catalogue is not there (Qt's texts then stay
// English).
bool InstallQtTranslations(QCoreApplication& aApp);
