#pragma once

#include <QString>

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
}
