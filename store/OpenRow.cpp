/*
 * Keeps one row of Words in memory for editing and writes only to that row, through prepared Qt
 * queries. The open calls go through openWhere, which closes first, reads the row into m_row and
 * copies it into m_stored; addPlaceholder inserts a "newword" row and stands on it without reading
 * it back. Inside a transaction, updateWord compares the texts now in the table with m_stored to
 * notice edits made elsewhere, then writes, commits and refreshes both copies. Each failing query
 * leaves its QSqlError in m_error, which close does not clear.
 */
#include "store/OpenRow.h"

#include "store/AccessADO.h"
#include "store/utility.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// The trailing space lets a WHERE clause be appended directly.
const QString wordColumns = QStringLiteral(
    "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, hotlist, pict, wordnote "
    "FROM Words ");
const QString placeholderName = QStringLiteral("newword");
}

OpenRow& sharedRecordset()
{
    static OpenRow row;
    return row;
}

void OpenRow::close()
{
    m_open = false;
    m_hasRow = false;
    m_row = WordStruct();
    m_stored = WordStruct();
}

bool OpenRow::openWhere(const QString& condition, const QVariant& value)
{
    close();
    // The condition is fixed program text; only the value is bound, as its single placeholder.
    QSqlQuery query = prepareQuery(wordColumns + condition);
    query.addBindValue(value);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    m_open = true;
    // Only the first row is read. An empty result still leaves the object open, with no row.
    if (query.next()) {
        readWordColumns(query, m_row, true);
        m_stored = m_row;
        m_hasRow = true;
    }
    return m_hasRow;
}

bool OpenRow::readStored(WordStruct& word)
{
    QSqlQuery query = prepareQuery(wordColumns + QStringLiteral("WHERE wordnumber = ?"));
    // Looked up by number, so a row whose name or topic changed is still found; a row that is gone
    // gives false and leaves m_error as it was.
    query.addBindValue(m_row.wordNumber);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    if (!query.next())
        return false;
    readWordColumns(query, word, true);
    return true;
}

bool OpenRow::openWord(int wordNumber)
{
    return openWhere(QStringLiteral("WHERE wordnumber = ?"), wordNumber);
}

bool OpenRow::openPlaceholder()
{
    // The oldest placeholder first, as a leftover from an earlier run would be.
    return openWhere(QStringLiteral("WHERE name = ? ORDER BY wordnumber LIMIT 1"), placeholderName);
}

bool OpenRow::openForInsert()
{
    close();
    // LIMIT 0 returns no rows; the query only shows that the table can be read.
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT topic, name FROM Words LIMIT 0"));
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    m_open = true;
    return true;
}

bool OpenRow::addPlaceholder(const QString& topic)
{
    QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO Words (name, topic) VALUES (?, ?)"));
    query.addBindValue(placeholderName);
    query.addBindValue(fieldValue(topic));
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    // The id the driver reports for the insert is taken as the new row's word number.
    const int number = query.lastInsertId().toInt();
    m_open = true;
    m_hasRow = true;
    // m_stored is not set here and keeps whatever was last read; updateWord skips its comparison
    // for a placeholder name.
    m_row = WordStruct();
    m_row.name = placeholderName;
    m_row.topic = topic.trimmed();
    m_row.wordNumber = number;
    return true;
}

namespace {
// The texts an edit writes; the hotlist flag is left out, since the games and
// the hotlist buttons change it while a word is open.
bool sameTexts(const WordStruct& a, const WordStruct& b)
{
    return a.name == b.name && a.speak == b.speak && a.WordType == b.WordType && a.topic == b.topic
        && a.meaning == b.meaning && a.example == b.example && a.userExample == b.userExample
        && a.picture == b.picture && a.note == b.note;
}
} // namespace

bool OpenRow::updateWord(const WordStruct& word, bool overwrite)
{
    // Cleared first, so a flag from an earlier conflict is not taken as this call's.
    m_changedElsewhere = false;
    if (!hasRow())
        return false;
    QSqlDatabase db = dbConnection();
    // The check and the write are one step, so nothing can come between them.
    const bool inTransaction = db.transaction();
    const auto rollback = [&] {
        if (inTransaction)
            db.rollback();
    };
    if (!overwrite && m_row.name != placeholderName) {
        WordStruct now;
        // If the row is gone, readStored returns false and the write goes ahead, changing no row.
        if (readStored(now) && !sameTexts(now, m_stored)) {
            rollback();
            // The title is carried over from the open row, and the current texts become m_stored,
            // so a later call without overwrite compares against them.
            now.title = m_row.title;
            m_stored = now;
            m_changedElsewhere = true;
            return false;
        }
    }
    QSqlQuery query = prepareQuery(QStringLiteral(
        "UPDATE Words SET name = ?, speak = ?, WordType = ?, topic = ?, meaning = ?, example = ?, "
        "userExample = ?, hotlist = ?, pict = ?, wordnote = ? WHERE wordnumber = ?"));
    query.addBindValue(fieldValue(word.name));
    query.addBindValue(fieldValue(word.speak));
    // The type is written as the option's text, an empty text when none is chosen.
    query.addBindValue(word.WordType.isNull() ? QString("") : word.WordType);
    query.addBindValue(fieldValue(word.topic));
    query.addBindValue(fieldValue(word.meaning));
    query.addBindValue(fieldValue(word.example));
    query.addBindValue(fieldValue(word.userExample));
    query.addBindValue(toOneZero(word.HotList));
    query.addBindValue(fieldValue(word.picture));
    query.addBindValue(fieldValue(word.note));
    query.addBindValue(m_row.wordNumber);
    if (!query.exec()) {
        m_error = query.lastError();
        rollback();
        return false;
    }
    // A failed commit is rolled back so the connection is not left inside a transaction.
    if (inTransaction && !db.commit()) {
        m_error = db.lastError();
        db.rollback();
        return false;
    }
    // Read back after the commit, so the next conflict check compares with the texts as the table
    // now holds them.
    readStored(m_stored);
    const int number = m_row.wordNumber;
    m_row = word;
    // m_row mirrors what was written: texts trimmed, WordType left as given because it was bound
    // as given.
    for (QString* text : {&m_row.name, &m_row.speak, &m_row.topic, &m_row.meaning, &m_row.example,
                          &m_row.userExample, &m_row.picture, &m_row.note})
        *text = text->trimmed();
    m_row.HotList = toOneZero(word.HotList);
    m_row.wordNumber = number;
    m_row.title.clear();
    return true;
}

bool OpenRow::updateHotlist(int flag)
{
    if (!hasRow())
        return false;
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE Words SET hotlist = ? WHERE wordnumber = ?"));
    query.addBindValue(toOneZero(flag));
    query.addBindValue(m_row.wordNumber);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    m_row.HotList = toOneZero(flag);
    // m_stored follows, so the remembered row keeps matching the table.
    m_stored.HotList = m_row.HotList;
    return true;
}

bool OpenRow::deleteRow()
{
    if (!hasRow())
        return false;
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM Words WHERE wordnumber = ?"));
    query.addBindValue(m_row.wordNumber);
    if (!query.exec()) {
        m_error = query.lastError();
        return false;
    }
    // m_open stays true but hasRow() turns false, so updates and deletes return false until
    // another row is opened.
    m_hasRow = false;
    return true;
}
