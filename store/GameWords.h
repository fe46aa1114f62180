#pragma once

class QSqlQuery;
struct WordStruct;

// Fills mainProgram().gameWords with the words of a source, sorted by name:
// 0 the hotlist, 1 the current topic, 2 every topic. Empty when nothing
// matched. Database errors are reported and leave the list empty; returns
// false then.
bool loadGameWords(int source);

// Reads the current row into a game word (every field but the note).
void readGameWordRow(const QSqlQuery& query, WordStruct& word);
