/*
 * Reads and writes word sets as a zip holding manifest.json, words.json and a pictures/ folder.
 * readIflFile checks the manifest's format name and version, then walks words.json topic by topic,
 * building one WordSetWord per word and loading each distinct picture once. When the manifest
 * declares learning records, it parses each word's record through RecordReader, whose RecordFault
 * messages readRecord turns into a WordSetError naming the file and the word. writeIflFile builds
 * the same JSON from a WordSet, groups the words under their topics case-insensitively, and hands
 * everything to ZipWriter, committing last.
 */
#include "wordsets/IflFormat.h"

#include "wordsets/SafeZip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace {

const QString manifestName = QStringLiteral("manifest.json");
const QString wordsName = QStringLiteral("words.json");
const QString picturesFolder = QStringLiteral("pictures/");

// Reads an optional string field. An absent or null value gives an empty string; any other
// non-string value, or one longer than maxFieldChars, throws with the file, place and key.
QString text(const QJsonObject& object, const char* key, const QString& file, const QString& where)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1, %2: \"%3\" is not a text.").arg(file, where, QLatin1String(key)));
    const QString s = value.toString();
    if (s.size() > maxFieldChars)
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1, %2: \"%3\" is %4 characters long, more than the %5 a field may hold.")
                               .arg(file, where, QLatin1String(key), QString::number(s.size()), QString::number(maxFieldChars)));
    return s;
}

// A learning record in the file: phases and ratings by name, times as whole
// seconds since 1970-01-01 UTC.
const char* const phaseNames[] = {"new", "learning", "review", "relearning"};
// The position in each array is the value stored. Phases map to ReviewPhase by position and
// ratings to Rating by position plus one, so again is 1 and easy is 4. Reordering either array
// changes how existing files read.
const char* const ratingNames[] = {"again", "hard", "good", "easy"};
// Whole numbers in JSON are doubles: beyond 2^53 they are no longer exact.
constexpr double maxWholeNumber = 9007199254740992.0;

// What is wrong with a record, for the caller to put after the word's place
// in the file.
struct RecordFault
{
    // Carries only the text. readRecord adds the file name and the word's place when it turns the
    // fault into a WordSetError.
    QString what;
};

// Reads one record object; throws RecordFault.
class RecordReader
{
public:
    // Every getter throws RecordFault naming the key instead of returning a default.
    explicit RecordReader(const QJsonObject& object) : m_object(object) {}

    double number(const char* key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        // A missing key, a string or a boolean all fail, since isDouble is true only for a JSON
        // number.
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            throw RecordFault{QCoreApplication::translate("WordSets",
                    "\"%1\" is not a number").arg(QLatin1String(key))};
        return value.toDouble();
    }
    // A time (seconds, may lie before 1970) or, with negativeAllowed
    // false, a count.
    std::int64_t whole(const char* key, bool negativeAllowed) const
    {
        const double d = number(key);
        // 1.5 fails as not whole, and the magnitude test also keeps the cast below within the
        // range of int64.
        if (d != std::floor(d) || std::fabs(d) > maxWholeNumber)
            throw RecordFault{QCoreApplication::translate("WordSets",
                    "\"%1\" is not a whole number").arg(QLatin1String(key))};
        if (d < 0 && !negativeAllowed)
            throw RecordFault{QCoreApplication::translate("WordSets", "\"%1\" is less than 0").arg(QLatin1String(key))};
        return static_cast<std::int64_t>(d);
    }
    int count(const char* key) const
    {
        const std::int64_t n = whole(key, false);
        // A count must also fit an int, so 3000000000 is refused as too large.
        if (n > std::numeric_limits<int>::max())
            throw RecordFault{QCoreApplication::translate("WordSets", "\"%1\" is too large").arg(QLatin1String(key))};
        return static_cast<int>(n);
    }
    template <std::size_t N>
    int named(const char* key, const char* const (&names)[N]) const
    {
        // A missing or non-string value becomes an empty string, which matches no name and throws.
        const QString text = m_object.value(QLatin1String(key)).toString();
        for (std::size_t i = 0; i < N; ++i)
            if (text == QLatin1String(names[i]))
                return static_cast<int>(i);
        throw RecordFault{QCoreApplication::translate("WordSets",
                "\"%1\" is not one of the names this program knows").arg(QLatin1String(key))};
    }

private:
    QJsonObject m_object;
};

