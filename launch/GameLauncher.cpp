/*
 * Keeps one launcher object that holds a table of the four games, each with a factory for its
 * window and a guarded pointer to the window open now. show brings an open window forward, or else
 * loads the game words and calls the factory; a test factory, when set, replaces that loading.
 * Each window made by windowOf has its wordOutcome connected to the launcher's signal, and the
 * constructor connects that signal to recordGameOutcome. The free functions are thin wrappers over
 * the launcher, and the options dialog's settingsApplied is passed on through it.
 */
#include "launch/GameLauncher.h"

#include "app/core/MainProgram.h"
#include "games/fillblank/FillBlankGame.h"
#include "games/memory/MemoryGame.h"
#include "games/picblank/picBlankGame.h"
#include "games/vozizavev/VoziZavevGame.h"
#include "launch/GameStartDialog.h"
#include "launch/PipOptions.h"
#include "review/GameResults.h"
#include "store/GameWords.h"

#include <QWidget>

namespace {

// A game window whose outcomes reach the launcher's listeners.
template <class Window>
GameLauncher::WindowFactory windowOf()
{
    // The words are taken by value and moved into the window's constructor.
    return [](GameWordList words) -> QWidget* {
        auto* window = new Window(std::move(words));
        // Qt drops this connection when the window is destroyed.
        QObject::connect(window, &Window::wordOutcome, &gameLauncher(), &GameLauncher::wordOutcome);
        return window;
    };
}

GameLauncher::Game game(const char* name, const char* windowName, GameLauncher::WindowFactory create)
{
    const QString gameName = QLatin1String(name);
    // "Memory" gets ":/icons/MemoryIcon.svg"; the window pointer starts out null.
    return {gameName, QLatin1String(windowName), QStringLiteral(":/icons/") + gameName + QStringLiteral("Icon.svg"),
            std::move(create), nullptr};
}

} // namespace

GameLauncher::GameLauncher()
    : m_games{game("Memory", "MemoryGame", windowOf<MemoryGame>()),
              game("VoziZavev", "VoziZavevGame", windowOf<VoziZavevGame>()),
              game("PicBlank", "picBlankGame", windowOf<picBlankGame>()),
              game("FillBlank", "FillBlankGame", windowOf<FillBlankGame>())}
{
    // Registers WordOutcome with Qt's meta-type system, which it needs in order to carry the type
    // in queued connections and QVariant.
    qRegisterMetaType<WordOutcome>();
    // Every result a game reports goes into the word's learning record at once.
    connect(this, &GameLauncher::wordOutcome, this, [](const WordOutcome& outcome) { recordGameOutcome(outcome); });
}

GameLauncher& GameLauncher::instance()
{
    // A function-local static, built on the first call; C++ makes that first construction
    // thread-safe.
    static GameLauncher launcher;
    return launcher;
}

const GameLauncher::Game* GameLauncher::find(const QString& gameName) const
{
    // A linear search over the four games, comparing names exactly and with case.
    for (const Game& game : m_games) {
        if (game.name == gameName)
            return &game;
    }
    return nullptr;
}

GameLauncher::Game* GameLauncher::findGame(const QString& gameName)
{
    // The const_cast is sound because the object it is called on is not const.
    return const_cast<Game*>(std::as_const(*this).find(gameName));
}

QWidget* GameLauncher::openWindow(const QString& gameName) const
{
    const Game* game = find(gameName);
    // A window that was closed is deleted later; it no longer counts.
    if (!game || !game->window || !game->window->isVisible())
        return nullptr;
    return game->window;
}

