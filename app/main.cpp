#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "app/core/Ipa.h"
#include "app/core/ProgramFolder.h"
#include "app/core/SpeechService.h"
#include "notebook/Notebook.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QThread>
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
    });

    // For measuring start-up: end as soon as the splash window is on screen.
    if (qEnvironmentVariableIsSet("GLOSSAROO_EXIT_AFTER_SPLASH"))
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });

    return app.exec();
}
