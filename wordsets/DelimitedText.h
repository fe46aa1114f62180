#pragma once

#include "wordsets/WordSet.h"

#include <QByteArray>
#include <QChar>

// Comma- and tab-separated text (spreadsheets, Anki's "Notes in Plain Text")
// read and written by the rules of RFC 4180: fields in double quotes may hold
// the separator, line breaks and doubled quotes.

// The file's text: UTF-8 with or without a byte order mark, UTF-16 with one,
// or (when no line is UTF-8) Latin-1. A file whose lines mix UTF-8 and
// another encoding is refused, naming the first line that is not UTF-8.
QString decodeTextFile(const QByteArray& bytes, const QString& fileName);

// The rows of the text. A separator of QChar() is guessed from the first
// line (tab, comma or semicolon; fallback the one the extension suggests).
// Anki's header lines (#separator:tab, #columns:...) are understood. Throws
// WordSetError naming the line of an unclosed quote or an over-long field.
WordTable parseDelimitedText(const QString& text, const QString& fileName, QChar separator = QChar());

// Reads a .csv, .tsv or .txt file.
WordTable readDelimitedFile(const QString& path);

// The set as text: a title row, then one row per word (topic, every field,
// hotlist 1/0), CRLF line ends, quotes only where needed.
QByteArray delimitedText(const WordSet& set, QChar separator);
bool writeDelimitedFile(const QString& path, const WordSet& set, QChar separator, QString* error);
