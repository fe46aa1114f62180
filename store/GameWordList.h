#pragma once

#include "store/WordStruct.h"

#include <QVector>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

// The words a game draws from. A list read from the notebook holds only the
// word numbers; a word's row is read when the game first asks for it and
// kept from then on, so a game on thirty thousand words holds the few dozen
// it has drawn, not the notebook. A list made from words in memory (a test's
// list) holds them all.
//
// Copies share one list and the rows it has read (isSharedWith). Only the
// window thread uses a list.
class GameWordList
{
public:
    GameWordList();
    // A list of these words, held in memory.
    GameWordList(QVector<WordStruct> words); // NOLINT: a word vector is a list as it is
    GameWordList(std::initializer_list<WordStruct> words) : GameWordList(QVector<WordStruct>(words)) {}
    // The notebook's words with these numbers, in this order, read when
    // drawn.
    static GameWordList fromNumbers(std::vector<int> wordNumbers);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    int wordNumber(int index) const;

    // Word index's record, read now if the list has not read it yet, and
    // kept. A word whose row has gone from the notebook since the list was
    // made reads as an empty record with its number.
    const WordStruct& at(int index) const;
    // The same, or an empty record for an index outside the list.
    WordStruct value(int index) const;
    // Word index's record without keeping it: for passing over many words
    // to look for one.
    WordStruct peek(int index) const;
    // True when some word of the list satisfies test; the words looked at
    // on the way are not kept.
    bool anyOf(const std::function<bool(const WordStruct&)>& test) const;
    // How many records the list holds now (all of them for a list in memory).
    int heldRecords() const;

    // Copies of one list.
    bool isSharedWith(const GameWordList& other) const { return d == other.d; }
    // The same word numbers, and every record either list has read is the
    // same in the other (the rows neither has read are the notebook's rows,
    // the same for both).
    friend bool operator==(const GameWordList& a, const GameWordList& b);

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = WordStruct;
        using difference_type = std::ptrdiff_t;
        using pointer = const WordStruct*;
        using reference = const WordStruct&;

        const_iterator() = default;
        const_iterator(const GameWordList* list, int index) : m_list(list), m_index(index) {}
        reference operator*() const { return m_list->at(m_index); }
        pointer operator->() const { return &m_list->at(m_index); }
        reference operator[](difference_type n) const { return m_list->at(m_index + static_cast<int>(n)); }
        const_iterator& operator++() { ++m_index; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_index; return was; }
        const_iterator& operator--() { --m_index; return *this; }
        const_iterator operator--(int) { const_iterator was = *this; --m_index; return was; }
        const_iterator& operator+=(difference_type n) { m_index += static_cast<int>(n); return *this; }
        const_iterator& operator-=(difference_type n) { m_index -= static_cast<int>(n); return *this; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_index - b.m_index; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_index == b.m_index; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_index <=> b.m_index; }

    private:
        const GameWordList* m_list = nullptr;
        int m_index = 0;
    };
    // Going through every word reads and keeps every row: for small lists.
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    struct Data;
    std::shared_ptr<Data> d;
};
