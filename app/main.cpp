#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/core/ProgramExit.h"
#include "app/core/ProgramFolder.h"
#include "notebook/Notebook.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(GLOSSAROO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("glossaroo-rado"));

    SingleInstance instance;
    if (instance.askRunningCopy())
        return 0;
    if (!instance.listen() && instance.handedOver())
        return 0;

    SplashScreen* splash = nullptr;
    if (startProgram(splash) != StartResult::Running)
        return 1;

    setHelpOpener([] { showHelp(); });
    QObject::connect(&ProgramExit::instance(), &ProgramExit::ending, &app, [] { QCoreApplication::exit(0); });
    // The frameless splash window needs no icon; the windows after it do.
    const auto setIcon = [] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/glossaroo.svg")));
    };
    QObject::connect(splash, &SplashScreen::showNotebookRequested, [setIcon] {
        setIcon();
        showNotebookWindow();
    });
    QObject::connect(splash, &SplashScreen::showWizardRequested, [setIcon] {
        setIcon();
        showAddWordWizard();
    });
    QObject::connect(&instance, &SingleInstance::activationRequested, [splash] {
        QWidget* front = notebookWindow();
        if (!front || !front->isVisible())
            front = splash;
        front->show();
        front->raise();
        front->activateWindow();
    });

    // For measuring start-up: end as soon as the splash window is on screen.
    if (qEnvironmentVariableIsSet("GLOSSAROO_EXIT_AFTER_SPLASH"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });

    return app.exec();
}