QWidget* GameLauncher::show(const QString& gameName, bool modal)
{
    Game* game = findGame(gameName);
    if (!game)
        return nullptr;
    QWidget* window = openWindow(gameName);
    if (window) {
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (window->windowModality() != wanted) {
            // Modality only takes effect when a window is shown.
            window->hide();
            window->setWindowModality(wanted);
            window->show();
        }
        window->raise();
        window->activateWindow();
        return window;
    }
    // When a test factory is set, no words are loaded and the game's own factory is not used.
    if (m_testFactory) {
        window = m_testFactory(gameName);
    } else {
        auto words = loadGameWords(mainProgram().wordSource);
        if (!words)
            return nullptr; // the database error has been shown
        window = game->create(std::move(*words));
    }
    if (!window)
        return nullptr;
    // Stored in the guarded pointer so the next show finds this window until it is deleted.
    game->window = window;
    // Modality is set before the first show, because it only takes effect when a window is shown.
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // A new game takes the keyboard at once (PicBlank and FillBlank are typed).
    window->raise();
    window->activateWindow();
    return window;
}

void GameLauncher::setDefaultGame(const QString& gameName)
{
    // Stores the name and emits the signal even when the name is unchanged or is no game.
    mainProgram().defaultGame = gameName;
    Q_EMIT defaultGameChanged(gameName);
}

QStringList gameNames()
{
    QStringList names;
    for (const GameLauncher::Game& game : gameLauncher().games())
        names.append(game.name);
    return names;
}

QString gameWindowName(const QString& gameName)
{
    const GameLauncher::Game* game = gameLauncher().find(gameName);
    return game ? game->windowName : QString();
}

QIcon gameIcon(const QString& gameName)
{
    const GameLauncher::Game* game = gameLauncher().find(gameName);
    return game ? QIcon(game->iconPath) : QIcon();
}

QWidget* createGameWindow(const QString& gameName, GameWordList words)
{
    const GameLauncher::Game* game = gameLauncher().find(gameName);
    // The new window is not stored in game->window and no test factory is used, so show and
    // openWindow do not see it.
    return game ? game->create(std::move(words)) : nullptr;
}

void setGameWindowFactory(GameLauncher::TestFactory factory)
{
    gameLauncher().setTestFactory(std::move(factory));
}

QWidget* openGameWindow(const QString& gameName)
{
    return gameLauncher().openWindow(gameName);
}

void closeGameWindow(const QString& gameName)
{
    // Closing a window leaves it to be deleted later; openWindow already stops counting it once it
    // is hidden.
    if (QWidget* w = openGameWindow(gameName))
        w->close();
}

QWidget* showGameWindow(const QString& gameName, bool modal)
{
    return gameLauncher().show(gameName, modal);
}

void startDefaultGame(QWidget* parent)
{
    MainProgram& mp = mainProgram();
    // Any nonzero value opens the start dialog modally, and this function returns once the dialog
    // has closed.
    if (mp.showStartDialog != 0) {
        GameStartDialog dialog(parent);
        dialog.exec();
        return;
    }
    showGameWindow(mp.defaultGame, false);
}

void startDefaultGameOnDueWords(QWidget*)
{
    MainProgram& mp = mainProgram();
    // The word source stays set in the shared program state, so games started after this one also
    // use the due words.
    mp.wordSource = dueWordSource;
    showGameWindow(mp.defaultGame, false);
}

void chooseGame(const QString& gameName, QWidget* parent)
{
    // The default is set first, so startDefaultGame starts the chosen game.
    gameLauncher().setDefaultGame(gameName);
    startDefaultGame(parent);
}

namespace {

void runOptions(const QString& caller, QWidget* parent)
{
    // The caller is stored before the dialog is constructed.
    mainProgram().optionsCaller = caller;
    PipOptions dialog(parent);
    // This connection lasts only as long as the dialog, which lives on the stack until exec
    // returns.
    QObject::connect(&dialog, &PipOptions::settingsApplied, &gameLauncher(), &GameLauncher::settingsApplied);
    dialog.exec();
}

} // namespace

void showOptions(QWidget* parent)
{
    // "PipWindow" stands for the notebook window as the caller, while showGameOptions passes a
    // game name instead.
    runOptions(QStringLiteral("PipWindow"), parent);
}

void showGameOptions(const QString& gameName, QWidget* parent)
{
    runOptions(gameName, parent);
}
