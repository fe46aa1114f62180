#pragma once

#include "store/WordStruct.h"

#include <QSqlError>

// The one open row the program edits through: it stands on a single row of
// Words (found by number, or the placeholder row), remembers it, and updates
// or deletes exactly that row. Every operation that opens it closes what was
// open before. Errors are kept for the caller to report.
class OpenRow
{
public:
    bool isOpen() const { return m_open; }
    void close();

    // Opens on the word with that number; false when no such row exists
    // (the object is then open on an empty result).
    bool openWord(int wordNumber);
    // Opens on the first placeholder row ("newword"); false when none exists.
    bool openPlaceholder();
    // Opens for inserting new rows; false when the table cannot be read.
    bool openForInsert();

    bool hasRow() const { return m_open && m_hasRow; }
    int wordNumber() const { return m_row.wordNumber; }
    // The row's values as read when it was opened or last written.
    const WordStruct& row() const { return m_row; }

    // Inserts a placeholder row for the topic and stands on it.
    bool addPlaceholder(const QString& topic);
    // Writes every field of the row from word (wordNumber and title ignored);
    // texts are trimmed and empty texts stored as Null; WordType as given.
    // Unless overwrite is set, a row whose texts were changed since it was
    // read (by another copy of the program) is not written: false with
    // changedElsewhere() true, and the row as it is now in storedRow().
    bool updateWord(const WordStruct& word, bool overwrite = false);
    bool changedElsewhere() const { return m_changedElsewhere; }
    const WordStruct& storedRow() const { return m_stored; }
    bool updateHotlist(int flag);
    bool deleteRow();

    const QSqlError& lastError() const { return m_error; }

private:
    bool openWhere(const QString& condition, const QVariant& value);

    // Reads the row as it is stored now into word; false when it is gone.
    bool readStored(WordStruct& word);

    bool m_open = false;
    bool m_hasRow = false;
    WordStruct m_row;
    WordStruct m_stored; // the row as last read from or written to the notebook
    bool m_changedElsewhere = false;
    QSqlError m_error;
};

// The program's one open row.
OpenRow& sharedRecordset();
