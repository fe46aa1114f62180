/*
 * Manages the current topic's words in mainProgram().words and the notebook rows behind them,
 * working through the single OpenRow that sharedRecordset() returns, so each step assumes that row
 * stands where the previous one left it. A new word starts as a placeholder row named "newword"
 * that is inserted, reopened by its number and then filled, and validWordName keeps any real word
 * from taking that name. Saving an edited word runs in order: a new picture file is written, the
 * row is updated (with a prompt when another copy changed it), and the old picture is then
 * replaced or removed. Deletions take a word's learning record and its row in one transaction and
 * touch picture files only after the commit.
 */
#include "store/WordManager.h"

#include "app/core/FatalError.h"
#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/AccessADO.h"
#include "store/NotebookStatements.h"
#include "store/ReviewTables.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"
#include "store/utility.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <system_error>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <sqlite3.h>

namespace {

// Rows carrying this name, in any capitals, are taken for an unfinished new word by
// openInsertedPlaceholder and discardPlaceholder; removeLeftoverPlaceholders deletes by it.
const QString placeholderName = QStringLiteral("newword");
// Marked for translation only; it is translated at each use under the same "WordManager" context.
const char* const problemCreating = QT_TRANSLATE_NOOP("WordManager", "There is a problem creating a new word!");

void reportPictureFailure(const QString& message, const QString& step)
{
    reportFatalError(message, 0, step);
}

// Deletes the picture a row names; reports a missing or locked file.
void deleteRowPicture(const QString& pict, const QString& step)
{
    if (pict.isEmpty())
        return;
    QString error;
    if (!deletePictureFile(pict, &error))
        reportPictureFailure(error, step);
}

// Stands on the placeholder row saveEmptyWord has just inserted. Reopened by
// its number, not by its name: while the notebook holds a new word of its
// own, the wizard's word must not be written into the notebook's row.
bool openInsertedPlaceholder()
{
    OpenRow& row = sharedRecordset();
    const int number = row.wordNumber();
    // Succeeds only when the row with that number opens and still carries the placeholder name in
    // any capitals.
    return row.openWord(number) && row.row().name.compare(placeholderName, Qt::CaseInsensitive) == 0;
}

} // namespace

void readWordRow(const QSqlQuery& query, WordStruct& word)
{
    readWordColumns(query, word, true);
}

bool loadTopicWords(const QString& topicName)
{
    MainProgram& mp = mainProgram();
    // Reset first, so after a failure or a topic with no words the list is that single empty
    // record.
    mp.words = {WordStruct()};
    // Every topic switch reads its words: the statement is prepared once.
    sqlite3_stmt* stmt = keptStatement(
        "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, hotlist, pict, wordnote "
        "FROM Words WHERE topic = ? ORDER BY name");
    const QString caller = QStringLiteral("WordManager.loadTopicWords");
    if (!stmt) {
        reportDatabaseError(statementError(notebookHandle(), QCoreApplication::translate("WordManager",
                "Unable to read the topic's words")), caller);
        return false;
    }
    const QByteArray topic = topicName.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since topic is freed when the function
    // returns.
    sqlite3_bind_text(stmt, 1, topic.constData(), static_cast<int>(topic.size()), SQLITE_TRANSIENT);
    QVector<WordStruct> loaded;
    const WordRowColumns columns(stmt);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        readWordRow(stmt, columns, loaded.emplace_back());
    if (rc != SQLITE_DONE) {
        const QSqlError error = statementError(notebookHandle(), QCoreApplication::translate("WordManager",
                "Unable to read the topic's words"));
        // The kept statement is reset on both paths so the next topic switch can bind and step it
        // again; the error text is read before this reset.
        sqlite3_reset(stmt);
        reportDatabaseError(error, caller);
        return false;
    }
    sqlite3_reset(stmt);
    // With no words the titles are not made and words keeps its one empty record.
    if (loaded.isEmpty())
        return false;
    mp.words = std::move(loaded);
    makeWordTitles();
    return true;
}

void qualifyWordTitle(int index)
{
    WordStruct& word = mainProgram().words[index];
    // Example: name "bear" with type "verb" gives "bear (V)"; an empty type gives "bear ()".
    word.title = word.name + QStringLiteral(" (") + word.WordType.left(1).toUpper() + QLatin1Char(')');
}

void makeWordTitles()
{
    QVector<WordStruct>& words = mainProgram().words;
    if (words.isEmpty())
        return;
    words[0].title = words[0].name;
    for (int i = 1; i < words.size(); ++i) {
        // Relies on the name order of the list, so equal names, ignoring case, sit side by side:
        // "Bear" NOUN then "bear" VERB become "Bear (N)" and "bear (V)"; in a run of three the
        // middle word is qualified twice with the same result.
        if (words[i].name.toUpper() == words[i - 1].name.toUpper()) {
            qualifyWordTitle(i);
            qualifyWordTitle(i - 1);
        } else {
            words[i].title = words[i].name;
        }
    }
}

