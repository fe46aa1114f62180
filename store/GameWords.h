#pragma once

#include "store/WordStruct.h"

#include <QVector>
#include <optional>

class QSqlQuery;

// The game words of a source, sorted by name: 0 the hotlist, 1 the current
// topic, 2 every topic. Empty when nothing matched. A database error is
// reported and gives no list at all.
std::optional<QVector<WordStruct>> loadGameWords(int source);

// Reads the current row into a game word (every field but the note).
void readGameWordRow(const QSqlQuery& query, WordStruct& word);
