#include "client/ProgramVersion.h"
#include "client/TClientSession.h"
#include "client/TClientSettings.h"
#include "client/TVirodi32Form.h"
#include "support/QtTranslations.h"
#include "support/TDesktopShell.h"
#include "support/TInstallLayout.h"
#include "support/TMemoryPolicy.h"
#include "support/TProgramSupport.h"
#include "support/TScreenMonitor.h"
#include "support/TTerminationSignal.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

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
    // An administrator who starts the program from a console reads the help
    // there; the box is for everybody else and shows it as well.
#ifdef Q_OS_WIN
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
    if (terminal) {
        const QByteArray text = CommandLineHelpText().replace(u'\r', u'\n').toLocal8Bit() + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        std::fflush(stdout);
    }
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
    TMemoryPolicy::ApplyAtStart();
    if (AsksForVersion(params)) {
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // The program scales by its own rules; Qt's automatic scaling would count twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString(kProgramTitle));
    TMemoryPolicy::ApplyToGui();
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
    // The dictionaries: the Lang folder beside the program in a build or a
    // copied folder, share/virodi32/Lang of an installed one.
    TProgramSupport support(TInstallLayout::ForThisProgram().LangParentFolder(),
                            {.Program = QString(kProgramTitle), .Verze = kProgramVerze, .PodVerze = kProgramPodVerze});
    TVirodi32FormServices services;
    services.ShowAboutWindow = [&support](QWidget* parent) { support.ActionOProgramuExecute(parent); };
    TVirodi32Form window(settings, link, monitor, std::move(services));
    // After the window has built each form: the previous form's memory goes
    // back to the system once things are quiet.
    TMemoryPolicy memory;
    QObject::connect(&link, &TServerLink::ShowForm, &memory, &TMemoryPolicy::FormShown);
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
