#pragma once

#include <QString>

class QSqlError;

// The learning record's two tables, kept beside Topics and Words in the same
// notebook file: ReviewState (one memory state per word) and ReviewLog (every
// rating ever given, never rewritten). Topics and Words are left exactly as
// they are, so a program that knows only those two still reads the notebook.

namespace reviewtables {
inline const QString stateTable = QStringLiteral("ReviewState");
inline const QString logTable = QStringLiteral("ReviewLog");
}

// Called once the notebook is open: adds whichever record table is missing,
// after a backup copy of the file, in one transaction. A notebook that cannot
// be written (read-only, full disk) stays as it was; its games still play and
// the record is then unavailable.
void prepareReviewTables();

// True when both record tables are there and the record can be written to.
bool reviewTablesReady();
// True when both record tables are there to be read (a read-only notebook
// that has them shows its progress; it cannot take new results).
bool reviewTablesPresent();
// Tests: forget what prepareReviewTables found (after closing a notebook).
void resetReviewTables();

// Inside the caller's transaction: deletes the record of one word, or of
// every word of a topic. True when there was nothing to delete as well.
bool deleteWordRecord(int wordNumber, QSqlError* error);
bool deleteTopicRecords(const QString& topicName, QSqlError* error);

// Rows the learning record wrote on this connection. A game's word list
// leaves them out when it asks whether the notebook changed: a result
// written changes no word.
void noteRecordChanges(qint64 rows);
qint64 recordRowChanges();

// Where the copy made before the record tables were added was saved ("" when
// none was made in this run).
QString lastUpgradeBackup();
