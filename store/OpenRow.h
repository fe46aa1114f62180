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
    bool updateWord(const WordStruct& word);
    bool updateHotlist(int flag);
    bool deleteRow();

    const QSqlError& lastError() const { return m_error; }

private:
    bool openWhere(const QString& condition, const QVariant& value);

    bool m_open = false;
    bool m_hasRow = false;
    WordStruct m_row;
    QSqlError m_error;
};

// The program's one open row.
OpenRow& sharedRecordset();