MemoryState readState(const QJsonObject& object)
{
    const RecordReader r(object);
    MemoryState s;
    // Every field of the state is required. The reads run in this order, so the first bad key is
    // the one reported.
    s.phase = static_cast<ReviewPhase>(r.named("phase", phaseNames));
    s.step = r.count("step");
    s.stability = r.number("stability");
    s.difficulty = r.number("difficulty");
    s.lastReview = r.whole("lastReview", true);
    s.due = r.whole("due", true);
    s.reps = r.count("reps");
    s.lapses = r.count("lapses");
    // isSound then checks the values as a whole.
    if (!s.isSound())
        throw RecordFault{QCoreApplication::translate("WordSets", "its values are not ones a rating can give")};
    return s;
}

RecordLogRow readLogRow(const QJsonObject& object)
{
    const RecordReader r(object);
    RecordLogRow row;
    const QJsonValue game = object.value(QLatin1String("game"));
    row.game = game.toString();
    // An empty or all-space game name, or one over maxRecordGameChars, is refused. A name that
    // passes is kept untrimmed.
    if (!game.isString() || row.game.trimmed().isEmpty() || row.game.size() > maxRecordGameChars)
        throw RecordFault{QCoreApplication::translate("WordSets", "\"game\" is not a game's name")};
    // Stored names are 0-based and ratings 1-based, so good is index 2 and becomes rating 3.
    row.rating = static_cast<Rating>(r.named("rating", ratingNames) + 1);
    row.reviewedAt = r.whole("reviewedAt", true);
    row.after.phase = static_cast<ReviewPhase>(r.named("phase", phaseNames));
    row.after.step = r.count("step");
    row.after.stability = r.number("stability");
    row.after.difficulty = r.number("difficulty");
    // A log row stores no lastReview, reps or lapses. lastReview is set to the row's review time,
    // and reps and lapses keep their defaults.
    row.after.lastReview = row.reviewedAt;
    row.after.due = r.whole("due", true);
    if (!row.after.isSound())
        throw RecordFault{QCoreApplication::translate("WordSets", "its values are not ones a rating can give")};
    return row;
}

void readRecord(const QJsonObject& word, WordSetWord& item, const QString& file)
{
    const QJsonValue value = word.value(QLatin1String("record"));
    // A word with no record, or a null one, keeps no state and an empty log.
    if (value.isUndefined() || value.isNull())
        return;
    try {
        if (!value.isObject())
            throw RecordFault{QCoreApplication::translate("WordSets", "it is not an object")};
        const QJsonObject record = value.toObject();
        // The state is optional. A missing log reads as an empty array, but a log that is present
        // and not an array, null included, is refused.
        const QJsonValue state = record.value(QLatin1String("state"));
        if (state.isObject())
            item.state = readState(state.toObject());
        else if (!state.isUndefined() && !state.isNull())
            throw RecordFault{QCoreApplication::translate("WordSets", "\"state\" is not an object")};
        const QJsonValue log = record.value(QLatin1String("log"));
        if (!log.isUndefined() && !log.isArray())
            throw RecordFault{QCoreApplication::translate("WordSets", "\"log\" is not a list")};
        const QJsonArray rows = log.toArray();
        item.log.reserve(rows.size());
        // Each row's fault is wrapped with its 1-based position, as in rating 2 of its log: "step"
        // is less than 0. That text is wrapped again below with the file and place.
        for (int i = 0; i < rows.size(); ++i) {
            try {
                if (!rows[i].isObject())
                    throw RecordFault{QCoreApplication::translate("WordSets", "it is not an object")};
                item.log.append(readLogRow(rows[i].toObject()));
            } catch (const RecordFault& fault) {
                throw RecordFault{QCoreApplication::translate("WordSets",
                        "rating %1 of its log: %2").arg(i + 1).arg(fault.what)};
            }
        }
    } catch (const RecordFault& fault) {
        throw WordSetError(QCoreApplication::translate("WordSets",
                "%1, %2: the learning record is damaged (%3).").arg(file, item.where, fault.what));
    }
}

