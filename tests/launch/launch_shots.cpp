// Saves the screenshots of the game start dialog, the options dialog and the
// Add Word Wizard: launch_shots <folder>. Runs on a temporary program folder
// made from the small test notebook (GLOSSAROO_FIXTURES and
// GLOSSAROO_RESOURCES name the source folders, as under CTest).

#include "app/core/MainProgram.h"
#include "store/TopicManager.h"
#include "tests/launch/LaunchShots.h"
#include "tests/support/TestProgramFolder.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString folder = args.size() > 1 ? args[1] : QStringLiteral("launch-shots");
    TestProgramFolder programFolder(QStringLiteral("small.sql"));
    if (!programFolder.isValid())
        return 1;
    loadTopics();
    MainProgram& mp = mainProgram();
    mp.currentTopic = 3;
    mp.defaultGame = QStringLiteral("Memory");
    mp.allowAddRemoveHotlist = 1;
    mp.limitHotlist = 1;
    mp.hotlistMax = 30;
    QTextStream out(stdout);
    for (const QString& file : saveLaunchShots(folder))
        out << file << '\n';
    return 0;
}
