#include "app/CommandLine.h"
#include "app/FirstPaint.h"
#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/core/DataHome.h"
#include "app/core/ProgramExit.h"
#include "app/core/Ipa.h"
#include "app/core/ProgramFolder.h"
#include "app/core/SpeechService.h"
#include "app/core/Translations.h"
#include "app/core/WindowAccessible.h"
#include "notebook/Notebook.h"
#include "store/NotebookBackup.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    // --help and --version answer in the terminal, with no window and no
    // display needed.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = CommandLine::parse(arguments);
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(CommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(CommandLine::versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "glossaroo: %s\n%s", command.error.toLocal8Bit().constData(),
                     CommandLine::usage().toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    setNotebookForRun(command.notebook);

    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(GLOSSAROO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("glossaroo-rado"));
    installTranslations();
    installWindowAccessible();

    SingleInstance instance;
    if (instance.askRunningCopy())
        return 0;
    if (!instance.listen() && instance.handedOver())
        return 0;

    SplashScreen* splash = nullptr;
    if (startProgram(splash) != StartResult::Running)
        return 1;

    setHelpOpener([] { showHelp(); });
    installProgramQuitKey();
    QObject::connect(&ProgramExit::instance(), &ProgramExit::ending, &app, [] { QCoreApplication::exit(0); });
    // The frameless splash window needs no icon; the windows after it do.
    const auto setIcon = [] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/glossaroo.svg")));
    };
    QObject::connect(splash, &SplashScreen::showNotebookRequested, [setIcon] {
        finishStart();
        setIcon();
        showNotebookWindow();
    });
    QObject::connect(splash, &SplashScreen::showWizardRequested, [setIcon] {
        finishStart();
        setIcon();
        showAddWordWizard();
    });
    QObject::connect(&instance, &SingleInstance::activationRequested, [splash] {
        QWidget* front = notebookWindow();
        if (!front || (!front->isVisible() && !front->isMinimized()))
            front = splash;
        SingleInstance::bringToFront(front);
    });

    // The speech engine and the IPA library load in the background while the
    // splash window is up, so the first right-click and the first word shown
    // find them ready.
    QPointer<QThread> ipa;
    QTimer::singleShot(0, &app, [&ipa] {
        if (SpeechService* speech = SpeechService::desktop())
            speech->start();
        ipa = QThread::create(&Ipa::prepare);
        QObject::connect(ipa, &QThread::finished, ipa, &QObject::deleteLater);
        ipa->start(QThread::LowPriority);
    });
    // The library must not be left half loaded while the program unloads.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&ipa] {
        if (ipa)
            ipa->wait();
        // Today's backup is finished, never cut off.
        waitForDailyBackup();
    });

    // For measuring start-up: end as soon as the splash window is on screen.
    if (qEnvironmentVariableIsSet("GLOSSAROO_EXIT_AFTER_SPLASH"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    // For measuring start-up from outside: "splash" tells on stdout when the
    // splash window's first frame is drawn and ends; "notebook" then
    // dismisses the splash as a click does and tells when the notebook
    // window's first frame is drawn, and ends.
    const QByteArray measure = qgetenv("GLOSSAROO_MEASURE_START");
    if (measure == "splash" || measure == "notebook") {
        new FirstPaint(splash, [splash, notebook = measure == "notebook"] {
            std::fputs("splash painted\n", stdout);
            std::fflush(stdout);
            if (!notebook) {
                QCoreApplication::exit(0);
                return;
            }
            splash->dismiss();
            if (QWidget* window = notebookWindow()) {
                new FirstPaint(window, [] {
                    std::fputs("notebook painted\n", stdout);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        });
    }

    return app.exec();
}
