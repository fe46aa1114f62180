#pragma once

#include "store/WordStruct.h"

#include <QVector>
#include <optional>

class QSqlQuery;

// The game words of a source: 0 the hotlist, 1 the current topic, 2 every
// topic, in no particular order (every game draws at random). Empty when
// nothing matched. A database error is reported and gives no list at all.
// While the notebook has not changed, the same source gives the list it gave
// before without reading it again.
std::optional<QVector<WordStruct>> loadGameWords(int source);

// Reads the current row into a game word (every field but the note).
void readGameWordRow(const QSqlQuery& query, WordStruct& word);
