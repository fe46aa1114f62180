#pragma once

#include "wordsets/WordSetFiles.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

// The export choices: which topics (all by default), which kind of file and
// its name, and (for a Glossaroo Word Set) whether the words' learning
// records go with them. Accepting it means "export".
class WordSetExportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WordSetExportDialog(QWidget* parent = nullptr);

    QStringList chosenTopics() const;
    WordSetFormat format() const;
    QString filePath() const;
    void setFilePath(const QString& path);
    void setFormat(WordSetFormat format);
    void setTopicChecked(const QString& topic, bool checked);
    // Ticked and the file a Glossaroo Word Set: the records go along.
    bool includeRecords() const;
    void setIncludeRecords(bool include);

private:
    void browse();
    void formatChanged();
    void updateButtons();

    QListWidget* m_topics = nullptr;
    QComboBox* m_format = nullptr;
    QLineEdit* m_path = nullptr;
    QCheckBox* m_records = nullptr;
};

// The whole export: the choices, then the file written with progress and
// Cancel, then a message saying what was written. True when a file was
// written.
bool exportWordSet(QWidget* parent = nullptr);
bool runWordSetExport(const QString& path, WordSetFormat format, const QStringList& topics, QWidget* parent = nullptr,
                      bool includeRecords = false);
