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

// The list was made narrower or wider: every entry is wrapped again to the
// new width, in the order the list shows them (found ones filled in), with
// the entries that were selected still selected and the entry at the top of
// the view still there.
void rewrap(QListWidget* list, const VoziZavevRound& round);

// The clues for the printed page, in the list's order, each found word
// filled in as the list shows it.
QVector<PuzzlePage::Clue> pageClues(const QListWidget* list, const VoziZavevRound& round);

} // namespace ClueList
