#pragma once

#include "games/vozizavev/PuzzlePage.h"

#include <QVector>

class QListWidget;
class VoziZavevRound;

// The clue list beside the VoziZavev grid: one numbered entry per hidden
// word, wrapped over lines (see addWrappedText), each line with the clue as
// its tooltip.
namespace ClueList {

// Fills the list with the clues of the round's words.
void fill(QListWidget* list, const VoziZavevRound& round);

// Clue k was found: its entry goes to the end of the list with the word
// filled in.
void showFound(QListWidget* list, const VoziZavevRound& round, int k);

// The clues for the printed page, in the list's order, each found word
// filled in as the list shows it.
QVector<PuzzlePage::Clue> pageClues(const QListWidget* list, const VoziZavevRound& round);

} // namespace ClueList
