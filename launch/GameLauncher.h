#pragma once

#include "games/WordOutcome.h"
#include "store/GameWordList.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

// Starting games and the options dialog from the notebook window.
//
// The launcher keeps the one list of the four games: each game's name, icon,
// how its window is made and the window open now. Other windows learn from
// its signals what changed: the notebook's games button follows
// defaultGameChanged, its delete and hotlist buttons follow settingsApplied,
// and whatever records how the learner does listens to wordOutcome.
class GameLauncher : public QObject
{
    Q_OBJECT
public:
    // Makes a new, not yet shown window for a game, playing on words.
    using WindowFactory = std::function<QWidget*(GameWordList words)>;

    struct Game
    {
        QString name;       // "Memory": settings, menus, icons
        QString windowName; // the window's object name ("MemoryGame")
        QString iconPath;
        WindowFactory create;
        // The window of this game while it is open.
        QPointer<QWidget> window;
    };

    static GameLauncher& instance();

    // The four games in menu order: "Memory", "VoziZavev", "PicBlank",
    // "FillBlank".
    const QVector<Game>& games() const { return m_games; }
    // The game of that name, or nullptr.
    const Game* find(const QString& gameName) const;

    // Shows the game's window (see showGameWindow).
    QWidget* show(const QString& gameName, bool modal);
    // The open window of that game, or nullptr.
    QWidget* openWindow(const QString& gameName) const;

    // Makes gameName the default game and tells defaultGameChanged.
    void setDefaultGame(const QString& gameName);

    // Tests replace how windows are made so that they can follow which
    // windows start without playing; nullptr gives back the game windows.
    using TestFactory = std::function<QWidget*(const QString& gameName)>;
    void setTestFactory(TestFactory factory) { m_testFactory = std::move(factory); }

Q_SIGNALS:
    void defaultGameChanged(const QString& gameName);
    // The options dialog applied changed settings.
    void settingsApplied();
    // Something happened to a word in an open game (see WordOutcome).
    void wordOutcome(const WordOutcome& outcome);

private:
    GameLauncher();
    Game* findGame(const QString& gameName);

    QVector<Game> m_games;
    TestFactory m_testFactory;
};

inline GameLauncher& gameLauncher()
{
    return GameLauncher::instance();
}

// The four game names, in menu order.
QStringList gameNames();

// Starts the default game: through the game start dialog when
// ShowStartDialog is set (modal), otherwise directly (not modal).
void startDefaultGame(QWidget* parent);
// Plays the default game on the words due for review (the word source stays
// "Words due for review" for the games that follow, as the start dialog's
// choice does).
void startDefaultGameOnDueWords(QWidget* parent);

// Makes gameName the default game and starts it.
void chooseGame(const QString& gameName, QWidget* parent);

// Opens the options dialog modally in its notebook mode.
void showOptions(QWidget* parent);

// Opens the options dialog modally for a game ("Play " + name on its OK
// button, only that game's page).
void showGameOptions(const QString& gameName, QWidget* parent);

// The window's object name of a game ("Memory" -> "MemoryGame",
// "PicBlank" -> "picBlankGame"); "" for a name that is no game.
QString gameWindowName(const QString& gameName);

// The game's icon from the program's icons ("<name>Icon"); a null icon for a
// name that is no game.
QIcon gameIcon(const QString& gameName);

// Shows the game's window: not modal, or application modal. A game whose
// window is already open is brought forward instead of opening a second
// one. A new window gets the game words of the word source, read now; after
// a database error (reported) no window opens. Returns the window, or
// nullptr when the name is no game or no window opened.
QWidget* showGameWindow(const QString& gameName, bool modal);

// The open window of that game, or nullptr.
QWidget* openGameWindow(const QString& gameName);

// Closes the game's window when one is open.
void closeGameWindow(const QString& gameName);

// Tests replace how game windows are made (see GameLauncher::setTestFactory).
void setGameWindowFactory(GameLauncher::TestFactory factory);
// The program's own window of a game, playing on words; nullptr for a name
// that is no game.
QWidget* createGameWindow(const QString& gameName, GameWordList words = {});