// whole is true for a word's current state and false for log rows. Log rows leave out lastReview,
// reps and lapses, since readLogRow takes lastReview from reviewedAt.
QJsonObject stateObject(const MemoryState& s, bool whole)
{
    QJsonObject o;
    o.insert(QStringLiteral("phase"), QLatin1String(phaseNames[static_cast<int>(s.phase)]));
    o.insert(QStringLiteral("step"), s.step);
    o.insert(QStringLiteral("stability"), s.stability);
    o.insert(QStringLiteral("difficulty"), s.difficulty);
    if (whole)
        o.insert(QStringLiteral("lastReview"), static_cast<qint64>(s.lastReview));
    o.insert(QStringLiteral("due"), static_cast<qint64>(s.due));
    if (whole) {
        o.insert(QStringLiteral("reps"), s.reps);
        o.insert(QStringLiteral("lapses"), s.lapses);
    }
    return o;
}

QJsonObject recordObject(const WordSetWord& item)
{
    QJsonObject record;
    // The log key is written even when the log is empty, while the state is left out when the word
    // has none.
    if (item.state)
        record.insert(QStringLiteral("state"), stateObject(*item.state, true));
    QJsonArray log;
    for (const RecordLogRow& row : item.log) {
        QJsonObject o = stateObject(row.after, false);
        o.insert(QStringLiteral("game"), row.game);
        // Turning the rating back into a name subtracts the 1 that readLogRow added.
        o.insert(QStringLiteral("rating"), QLatin1String(ratingNames[static_cast<int>(row.rating) - 1]));
        o.insert(QStringLiteral("reviewedAt"), static_cast<qint64>(row.reviewedAt));
        log.append(o);
    }
    record.insert(QStringLiteral("log"), log);
    return record;
}

// Matches JPEG, PNG and GIF names in any case. writeIflFile passes the negation of this as the
// third argument of zip.add for each picture.
bool isPacked(const QString& name)
{
    const QString lower = name.toLower();
    return lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg"))
        || lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".gif"));
}

} // namespace

