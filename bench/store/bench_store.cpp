// Word store figures on a generated notebook of 30,000 words in 300 topics
// (one topic of 1,000 words, 600 words on the hotlist, 100-word topics):
// median times of the list loads, a save and a topic delete, and each load
// as a ratio to a plain SQLite loop that reads the same rows into plain
// structs. The program's read and the plain loop take turns round by round,
// so a busy moment of the machine falls on both alike; the ratio is taken
// per round and its median printed.
#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/AccessADO.h"
#include "store/GameWords.h"
#include "store/HotlistManager.h"
#include "store/OpenRow.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "tests/support/LargeNotebook.h"
#include "tests/support/TestPrompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using LargeNotebook::topicName;
constexpr int runs = 21;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double medianMs(const std::function<void()>& work, const std::function<void()>& before = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (before)
            before();
        times.push_back(timeMs(work));
    }
    return median(times);
}

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

// The program's read and its plain anchor, alternated round by round (which
// one goes first alternates too); prints both medians and the median of the
// per-round ratios. Returns the program's median.
double compare(const char* name, const std::function<void()>& program, const std::function<void()>& anchor,
               const std::function<void()>& beforeProgram = {})
{
    program(); // both start with a warm cache
    anchor();
    std::vector<double> programTimes, anchorTimes, ratios;
    for (int i = 0; i < runs; ++i) {
        double p = 0;
        double a = 0;
        if (beforeProgram)
            beforeProgram();
        if (i % 2 == 0) {
            p = timeMs(program);
            a = timeMs(anchor);
        } else {
            a = timeMs(anchor);
            p = timeMs(program);
        }
        programTimes.push_back(p);
        anchorTimes.push_back(a);
        ratios.push_back(p / a);
    }
    const std::string prefix(name);
    print((prefix + ".median_ms").c_str(), median(programTimes));
    print((prefix + ".anchor_median_ms").c_str(), median(anchorTimes));
    print((prefix + ".ratio").c_str(), median(ratios));
    return median(programTimes);
}

// The plain reference: the same rows read with the SQLite C API into plain
// structs of std::string.
struct PlainWord
{
    std::string topic, name, speak, type, meaning, example, userExample, pict, note;
    int number = 0;
    int hotlist = 0;
};

std::string columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text) : std::string();
}

std::string folded(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return text;
}

std::vector<PlainWord> plainRead(sqlite3* db, const char* sql, const char* bound, int columns)
{
    std::vector<PlainWord> rows;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (bound)
        sqlite3_bind_text(stmt, 1, bound, -1, SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        PlainWord w;
        w.topic = columnText(stmt, 0);
        w.name = columnText(stmt, 1);
        if (columns > 2) {
            w.speak = columnText(stmt, 2);
            w.type = columnText(stmt, 3);
            w.number = sqlite3_column_int(stmt, 4);
        }
        if (columns > 5) {
            w.meaning = columnText(stmt, 5);
            w.example = columnText(stmt, 6);
            w.userExample = columnText(stmt, 7);
            w.hotlist = sqlite3_column_int(stmt, 8);
            w.pict = columnText(stmt, 9);
        }
        if (columns > 10)
            w.note = columnText(stmt, 10);
        rows.push_back(std::move(w));
    }
    sqlite3_finalize(stmt);
    return rows;
}

