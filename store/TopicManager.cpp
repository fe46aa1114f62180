/*
 * Keeps mainProgram().topics and haveTopics in step with the notebook's Topics and Words tables.
 * readTopicList replaces the names in name order, and countWordsPerTopic then fills each topic's
 * count and title, so it must run after the list is loaded, as loadTopics does. Lookups and
 * deletions take an index into that loaded list, and topic names are matched to word rows with
 * only ASCII letters folded. deleteTopic removes a topic's learning record, words and row in one
 * transaction, and deletes their picture files only after the commit.
 */
#include "store/TopicManager.h"

#include "app/core/FatalError.h"
#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/ReviewTables.h"
#include "store/PictureFolder.h"
#include "store/utility.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The key under which the notebook groups text: ASCII letters folded, as
// its NOCASE comparison does.
QString nocaseKey(const QString& text)
{
    // Only A to Z are folded: "Food" and "FOOD" share the key "food", while "Ärger" and "ärger"
    // keep different keys.
    QString key = text;
    for (QChar& c : key) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return key;
}

} // namespace

bool readTopicList()
{
    MainProgram& mp = mainProgram();
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT topicName FROM Topics ORDER BY topicName"));
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("TopicManager.readTopicList"));
        return false;
    }
    QVector<TopicStruct> loaded;
    while (query.next()) {
        TopicStruct topic;
        topic.setName(fieldText(query.value(0)));
        loaded.append(topic);
    }
    // A failed query has already returned false at this point, leaving topics and haveTopics as
    // they were.
    mp.haveTopics = !loaded.isEmpty();
    if (mp.haveTopics)
        mp.topics = std::move(loaded);
    return true;
}

void countWordsPerTopic()
{
    MainProgram& mp = mainProgram();
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT topic, COUNT(*) FROM Words GROUP BY topic"));
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("TopicManager.countWordsPerTopic"));
        return;
    }
    QHash<QString, int> counts;
    // Groups whose names differ only in ASCII capitals are summed: rows "Food" with 3 and "food"
    // with 2 give key "food" 5, so a topic "Food" shows 5.
    while (query.next())
        counts[nocaseKey(fieldText(query.value(0)))] += query.value(1).toInt();
    // A topic with no word rows gets 0, and setNumberOfWords rebuilds its title, e.g. "Food (0)".
    for (TopicStruct& topic : mp.topics)
        topic.setNumberOfWords(counts.value(nocaseKey(topic.name()), 0));
}

void loadTopics()
{
    if (readTopicList() && mainProgram().haveTopics)
        countWordsPerTopic();
}

bool topicExists(const QString& name)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT topicName FROM Topics WHERE topicName = ? LIMIT 1"));
    query.addBindValue(name);
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("TopicManager.topicExists"));
        return false;
    }
    // True when at least one row matched; a failed query is reported and counts as the topic not
    // existing.
    return query.next();
}

bool addTopic(const QString& name)
{
    QSqlQuery query = prepareQuery(QStringLiteral("INSERT INTO Topics (topicName) VALUES (?)"));
    // fieldValue trims the name and binds an empty one as NULL.
    query.addBindValue(fieldValue(name));
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("TopicManager.addTopic"));
        return false;
    }
    return true;
}

int findTopicIndex(const QString& name)
{
    const QVector<TopicStruct>& topics = mainProgram().topics;
    for (int i = 0; i < topics.size(); ++i) {
        if (topics[i].name() == name)
            return i;
    }
    // A word's topic may be written in other capitals than its topic row;
    // the notebook counts it as the same topic.
    for (int i = 0; i < topics.size(); ++i) {
        if (nocaseKey(topics[i].name()) == nocaseKey(name))
            return i;
    }
    // Example: with topics "Animals" and "Food", "FOOD" misses the exact pass and matches index 1
    // in the folded pass; "Zoo" matches neither and also gets 1, the last index; an empty list
    // gives -1.
    return static_cast<int>(topics.size()) - 1;
}

namespace {

// Binds the single placeholder value and runs the prepared query; on false the failure is in
// query.lastError().
bool execBound(QSqlQuery& query, const QString& value)
{
    query.addBindValue(value);
    return query.exec();
}

} // namespace

bool deleteTopicRow(int index)
{
    const MainProgram& mp = mainProgram();
    if (index < 0 || index >= mp.topics.size())
        return false;
    // Only the first Topics row with this name is deleted, picked by its rowid; the topic's words
    // are not touched.
    QSqlQuery query = prepareQuery(QStringLiteral(
        "DELETE FROM Topics WHERE rowid = (SELECT rowid FROM Topics WHERE topicName = ? LIMIT 1)"));
    if (!execBound(query, mp.topics[index].name())) {
        reportDatabaseError(query.lastError(), QStringLiteral("TopicManager.deleteTopicRow"));
        return false;
    }
    return true;
}

bool deleteTopic(int index)
{
    const QString caller = QStringLiteral("TopicManager.deleteTopic");
    const MainProgram& mp = mainProgram();
    if (index < 0 || index >= mp.topics.size())
        return false;
    const QString name = mp.topics[index].name();
    QSqlDatabase db = dbConnection();

    if (!db.transaction()) {
        reportDatabaseError(db.lastError(), caller);
        return false;
    }
    // Every failing step rolls the whole transaction back first, so the notebook keeps the topic,
    // its words and its record; the error is then reported and false returned.
    const auto fail = [&](const QSqlError& error) {
        db.rollback();
        reportDatabaseError(error, caller);
        return false;
    };

    QStringList pictures;
    // Picture names are read before their rows are deleted, since afterwards no row names them.
    QSqlQuery pictQuery = prepareQuery(QStringLiteral("SELECT pict FROM Words WHERE topic = ?"));
    if (!execBound(pictQuery, name))
        return fail(pictQuery.lastError());
    while (pictQuery.next()) {
        const QString pict = fieldText(pictQuery.value(0));
        if (!pict.isEmpty())
            pictures.append(pict);
    }
    // finish() releases the read query before the deletes run on the same connection.
    pictQuery.finish();

    QSqlError recordError;
    if (!deleteTopicRecords(name, &recordError))
        return fail(recordError);
    QSqlQuery words = prepareQuery(QStringLiteral("DELETE FROM Words WHERE topic = ?"));
    if (!execBound(words, name))
        return fail(words.lastError());
    QSqlQuery topic = prepareQuery(QStringLiteral(
        "DELETE FROM Topics WHERE rowid = (SELECT rowid FROM Topics WHERE topicName = ? LIMIT 1)"));
    if (!execBound(topic, name))
        return fail(topic.lastError());
    if (!db.commit())
        return fail(db.lastError());

    // Only once the rows are gone for good do their pictures go.
    for (const QString& pict : pictures) {
        QString error;
        // A picture that cannot be deleted is reported, yet true is still returned because the
        // rows are already committed.
        if (!deletePictureFile(pict, &error))
            reportFatalError(error, 0, caller);
    }
    return true;
}
