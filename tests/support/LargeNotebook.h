#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

// A generated notebook for measurements: 30,000 words in 300 topics, the
// first topic holding 1,000 of them, 600 words on the hotlist.
namespace LargeNotebook {
inline constexpr int topicCount = 300;
inline constexpr int wordCount = 30000;
inline constexpr int bigTopicWords = 1000;
inline constexpr int hotlistWords = 600;

QString topicName(int index);
// Builds the notebook file at path from the schema text and the generated rows.
bool build(const QString& path, const QString& schema);
// The schema a new notebook is made from (resources/Db/schema.sql).
QString schema();
// The notebook file of a program folder.
QString notebookIn(const QString& folder);
// A temporary program folder, made the program's folder for the run, with
// an empty Db/img/ and the generated notebook (not yet opened); nullptr when
// it could not be made. The folder goes when the result does.
std::unique_ptr<QTemporaryDir> makeProgramFolder();
}
