#include "store/GameWords.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/AccessADO.h"
#include "store/NotebookStatements.h"
#include "store/ReviewClock.h"
#include "store/ReviewTables.h"

#include <QCoreApplication>
#include <QSqlError>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

QString nothingDueText()
{
    return QCoreApplication::translate(
        "GameWords", "No words are due for review right now. This game uses the words of the current topic instead.");
}

namespace {

const QString caller = QStringLiteral("utility.loadGameWords");

// Word numbers only: the indexes on topic and hotlist hold them, so the rows
// themselves are not read at all.
const char* const hotlistNumbersSql = "SELECT wordnumber FROM Words WHERE hotlist = 1";
const char* const topicNumbersSql = "SELECT wordnumber FROM Words WHERE topic = ?";
const char* const allNumbersSql = "SELECT wordnumber FROM Words";
// A record whose word is gone never plays: the join keeps words only.
const char* const dueNumbersSql = "SELECT s.wordnumber FROM ReviewState s JOIN Words w ON w.wordnumber = s.wordnumber "
                                  "WHERE s.phase > 0 AND s.due <= ? ORDER BY s.due, s.wordnumber";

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
    sqlite3_stmt* stmt = keptStatement("PRAGMA data_version");
    if (!stmt)
        return std::nullopt;
    NotebookStamp stamp;
    stamp.serial = connectionSerial();
    if (sqlite3_step(stmt) == SQLITE_ROW)
        stamp.dataVersion = sqlite3_column_int64(stmt, 0);
    sqlite3_reset(stmt);
    stamp.totalChanges = sqlite3_total_changes64(db) - recordRowChanges();
    return stamp;
}

struct CachedList
{
    NotebookStamp stamp;
    int source = -1;
    QString topic;
    GameWordList words;
};

CachedList& cached()
{
    static CachedList list;
    return list;
}

std::optional<GameWordList> readGameWords(sqlite3* db, int source, const QString& topic)
{
    const char* sql = source == topicSource ? topicNumbersSql
        : source == dueSource               ? dueNumbersSql
        : source == allTopicsSource         ? allNumbersSql
                                            : hotlistNumbersSql;
    sqlite3_stmt* stmt = keptStatement(sql);
    if (!stmt) {
        reportDatabaseError(statementError(db, QCoreApplication::translate("GameWords",
                "Unable to read the game words")), caller);
        return std::nullopt;
    }
    const QByteArray topicText = topic.toUtf8();
    if (source == topicSource)
        sqlite3_bind_text(stmt, 1, topicText.constData(), static_cast<int>(topicText.size()), SQLITE_TRANSIENT);
    else if (source == dueSource)
        sqlite3_bind_int64(stmt, 1, reviewClock().now());
    std::vector<int> numbers;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        numbers.push_back(sqlite3_column_int(stmt, 0));
    if (rc != SQLITE_DONE) {
        const QSqlError error = statementError(db, QCoreApplication::translate("GameWords",
                "Unable to read the game words"));
        sqlite3_reset(stmt);
        reportDatabaseError(error, caller);
        return std::nullopt;
    }
    sqlite3_reset(stmt);
    // The due words come most overdue first. The others come in the order
    // of the notebook's rows whichever index SQLite went through, so a
    // seeded game draws the same words each time.
    if (source != dueSource && !std::is_sorted(numbers.begin(), numbers.end()))
        std::sort(numbers.begin(), numbers.end());
    numbers.shrink_to_fit();
    return GameWordList::fromNumbers(std::move(numbers));
}

} // namespace

std::optional<GameWordList> loadGameWords(int source)
{
    const MainProgram& mp = mainProgram();
    if (source == dueSource && !reviewTablesPresent()) {
        showMessage(nothingDueText(), PromptIcon::Information);
        return loadGameWords(topicSource);
    }
    const QString topic = source == topicSource && mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size()
        ? mp.topics[mp.currentTopic].name() : QString();
    sqlite3* db = notebookHandle();
    if (!db) {
        reportDatabaseError(dbConnection().lastError(), caller);
        return std::nullopt;
    }
    // A game that comes back to an unchanged notebook gets the list it had;
    // the due words move with the clock, so they are always read.
    CachedList& last = cached();
    const bool keep = source != dueSource;
    const std::optional<NotebookStamp> stamp = stampOf(db);
    if (keep && stamp && last.stamp == *stamp && last.source == source && last.topic == topic)
        return last.words;
    std::optional<GameWordList> words = readGameWords(db, source, topic);
    if (keep && words && stamp)
        last = {*stamp, source, topic, *words};
    if (source == dueSource && words && words->isEmpty()) {
        showMessage(nothingDueText(), PromptIcon::Information);
        return loadGameWords(topicSource);
    }
    return words;
}