// The word numbers of a query, as a game takes its list.
std::vector<int> plainNumbers(sqlite3* db, const char* sql, const char* bound)
{
    std::vector<int> numbers;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (bound)
        sqlite3_bind_text(stmt, 1, bound, -1, SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        numbers.push_back(sqlite3_column_int(stmt, 0));
    sqlite3_finalize(stmt);
    return numbers;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    TestPrompts quiet; // a database message would otherwise wait for a click
    const auto folder = LargeNotebook::makeProgramFolder();
    if (!folder || !DataOpen())
        return 1;
    const QString db = LargeNotebook::notebookIn(folder->path());
    MainProgram& mp = mainProgram();

    sqlite3* plain = nullptr;
    sqlite3_open_v2(QFile::encodeName(db).constData(), &plain, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray bigTopic = topicName(0).toUtf8();

    const double topicsMs = compare("loadTopics", [] { loadTopics(); }, [&] {
        // One pass over the topics, one over the counts, matched through a
        // hash of the folded name (the notebook compares topics without case).
        std::vector<std::pair<std::string, int>> topics;
        for (const PlainWord& t : plainRead(plain, "SELECT topicName, topicName FROM Topics ORDER BY topicName", nullptr, 2))
            topics.emplace_back(t.topic, 0);
        std::unordered_map<std::string, int> counts;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(plain, "SELECT topic, COUNT(*) FROM Words GROUP BY topic", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            counts[folded(columnText(stmt, 0))] += sqlite3_column_int(stmt, 1);
        sqlite3_finalize(stmt);
        for (auto& t : topics) {
            const auto found = counts.find(folded(t.first));
            t.second = found == counts.end() ? 0 : found->second;
        }
    });
    print("loadTopics.frames_at_60hz", topicsMs / (1000.0 / 60.0));

    const char* topicWordsSql = "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, "
                                "hotlist, pict, wordnote FROM Words WHERE topic = ? ORDER BY name";
    compare("loadTopicWords_1000", [&] { loadTopicWords(QString::fromUtf8(bigTopic)); },
            [&] { plainRead(plain, topicWordsSql, bigTopic.constData(), 11); });
    const QByteArray smallTopic = topicName(1).toUtf8();
    compare("loadTopicWords_100", [&] { loadTopicWords(QString::fromUtf8(smallTopic)); },
            [&] { plainRead(plain, topicWordsSql, smallTopic.constData(), 11); });

    compare("loadHotlist_600", [] { loadHotlist(); }, [&] {
        plainRead(plain, "SELECT topic, name, speak, wordtype, wordnumber FROM Words WHERE hotlist = 1 ORDER BY name",
                  nullptr, 5);
    });

    // A game on every topic: the game reads the word numbers only (each row
    // is read when the game draws its word), and so does the anchor. The game words are kept
    // while the notebook is unchanged, so another connection changes it
    // before each timed read (outside the clock); the kept list comes after.
    sqlite3* writer = nullptr;
    sqlite3_open(QFile::encodeName(db).constData(), &writer);
    const auto changeNotebook = [writer] {
        sqlite3_exec(writer, "UPDATE Words SET hotlist = hotlist WHERE wordnumber = 1", nullptr, nullptr, nullptr);
    };
    compare(
        "loadGameWords_all",
        [] { loadGameWords(2); },
        [&] { plainNumbers(plain, "SELECT wordnumber FROM Words", nullptr); },
        changeNotebook);
    loadTopics();
    mp.currentTopic = 0;
    compare(
        "loadGameWords_topic1000",
        [] { loadGameWords(1); },
        [&] { plainNumbers(plain, "SELECT wordnumber FROM Words WHERE topic = ?", bigTopic.constData()); },
        changeNotebook);
    loadGameWords(2);
    print("loadGameWords_all_unchanged.median_ms", medianMs([] { loadGameWords(2); }));
    sqlite3_close(writer);

    // Saving one word of the big topic (the row is opened first, as the
    // Detail tab does when the word is unlocked).
    loadTopics();
    mp.currentTopic = 0;
    loadTopicWords(QString::fromUtf8(bigTopic));
    mp.currentWord = 10;
    int edits = 0;
    const double saveMs = medianMs(
        [&] {
            WordStruct fields = mp.words[10];
            fields.meaning = QStringLiteral("changed meaning %1").arg(++edits);
            saveEditedWord(fields, QString(), QImage());
        },
        [] { openWordForEdit(10); });
    print("saveEditedWord.median_ms", saveMs);

    // Deleting a topic of 100 words, made anew before each run.
    const double deleteMs = medianMs(
        [&] { deleteTopic(mp.currentTopic); },
        [&] {
            sqlite3* w = nullptr;
            sqlite3_open(QFile::encodeName(db).constData(), &w);
            sqlite3_exec(w, "BEGIN; INSERT INTO Topics (topicName) VALUES ('AAA delete me');", nullptr, nullptr, nullptr);
            for (int i = 0; i < 100; ++i) {
                const QByteArray sql = QStringLiteral("INSERT INTO Words (topic, name, WordType) VALUES "
                                                      "('AAA delete me', 'gone%1', 'NOUN');")
                                           .arg(i)
                                           .toUtf8();
                sqlite3_exec(w, sql.constData(), nullptr, nullptr, nullptr);
            }
            sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(w);
            loadTopics();
            mp.currentTopic = findTopicIndex(QStringLiteral("AAA delete me"));
        });
    print("deleteTopic_100.median_ms", deleteMs);

    sqlite3_close(plain);
    sharedRecordset().close();
    closeDatabase();
    return 0;
}
