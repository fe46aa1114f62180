#pragma once

#include <QString>

class QSqlError;
struct WordStruct;
struct sqlite3;
struct sqlite3_stmt;

// Reads that run often go straight through SQLite on the notebook
// connection: no text becomes a QVariant on the way, and a statement that
// runs on every call is prepared once and kept.

// SQLite's handle of the notebook connection; nullptr when none is open.
sqlite3* notebookHandle();

// SQLite's last error on db, as the database error message shows it.
QSqlError statementError(sqlite3* db, const QString& text);

// A statement prepared once on the open notebook connection and kept for the
// next call with the same sql: reset, its bound values cleared. nullptr when
// no notebook is open or it could not be prepared (statementError on
// notebookHandle() tells why). The caller is done with it before the next
// call for the same sql.
sqlite3_stmt* keptStatement(const char* sql);

// Finalizes every kept statement. The notebook connection is closed only
// after this: SQLite refuses to close a connection while a statement is
// still prepared on it, and the file would stay open.
void releaseKeptStatements();

// A text column as the notebook's fields are read everywhere: NULL as "",
// surrounding blanks dropped.
QString columnText(sqlite3_stmt* stmt, int column);

// Where the word columns of a statement's rows are, found once by name; -1
// for a column it does not select.
struct WordRowColumns
{
    explicit WordRowColumns(sqlite3_stmt* stmt);
    int topic = -1, name = -1, speak = -1, wordType = -1, wordNumber = -1, meaning = -1, example = -1,
        userExample = -1, hotlist = -1, pict = -1, note = -1;
};

// Reads the word columns of the statement's current row into word; a column
// the statement does not select leaves its field empty.
void readWordRow(sqlite3_stmt* stmt, const WordRowColumns& columns, WordStruct& word);
