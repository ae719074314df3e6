#include "support/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool InstallQtTranslations(QCoreApplication& aApp)
{
    // "qt_cs" gathers the catalogues of the Qt modules (base, multimedia, ...).
    auto* translator = new QTranslator(&aApp);
    if (!translator->load(u"qt_cs"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
