#pragma once

#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGrid.h"

#include <QString>

class QPlainTextEdit;
class VoziZavevGame;

// Where the controls of the VoziZavev window sit, in pixels at 96 dots per
// inch (twips / 15), and making them.
namespace VoziZavevLayout {

constexpr int gridLeft = 19;        // 285 twips
constexpr int gridTop = 82;         // 1230 twips
constexpr int sideLeft = 392;       // 5880 twips: the clue side of the window
constexpr int sideWidth = 350;
constexpr int printHeaderTop = 122; // 1830 twips
// The header is as wide as the clue side and takes two lines when the date
// and a long topic name need them.
constexpr int printHeaderWidth = sideWidth;
constexpr int printHeaderHeight = 34;
constexpr int clueListTop = 160;
constexpr int windowWidth = sideLeft + sideWidth + gridLeft;
constexpr int windowHeight = gridTop + vozizavev::maxLetters * LetterGrid::cellPixels + 20;

QString unlimitedTimeText();
// Shown over the grid while a puzzle is being made.
QString creatingText();

// Adds a line on top of the progress log shown while a puzzle is made.
void addLogLine(QPlainTextEdit* log, const QString& line);

// Shows the note naming the words left out of the puzzle under the clue
// list, which gives it the room; "" takes the note away.
void setNotHiddenNote(VoziZavevGame& game, const QString& text);

// Makes the window's controls in their places, under their agreed names; the
// window connects them. The window opens at windowWidth x windowHeight.
void build(VoziZavevGame& game);

// Places the controls for the window's size: a larger window gets larger
// cells (the grid keeps its room for the largest grid) and a wider, taller
// clue side; the window is never smaller than it opens.
void arrange(VoziZavevGame& game);

} // namespace VoziZavevLayout
