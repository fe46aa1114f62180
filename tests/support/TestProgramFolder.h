#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder (Db/, Db/img/) whose notebook is built from the
// notebook schema and a fixture SQL file under tests/fixtures. Making one
// starts a fresh shared state, points the program at the folder, seeds the
// random source and (unless told otherwise) opens the notebook.
class TestProgramFolder
{
public:
    explicit TestProgramFolder(const QString& fixture = QStringLiteral("small.sql"), bool openDatabase = true);
    ~TestProgramFolder();

    QString path() const { return m_dir.path(); }
    QString dbPath() const;
    QString imagePath() const;
    QString settingsPath() const;
    bool isValid() const { return m_valid; }

    // Runs SQL text directly on the notebook file (bypassing the program).
    bool exec(const QString& sql) const;
    // Rows of a query on the notebook file, columns joined with '|'.
    QStringList rows(const QString& sql) const;
    // The settings file's text ("" when it does not exist).
    QString settingsText() const;

    // Builds a notebook file from the schema and SQL text.
    static bool buildNotebook(const QString& dbFile, const QString& sqlText);
    static QString fixtureText(const QString& fixture);
    static QString schemaText();

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};
