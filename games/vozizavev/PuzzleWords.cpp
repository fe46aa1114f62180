#include "games/vozizavev/PuzzleWords.h"

#include "games/vozizavev/ClueText.h"

PuzzleWords::PuzzleWords(GameWordList words, ClueKind clues)
    : m_words(std::move(words))
    , m_clues(clues)
    , m_slots(static_cast<std::size_t>(m_words.size()), -1)
{
}

const PuzzleWords::Entry& PuzzleWords::entry(int index)
{
    int& slot = m_slots[static_cast<std::size_t>(index)];
    if (slot >= 0)
        return m_entries[static_cast<std::size_t>(slot)];
    // The entry is all a puzzle needs of the word: the list need not keep
    // the record as well.
    const WordStruct word = m_words.peek(index);
    Entry entry;
    entry.text.name = word.name.toUpper();
    entry.text.speak = word.speak;
    entry.text.title = crossTitle(entry.text.name);
    entry.text.clue = clueText(m_clues, entry.text.name, word.meaning, word.example);
    entry.first = static_cast<int>(m_letters.size());
    entry.letters = static_cast<int>(entry.text.title.size());
    // Titles hold A to Z only, so each letter is one byte.
    for (const QChar c : std::as_const(entry.text.title))
        m_letters.push_back(static_cast<char>(c.unicode()));
    slot = static_cast<int>(m_entries.size());
    m_entries.push_back(std::move(entry));
    return m_entries.back();
}
