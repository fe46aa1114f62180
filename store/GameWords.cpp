#include "store/GameWords.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/AccessADO.h"
#include "store/ReviewClock.h"
#include "store/ReviewTables.h"
#include "store/utility.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <sqlite3.h>

const QString nothingDueText = QStringLiteral(
    "No words are due for review right now. This game uses the words of the current topic instead.");

namespace {

// No ORDER BY: every game draws its words at random, so sorting them would
// be work thrown away (on every topic, one index lookup per row).
const char* const gameColumns =
    "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, hotlist, pict FROM Words ";

sqlite3* sqliteHandle()
{
    const QSqlDatabase db = dbConnection();
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QSqlError sqliteError(sqlite3* db)
{
    return QSqlError(QStringLiteral("Unable to read the game words"), QString::fromUtf8(sqlite3_errmsg(db)),
                     QSqlError::StatementError, QString::number(sqlite3_extended_errcode(db)));
}

// What the notebook looked like when a list was read: the same stamp means
// no row can have changed since. SQLite's data_version moves when another
// connection (another program) commits; the connection's total changes move
// with every row this program writes; the connection serial moves when the
// notebook is closed or another one opened.
struct NotebookStamp
{
    int serial = -1;
    qint64 dataVersion = -1;
    qint64 totalChanges = -1;
    bool operator==(const NotebookStamp&) const = default;
};

std::optional<NotebookStamp> stampOf(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    NotebookStamp stamp;
    stamp.serial = connectionSerial();
    if (sqlite3_step(stmt) == SQLITE_ROW)
        stamp.dataVersion = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    stamp.totalChanges = sqlite3_total_changes64(db) - recordRowChanges();
    return stamp;
}

struct CachedList
{
    NotebookStamp stamp;
    int source = -1;
    QString topic;
    QVector<WordStruct> words;
};

CachedList& cached()
{
    static CachedList list;
    return list;
}

// A text column as the notebook's fields are read everywhere: NULL as "",
// surrounding blanks dropped.
QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return QString();
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)).trimmed();
}

std::optional<QVector<WordStruct>> readGameWords(sqlite3* db, int source, const QString& topic)
{
    QByteArray sql(gameColumns);
    if (source == 1)
        sql += "WHERE topic = ?";
    else if (source == dueSource)
        // A record whose word is gone never plays: the join keeps words only.
        sql = "SELECT w.topic, w.name, w.speak, w.wordtype, w.wordnumber, w.meaning, w.example, w.userExample, "
              "w.hotlist, w.pict FROM ReviewState s JOIN Words w ON w.wordnumber = s.wordnumber "
              "WHERE s.phase > 0 AND s.due <= ? ORDER BY s.due, s.wordnumber";
    else if (source != 2)
        sql += "WHERE hotlist = 1";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        reportDatabaseError(sqliteError(db), QStringLiteral("utility.loadGameWords"));
        return std::nullopt;
    }
    const QByteArray topicText = topic.toUtf8();
    if (source == 1)
        sqlite3_bind_text(stmt, 1, topicText.constData(), static_cast<int>(topicText.size()), SQLITE_STATIC);
    else if (source == dueSource)
        sqlite3_bind_int64(stmt, 1, reviewClock().now());
    QVector<WordStruct> words;
    // Topics and word types repeat from row to row; one string each is
    // shared by all the words that have it.
    QHash<QByteArray, QString> shared;
    const auto sharedText = [&](int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        if (!text)
            return QString();
        const QByteArray key = QByteArray::fromRawData(text, sqlite3_column_bytes(stmt, column));
        auto found = shared.constFind(key);
        // The key is kept, so it gets bytes of its own: key only borrows
        // SQLite's buffer, which the next row reuses.
        if (found == shared.constEnd())
            found = shared.insert(QByteArray(key.constData(), key.size()), QString::fromUtf8(key).trimmed());
        return *found;
    };
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        WordStruct& word = words.emplace_back();
        word.topic = sharedText(0);
        word.name = columnText(stmt, 1);
        word.speak = columnText(stmt, 2);
        word.WordType = sharedText(3);
        word.wordNumber = sqlite3_column_int(stmt, 4);
        word.meaning = columnText(stmt, 5);
        word.example = columnText(stmt, 6);
        word.userExample = columnText(stmt, 7);
        word.HotList = sqlite3_column_int(stmt, 8);
        word.picture = columnText(stmt, 9);
    }
    if (rc != SQLITE_DONE) {
        reportDatabaseError(sqliteError(db), QStringLiteral("utility.loadGameWords"));
        sqlite3_finalize(stmt);
        return std::nullopt;
    }
    sqlite3_finalize(stmt);
    return words;
}

} // namespace

void readGameWordRow(const QSqlQuery& query, WordStruct& word)
{
    readWordColumns(query, word, false);
}

std::optional<QVector<WordStruct>> loadGameWords(int source)
{
    const MainProgram& mp = mainProgram();
    if (source == dueSource && !reviewTablesPresent()) {
        showMessage(nothingDueText, PromptIcon::Information);
        return loadGameWords(topicSource);
    }
    const QString topic = source == 1 && mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size()
        ? mp.topics[mp.currentTopic].name() : QString();
    sqlite3* db = sqliteHandle();
    if (!db) {
        reportDatabaseError(dbConnection().lastError(), QStringLiteral("utility.loadGameWords"));
        return std::nullopt;
    }
    // A game that comes back to an unchanged notebook gets the list it had;
    // the due words move with the clock, so they are always read.
    CachedList& last = cached();
    const bool keep = source != dueSource;
    const std::optional<NotebookStamp> stamp = stampOf(db);
    if (keep && stamp && last.stamp == *stamp && last.source == source && last.topic == topic)
        return last.words;
    std::optional<QVector<WordStruct>> words = readGameWords(db, source, topic);
    if (keep && words && stamp)
        last = {*stamp, source, topic, *words};
    if (source == dueSource && words && words->isEmpty()) {
        showMessage(nothingDueText, PromptIcon::Information);
        return loadGameWords(topicSource);
    }
    return words;
}
