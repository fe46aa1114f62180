#pragma once

#include "games/vozizavev/ClueKind.h"
#include "store/GameWordList.h"

#include <QString>
#include <QVector>
#include <vector>

// The texts of one word of the game word list as a puzzle uses them.
struct PuzzleWordText
{
    QString name;  // upper case
    QString speak; // pronunciation text ("" when the notebook has none)
    QString title; // the letters that go into the grid
    QString clue;
};

// A game word list as VoziZavev puzzles take it: each word's upper-case name,
// the letters that go into the grid and its clue. Made once per word list and
// kind of clue and shared by every puzzle built from them; a word is prepared
// the first time a puzzle draws it, so a list of many thousand words costs
// next to nothing until its words are played.
class PuzzleWords
{
public:
    PuzzleWords(GameWordList words, ClueKind clues);

    int size() const { return static_cast<int>(m_slots.size()); }
    ClueKind clues() const { return m_clues; }
    // The list it was made from.
    const GameWordList& words() const { return m_words; }

    struct Entry
    {
        PuzzleWordText text;
        int first = 0; // index of the first grid letter in letters()
        int letters = 0;
    };
    // Word index's texts, prepared now if no puzzle has drawn it yet. The
    // reference stays good until the next call.
    const Entry& entry(int index);
    // A word some puzzle has drawn already.
    const Entry& prepared(int index) const { return m_entries[static_cast<std::size_t>(m_slots[static_cast<std::size_t>(index)])]; }
    // Grid letters of every prepared word (A to Z, one byte each).
    const char* letters() const { return m_letters.data(); }

private:
    GameWordList m_words;
    ClueKind m_clues;
    std::vector<int> m_slots; // by word index: its place in m_entries, -1 until prepared
    std::vector<Entry> m_entries;
    std::vector<char> m_letters;
};