int findWordIndex(int wordNumber)
{
    const QVector<WordStruct>& words = mainProgram().words;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].wordNumber == wordNumber)
            return i;
    }
    // An empty list gives -1.
    return static_cast<int>(words.size()) - 1;
}

int countTopicWords(const QString& topicName)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM Words WHERE topic = ?"));
    query.addBindValue(topicName);
    if (!query.exec() || !query.next()) {
        reportDatabaseError(query.lastError(), QStringLiteral("WordManager.countTopicWords"));
        // A failure is reported and counts as 0 words.
        return 0;
    }
    return query.value(0).toInt();
}

bool openWordForEdit(int index)
{
    const MainProgram& mp = mainProgram();
    if (index < 0)
        return sharedRecordset().openPlaceholder();
    if (index >= mp.words.size()) {
        // Past the end the shared row is closed, so no later step acts on a row left open from
        // before.
        sharedRecordset().close();
        return false;
    }
    return sharedRecordset().openWord(mp.words[index].wordNumber);
}

QString validWordName(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.toUpper() == QLatin1String("NEWWORD"))
        return QString();
    // leftWhole keeps a surrogate pair whole, and the second trim drops a space the cut may leave
    // at the end. Example: "  NewWord " gives "".
    return leftWhole(t, maxWordNameLength).trimmed();
}

QString tidyDetailText(const QString& text)
{
    return leftWhole(text.trimmed(), maxWordTextLength);
}

bool saveEditedWord(const WordStruct& fields, const QString& pictureTag, const QImage& shownPicture)
{
    const QString caller = QStringLiteral("WordManager.saveEditedWord");
    MainProgram& mp = mainProgram();
    const int index = mp.currentWord;
    if (index < 0 || index >= mp.words.size())
        return false;
    const WordStruct before = mp.words[index];
    OpenRow& row = sharedRecordset();

    WordStruct saved = fields;
    saved.meaning = tidyDetailText(fields.meaning);
    saved.example = tidyDetailText(fields.example);
    saved.userExample = tidyDetailText(fields.userExample);
    // The number and title come from the stored word, never from the form.
    saved.wordNumber = before.wordNumber;
    saved.title = before.title;

    // The picture value the row will name, decided from the word as it was.
    const bool unchanged = pictureTag == before.picture;
    // Example: pictureTag "" clears the picture; a tag equal to before.picture keeps it; any other
    // tag is a newly chosen file, stored under the name pictureFileName gives for the word as it
    // was.
    saved.picture = pictureTag.isEmpty() ? QString() : unchanged ? before.picture : pictureFileName(before);

    // A new picture replacing a file of the same name is written aside first,
    // so a failed row update leaves the old picture in place.
    const bool newPicture = !pictureTag.isEmpty() && !unchanged;
    const bool sameName = newPicture && saved.picture == before.picture;
    // Example: with before.picture "cat.jpg" and a derived name also "cat.jpg", the image goes to
    // "pending-cat.jpg" and is renamed over "cat.jpg" only after the row is written.
    const QString pendingName = sameName ? QStringLiteral("pending-") + saved.picture : saved.picture;
    if (newPicture) {
        QString error;
        if (!writePictureFile(shownPicture, pendingName, &error)) {
            reportPictureFailure(error, caller);
            return false;
        }
    }

    bool written = row.hasRow() && row.updateWord(saved);
    // Only a failed update with changedElsewhere set prompts; any other failure goes straight to
    // the report below.
    if (!written && row.changedElsewhere()) {
        // Another copy of the program saved this word after it was opened
        // here: its change is not overwritten without asking.
        const WordStruct& theirs = row.storedRow();
        const PromptAnswer answer = showMessage(
            QCoreApplication::translate("WordManager",
                    "The word \"%1\" was changed and saved by another copy of Glossaroo Rado after you "
                    "opened it here.\n\nIts meaning there: %2\n\nReplace that version with yours?")
                .arg(theirs.name, theirs.meaning.isEmpty() ? QCoreApplication::translate("WordManager",
                        "(none)") : theirs.meaning),
            PromptIcon::Question, PromptButtons::YesNo);
        if (answer != PromptAnswer::Yes) {
            if (newPicture)
                deletePictureFile(pendingName);
            // The learner keeps the other copy's version, which is shown.
            WordStruct shown = theirs;
            shown.title = before.title;
            mp.words[index] = shown;
            return false;
        }
        // On Yes the row is written again with the second argument true; if that also fails, the
        // failure path below reports it.
        written = row.updateWord(saved, true);
    }
    if (!written) {
        if (newPicture)
            deletePictureFile(pendingName);
        // When the row has vanished there is no query error to show, so a statement error with
        // this text is built for the report.
        const QSqlError error = row.hasRow() ? row.lastError()
            : QSqlError(QString(), QCoreApplication::translate("WordManager",
                    "The word's row is no longer in the notebook."),
                        QSqlError::StatementError);
        reportDatabaseError(error, caller, error.nativeErrorCode().toLong());
        return false;
    }

    if (sameName) {
        // One atomic step: the old picture stays until the new one replaces it.
        std::error_code failed;
        std::filesystem::rename(QFile::encodeName(picturePath(pendingName)).toStdString(),
                                QFile::encodeName(picturePath(saved.picture)).toStdString(), failed);
        // On failure the pending file is removed and reported, but true is still returned: the row
        // is written and names the old file, which the failed rename left in place.
        if (failed) {
            QFile::remove(picturePath(pendingName));
            reportPictureFailure(QCoreApplication::translate("WordManager", "The new picture could not replace %1: %2")
                                     .arg(saved.picture, QString::fromLocal8Bit(failed.message().c_str())),
                                 caller);
        }
    } else if (!before.picture.isEmpty() && before.picture != saved.picture) {
        // The old file goes only when the row no longer names it, which covers a cleared picture
        // and a new picture under another name.
        deleteRowPicture(before.picture, caller);
    }

    // The list entry is replaced last, once the row and files are settled, and keeps the old
    // title.
    mp.words[index] = saved;
    return true;
}

