#pragma once

#include "store/WordStruct.h"

#include <QImage>
#include <QString>

class QSqlQuery;

// Words of the notebook: loading a topic's words into mainProgram().words,
// their display titles, counting, opening one row for editing, saving,
// creating through the placeholder row, and deleting. Database failures are
// shown with the database error message naming the procedure; the program
// goes on.

inline constexpr int maxWordNameLength = 50;
inline constexpr int maxWordTextLength = 255;

// Fills words with the topic's words sorted by name (one empty record when it
// has none); true when it has at least one word.
bool loadTopicWords(const QString& topicName);
void readWordRow(const QSqlQuery& query, WordStruct& word);
void makeWordTitles();
// Title = name + " (" + first letter of the type in upper case + ")".
void qualifyWordTitle(int index);
// Index of the first word with that number; the last index when none has it.
int findWordIndex(int wordNumber);
int countTopicWords(const QString& topicName);
// Opens the shared row on words[index]; a negative index opens the
// placeholder row. True when the row exists.
bool openWordForEdit(int index);

// The name to store: trimmed and cut to 50 characters; "" when it is blank
// or "newword" in any capitals.
QString validWordName(const QString& text);
// A meaning or example as stored: trimmed and cut to 255 characters.
QString tidyDetailText(const QString& text);

// Saves the edited word (the shared row must be open on it) and refreshes
// words[currentWord]. fields carries name, speak, WordType, topic, meaning,
// example, userExample, HotList and note as the Detail tab holds them;
// pictureTag is the stored file name (unchanged), "" (no picture) or the
// path of a newly chosen file, whose fitted image is shownPicture. A new
// picture file is written before the row names it and removed again when
// the row cannot be written; an old file is deleted after the row no longer
// names it. False when nothing was saved.
bool saveEditedWord(const WordStruct& fields, const QString& pictureTag, const QImage& shownPicture);

// Opens the shared row for inserting words; false (no message) on failure.
bool openWordsTable();
// The values of a new placeholder row: name "newword", the current topic.
WordStruct fillPlaceholderRow();
// Inserts the placeholder row for the current topic.
bool saveEmptyWord();
// The data steps of creating a word: inserts the placeholder and opens it,
// filling mainProgram().newWord with its values (name left empty). Shows
// "There is a problem creating a new word!" when it cannot be found.
bool createNewWordRow();
// Inserts a complete word (name already validated); false when nothing was
// inserted.
bool addWizardWord(const WordStruct& word);
// Deletes words[currentWord] and its picture file; a missing or undeletable
// picture is reported and the word is still deleted.
bool deleteCurrentWord();
// Deletes the placeholder row the shared row stands on (a new word discarded).
bool discardPlaceholder();
// Removes placeholder rows left behind by an interrupted run.
int removeLeftoverPlaceholders();
