#pragma once

#include "review/FsrsScheduler.h"
#include "store/WordStruct.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>

// What every reader hands to the import and every writer takes from the
// export: topics with their words, and the pictures those words name.

// A file that cannot be read as a word set. The message names the file and
// the line or entry at fault and is shown to the learner as it stands.
class WordSetError : public std::runtime_error
{
public:
    explicit WordSetError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// One rating of a word's learning record: when it was given, in which game,
// and the memory state it left (state.lastReview is reviewedAt; reps and
// lapses are not logged).
struct RecordLogRow
{
    QString game;
    Rating rating = Rating::Good;
    std::int64_t reviewedAt = 0;
    MemoryState after;
};

// The longest game name a log row may give.
inline constexpr int maxRecordGameChars = 50;

// One word of a set. word.picture is the picture's name inside the set (a key
// of WordSet::pictures), word.wordNumber the number it had where it came from
// (0 when unknown). where says where it stands in the file ("line 12",
// "entry 7") for messages.
struct WordSetWord
{
    WordStruct word;
    QString where;
    // The word's learning record, when the set carries records: its memory
    // state (none for a word never practised) and its ratings, oldest first.
    std::optional<MemoryState> state;
    QVector<RecordLogRow> log;
};

struct WordSet
{
    QString sourceFile;       // for messages: the file's name
    QStringList topics;       // in the order the file gives them
    QVector<WordSetWord> words;
    QHash<QString, QByteArray> pictures; // the picture files' bytes by name
    // The bitmap files the notebook will store, by picture name: checked and
    // fitted as the notebook fits them; filled by preparePictures.
    QHash<QString, QByteArray> pictureFiles;
    QStringList leftOut;      // entries the reader skipped, each with its reason
    // True when the set was written with its words' learning records: a word
    // without one was never practised where the set was made.
    bool carriesRecords = false;
};

// The fields a column of a table can go into.
enum class WordField { Ignore, Name, Topic, Speak, WordType, Meaning, Example, UserExample, Note, Hotlist, Picture };

// The names of the fields, in the order of the enum, in English: exported
// files title their columns with them.
QStringList wordFieldNames();
QString wordFieldName(WordField field);
// The same names in the learner's language, for choosing a column's field.
QStringList shownWordFieldNames();

// Rows of text read from a CSV/TSV file or an Anki collection, before the
// learner has said which column holds what.
struct WordTable
{
    QString sourceFile;
    QStringList headers;             // column titles when the file has them, else empty
    // When the titles are the file's first line (a text file whose first
    // line reads as titles): where that line is, else "".
    QString titlesWhere;
    QVector<QStringList> rows;
    QStringList where;               // per row: "line 12", "note 3"
    QVector<QString> rowTopics;      // per row: a topic the file gives outside the columns (Anki decks), or ""
    QHash<QString, QByteArray> pictures; // media the rows may name
    int columnCount() const;
};

// A first guess at what each column holds, from its title ("Front",
// "Meaning", "IPA") or its position (word, then meaning).
QVector<WordField> guessMapping(const WordTable& table);

// Builds the word set from the table with the learner's mapping. Rows whose
// first line is a header are left out when firstRowIsHeader. Words without a
// topic go into defaultTopic.
WordSet wordSetFromTable(const WordTable& table, const QVector<WordField>& mapping, const QString& defaultTopic,
                         bool firstRowIsHeader);

// The longest text a field may hold in a file; longer is refused as a file
// that is not a word list.
inline constexpr int maxFieldChars = 65536;
// How many pictures' bytes a set may carry in all.
inline constexpr qint64 maxPictureBytes = 20LL * 1024 * 1024;

// Checks every picture the words name: bytes that are not a picture are
// refused with a message naming the entry; the others become the bitmap the
// notebook stores (a bitmap that already fits is kept byte for byte) in
// pictureFiles. Words naming a picture
// the set does not hold lose it (noted in leftOut). Runs on any thread.
void preparePictures(WordSet& set);

// The word type as the notebook stores it from a name in another tool
// ("noun", "Verb", "adj", "noun/male"): "NOUN", "VERB", "ADJECTIVE", "OTHER"
// or "" when empty.
QString normalWordType(const QString& text);
