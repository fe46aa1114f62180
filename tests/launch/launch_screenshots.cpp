// Saves the screenshots of the game start dialog, the options dialog and the
// Add Word Wizard: launch_screenshots <folder>. Runs offscreen on a temporary
// program folder made from the small test notebook, so the learner's own
// settings and notebook are never touched.

#include "app/core/MainProgram.h"
#include "store/TopicManager.h"
#include "tests/launch/LaunchShots.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("GLOSSAROO_NO_SPEECH", "1");
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_FIXTURES"))
        qputenv("GLOSSAROO_FIXTURES", GLOSSAROO_TEST_FIXTURES);
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_RESOURCES"))
        qputenv("GLOSSAROO_RESOURCES", GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QStringList args = QCoreApplication::arguments();
    const QString folder = args.size() > 1 ? args[1] : QStringLiteral("launch-screenshots");

    TestProgramFolder programFolder(QStringLiteral("small.sql"));
    if (!programFolder.isValid())
        return 1;
    TestPrompts prompts;
    loadTopics();
    MainProgram& mp = mainProgram();
    mp.currentTopic = 3; // Food
    mp.defaultGame = QStringLiteral("Memory");
    mp.openHelpAtStartup = 1;
    mp.allowAddRemoveHotlist = 1;
    mp.limitHotlist = 1;
    mp.hotlistMax = 30;

    QTextStream out(stdout);
    for (const QString& file : saveLaunchShots(folder))
        out << "saved " << file << '\n';
    return 0;
}
