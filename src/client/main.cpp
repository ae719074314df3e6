#include "client/ProgramVersion.h"
#include "client/TClientSession.h"
#include "client/TClientSettings.h"
#include "client/TVirodi32Form.h"
#include "support/QtTranslations.h"
#include "support/TDesktopShell.h"
#include "support/TProgramSupport.h"
#include "support/TScreenMonitor.h"
#include "support/TTerminationSignal.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>

namespace {

// The application's own switches, before Qt takes its options out of argv.
QStringList ProgramParameters(int argc, char** argv)
{
    QStringList params;
    for (int i = 1; i < argc; ++i) {
        params.append(QString::fromLocal8Bit(argv[i]));
    }
    return params;
}

void ShowCommandLineHelp()
{
    // Without a parent the box is centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), CommandLineHelpText().replace(u'\r', u'\n'),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList params = ProgramParameters(argc, argv);
    if (AsksForVersion(params)) {
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // The program scales by its own rules; Qt's automatic scaling would count twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString(kProgramTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/virodi32/virodi32.svg")));
    InstallQtTranslations(app);

    TScreenMonitor monitor;
    TClientSettings settings;
    if (GatherSettings(SettingsFileName(), params, monitor, settings) == TCommandLineResult::ShowHelp) {
        ShowCommandLineHelp();
        return 0;
    }

    TDesktopShell shell;
    TClientSession link(settings, monitor, shell);
    TProgramSupport support(QCoreApplication::applicationDirPath(),
                            {.Program = QString(kProgramTitle), .Verze = kProgramVerze, .PodVerze = kProgramPodVerze});
    TVirodi32FormServices services;
    services.ShowAboutWindow = [&support](QWidget* parent) { support.ActionOProgramuExecute(parent); };
    TVirodi32Form window(settings, link, monitor, std::move(services));
    // The application title carries the server's address; on the desktop it is
    // the text shown for the minimised window.
    QObject::connect(&link, &TServerLink::ApplicationTitleChanged, &window, &QWidget::setWindowIconText);
    window.setWindowIconText(link.ApplicationTitle());
    // Asked to end by the system (shutdown, log-off, kill): as at the end of a
    // Windows session, without the exit password.
    TTerminationSignal termination;
    QObject::connect(&termination, &TTerminationSignal::Received, &window, &TVirodi32Form::WMQueryEndSession);
    window.show();
    // Kiosk terminals may run an X server without a window manager, which
    // would never give the window the keyboard.
    window.activateWindow();
    // From now on the density and size are those of the window's own monitor.
    monitor.SetWindow(window.windowHandle());
    return QApplication::exec();
}
