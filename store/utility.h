#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QSqlQuery;
struct WordStruct;

// Value conversions used wherever a database field is read or written.

// A Null field gives "", any other value its text without surrounding blanks.
QString fieldText(const QVariant& value);
// "" gives Null, any other text the text without surrounding blanks.
QVariant fieldValue(const QString& text);
// The first length UTF-16 units of text, one fewer when the cut would split
// a character written as a surrogate pair (an emoji): a cut text never ends
// in half a character.
QString leftWhole(const QString& text, int length);
// 1 when flag is not 0, else 0.
int toOneZero(int flag);

// A random whole number from low to high inclusive, from the program's one
// random source.
int randomBetween(int low, int high);

// Draws count values at random without replacement. With a source of two or
// more values the pool is source[0..count-1]; otherwise it is the indexes
// 0..lastIndex. The caller keeps count within the pool.
QVector<int> shufflePositions(const QVector<int>& source, int count, int lastIndex);

// The text with line breaks removed, broken at single blanks into lines no
// longer than lineLength; every line begins with one blank.
QString wrapText(const QString& text, int lineLength);

class QSqlRecord;

// Where the word columns of a query's rows are, found once by name.
struct WordColumns
{
    explicit WordColumns(const QSqlRecord& record);
    int topic, name, speak, wordType, wordNumber, meaning, example, userExample, hotlist, pict, note;
};

// Reads the word columns of the current row of query: topic, name, speak,
// WordType, wordnumber, meaning, example, userExample, hotlist, pict, and
// wordnote when the query has it.
void readWordColumns(const QSqlQuery& query, const WordColumns& columns, WordStruct& word);
void readWordColumns(const QSqlQuery& query, WordStruct& word, bool withNote);
