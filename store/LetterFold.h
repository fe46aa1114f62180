#pragma once

#include <QString>

// The games hide and guess words in the letters A to Z. A learner spells the
// clue CAFÉ as C-A-F-E and types E for its É, so before a word goes into a
// game its letters are folded to A to Z:
//
// - A letter with marks on it (accents, cedilla, umlaut, ring, tilde, ...)
//   becomes its base letter: é, è, ê, ë -> E; ç -> C; ñ -> N; å -> A;
//   naïve -> NAIVE.
// - A letter that has no base letter among A to Z is spelt the way English
//   writes it: ß -> SS, æ -> AE, œ -> OE, ø -> O, þ -> TH, ð -> D, đ -> D,
//   ł -> L, ı (dotless i) -> I.
// - Every other character (digits, spaces, hyphens, apostrophes, letters of
//   other scripts) is kept as it is; the game decides what to do with it.
//
// The result is in capitals. Only the grid and the guessing use it: clues,
// lists and speech keep the word as the notebook holds it.
QString foldToPlainLetters(const QString& text);
