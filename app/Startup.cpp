#include "app/Startup.h"

#include "app/FirstPaint.h"
#include "app/ShellServices.h"
#include "app/SplashScreen.h"
#include "app/core/DataHome.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "app/core/iniFileAccess.h"
#include "store/AccessADO.h"
#include "store/NotebookBackup.h"
#include "store/NotebookHome.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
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

const QString openCaller = QStringLiteral("AccessADO.DataOpen");

// The topics' word counts are still to be read.
bool topicCountsPending = false;

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A damaged notebook is never opened for writing; the newest backup that
// passes the check is offered instead.
bool offerRestore()
{
    const QList<BackupInfo> backups = listBackups();
    const auto good = std::find_if(backups.begin(), backups.end(), [](const BackupInfo& b) { return b.usable(); });
    const QString details = databaseErrorText(lastOpenErrors(), openCaller);
    if (good == backups.end()) {
        showMessage(details, PromptIcon::None, PromptButtons::Ok);
        return false;
    }
    const QString question = details
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("Startup", "A backup of your notebook made on %1 holds %2 words. Restore it "
                                                 "now? The damaged notebook is kept beside it, renamed.")
              .arg(QLocale().toString(good->made, QLocale::LongFormat), QString::number(good->wordCount));
    if (showMessage(question, PromptIcon::Warning, PromptButtons::YesNo) != PromptAnswer::Yes)
        return false;
    QString error;
    if (!restoreBackup(*good, &error)) {
        showMessage(error, PromptIcon::Critical, PromptButtons::Ok);
        return false;
    }
    if (!error.isEmpty())
        showMessage(error, PromptIcon::Warning, PromptButtons::Ok);
    return true;
}

bool openNotebookAtStart()
{
    if (openNotebookQuietly())
        return true;
    if (lastOpenOutcome() == OpenOutcome::Damaged)
        return offerRestore();
    showMessage(databaseErrorText(lastOpenErrors(), openCaller), PromptIcon::None, PromptButtons::Ok);
    return false;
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
    mp.imageFolder = notebookImageFolder() + QLatin1Char('/');
    mp.newWord.clear();

    const DataFolderReport prepared = prepareDataFolder();
    for (const QString& note : prepared.notes)
        showMessage(note, PromptIcon::Information, PromptButtons::Ok);
    if (!prepared.ok) {
        showMessage(prepared.error, PromptIcon::Critical, PromptButtons::Ok);
        return StartResult::DatabaseFailed;
    }
    IniFile(settingsFilePath()).removeLeftoverTemporaryFiles();
    const QString settingsProblem = settingsFileProblem();
    if (!settingsProblem.isEmpty())
        showMessage(settingsProblem, PromptIcon::Warning, PromptButtons::Ok);

    mp.databaseOpened = openNotebookAtStart();
    if (!mp.databaseOpened)
        return StartResult::DatabaseFailed;

    if (notebookIsReadOnly()) {
        showMessage(QCoreApplication::translate("Startup", "Your notebook %1 can only be read: the file or its "
                                                           "folder is read-only. You can look at your words and "
                                                           "play the games, but changes cannot be saved.")
                        .arg(native(databasePath())),
                    PromptIcon::Information, PromptButtons::Ok);
    } else {
        // A placeholder row is only ever a word being created; one still here
        // was left by a run that ended in the middle of it.
        removeLeftoverPlaceholders();
    }
    // A notebook that cannot change needs no new backup. Today's is made
    // while the learner starts working, never in the way of the first window.
    if (!notebookIsReadOnly()) {
        startDailyBackup(qApp, [](const BackupResult& backup) {
            if (!backup.ok)
                showMessage(QCoreApplication::translate("Startup", "Today's backup of your notebook could not be "
                                                                   "made. Your notebook itself is unchanged.")
                                + QStringLiteral("\n\n")
                                + backup.error,
                            PromptIcon::Warning, PromptButtons::Ok);
        });
    }
    // An installed program's file type comes with the installation.
    if (isPortableFolder())
        registerFileType();

    mp.firstDismiss = true;
    splash = new SplashScreen;
    centreOnScreen(splash);
    splash->show();

    loadDefaults();
    // Counting the words of every topic reads the whole notebook; the splash
    // window does not need the counts, so they wait until it is drawn.
    topicCountsPending = readTopicList() && mp.haveTopics;
    new FirstPaint(splash, [] { finishStart(); });
    // A topic index from the settings that no longer fits the list starts
    // at the first topic.
    if (mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        mp.currentTopic = 0;
    return StartResult::Running;
}

void finishStart()
{
    if (!topicCountsPending)
        return;
    topicCountsPending = false;
    countWordsPerTopic();
}
