#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Starting games and the options dialog from the notebook window.

// The four game names, in menu order: "Memory", "VoziZavev", "PicBlank",
// "FillBlank".
QStringList gameNames();

// Starts the default game: through the game start dialog when
// ShowStartDialog is set (modal), otherwise directly (not modal).
void startDefaultGame(QWidget* parent);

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
// one, which would play on the same game word list and score. Returns the
// window, or nullptr when the name is no game (or its window is not part of
// this build).
QWidget* showGameWindow(const QString& gameName, bool modal);

// The open window of that game, or nullptr.
QWidget* openGameWindow(const QString& gameName);

// Closes the game's window when one is open.
void closeGameWindow(const QString& gameName);

// Makes a new, not yet shown window for a game name, or nullptr. Tests
// replace it so they can follow which windows start without playing.
using GameWindowFactory = std::function<QWidget*(const QString& gameName)>;
void setGameWindowFactory(GameWindowFactory factory);
// The program's own factory: the four game windows.
QWidget* createGameWindow(const QString& gameName);
