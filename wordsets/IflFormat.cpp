#include "wordsets/IflFormat.h"

#include "wordsets/SafeZip.h"

#include <QDateTime>
#include <cmath>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString manifestName = QStringLiteral("manifest.json");
const QString wordsName = QStringLiteral("words.json");
const QString picturesFolder = QStringLiteral("pictures/");

QString text(const QJsonObject& object, const char* key, const QString& file, const QString& where)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        throw WordSetError(QStringLiteral("%1, %2: \"%3\" is not a text.").arg(file, where, QLatin1String(key)));
    const QString s = value.toString();
    if (s.size() > maxFieldChars)
        throw WordSetError(QStringLiteral("%1, %2: \"%3\" is %4 characters long, more than the %5 a field may hold.")
                               .arg(file, where, QLatin1String(key)).arg(s.size()).arg(maxFieldChars));
    return s;
}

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
        throw WordSetError(QStringLiteral("%1 is not a Glossaroo Word Set: it has no manifest.json.").arg(file));
    QJsonParseError parseError;
    const QJsonDocument manifestDoc = QJsonDocument::fromJson(zip.read(manifestName), &parseError);
    const QJsonObject manifest = manifestDoc.object();
    if (parseError.error != QJsonParseError::NoError || manifest.value(QLatin1String("format")).toString() != iflFormatName)
        throw WordSetError(QStringLiteral("%1 is not a Glossaroo Word Set: its manifest.json is not one.").arg(file));
    const QJsonValue versionValue = manifest.value(QLatin1String("formatVersion"));
    if (!versionValue.isDouble() || versionValue.toDouble() < 1 || versionValue.toDouble() != std::floor(versionValue.toDouble()))
        throw WordSetError(QStringLiteral("%1: the manifest gives no format version this program understands.").arg(file));
    const int version = versionValue.toInt();
    if (version > iflFormatVersion)
        throw WordSetError(QStringLiteral("%1 was written in word set format %2 by a newer Glossaroo Rado; this program "
                                          "reads format %3 and older. Please update Glossaroo Rado to import it.")
                               .arg(file).arg(version).arg(iflFormatVersion));

    if (!zip.contains(wordsName))
        throw WordSetError(QStringLiteral("%1 is damaged: it has no words.json.").arg(file));
    const QJsonDocument wordsDoc = QJsonDocument::fromJson(zip.read(wordsName), &parseError);
    if (parseError.error != QJsonParseError::NoError || !wordsDoc.isObject())
        throw WordSetError(QStringLiteral("%1, words.json is damaged near character %2 (%3).")
                               .arg(file).arg(parseError.offset).arg(parseError.errorString()));

    WordSet set;
    set.sourceFile = file;
    const QJsonArray topics = wordsDoc.object().value(QLatin1String("topics")).toArray();
    int entry = 0;
    for (int t = 0; t < topics.size(); ++t) {
        const QJsonObject topic = topics[t].toObject();
        const QString topicWhere = QStringLiteral("topic %1").arg(t + 1);
        const QString topicName = text(topic, "name", file, topicWhere);
        set.topics.append(topicName);
        const QJsonArray words = topic.value(QLatin1String("words")).toArray();
        for (int w = 0; w < words.size(); ++w) {
            if (cancel && cancel->load())
                return set;
            ++entry;
            const QJsonObject o = words[w].toObject();
            WordSetWord item;
            item.where = QStringLiteral("topic \"%1\", word %2").arg(topicName).arg(w + 1);
            WordStruct& word = item.word;
            word.topic = topicName;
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
                if (!picture.startsWith(picturesFolder) || !ZipReader::isSafeName(picture))
                    throw WordSetError(QStringLiteral("%1, %2: the picture %3 is not in the pictures folder.")
                                           .arg(file, item.where, picture));
                if (!set.pictures.contains(picture.mid(picturesFolder.size()))) {
                    if (!zip.contains(picture))
                        throw WordSetError(QStringLiteral("%1, %2: the picture %3 is missing.").arg(file, item.where, picture));
                    const QByteArray bytes = zip.read(picture);
                    if (bytes.size() > maxPictureBytes)
                        throw WordSetError(QStringLiteral("%1, %2: the picture %3 is too large.").arg(file, item.where, picture));
                    set.pictures.insert(picture.mid(picturesFolder.size()), bytes);
                }
                word.picture = picture.mid(picturesFolder.size());
            }
            set.words.append(item);
        }
    }
    return set;
}

bool writeIflFile(const QString& path, const WordSet& set, QString* error, const std::function<void(double)>& progress,
                  const std::atomic<bool>* cancel)
{
    QJsonArray topics;
    QHash<QString, QJsonArray> wordsByTopic;
    for (const WordSetWord& item : set.words) {
        const WordStruct& w = item.word;
        QJsonObject o;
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
        if (!w.picture.isEmpty() && set.pictures.contains(w.picture))
            o.insert(QStringLiteral("picture"), picturesFolder + w.picture);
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
    manifest.insert(QStringLiteral("formatVersion"), iflFormatVersion);
    manifest.insert(QStringLiteral("generator"), QStringLiteral("Glossaroo Rado " GLOSSAROO_VERSION));
    manifest.insert(QStringLiteral("created"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    manifest.insert(QStringLiteral("words"), wordsName);
    manifest.insert(QStringLiteral("topicCount"), static_cast<int>(set.topics.size()));
    manifest.insert(QStringLiteral("wordCount"), static_cast<int>(set.words.size()));
    manifest.insert(QStringLiteral("pictureCount"), static_cast<int>(set.pictures.size()));

    ZipWriter zip(path);
    bool ok = zip.isOpen();
    ok = ok && zip.add(manifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    QJsonObject words;
    words.insert(QStringLiteral("topics"), topics);
    ok = ok && zip.add(wordsName, QJsonDocument(words).toJson(QJsonDocument::Indented));
    for (auto it = set.pictures.constBegin(); ok && it != set.pictures.constEnd(); ++it)
        ok = zip.add(picturesFolder + it.key(), it.value(), !isPacked(it.key()));
    ok = ok && zip.commit(progress, cancel);
    if (!ok && error)
        *error = zip.error();
    return ok;
}
