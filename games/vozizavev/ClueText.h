#pragma once

#include "games/vozizavev/ClueKind.h"

#include <QString>
#include <QStringList>

// The texts of a VoziZavev puzzle: what goes into the grid for a word and the
// clue shown for it in the list beside the grid.

// The letters of the name folded to A to Z (foldToPlainLetters: CAFÉ gives
// CAFE, STRAßE gives STRASSE), in order; everything else (blanks, hyphens,
// apostrophes, digits, letters of other scripts) is dropped. This is what the
// grid holds and what a selection must spell.
QString crossTitle(const QString& name);

// "_ " for every character of the name that is not a blank, two blanks for
// every blank: "ICE CREAM" gives "_ _ _   _ _ _ _ _ ".
QString blankPattern(const QString& name);

// The meaning with every occurrence of the name (any case) replaced by as many
// "_" as the name has characters; the name itself when that leaves nothing.
QString meaningClue(const QString& upperName, const QString& meaning);

// The example with line breaks removed and the first occurrence of the name
// (any case) replaced by two blanks and the name's blank pattern; the name
// itself when the example is empty or does not contain the name.
QString exampleClue(const QString& upperName, const QString& example);

// The clue for a word: its meaning, its example or the name itself.
QString clueText(ClueKind kind, const QString& upperName, const QString& meaning, const QString& example);

// The note that names the words a puzzle could not hide, each with why:
// "not hidden: REFRIGERATOR, too long for this grid"; several are joined by
// "; ". "" when every word is hidden.
QString notHiddenText(const QStringList& names, const QStringList& why);
