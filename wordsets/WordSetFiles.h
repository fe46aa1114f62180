#pragma once

#include "wordsets/WordSet.h"
#include "wordsets/WordSetJob.h"

#include <QFuture>
#include <QSqlQuery>
#include <atomic>
#include <memory>

// The file kinds the notebook reads and writes, and the export job.

enum class WordSetFormat { Ifl, Csv, Tsv, Kvtml, Anki, Unknown };

// By the file's extension: .ifl, .csv, .tsv/.txt, .kvtml, .apkg.
WordSetFormat formatOfFile(const QString& path);
// The open-file filter for every kind the import reads.
QString importFileFilter();
QString exportFileFilter(WordSetFormat format);
QString formatExtension(WordSetFormat format);

// A file as read: a word set (.ifl, .kvtml) or a table the learner still
// maps to fields (.csv, .tsv, .apkg).
struct WordSetSource
{
    WordSetFormat format = WordSetFormat::Unknown;
    bool isTable = false;
    WordSet set;
    WordTable table;
};

// Reads any kind; throws WordSetError naming the file and the entry. Runs on
// any thread (no database).
WordSetSource readWordSetSource(const QString& path, const std::atomic<bool>* cancel = nullptr);

// The topics of the notebook, in its order.
QStringList notebookTopicNames();

// Writes the chosen topics' words (all topics when none are given) with
// their pictures to path in the given format, and with includeRecords (a
// Glossaroo Word Set only) each word's learning record. The notebook is read
// in slices on the window's thread; the file is written on a worker thread.
class WordSetExport : public WordSetJob
{
public:
    WordSetExport(const QString& path, WordSetFormat format, const QStringList& topics, bool includeRecords = false);
    ~WordSetExport() override;

    bool step(int budgetMs) override;
    void cancel() override;

    int wordCount() const { return static_cast<int>(m_set.words.size()); }
    int pictureCount() const { return static_cast<int>(m_set.pictures.size()); }
    // How many of the written words carry a learning record.
    int recordCount() const;

private:
    enum class Phase { Start, Rows, States, Log, Pictures, Write, Done };
    void fail(const QString& message);
    bool startRecords();
    bool readRecordRows(Phase phase, int budgetMs);

    QString m_path;
    WordSetFormat m_format;
    QStringList m_topics;
    bool m_includeRecords = false;
    Phase m_phase = Phase::Start;
    QSqlQuery m_rows;
    WordSet m_set;
    QHash<int, int> m_wordIndex;   // word number -> its place in m_set.words
    int m_nextPicture = 0;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<int>> m_written = std::make_shared<std::atomic<int>>(0);
    QFuture<QString> m_writer;
};