bool openWordsTable()
{
    return sharedRecordset().openForInsert();
}

WordStruct fillPlaceholderRow()
{
    const MainProgram& mp = mainProgram();
    WordStruct row;
    row.name = placeholderName;
    // An out-of-range currentTopic gives an empty topic.
    row.topic = mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size() ? mp.topics[mp.currentTopic].name()
                                                                           : QString();
    return row;
}

bool saveEmptyWord()
{
    if (!sharedRecordset().addPlaceholder(fillPlaceholderRow().topic)) {
        reportDatabaseError(sharedRecordset().lastError(), QStringLiteral("WordManager.saveEmptyWord"));
        return false;
    }
    return true;
}

bool createNewWordRow()
{
    MainProgram& mp = mainProgram();
    // Order matters: open for insert, insert the placeholder, then reopen it by number; each step
    // leaves the shared row where the next expects it.
    if (!openWordsTable())
        return false;
    if (!saveEmptyWord())
        return false;
    if (!openInsertedPlaceholder()) {
        showMessage(QCoreApplication::translate("WordManager", problemCreating));
        return false;
    }
    mp.newWord = sharedRecordset().row();
    // Cleared so the new word does not start out with the placeholder name, which validWordName
    // would refuse.
    mp.newWord.name.clear();
    return true;
}

bool addWizardWord(const WordStruct& word)
{
    if (!openWordsTable())
        return false;
    QSqlDatabase db = dbConnection();
    // The placeholder and its filling are one change: a failure leaves no
    // placeholder behind.
    db.transaction();
    if (!saveEmptyWord()) {
        db.rollback();
        return false;
    }
    if (!openInsertedPlaceholder()) {
        db.rollback();
        showMessage(QCoreApplication::translate("WordManager", problemCreating));
        return false;
    }
    if (!sharedRecordset().updateWord(word)) {
        // The error is copied before the rollback, so the report shows the failed update rather
        // than anything the rollback leaves.
        const QSqlError error = sharedRecordset().lastError();
        db.rollback();
        reportDatabaseError(error, QStringLiteral("WordManager.addWizardWord"));
        return false;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        reportDatabaseError(error, QStringLiteral("WordManager.addWizardWord"));
        return false;
    }
    return true;
}

bool deleteCurrentWord()
{
    const QString caller = QStringLiteral("WordManager.deleteWord");
    // A negative currentWord opens the placeholder row, which is then deleted like any word.
    if (!openWordForEdit(mainProgram().currentWord))
        return false;
    OpenRow& row = sharedRecordset();
    // Picture and number are read while the row still exists; both are needed after it is deleted.
    const QString pict = row.row().picture;
    const int wordNumber = row.wordNumber();
    QSqlDatabase db = dbConnection();
    // The word and its learning record go together or not at all.
    if (!db.transaction()) {
        reportDatabaseError(db.lastError(), caller);
        return false;
    }
    QSqlError recordError;
    // The record goes first; a failure there rolls back before the word row is touched.
    if (!deleteWordRecord(wordNumber, &recordError)) {
        db.rollback();
        reportDatabaseError(recordError, caller);
        return false;
    }
    if (!row.deleteRow()) {
        const QSqlError error = row.lastError();
        db.rollback();
        reportDatabaseError(error, caller);
        return false;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        reportDatabaseError(error, caller);
        return false;
    }
    // The row is gone first, so a picture that cannot be deleted never
    // leaves a word pointing at nothing.
    deleteRowPicture(pict, caller);
    return true;
}

bool discardPlaceholder()
{
    OpenRow& row = sharedRecordset();
    // False, with no message, when the shared row stands on no row or on a real word, so a
    // finished word is never discarded here.
    if (!row.hasRow() || row.row().name.compare(placeholderName, Qt::CaseInsensitive) != 0)
        return false;
    if (!row.deleteRow()) {
        reportDatabaseError(row.lastError(), QStringLiteral("WordManager.discardNewWord"));
        return false;
    }
    return true;
}

int removeLeftoverPlaceholders()
{
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM Words WHERE name = ?"));
    query.addBindValue(placeholderName);
    // A failed delete is not reported and gives 0.
    if (!query.exec())
        return 0;
    return query.numRowsAffected();
}
