/*
 * Generates a large notebook for measurements inside a temporary program folder. makeProgramFolder
 * makes the folder with Db/img and reads the schema. It then has build create and fill the
 * notebook file, and only after that points the program at the folder. On any failure it returns
 * nullptr, and the folder goes with the discarded QTemporaryDir.
 */
#include "tests/support/LargeNotebook.h"

#include "app/core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace LargeNotebook {

QString topicName(int t)
{
    // Pads the index to three digits, so 7 becomes "Topic 007".
    return QStringLiteral("Topic %1").arg(t, 3, 10, QLatin1Char('0'));
}

bool build(const QString& path, const QString& schema)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_exec(db, schema.toUtf8().constData(), nullptr, nullptr, nullptr);
    // One transaction around all 30,300 inserts lets SQLite write them at the COMMIT instead of
    // once per row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* topic = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Topics (topicName) VALUES (?)", -1, &topic, nullptr);
    for (int t = 0; t < topicCount; ++t) {
        const QByteArray name = topicName(t).toUtf8();
        sqlite3_bind_text(topic, 1, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(topic);
        sqlite3_reset(topic);
    }
    sqlite3_finalize(topic);
    sqlite3_stmt* word = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Words (topic, name, speak, WordType, meaning, example, userExample, hotlist, "
                       "pict, wordnote) VALUES (?, ?, NULL, 'NOUN', ?, ?, NULL, ?, NULL, ?)",
                       -1, &word, nullptr);
    for (int i = 0; i < wordCount; ++i) {
        // The first topic gets 1,000 words; the rest share what is left.
        const int t = i < bigTopicWords ? 0 : 1 + (i - bigTopicWords) % (topicCount - 1);
        const QByteArray topicText = topicName(t).toUtf8();
        // Names are scattered rather than in insert order: i = 1 gives word7919, and i = 4 gives
        // word1676 (31676 % 30000).
        const QByteArray name = QStringLiteral("word%1").arg(i * 7919 % wordCount).toUtf8();
        const QByteArray meaning = QStringLiteral("the meaning of word number %1, written out").arg(i).toUtf8();
        // Each example holds its own word, as a learner's do: FillBlank and
        // PicBlank play the first word they draw instead of passing over
        // thousands, with a message for each.
        const QByteArray example = QStringLiteral("This sentence uses %1 as its example.").arg(QString::fromUtf8(name)).toUtf8();
        sqlite3_bind_text(word, 1, topicText.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(word, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(word, 3, meaning.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(word, 4, example.constData(), -1, SQLITE_TRANSIENT);
        // Every 50th word (30000 / 600) is on the hotlist, giving 600 hotlist words.
        sqlite3_bind_int(word, 5, i % (wordCount / hotlistWords) == 0 ? 1 : 0);
        // Every third word gets a note; the others bind a null pointer, which stores NULL.
        sqlite3_bind_text(word, 6, i % 3 == 0 ? "a note" : nullptr, -1, SQLITE_STATIC);
        sqlite3_step(word);
        sqlite3_reset(word);
    }
    sqlite3_finalize(word);
    const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

} // namespace LargeNotebook

namespace LargeNotebook {

QString schema()
{
    QFile file(QStringLiteral(GLOSSAROO_SCHEMA_FILE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString notebookIn(const QString& folder)
{
    return folder + QStringLiteral("/Db/GlossarooWords.glw");
}

std::unique_ptr<QTemporaryDir> makeProgramFolder()
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid() || !QDir(dir->path()).mkpath(QStringLiteral("Db/img")))
        return nullptr;
    const QString schemaText = schema();
    if (schemaText.isEmpty() || !build(notebookIn(dir->path()), schemaText))
        return nullptr;
    setProgramFolder(dir->path());
    return dir;
}

} // namespace LargeNotebook
