/*
 * Gathers the progress view's figures from the notebook: topic counts from Words, then, only when
 * the review tables are present, the due forecast, the practised days with the streak, and the
 * most-lapsed words. The later sections all measure against the review clock's now, read once at
 * the start. A query that fails leaves its part at zero or empty and the rest still runs.
 * putWordOnHotlist sets the hotlist flag in the database, then brings the loaded words and the
 * hotlist count in line with it.
 */
#include "review/ProgressData.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/ReviewClock.h"
#include "store/AccessADO.h"
#include "store/HotlistManager.h"
#include "store/ReviewTables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Words with this name are empty slots and are left out of every topic count.
const QString placeholderName = QStringLiteral("newword");
QString hotlistFullText()
{
    return QCoreApplication::translate("ProgressData", "The hotlist is full. Take a word off it first.");
}

// Seconds since the epoch at the start of the given local day.
qint64 localMidnight(const QDate& date)
{
    return date.startOfDay().toSecsSinceEpoch();
}

} // namespace

ProgressData loadProgress()
{
    ProgressData data;
    const qint64 now = reviewClock().now();
    const QDateTime nowLocal = QDateTime::fromSecsSinceEpoch(now);
    data.today = nowLocal.date();
    const qint64 todayStart = localMidnight(data.today);
    // Without the review tables every counted word stays fresh and the sections after the topics
    // are skipped.
    const bool haveRecord = reviewTablesPresent();

    // Per topic: every word, new unless its record says otherwise. The
    // counts come from the indexes alone (the word rows are long): all words
    // per topic less the unnamed ones, then the rated words only.
    {
        QMap<QString, TopicProgress> byTopic;
        QSqlQuery all = prepareQuery(QStringLiteral("SELECT topic, COUNT(*) FROM Words GROUP BY topic"));
        if (all.exec()) {
            while (all.next()) {
                // Keyed case-folded so that the rows of the later queries land on the same entry.
                TopicProgress& topic = byTopic[all.value(0).toString().toCaseFolded()];
                topic.topic = all.value(0).toString();
                topic.fresh = all.value(1).toInt();
            }
        }
        QSqlQuery unnamed = prepareQuery(QStringLiteral("SELECT topic, COUNT(*) FROM Words WHERE name = ? GROUP BY topic"));
        unnamed.addBindValue(placeholderName);
        if (unnamed.exec()) {
            while (unnamed.next())
                byTopic[unnamed.value(0).toString().toCaseFolded()].fresh -= unnamed.value(1).toInt();
        }
        if (haveRecord) {
            QSqlQuery rated = prepareQuery(QStringLiteral(
                "SELECT w.topic, SUM(s.stability < ?), SUM(s.stability >= ?) "
                // CROSS JOIN keeps SQLite on the rated words instead of
                // walking every word in topic order.
                "FROM ReviewState s CROSS JOIN Words w ON w.wordnumber = s.wordnumber "
                "WHERE s.phase > 0 AND w.name <> ? GROUP BY w.topic"));
            // The threshold is bound twice: stability under it counts as learning, at or above it
            // as known.
            rated.addBindValue(knownStabilityDays);
            rated.addBindValue(knownStabilityDays);
            rated.addBindValue(placeholderName);
            if (rated.exec()) {
                while (rated.next()) {
                    TopicProgress& topic = byTopic[rated.value(0).toString().toCaseFolded()];
                    topic.learning = rated.value(1).toInt();
                    topic.known = rated.value(2).toInt();
                    // Rated words leave the fresh count; 37 fresh with 5 learning and 2 known
                    // leaves 30.
                    topic.fresh -= topic.learning + topic.known;
                }
            }
        }
        // Topics with nothing counted, such as one holding only placeholders, are not shown.
        for (const TopicProgress& topic : std::as_const(byTopic))
            if (topic.total() > 0)
                data.topics.append(topic);
    }
    if (!haveRecord)
        return data;

    // The forecast, one bucket per local day; overdue words count today.
    {
        // The start of the first day past the forecast; words due from then on are not counted.
        const qint64 horizon = localMidnight(data.today.addDays(forecastDays));
        QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT MAX(0, (s.due - ?) / 86400) AS day, COUNT(*), SUM(s.due <= ?) "
            "FROM ReviewState s JOIN Words w ON w.wordnumber = s.wordnumber "
            "WHERE s.phase > 0 AND s.due < ? GROUP BY day"));
        // Days are counted from local midnight, so a word due tonight is day 0, and MAX pulls
        // every overdue word into day 0 too.
        query.addBindValue(todayStart);
        // due <= now picks out the words already due, which add to dueNow.
        query.addBindValue(now);
        query.addBindValue(horizon);
        if (query.exec()) {
            while (query.next()) {
                // Keeps the index inside the array should a day reach forecastDays.
                const int day = std::min(query.value(0).toInt(), forecastDays - 1);
                data.forecast[static_cast<std::size_t>(day)] += query.value(1).toInt();
                data.dueNow += query.value(2).toInt();
            }
        }
        data.dueToday = data.forecast[0];
    }

    // Days practised, in local days.
    {
        // Adding the local offset before dividing by 86400 turns UTC seconds into local day
        // numbers since 1970.
        const qint64 offset = nowLocal.offsetFromUtc();
        const QDate first = data.today.addDays(-calendarDays);
        QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT DISTINCT (reviewedAt + ?) / 86400 FROM ReviewLog WHERE reviewedAt >= ? ORDER BY 1"));
        query.addBindValue(offset);
        query.addBindValue(localMidnight(first));
        const QDate epoch(1970, 1, 1);
        if (query.exec()) {
            while (query.next()) {
                const QDate date = epoch.addDays(query.value(0).toLongLong());
                // Only days inside the calendar window and not after today are kept.
                if (date >= first && date <= data.today)
                    data.practisedDays.append(date);
            }
        }
        const QSet<QDate> days(data.practisedDays.cbegin(), data.practisedDays.cend());
        // A streak is not broken by today not having been played yet.
        QDate day = days.contains(data.today) ? data.today : data.today.addDays(-1);
        // Example: practice today, yesterday and three days ago gives a streak of 2.
        while (days.contains(day)) {
            ++data.streak;
            day = day.addDays(-1);
        }
    }

    // The words forgotten most often.
    {
        QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT s.wordnumber, w.name, w.topic, s.lapses, w.hotlist FROM ReviewState s "
            "JOIN Words w ON w.wordnumber = s.wordnumber WHERE s.lapses > 0 "
            "ORDER BY s.lapses DESC, w.name LIMIT ?"));
        // Most lapses first, ties by name, at most troubleWordCount rows.
        query.addBindValue(troubleWordCount);
        if (query.exec()) {
            while (query.next())
                data.trouble.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                                     query.value(3).toInt(), query.value(4).toInt() != 0});
        }
    }
    return data;
}

bool putWordOnHotlist(int wordNumber)
{
    // Checked before writing, so a full hotlist leaves the database untouched.
    if (hotlistIsFull()) {
        showMessage(hotlistFullText(), PromptIcon::Information);
        return false;
    }
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE Words SET hotlist = 1 WHERE wordnumber = ?"));
    query.addBindValue(wordNumber);
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("ProgressData.putWordOnHotlist"));
        return false;
    }
    MainProgram& mp = mainProgram();
    // Mirrors the change in the loaded words so that views reading them agree without a reload.
    for (WordStruct& word : mp.words)
        if (word.wordNumber == wordNumber)
            word.HotList = 1;
    // Rebuilds the hotlist from the database and takes its size as the new count.
    loadHotlist();
    mp.hotlistCount = static_cast<int>(mp.hotlist.size());
    return true;
}
