/*
 * Writes PNG screenshots of the launch windows into a folder and returns their paths in the order
 * they were taken. The local save helper flushes pending events before each grab, so a shot shows
 * a tab or game page that was switched just before it. The shared optionsCaller is saved first. It
 * is set to PipWindow for one pass over every tab and game page of the options dialog, then to
 * each game name in turn for one game-mode dialog per game, and restored before the Add Word
 * Wizard is walked through its steps.
 */
#include "tests/launch/LaunchShots.h"

#include "app/core/MainProgram.h"
#include "launch/GameLauncher.h"
#include "launch/GameStartDialog.h"
#include "launch/PipOptions.h"
#include "notebook/AddWordWizard.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Builds the file path as folder plus name plus .png, so a folder shots and a name GameStartDialog
// give shots/GameStartDialog.png, and grabs the widget's current rendering into it.
QString save(QWidget* window, const QString& folder, const QString& name)
{
    // Lets queued layout and paint events run first, so the grab shows state changed just before
    // the call, such as a newly selected tab.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    return path;
}

} // namespace

QStringList saveLaunchShots(const QString& folder)
{
    // mkpath also creates any missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    MainProgram& mp = mainProgram();
    QStringList files;

    {
        // Kept in its own scope so the start dialog is destroyed before the options dialogs open.
        GameStartDialog dialog;
        dialog.show();
        files << save(&dialog, folder, QStringLiteral("GameStartDialog"));
        dialog.hide();
    }

    // Saved so the shared caller can be restored after the game-mode pass below overwrites it.
    const QString caller = mp.optionsCaller;
    mp.optionsCaller = QStringLiteral("PipWindow");
    {
        PipOptions options;
        options.show();
        // The tab widget is looked up by object name, and its indices 0, 1 and 2 match the About,
        // General and Games file names.
        auto* tabs = options.findChild<QTabWidget*>(QStringLiteral("optionsTabs"));
        files << save(&options, folder, QStringLiteral("PipOptions-0-About"));
        tabs->setCurrentIndex(1);
        files << save(&options, folder, QStringLiteral("PipOptions-1-General"));
        tabs->setCurrentIndex(2);
        // Clicking each game's button switches the Games tab to that game's page before its shot.
        for (const char* game : {"VoziZavev", "Memory", "PicBlank", "FillBlank"}) {
            options.findChild<QToolButton*>(QLatin1String(game))->click();
            files << save(&options, folder, QStringLiteral("PipOptions-2-Games-") + QLatin1String(game));
        }
        // The cover preview after two presses of Test Pattern: two wrong
        // guesses' worth, as PicBlank covers its picture.
        options.findChild<QToolButton*>(QStringLiteral("PicBlank"))->click();
        for (int press = 0; press < 2; ++press)
            options.findChild<QPushButton*>(QStringLiteral("cmdTestPattern"))->click();
        files << save(&options, folder, QStringLiteral("PipOptions-2-Games-PicBlank-test-pattern"));
        options.hide();
    }
    // A new dialog is built for each game after its caller is set, so each one opens in that
    // game's mode.
    for (const QString& game : gameNames()) {
        mp.optionsCaller = game;
        PipOptions options;
        options.show();
        files << save(&options, folder, QStringLiteral("PipOptions-game-") + game);
        options.hide();
    }
    mp.optionsCaller = caller;

    auto* wizard = new AddWordWizard;
    wizard->show();
    files << save(wizard, folder, QStringLiteral("AddWordWizard-0-empty"));
    // The word name is filled in before the steps are walked, so the later pages are shot with a
    // word in place.
    wizard->findChild<QLineEdit*>(QStringLiteral("wordName"))->setText(QStringLiteral("umbrella"));
    const QStringList steps = {QStringLiteral("word"),    QStringLiteral("type"),    QStringLiteral("topic"),
                               QStringLiteral("meaning"), QStringLiteral("example"), QStringLiteral("userExample"),
                               QStringLiteral("notes")};
    // Steps 0 to 6 give the files AddWordWizard-0-word through AddWordWizard-6-notes, after the
    // AddWordWizard-0-empty shot taken above.
    for (int step = 0; step < steps.size(); ++step) {
        wizard->showStep(step);
        files << save(wizard, folder, QStringLiteral("AddWordWizard-%1-%2").arg(step).arg(steps[step]));
    }
    // A meaning near the length the notebook keeps: the counter shows.
    wizard->showStep(3);
    wizard->findChild<QLineEdit*>(QStringLiteral("wordMeaning"))->setText(QString(240, QLatin1Char('m')));
    files << save(wizard, folder, QStringLiteral("AddWordWizard-3-meaning-near-the-limit"));
    // Closing would store the wizard's place; these shots leave it alone.
    wizard->hide();
    // deleteLater frees the wizard the next time an event loop runs, which is after this function
    // has returned its list.
    wizard->deleteLater();
    return files;
}
