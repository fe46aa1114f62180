#pragma once

#include "wordsets/WordSet.h"
#include "wordsets/WordSetJob.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <functional>
#include <memory>

// Bringing a word set into the notebook: first a preview of what it would
// change, then the import itself, one transaction after a backup, in slices
// with progress, and a cancel that leaves the notebook as it was.

// What to do with a word the notebook already has (same name, same topic).
enum class ExistingWords { Skip, Replace, KeepBoth };

// Puts the words within the notebook's limits: names checked as the wizard
// checks them (a blank name or "newword" leaves the word out, noted in
// leftOut), names and topic names cut to 50 characters, meaning and the two
// examples to 255, every text trimmed.
void fitToNotebook(WordSet& set);

struct ImportPreview
{
    struct Topic
    {
        QString name;
        bool isNew = false;   // the notebook has no topic of that name yet
        int words = 0;
        int newWords = 0;     // not in the notebook's topic yet
        int present = 0;      // the notebook's topic has a word of that name
    };
    QVector<Topic> topics;
    int words = 0;
    int newWords = 0;
    int present = 0;
    int pictures = 0;
};

// The topic names and the words (topic and name) the notebook has, in
// lower case, as the preview compares a set with them.
struct NotebookNames
{
    bool ok = false;          // false when the notebook could not be read
    QSet<QString> topics;
    QSet<QString> words;      // "topic\nname"
};

// Reads them through a read-only connection of its own, so it runs on any
// thread while the window keeps the program's connection.
NotebookNames readNotebookNames();
// The same through the program's own connection (its thread only), for a
// notebook a second connection cannot open.
NotebookNames readNotebookNamesHere();

// Compares the set (already fitted) with the notebook's names. Pure: runs
// on any thread.
ImportPreview previewImport(const WordSet& set, const NotebookNames& names);
// The same with the names read now.
ImportPreview previewImport(const WordSet& set);

// Writes one picture file on the import's worker thread: a new file, never
// over one that is there. created says whether a file was made (a failed
// write leaves it to be removed); false with the reason in error.
using PictureWriter = std::function<bool(const QString& path, const QByteArray& bytes, bool* created, QString* error)>;
bool writeNewPictureFile(const QString& path, const QByteArray& bytes, bool* created, QString* error);

// The import. Construct it with a fitted, prepared set, then run it as a
// WordSetJob. A set that carries learning records brings them along: words
// added (and kept-both copies) get the set's record, replaced words get it
// instead of their own, skipped words keep theirs.
class WordSetImport : public WordSetJob
{
public:
    WordSetImport(WordSet set, ExistingWords existing);
    ~WordSetImport() override;

    // Tests, before the first step: how the picture files are written, and
    // something the committing thread runs just before the commit.
    void setPictureWriter(PictureWriter writer) { m_pictureWriter = std::move(writer); }
    void setBeforeCommit(std::function<void()> pause) { m_beforeCommit = std::move(pause); }

    bool step(int budgetMs) override;
    void cancel() override;

    // After success: how many words were added, replaced and skipped, and
    // where the backup is.
    int added() const { return m_added; }
    int replaced() const { return m_replaced; }
    int skipped() const { return m_skipped; }
    QString backupPath() const { return m_backupPath; }
    QStringList notes() const { return m_notes; }
    // How many of the words that went in brought a learning record.
    int recordsImported() const { return m_recordsImported; }

    // What the learner is told once the job has ended: how many words went
    // in, or that the notebook is as it was and why.
    QString outcomeText(const QString& fileName) const;

private:
    enum class Phase { Backup, Begin, Topics, Words, Sync, Commit, Done };
    struct Existing
    {
        int number = 0;
        QString pict;
    };

    // The picture files are written and synced on a worker thread while the
    // rows go in; the commit waits for them.
    struct PictureWrites
    {
        std::atomic<bool> cancel{false};
        QStringList written;   // read once the worker has ended
        QString error;
    };

    bool begin();
    void planPictures();
    bool insertTopics();
    bool importWord(const WordSetWord& item);
    bool writeRecord(int wordNumber, const WordSetWord& item);
    bool picturesWritten(int budgetMs);
    void startCommit();
    bool commit();
    void fail(const QString& message);
    void undo();
    void restoreCacheSize();
    void releaseStatements();

    WordSet m_set;
    ExistingWords m_existing;
    Phase m_phase = Phase::Backup;
    QFuture<QString> m_backup;
    QString m_backupError;
    QString m_backupPath;
    bool m_inTransaction = false;
    int m_next = 0;
    QHash<QString, Existing> m_present;      // "topic\nname" in lower case
    QHash<QString, QString> m_topicNames;    // lower case -> the notebook's spelling
    QVector<int> m_numbers;                  // the number each word of the set gets
    QVector<QString> m_pictureNames;         // per word of the set: the picture file it gets, or ""
    std::shared_ptr<PictureWrites> m_pictureWrites;
    QFuture<void> m_pictureFuture;           // written pictures are removed again when the import does not finish
    QStringList m_oldPictures;               // removed once the import is committed
    bool m_commitStarted = false;
    int m_cacheSize = 0;                     // the connection's own, while the import raises it
    QFuture<QSqlError> m_committing;
    QSqlQuery m_insert;
    QSqlQuery m_update;
    bool m_records = false;                  // the set's records go in with its words
    QSqlQuery m_clearState;
    QSqlQuery m_clearLog;
    QSqlQuery m_putState;
    QSqlQuery m_putLog;
    int m_recordsImported = 0;
    PictureWriter m_pictureWriter = writeNewPictureFile;
    std::function<void()> m_beforeCommit;
    int m_hotlistRoom = -1;                  // -1: no limit
    int m_added = 0;
    int m_replaced = 0;
    int m_skipped = 0;
    QStringList m_notes;
};
