#include "store/GameWordList.h"

#include "store/AccessADO.h"
#include "store/NotebookStatements.h"

#include <QCoreApplication>
#include <QSqlError>
#include <sqlite3.h>
#include <unordered_map>

namespace {

// Every field a game uses; the note is the learner's own and no game shows it.
const char* const wordRowSql = "SELECT topic, name, speak, WordType, wordnumber, meaning, example, userExample, "
                               "hotlist, pict FROM Words WHERE wordnumber = ?";

const WordStruct& emptyRecord()
{
    static const WordStruct empty;
    return empty;
}

} // namespace

struct GameWordList::Data
{
    bool inMemory = true;
    QVector<WordStruct> held; // a list in memory
    std::vector<int> numbers; // a list read from the notebook
    // By index: the rows read so far. The records stay where they are while
    // others are added, so a reference handed out stays good.
    std::unordered_map<int, WordStruct> read;
    bool errorShown = false;

    WordStruct readRow(int index)
    {
        WordStruct word;
        word.wordNumber = numbers[static_cast<std::size_t>(index)];
        sqlite3_stmt* stmt = keptStatement(wordRowSql);
        int rc = SQLITE_ERROR;
        if (stmt) {
            sqlite3_bind_int(stmt, 1, word.wordNumber);
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW)
                readWordRow(stmt, WordRowColumns(stmt), word);
        }
        const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
        // The row stays no longer locked than it is read.
        if (stmt)
            sqlite3_reset(stmt);
        // A list that cannot read its rows says so once, not for every word
        // a game passes over.
        if (failed && !errorShown) {
            errorShown = true;
            reportDatabaseError(statementError(notebookHandle(), QCoreApplication::translate("GameWordList",
                    "Unable to read a game word")),
                                QStringLiteral("GameWordList.read"));
        }
        return word;
    }
};

GameWordList::GameWordList()
    : d(std::make_shared<Data>())
{
}

GameWordList::GameWordList(QVector<WordStruct> words)
    : d(std::make_shared<Data>())
{
    d->held = std::move(words);
}

GameWordList GameWordList::fromNumbers(std::vector<int> wordNumbers)
{
    GameWordList list;
    list.d->inMemory = false;
    list.d->numbers = std::move(wordNumbers);
    return list;
}

int GameWordList::size() const
{
    return static_cast<int>(d->inMemory ? d->held.size() : static_cast<qsizetype>(d->numbers.size()));
}

int GameWordList::wordNumber(int index) const
{
    if (index < 0 || index >= size())
        return 0;
    return d->inMemory ? d->held.at(index).wordNumber : d->numbers[static_cast<std::size_t>(index)];
}

const WordStruct& GameWordList::at(int index) const
{
    if (index < 0 || index >= size())
        return emptyRecord();
    if (d->inMemory)
        return d->held.at(index);
    auto found = d->read.find(index);
    if (found == d->read.end())
        found = d->read.emplace(index, d->readRow(index)).first;
    return found->second;
}

WordStruct GameWordList::value(int index) const
{
    return at(index);
}

WordStruct GameWordList::peek(int index) const
{
    if (index < 0 || index >= size())
        return WordStruct();
    if (d->inMemory)
        return d->held.at(index);
    const auto found = d->read.find(index);
    return found != d->read.end() ? found->second : d->readRow(index);
}

bool GameWordList::anyOf(const std::function<bool(const WordStruct&)>& test) const
{
    for (int i = 0; i < size(); ++i) {
        if (test(d->inMemory ? d->held.at(i) : peek(i)))
            return true;
    }
    return false;
}

int GameWordList::heldRecords() const
{
    return d->inMemory ? static_cast<int>(d->held.size()) : static_cast<int>(d->read.size());
}

bool operator==(const GameWordList& a, const GameWordList& b)
{
    if (a.d == b.d)
        return true;
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.wordNumber(i) != b.wordNumber(i))
            return false;
    }
    if (a.d->inMemory || b.d->inMemory)
        return std::equal(a.begin(), a.end(), b.begin());
    for (const GameWordList* list : {&a, &b}) {
        const GameWordList& other = list == &a ? b : a;
        for (const auto& [index, word] : list->d->read) {
            if (other.peek(index) != word)
                return false;
        }
    }
    return true;
}
