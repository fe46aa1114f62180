#pragma once

#include "wordsets/WordSetFiles.h"
#include "wordsets/WordSetImport.h"

#include <QDialog>
#include <QFutureWatcher>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTreeWidget;

// The import preview: what the file holds (topics, word counts, new words
// and words the notebook already has), for text files and Anki packages the
// column mapping over the first lines, and the choice for words already in
// the notebook. Accepting it means "import".
class WordSetImportDialog : public QDialog
{
    Q_OBJECT
public:
    WordSetImportDialog(WordSetSource source, const QString& fileName, QWidget* parent = nullptr);

    ~WordSetImportDialog() override;

    // The set as it will be imported (fitted to the notebook's limits) and
    // its counts; both wait for a count still being made.
    WordSet wordSet();
    ExistingWords existingWords() const;
    ImportPreview preview();
    // True while the counts for the latest choices are being made.
    bool counting() const;

    // The column mapping (tables only), for tests and the screenshots.
    void setMapping(int column, WordField field);
    void setExistingWords(ExistingWords choice);

    // The column titles the mapping table shows.
    QStringList columnTitles() const;
    // How many lines of a table the preview shows.
    static constexpr int previewRows = 5;

private:
    void buildMapping();
    // True when the learner says the table's first line holds the titles.
    bool firstLineTitles() const;
    void showColumnTitles();
    void refresh();
    void countingFinished();
    void showPreview();

    struct Counted
    {
        WordSet set;
        ImportPreview preview;
        std::shared_ptr<const NotebookNames> names;
    };

    WordSetSource m_source;
    QString m_fileName;
    WordSet m_set;
    ImportPreview m_preview;
    // The counts are made on a worker thread; the notebook's names are read
    // there once and kept.
    QFutureWatcher<Counted>* m_counting = nullptr;
    std::shared_ptr<const NotebookNames> m_names;
    bool m_stale = false; // choices changed while a count was running
    bool m_pending = false; // the latest choices' count is not shown yet
    QVector<QComboBox*> m_fieldBoxes;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_titles = nullptr;
    QLineEdit* m_defaultTopic = nullptr;
    QTreeWidget* m_topics = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_leftOut = nullptr;
    QButtonGroup* m_existing = nullptr;
    QGroupBox* m_existingBox = nullptr;
};

// The whole import from a chosen file: reads it (with a progress window),
// shows the preview, and on "Import" checks the pictures and imports in one
// transaction after a backup, with progress and Cancel. Messages name the
// file and entry when something is wrong. True when words were imported.
bool importWordSetFile(const QString& path, QWidget* parent = nullptr);

// Asks for the file first ("" when the learner cancels).
bool importWordSet(QWidget* parent = nullptr);
