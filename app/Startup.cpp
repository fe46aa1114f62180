#include "app/Startup.h"

#include "app/ShellServices.h"
#include "app/SplashScreen.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "store/AccessADO.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Keeps the pointer busy while the notebook opens.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

void centreOnScreen(QWidget* window)
{
    window->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

StartResult startProgram(SplashScreen*& splash)
{
    BusyPointer busy;
    MainProgram& mp = mainProgram();
    mp.dbFileName = QStringLiteral("GlossarooWords.glw");
    mp.currentWord = -1;
    mp.notebookNeedsRefresh = true;
    mp.topicsChanged = true;
    mp.currentTopic = 0;
    mp.imageFolder = programPath(QStringLiteral("Db/img")) + QLatin1Char('/');
    mp.newWord.clear();

    mp.databaseOpened = DataOpen();
    if (!mp.databaseOpened)
        return StartResult::DatabaseFailed;

    // A placeholder row is only ever a word being created; one still here was
    // left by a run that ended in the middle of it.
    removeLeftoverPlaceholders();
    registerFileType();

    mp.firstDismiss = true;
    splash = new SplashScreen;
    centreOnScreen(splash);
    splash->show();

    loadDefaults();
    loadTopics();
    // A topic index from the settings that no longer fits the list starts
    // at the first topic.
    if (mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        mp.currentTopic = 0;
    return StartResult::Running;
}
