// Saves the splash window and the help window as PNGs in the folder given.
#include "app/HelpWindow.h"
#include "app/SplashScreen.h"
#include "app/core/HelpPages.h"
#include "app/core/Translations.h"
#include "tests/support/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QtTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    SplashScreen splash;
    splash.show();
    if (!QTest::qWaitForWindowExposed(&splash))
        return 1;
    splash.grab().save(out + QStringLiteral("/app-splash.png"));

    const QStringList pages{QStringLiteral("index.html"), QStringLiteral("notebook.html"),
                            QStringLiteral("vozizavev.html")};
    for (const QString& page : pages) {
        // The pages in the interface's language, as the program opens them.
        HelpWindow* help = HelpWindow::showPage(helpPagePath(QStringLiteral(GLOSSAROO_HELP_DIR), interfaceLanguage(), page));
        if (!QTest::qWaitForWindowExposed(help))
            return 1;
        QTest::qWait(50);
        help->grab().save(out + QStringLiteral("/app-help-") + QFileInfo(page).baseName() + QStringLiteral(".png"));
    }
    return 0;
}
