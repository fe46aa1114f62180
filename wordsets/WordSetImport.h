#pragma once

#include "wordsets/WordSet.h"
#include "wordsets/WordSetJob.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QSet>
#include <QSqlQuery>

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

// Compares the set (already fitted) with the notebook.
ImportPreview previewImport(const WordSet& set);

// The import. Construct it with a fitted, prepared set, then run it as a
// WordSetJob.
class WordSetImport : public WordSetJob
{
public:
    WordSetImport(WordSet set, ExistingWords existing);
    ~WordSetImport() override;

    bool step(int budgetMs) override;
    void cancel() override;

    // After success: how many words were added, replaced and skipped, and
    // where the backup is.
    int added() const { return m_added; }
    int replaced() const { return m_replaced; }
    int skipped() const { return m_skipped; }
    QString backupPath() const { return m_backupPath; }
    QStringList notes() const { return m_notes; }

private:
    enum class Phase { Backup, Begin, Topics, Words, Sync, Commit, Done };
    struct Existing
    {
        int number = 0;
        QString pict;
    };

    bool begin();
    bool insertTopics();
    bool importWord(const WordSetWord& item);
    bool syncPictures();
    bool commit();
    void fail(const QString& message);
    void undo();
    QString writePicture(const WordStruct& word, const QString& setName);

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
    QStringList m_writtenPictures;           // removed again when the import does not finish
    QStringList m_oldPictures;               // removed once the import is committed
    QSqlQuery m_insert;
    QSqlQuery m_update;
    int m_hotlistRoom = -1;                  // -1: no limit
    int m_added = 0;
    int m_replaced = 0;
    int m_skipped = 0;
    QStringList m_notes;
};
