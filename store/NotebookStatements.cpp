/*
 * Gives often-run reads direct access to SQLite underneath the Qt notebook connection.
 * notebookHandle takes the sqlite3 pointer from the Qt driver. keptStatement prepares each SQL
 * text once and returns the same statement, reset, on later calls; releaseKeptStatements finalizes
 * them all. The cache belongs to one connection handle, and when the handle changes every kept
 * statement is finalized before new ones are prepared. WordRowColumns finds a statement's word
 * columns by name once, and readWordRow then copies the current row into a WordStruct through
 * columnText.
 */
#include "store/NotebookStatements.h"

#include "store/AccessADO.h"
#include "store/WordStruct.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <sqlite3.h>

namespace {

// The cache shared by all callers: the connection its statements were prepared on, and each
// statement keyed by the bytes of its SQL.
struct Kept
{
    sqlite3* db = nullptr;
    QHash<QByteArray, sqlite3_stmt*> statements;
};

Kept& kept()
{
    static Kept statements;
    return statements;
}

} // namespace

sqlite3* notebookHandle()
{
    const QSqlDatabase db = dbConnection();
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    // The Qt SQLite driver hands out its connection as a QVariant holding a sqlite3*; checking the
    // type name keeps another driver's handle from being cast.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QSqlError statementError(sqlite3* db, const QString& text)
{
    if (!db)
        return QSqlError(text, QCoreApplication::translate("NotebookStatements",
                "The notebook is not open."), QSqlError::ConnectionError);
    return QSqlError(text, QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                     QString::number(sqlite3_extended_errcode(db)));
}

sqlite3_stmt* keptStatement(const char* sql)
{
    sqlite3* db = notebookHandle();
    if (!db)
        return nullptr;
    Kept& k = kept();
    // Statements of a connection that is gone are no use on this one.
    if (k.db != db) {
        releaseKeptStatements();
        k.db = db;
    }
    // A key that copies nothing, used only for the lookup; the hash compares by content, so the
    // same text at another address still finds the statement.
    const QByteArray key = QByteArray::fromRawData(sql, static_cast<qsizetype>(qstrlen(sql)));
    if (sqlite3_stmt* stmt = k.statements.value(key)) {
        // Reset rewinds the statement left by the last call, and clear_bindings sets every
        // parameter to NULL, so no value from the earlier run carries over.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement is kept and reused; finalizing a null
    // statement after a failure does nothing.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    // The key is kept, so it gets bytes of its own.
    k.statements.insert(QByteArray(sql), stmt);
    return stmt;
}

void releaseKeptStatements()
{
    Kept& k = kept();
    for (sqlite3_stmt* stmt : std::as_const(k.statements))
        sqlite3_finalize(stmt);
    k.statements.clear();
    // Clearing db makes the next keptStatement adopt whichever connection is open then.
    k.db = nullptr;
}

QString columnText(sqlite3_stmt* stmt, int column)
{
    // -1 is WordRowColumns' mark for an unselected column, which reads as an empty text.
    if (column < 0)
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return QString();
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)).trimmed();
}

WordRowColumns::WordRowColumns(sqlite3_stmt* stmt)
{
    const int count = sqlite3_column_count(stmt);
    for (int column = 0; column < count; ++column) {
        const QByteArray name(sqlite3_column_name(stmt, column));
        // Names compare case-insensitively, so "wordtype" in a SELECT matches "WordType" here; a
        // name selected twice keeps the later column.
        const auto is = [&name](const char* wanted) { return qstricmp(name.constData(), wanted) == 0; };
        if (is("topic"))
            topic = column;
        else if (is("name"))
            this->name = column;
        else if (is("speak"))
            speak = column;
        else if (is("WordType"))
            wordType = column;
        else if (is("wordnumber"))
            wordNumber = column;
        else if (is("meaning"))
            meaning = column;
        else if (is("example"))
            example = column;
        else if (is("userExample"))
            userExample = column;
        else if (is("hotlist"))
            hotlist = column;
        else if (is("pict"))
            pict = column;
        else if (is("wordnote"))
            note = column;
    }
}

void readWordRow(sqlite3_stmt* stmt, const WordRowColumns& c, WordStruct& word)
{
    word.topic = columnText(stmt, c.topic);
    word.name = columnText(stmt, c.name);
    word.speak = columnText(stmt, c.speak);
    word.WordType = columnText(stmt, c.wordType);
    // Numeric fields of an unselected column become 0 instead of going through columnText.
    word.wordNumber = c.wordNumber < 0 ? 0 : sqlite3_column_int(stmt, c.wordNumber);
    word.meaning = columnText(stmt, c.meaning);
    word.example = columnText(stmt, c.example);
    word.userExample = columnText(stmt, c.userExample);
    word.HotList = c.hotlist < 0 ? 0 : sqlite3_column_int(stmt, c.hotlist);
    word.picture = columnText(stmt, c.pict);
    word.note = columnText(stmt, c.note);
}
