#pragma once

#include <QString>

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