WordSet readIflFile(const QString& path, const std::atomic<bool>* cancel)
{
    const QString file = QFileInfo(path).fileName();
    ZipReader zip(path, file);
    if (!zip.contains(manifestName))
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1 is not a Glossaroo Word Set: it has no manifest.json.").arg(file));
    QJsonParseError parseError;
    const QJsonDocument manifestDoc = QJsonDocument::fromJson(zip.read(manifestName), &parseError);
    const QJsonObject manifest = manifestDoc.object();
    // A manifest that does not parse, is not an object or names another format is refused with the
    // same message.
    if (parseError.error != QJsonParseError::NoError || manifest.value(QLatin1String("format")).toString() != iflFormatName)
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1 is not a Glossaroo Word Set: its manifest.json is not one.").arg(file));
    const QJsonValue versionValue = manifest.value(QLatin1String("formatVersion"));
    // The version must be a whole JSON number of at least 1. 2.5, 0 or a string are all refused
    // before the comparison with iflFormatVersion.
    if (!versionValue.isDouble() || versionValue.toDouble() < 1 || versionValue.toDouble() != std::floor(versionValue.toDouble()))
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1: the manifest gives no format version this program understands.").arg(file));
    const int version = versionValue.toInt();
    if (version > iflFormatVersion)
        throw WordSetError(QCoreApplication::translate("IflFormat",
                "%1 was written in word set format %2 by a newer Glossaroo Rado; this program "
                "reads format %3 and older. Please update Glossaroo Rado to import it.")
                               .arg(file, QString::number(version), QString::number(iflFormatVersion)));

    if (!zip.contains(wordsName))
        throw WordSetError(QCoreApplication::translate("IflFormat", "%1 is damaged: it has no words.json.").arg(file));
    const QJsonDocument wordsDoc = QJsonDocument::fromJson(zip.read(wordsName), &parseError);
    if (parseError.error != QJsonParseError::NoError || !wordsDoc.isObject())
        throw WordSetError(QCoreApplication::translate("IflFormat", "%1, words.json is damaged near character %2 (%3).")
                               .arg(file, QString::number(parseError.offset), parseError.errorString()));

    WordSet set;
    set.sourceFile = file;
    // Records are read only from format 2 on, and only when the manifest says so. Otherwise any
    // record objects in words.json are ignored.
    set.carriesRecords = version >= 2 && manifest.value(QLatin1String("learningRecords")).toBool();
    const QJsonArray topics = wordsDoc.object().value(QLatin1String("topics")).toArray();
    int entry = 0;
    // Topic names are appended in file order, including topics with no words, and each word takes
    // its topic's name.
    for (int t = 0; t < topics.size(); ++t) {
        const QJsonObject topic = topics[t].toObject();
        const QString topicWhere = QCoreApplication::translate("IflFormat", "topic %1").arg(t + 1);
        const QString topicName = text(topic, "name", file, topicWhere);
        set.topics.append(topicName);
        const QJsonArray words = topic.value(QLatin1String("words")).toArray();
        for (int w = 0; w < words.size(); ++w) {
            // Cancellation is checked before each word and returns the words read so far instead
            // of throwing.
            if (cancel && cancel->load())
                return set;
            ++entry;
            const QJsonObject o = words[w].toObject();
            WordSetWord item;
            // Word places are 1-based within the topic, such as topic "Animals", word 3.
            item.where = QCoreApplication::translate("IflFormat",
                    "topic \"%1\", word %2").arg(topicName, QString::number(w + 1));
            WordStruct& word = item.word;
            word.topic = topicName;
            // A missing or non-numeric number gives 0.
            word.wordNumber = o.value(QLatin1String("number")).toInt();
            word.name = text(o, "name", file, item.where);
            word.speak = text(o, "pronunciation", file, item.where);
            word.WordType = text(o, "wordType", file, item.where);
            word.meaning = text(o, "meaning", file, item.where);
            word.example = text(o, "example", file, item.where);
            word.userExample = text(o, "yourExample", file, item.where);
            word.note = text(o, "note", file, item.where);
            word.HotList = o.value(QLatin1String("hotlist")).toBool() ? 1 : 0;
            QString picture = text(o, "picture", file, item.where);
            if (!picture.isEmpty()) {
                // The picture must sit under pictures/ and pass isSafeName. pictures/cat.png is
                // stored in the set as cat.png.
                if (!picture.startsWith(picturesFolder) || !ZipReader::isSafeName(picture))
                    throw WordSetError(QCoreApplication::translate("IflFormat",
                            "%1, %2: the picture %3 is not in the pictures folder.")
                                           .arg(file, item.where, picture));
                // Several words may share one picture; its bytes are read and size-checked only
                // the first time.
                if (!set.pictures.contains(picture.mid(picturesFolder.size()))) {
                    if (!zip.contains(picture))
                        throw WordSetError(QCoreApplication::translate("IflFormat",
                                "%1, %2: the picture %3 is missing.").arg(file, item.where, picture));
                    const QByteArray bytes = zip.read(picture);
                    if (bytes.size() > maxPictureBytes)
                        throw WordSetError(QCoreApplication::translate("IflFormat",
                                "%1, %2: the picture %3 is too large.").arg(file, item.where, picture));
                    set.pictures.insert(picture.mid(picturesFolder.size()), bytes);
                }
                word.picture = picture.mid(picturesFolder.size());
            }
            // Records are parsed after all word fields, so a damaged record is reported with the
            // word's place already set.
            if (set.carriesRecords)
                readRecord(o, item, file);
            set.words.append(item);
        }
    }
    return set;
}

bool writeIflFile(const QString& path, const WordSet& set, QString* error, const std::function<void(double)>& progress,
                  const std::atomic<bool>* cancel)
{
    QJsonArray topics;
    // Words are grouped under the lower-cased topic name, so a word whose topic differs only in
    // case from an entry of set.topics still lands under that entry. A word whose topic matches no
    // entry is not written.
    QHash<QString, QJsonArray> wordsByTopic;
    for (const WordSetWord& item : set.words) {
        const WordStruct& w = item.word;
        QJsonObject o;
        // number, name and hotlist are always written. The other text fields are written only when
        // not empty, and readIflFile reads their absence back as empty strings.
        o.insert(QStringLiteral("number"), w.wordNumber);
        o.insert(QStringLiteral("name"), w.name);
        auto put = [&o](const char* key, const QString& value) {
            if (!value.isEmpty())
                o.insert(QLatin1String(key), value);
        };
        put("pronunciation", w.speak);
        put("wordType", w.WordType);
        put("meaning", w.meaning);
        put("example", w.example);
        put("yourExample", w.userExample);
        put("note", w.note);
        o.insert(QStringLiteral("hotlist"), w.HotList != 0);
        // A picture name without bytes in set.pictures is left out rather than pointing at a file
        // the zip lacks.
        if (!w.picture.isEmpty() && set.pictures.contains(w.picture))
            o.insert(QStringLiteral("picture"), picturesFolder + w.picture);
        // A record is written only when the set carries records and the word has a state or log
        // rows.
        if (set.carriesRecords && (item.state || !item.log.isEmpty()))
            o.insert(QStringLiteral("record"), recordObject(item));
        wordsByTopic[w.topic.toLower()].append(o);
    }
    for (const QString& topic : set.topics) {
        QJsonObject t;
        t.insert(QStringLiteral("name"), topic);
        t.insert(QStringLiteral("words"), wordsByTopic.value(topic.toLower()));
        topics.append(t);
    }
    QJsonObject manifest;
    manifest.insert(QStringLiteral("format"), iflFormatName);
    // Without records, the version number iflFormatVersionWithoutRecords is written instead.
    manifest.insert(QStringLiteral("formatVersion"), set.carriesRecords ? iflFormatVersion : iflFormatVersionWithoutRecords);
    if (set.carriesRecords)
        manifest.insert(QStringLiteral("learningRecords"), true);
    manifest.insert(QStringLiteral("generator"), QStringLiteral("Glossaroo Rado " GLOSSAROO_VERSION));
    manifest.insert(QStringLiteral("created"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    manifest.insert(QStringLiteral("words"), wordsName);
    manifest.insert(QStringLiteral("topicCount"), static_cast<int>(set.topics.size()));
    manifest.insert(QStringLiteral("wordCount"), static_cast<int>(set.words.size()));
    manifest.insert(QStringLiteral("pictureCount"), static_cast<int>(set.pictures.size()));

    ZipWriter zip(path);
    // Each step runs only if all earlier ones succeeded, and the pictures loop stops at the first
    // failed add. Commit runs last and gets the progress callback and cancel flag.
    bool ok = zip.isOpen();
    ok = ok && zip.add(manifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    QJsonObject words;
    words.insert(QStringLiteral("topics"), topics);
    ok = ok && zip.add(wordsName, QJsonDocument(words).toJson(QJsonDocument::Compact));
    for (auto it = set.pictures.constBegin(); ok && it != set.pictures.constEnd(); ++it)
        ok = zip.add(picturesFolder + it.key(), it.value(), !isPacked(it.key()));
    ok = ok && zip.commit(progress, cancel);
    // On any failure the message comes from ZipWriter, whichever step failed.
    if (!ok && error)
        *error = zip.error();
    return ok;
}
