/*
 * Normalizes a word set for the notebook, previews how it would land, and imports it as a job
 * driven in time-boxed slices by repeated step calls. The import first backs up the notebook on a
 * worker thread. It then opens one transaction on the program's connection, adds missing topics,
 * and inserts or updates words one at a time, with their learning records when the set carries
 * them. Picture files are written and synced on a worker thread while rows go in; the commit waits
 * for them and then runs off the window's thread where the SQLite handle allows. A failure or
 * cancel before the commit rolls back and deletes the pictures this import created.
 */
#include "wordsets/WordSetImport.h"

#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/PictureFolder.h"
#include "store/ReviewTables.h"
#include "store/WordManager.h"
#include "store/utility.h"
#include "wordsets/ImportBackup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QPromise>
#include <QSqlDriver>
#include <QThread>
#include <sqlite3.h>
#include <QUrl>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Case-insensitive identity of a word: lowercased topic and name joined by a newline, so
// "Food"/"Apple" and "food"/"APPLE" give the same key. The preview sets and m_present both use it.
QString key(const QString& topic, const QString& name)
{
    return topic.toLower() + QLatin1Char('\n') + name.toLower();
}

// Caller label passed to databaseErrorText with every database error this file reports.
const QString importCaller = QStringLiteral("WordSetImport");

} // namespace

// Drops words that cannot go in: a name validWordName rejects, or a topic that is empty after
// trimming and cutting to maxWordNameLength. Each drop adds a leftOut line that starts with the
// word's where. Kept words get tidied text fields and a HotList of exactly 0 or 1.
void fitToNotebook(WordSet& set)
{
    QVector<WordSetWord> kept;
    kept.reserve(set.words.size());
    QStringList topics;
    // Listed topics and words' topics are trimmed and cut by the same rule, so they compare alike.
    auto topicName = [](const QString& t) { return leftWhole(t.trimmed(), maxWordNameLength); };
    for (WordSetWord& item : set.words) {
        WordStruct& w = item.word;
        const QString name = validWordName(w.name);
        if (name.isEmpty()) {
            set.leftOut.append(w.name.trimmed().isEmpty()
                                   ? QCoreApplication::translate("WordSetImport",
                                           "%1: the word has no name; it was left out.").arg(item.where)
                                   : QCoreApplication::translate("WordSetImport",
                                           "%1: \"%2\" cannot be a word's name; it was left out.")
                                         .arg(item.where, w.name.trimmed()));
            continue;
        }
        w.name = name;
        w.topic = topicName(w.topic);
        if (w.topic.isEmpty()) {
            set.leftOut.append(QCoreApplication::translate("WordSetImport",
                    "%1: the word \"%2\" has no topic; it was left out.").arg(item.where, name));
            continue;
        }
        w.speak = w.speak.trimmed();
        w.WordType = normalWordType(w.WordType);
        w.meaning = tidyDetailText(w.meaning);
        w.example = tidyDetailText(w.example);
        w.userExample = tidyDetailText(w.userExample);
        w.note = w.note.trimmed();
        w.HotList = w.HotList ? 1 : 0;
        // Words' topics are gathered once each, case-insensitively, in the order the words first
        // use them.
        if (!topics.contains(w.topic, Qt::CaseInsensitive))
            topics.append(w.topic);
        kept.append(item);
    }
    // One spelling per topic: the first the file uses.
    QHash<QString, QString> spelling;
    // Listed topics win the spelling. With set.topics ["Food"] and words in "food" and "Travel",
    // the map gets food→Food and travel→Travel, and every kept word's topic is rewritten to one of
    // those.
    for (const QString& t : set.topics) {
        const QString name = topicName(t);
        if (!name.isEmpty() && !spelling.contains(name.toLower()))
            spelling.insert(name.toLower(), name);
    }
    for (const QString& t : std::as_const(topics)) {
        if (!spelling.contains(t.toLower()))
            spelling.insert(t.toLower(), t);
    }
    // Every kept word's topic was added to the map above, so value() always finds a spelling here.
    for (WordSetWord& item : kept)
        item.word.topic = spelling.value(item.word.topic.toLower());
    // Topics keep the file's order; a topic the file lists without words
    // comes along empty, as it was where the set was made.
    QStringList ordered;
    // With the map above, ordered becomes ["Food", "Travel"]: listed topics first, then topics
    // that only words name.
    for (const QString& t : set.topics) {
        const QString name = topicName(t);
        if (!name.isEmpty() && !ordered.contains(name, Qt::CaseInsensitive))
            ordered.append(name);
    }
    for (const QString& t : topics) {
        if (!ordered.contains(t, Qt::CaseInsensitive))
            ordered.append(t);
    }
    set.topics = ordered;
    set.words = kept;
}

// Reads every topic (lowercased) and every word key through a separate read-only connection with a
// unique name, so the program's connection is not touched. ok is set only when the connection
// opens and both queries run.
NotebookNames readNotebookNames()
{
    NotebookNames names;
    // A fresh UUID in the name keeps concurrent previews from sharing or removing each other's
    // connection.
    const QString connection = QStringLiteral("glossaroo-preview-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        // The inner scope ends db and its queries before removeDatabase, which Qt expects to find
        // no live handle on the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // The path becomes a file URI with mode=ro; QSQLITE_OPEN_URI makes the driver honour the
        // query part, and the busy timeout waits up to 5000 ms on a writer's lock.
        db.setDatabaseName(QUrl::fromLocalFile(databasePath()).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery topics(db);
            topics.setForwardOnly(true);
            QSqlQuery words(db);
            words.setForwardOnly(true);
            names.ok = topics.exec(QStringLiteral("SELECT topicName FROM Topics"))
                && words.exec(QStringLiteral("SELECT topic, name FROM Words"));
            while (names.ok && topics.next())
                names.topics.insert(fieldText(topics.value(0)).toLower());
            if (names.ok)
                names.words.reserve(30000);
            while (names.ok && words.next())
                names.words.insert(key(fieldText(words.value(0)), fieldText(words.value(1))));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return names;
}

// Counts, per listed topic and in total, the set's words the notebook already has (present) and
// those it would gain (newWords), and flags topics it lacks. A word whose topic is not in
// set.topics is not counted; after fitToNotebook every word's topic is listed.
ImportPreview previewImport(const WordSet& set, const NotebookNames& names)
{
    ImportPreview preview;
    QHash<QString, int> index;
    for (const QString& t : set.topics) {
        ImportPreview::Topic topic;
        topic.name = t;
        topic.isNew = !names.topics.contains(t.toLower());
        index.insert(t.toLower(), static_cast<int>(preview.topics.size()));
        preview.topics.append(topic);
    }
    // Distinct picture names, so two words sharing one file count once.
    QSet<QString> pictures;
    for (const WordSetWord& item : set.words) {
        const int i = index.value(item.word.topic.toLower(), -1);
        if (i < 0)
            continue;
        ImportPreview::Topic& topic = preview.topics[i];
        ++topic.words;
        ++preview.words;
        if (names.words.contains(key(item.word.topic, item.word.name))) {
            ++topic.present;
            ++preview.present;
        } else {
            ++topic.newWords;
            ++preview.newWords;
        }
        if (!item.word.picture.isEmpty())
            pictures.insert(item.word.picture);
    }
    preview.pictures = static_cast<int>(pictures.size());
    return preview;
}

// The same reads on the program's own connection, used when the separate connection cannot read.
NotebookNames readNotebookNamesHere()
{
    NotebookNames names;
    QSqlQuery topics = prepareQuery(QStringLiteral("SELECT topicName FROM Topics"));
    QSqlQuery words = prepareQuery(QStringLiteral("SELECT topic, name FROM Words"));
    names.ok = topics.exec() && words.exec();
    while (names.ok && topics.next())
        names.topics.insert(fieldText(topics.value(0)).toLower());
    while (names.ok && words.next())
        names.words.insert(key(fieldText(words.value(0)), fieldText(words.value(1))));
    return names;
}

// Prefers the separate read-only connection and falls back to the program's when ok stays false.
ImportPreview previewImport(const WordSet& set)
{
    NotebookNames names = readNotebookNames();
    if (!names.ok)
        names = readNotebookNamesHere();
    return previewImport(set, names);
}

// Starts the backup at once on a worker thread; step polls it in the Backup phase.
WordSetImport::WordSetImport(WordSet set, ExistingWords existing) : m_set(std::move(set)), m_existing(existing)
{
    m_total = static_cast<int>(m_set.words.size());
    m_stage = QCoreApplication::translate("WordSetImport", "Backing up the notebook...");
    m_backup = QtConcurrent::run([] {
        QString error;
        const QString path = backupNotebookBeforeImport(&error);
        // Failure is signalled by an empty path; the result then carries the error text behind a
        // leading newline, which step checks for and strips off.
        return path.isEmpty() ? QStringLiteral("\n") + error : path;
    });
}

// An unfinished import is cancelled, which rolls back and removes its pictures. Both futures are
// awaited so no worker outlives the object.
WordSetImport::~WordSetImport()
{
    if (!m_finished)
        cancel();
    m_backup.waitForFinished();
    m_pictureFuture.waitForFinished();
}

// Runs one slice of about budgetMs and returns true while more slices are needed, false once
// finished by success, failure or cancel. Phases run Backup, Begin, Topics, Words, Sync, Commit,
// Done, and each case advances m_phase itself.
bool WordSetImport::step(int budgetMs)
{
    if (m_finished)
        return false;
    QElapsedTimer timer;
    timer.start();
    switch (m_phase) {
    case Phase::Backup: {
        if (!m_backup.isFinished()) {
            // Sleeps at most 10 ms, or budgetMs if shorter, so polling neither spins nor holds the
            // window long.
            QThread::msleep(static_cast<unsigned long>(std::min(budgetMs, 10)));
            return true;
        }
        const QString result = m_backup.result();
        if (result.startsWith(QLatin1Char('\n'))) {
            fail(result.mid(1));
            return false;
        }
        m_backupPath = result;
        m_phase = Phase::Begin;
        return true;
    }
    case Phase::Begin:
        if (!begin())
            return false;
        m_phase = Phase::Topics;
        return true;
    case Phase::Topics:
        if (!insertTopics())
            return false;
        m_stage = QCoreApplication::translate("WordSetImport", "Importing words...");
        m_phase = Phase::Words;
        return true;
    case Phase::Words:
        // m_next indexes m_set.words, m_numbers and m_pictureNames alike, so importWord must get
        // the word at m_next. The clock is read only when m_next is a multiple of 8, so a slice
        // can run up to seven words past its budget.
        while (m_next < m_set.words.size()) {
            if (!importWord(std::as_const(m_set.words)[m_next]))
                return false;
            ++m_next;
            m_done = m_next;
            if ((m_next & 7) == 0 && timer.elapsed() >= budgetMs)
                return true;
        }
        m_phase = Phase::Sync;
        m_stage = QCoreApplication::translate("WordSetImport", "Saving...");
        return true;
    case Phase::Sync:
        // Apart from the commit, so the window gets its turn between the two.
        if (!picturesWritten(budgetMs))
            return true;
        // picturesWritten calls fail when the writer reported an error, which ends the job here.
        if (m_finished)
            return false;
        m_phase = Phase::Commit;
        return true;
    case Phase::Commit:
        // Starting the commit takes a slice of its own and later slices poll it, so the window
        // keeps getting turns while the commit runs.
        if (!m_commitStarted) {
            startCommit();
            return true;
        }
        if (!m_committing.isFinished()) {
            QThread::msleep(static_cast<unsigned long>(std::min(budgetMs, 10)));
            return true;
        }
        commit();
        return false;
    case Phase::Done:
        return false;
    }
    return false;
}

// Opens the transaction, reads the notebook's words, plans every word's number and picture, and
// prepares the statements the Words phase reuses. On any failure it calls fail and returns false.
bool WordSetImport::begin()
{
    QSqlDatabase db = dbConnection();
    if (!db.transaction()) {
        fail(databaseErrorText({databaseError(db.lastError())}, importCaller));
        return false;
    }
    m_inTransaction = true;
    // The pages the import changes stay in memory until the commit, which
    // writes them off the window's thread, instead of spilling to the log
    // now and then in the middle of a slice.
    QSqlQuery cache(db);
    if (cache.exec(QStringLiteral("PRAGMA cache_size")) && cache.next()) {
        m_cacheSize = cache.value(0).toInt();
        // A negative cache_size is in KiB in SQLite, so -131072 allows 128 MiB. The earlier value
        // stays in m_cacheSize for restoreCacheSize.
        cache.exec(QStringLiteral("PRAGMA cache_size = -131072"));
    }

    // The words already there, and the numbers ever handed out.
    QSqlQuery words = prepareQuery(QStringLiteral("SELECT topic, name, wordnumber, pict FROM Words ORDER BY wordnumber"));
    // Rows come in number order, so m_present keeps the lowest number for a key that occurs twice,
    // and used ends as the highest number present.
    if (!words.exec()) {
        fail(databaseErrorText({databaseError(words.lastError())}, importCaller));
        return false;
    }
    int used = 0;
    int hotlist = 0;
    while (words.next()) {
        const QString k = key(fieldText(words.value(0)), fieldText(words.value(1)));
        const int number = words.value(2).toInt();
        used = std::max(used, number);
        if (!m_present.contains(k))
            m_present.insert(k, {number, fieldText(words.value(3))});
    }
    // sqlite_sequence holds the highest number the table's autoincrement ever gave. After
    // deletions that can exceed every number still present.
    QSqlQuery sequence = prepareQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Words'"));
    if (sequence.exec() && sequence.next())
        used = std::max(used, sequence.value(0).toInt());
    QSqlQuery hot = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM Words WHERE hotlist = 1"));
    if (hot.exec() && hot.next())
        hotlist = hot.value(0).toInt();
    const MainProgram& mp = mainProgram();
    // Room is set only when the hotlist is limited; importWord treats a negative room as no limit.
    if (mp.limitHotlist != 0 && mp.hotlistMax > 0)
        m_hotlistRoom = std::max(0, mp.hotlistMax - hotlist);

    // A word keeps the number it had when that number was never used here
    // (so a set exported and imported into a new notebook comes back with
    // the same numbers and picture names); the others get fresh numbers.
    m_numbers.resize(m_set.words.size());
    QSet<int> kept;
    // With used = 10 and set numbers 12, 5, 12, 0, the first word keeps 12. The other three are
    // fresh: 5 is not above used, the second 12 repeats, and 0 is not above used. They get 11, 13
    // and 14, because 12 is skipped.
    for (int i = 0; i < m_set.words.size(); ++i) {
        const int n = std::as_const(m_set.words)[i].word.wordNumber;
        if (n > used && !kept.contains(n)) {
            kept.insert(n);
            m_numbers[i] = n;
        }
    }
    // A zero in m_numbers marks a word still without a number. Kept numbers are above used, so
    // they are never zero.
    int next = used + 1;
    for (int i = 0; i < m_set.words.size(); ++i) {
        if (m_numbers[i] != 0)
            continue;
        while (kept.contains(next))
            ++next;
        m_numbers[i] = next++;
    }

    m_insert = QSqlQuery(db);
    m_insert.prepare(QStringLiteral(
        "INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    m_update = QSqlQuery(db);
    m_update.prepare(QStringLiteral(
        "UPDATE Words SET name = ?, speak = ?, WordType = ?, meaning = ?, example = ?, userExample = ?, hotlist = ?, "
        "pict = ?, wordnote = ? WHERE wordnumber = ?"));
    // Records go in only when the set carries them and the notebook's review tables are ready.
    // Otherwise a note tells the learner, and m_records stays false so writeRecord is never
    // called.
    if (m_set.carriesRecords) {
        m_records = reviewTablesReady();
        if (!m_records) {
            m_notes.append(QCoreApplication::translate(
                "WordSets", "The words' learning records were left out: this notebook cannot keep learning records."));
        } else {
            m_clearState = QSqlQuery(db);
            m_clearState.prepare(QStringLiteral("DELETE FROM ReviewState WHERE wordnumber = ?"));
            m_clearLog = QSqlQuery(db);
            m_clearLog.prepare(QStringLiteral("DELETE FROM ReviewLog WHERE wordnumber = ?"));
            m_putState = QSqlQuery(db);
            m_putState.prepare(QStringLiteral(
                "INSERT INTO ReviewState (wordnumber, phase, step, stability, difficulty, lastReview, due, reps, lapses) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            m_putLog = QSqlQuery(db);
            m_putLog.prepare(QStringLiteral(
                "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        }
    }
    planPictures();
    return true;
}

// Adds each of the set's topics that the lookup does not find. It maps each lowercased name to the
// spelling words will use: the notebook's when found, else the set's.
bool WordSetImport::insertTopics()
{
    QSqlQuery add = prepareQuery(QStringLiteral("INSERT INTO Topics (topicName) VALUES (?)"));
    QSqlQuery exists = prepareQuery(QStringLiteral("SELECT topicName FROM Topics WHERE topicName = ?"));
    for (const QString& topic : std::as_const(m_set.topics)) {
        exists.bindValue(0, topic);
        if (!exists.exec()) {
            fail(databaseErrorText({databaseError(exists.lastError())}, importCaller));
            return false;
        }
        // Words go into the notebook's topic as the notebook spells it.
        if (exists.next()) {
            m_topicNames.insert(topic.toLower(), fieldText(exists.value(0)));
            continue;
        }
        m_topicNames.insert(topic.toLower(), topic);
        add.bindValue(0, fieldValue(topic));
        if (!add.exec()) {
            fail(databaseErrorText({databaseError(add.lastError())}, importCaller));
            return false;
        }
    }
    return true;
}

// Runs inside begin, after m_numbers is filled, and decides each word's picture name from the same
// number importWord will give the word. The writes then start on a worker thread while the words
// go in.
void WordSetImport::planPictures()
{
    // Each word that brings a picture and goes in gets its file name now,
    // named as the notebook names a new picture; a file already there (left
    // by an earlier word) is never written over.
    struct Write
    {
        QString name;
        QString path;
        QByteArray bytes;
    };
    QVector<Write> writes;
    // One listing of the folder instead of a look for every name.
    QSet<QString> planned;
    // Hidden and system entries count too, so no planned name matches any file already in the
    // folder.
    const QStringList there = QDir(imageFolderPath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : there)
        planned.insert(name);
    m_pictureNames = QVector<QString>(m_set.words.size());
    for (int i = 0; i < m_set.words.size(); ++i) {
        const WordStruct& w = std::as_const(m_set.words)[i].word;
        if (w.picture.isEmpty())
            continue;
        // A word whose picture has no bytes in the set gets no picture name, so its row's pict is
        // empty.
        const QByteArray bytes = m_set.pictureFiles.value(w.picture);
        if (bytes.isEmpty())
            continue;
        const auto found = m_present.constFind(key(w.topic, w.name));
        const bool present = found != m_present.constEnd();
        if (present && m_existing == ExistingWords::Skip)
            continue;
        WordStruct named = w;
        // Must match the number importWord gives the word, since the file name is built from it.
        named.wordNumber = present && m_existing == ExistingWords::Replace ? found->number : m_numbers[i];
        QString name = pictureFileName(named);
        // A taken name gets -2, -3 and so on inserted before its last four characters, so "x.jpg"
        // would become "x-2.jpg". planned also holds this import's earlier names, so no two words
        // share a new file.
        for (int n = 2; planned.contains(name); ++n) {
            name = pictureFileName(named);
            name.insert(name.size() - 4, QStringLiteral("-%1").arg(n));
        }
        const QString path = picturePath(name);
        if (path.isEmpty())
            continue; // never: pictureFileName leaves no path characters
        planned.insert(name);
        m_pictureNames[i] = name;
        writes.append({name, path, bytes});
    }
    // Created even when nothing is to be written, so picturesWritten and undo can always
    // dereference it.
    m_pictureWrites = std::make_shared<PictureWrites>();
    if (writes.isEmpty())
        return;
    const QString folder = imageFolderPath();
    // The worker gets its own list and folder and shares only the PictureWrites state. undo sets
    // that state's cancel flag and reads its written list only after the worker has finished.
    m_pictureFuture = QtConcurrent::run([state = m_pictureWrites, writes = std::move(writes), folder,
                                         writer = m_pictureWriter] {
        for (const Write& write : writes) {
            if (state->cancel.load())
                return;
            bool created = false;
            QString error;
            const bool ok = writer(write.path, write.bytes, &created, &error);
            // A file created but not fully written is still listed, so undo removes it.
            if (created)
                state->written.append(write.name);
            if (!ok) {
                state->error = QCoreApplication::translate("WordSetImport",
                        "The picture %1 could not be written: %2").arg(write.path, error);
                return;
            }
        }
        // One syncfs on the folder's file system makes every written picture durable before the
        // commit. errno is read right after, so close cannot change it.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        const bool synced = fd >= 0 && ::syncfs(fd) == 0;
        const int syncError = errno;
        if (fd >= 0)
            ::close(fd);
        if (!synced)
            state->error = QCoreApplication::translate("WordSetImport", "The pictures could not be saved to disk: %1")
                               .arg(QString::fromLocal8Bit(strerror(syncError)));
    });
}

// NewOnly makes the open fail when the file exists, so an existing picture is never overwritten.
// created turns true only once this call has made the file, which tells the caller whether there
// is a file to remove.
bool writeNewPictureFile(const QString& path, const QByteArray& bytes, bool* created, QString* error)
{
    QFile file(path);
    *created = false;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = file.errorString();
        return false;
    }
    *created = true;
    // Written without a sync each: one sync of the folder's file system
    // before the rows are committed makes them all durable.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Writes the word at index m_next in one of three ways: it is skipped, updated in place under the
// notebook's number, or inserted under its planned number. Its learning record follows. The
// outcome is counted in m_skipped, m_replaced or m_added.
bool WordSetImport::importWord(const WordSetWord& item)
{
    WordStruct w = item.word;
    // The topic takes the spelling insertTopics recorded, so the row joins the notebook's own
    // topic.
    w.topic = m_topicNames.value(w.topic.toLower(), w.topic);
    const auto found = m_present.constFind(key(w.topic, w.name));
    const bool present = found != m_present.constEnd();
    if (present && m_existing == ExistingWords::Skip) {
        ++m_skipped;
        return true;
    }
    const bool replace = present && m_existing == ExistingWords::Replace;
    w.wordNumber = replace ? found->number : m_numbers[m_next];
    // With a room of 2 and three hotlist words, the first two stay on the hotlist and the third is
    // taken off with a note.
    if (w.HotList && m_hotlistRoom >= 0) {
        if (m_hotlistRoom == 0) {
            w.HotList = 0;
            m_notes.append(QCoreApplication::translate("WordSetImport",
                    "%1: \"%2\" was not put on the hotlist, which is full.").arg(item.where, w.name));
        } else {
            --m_hotlistRoom;
        }
    }
    // Empty when no picture was planned, so a replaced word that brings none ends with an empty
    // pict.
    const QString pict = m_pictureNames[m_next];
    if (replace) {
        QSqlQuery& q = m_update;
        q.bindValue(0, fieldValue(w.name));
        q.bindValue(1, fieldValue(w.speak));
        q.bindValue(2, w.WordType);
        q.bindValue(3, fieldValue(w.meaning));
        q.bindValue(4, fieldValue(w.example));
        q.bindValue(5, fieldValue(w.userExample));
        q.bindValue(6, w.HotList);
        q.bindValue(7, fieldValue(pict));
        q.bindValue(8, fieldValue(w.note));
        q.bindValue(9, w.wordNumber);
        if (!q.exec()) {
            fail(databaseErrorText({databaseError(q.lastError())}, importCaller));
            return false;
        }
        // The old file is only queued here. commit deletes it once no row names it, so a rollback
        // leaves it in place.
        if (!found->pict.isEmpty() && found->pict != pict)
            m_oldPictures.append(found->pict);
        if (m_records && !writeRecord(w.wordNumber, item))
            return false;
        ++m_replaced;
        return true;
    }
    QSqlQuery& q = m_insert;
    q.bindValue(0, w.wordNumber);
    q.bindValue(1, fieldValue(w.topic));
    q.bindValue(2, fieldValue(w.name));
    q.bindValue(3, fieldValue(w.speak));
    q.bindValue(4, w.WordType);
    q.bindValue(5, fieldValue(w.meaning));
    q.bindValue(6, fieldValue(w.example));
    q.bindValue(7, fieldValue(w.userExample));
    q.bindValue(8, w.HotList);
    q.bindValue(9, fieldValue(pict));
    q.bindValue(10, fieldValue(w.note));
    if (!q.exec()) {
        fail(databaseErrorText({databaseError(q.lastError())}, importCaller));
        return false;
    }
    if (m_records && !writeRecord(w.wordNumber, item))
        return false;
    ++m_added;
    return true;
}

// The word's record becomes the set's: whatever the notebook kept under its
// number goes first (a replaced word's own record; for a new number,
// nothing).
bool WordSetImport::writeRecord(int wordNumber, const WordSetWord& item)
{
    // run reports a failing statement through fail, which rolls back the whole import.
    auto run = [this](QSqlQuery& q) {
        if (q.exec())
            return true;
        fail(databaseErrorText({databaseError(q.lastError())}, importCaller));
        return false;
    };
    m_clearState.bindValue(0, wordNumber);
    m_clearLog.bindValue(0, wordNumber);
    if (!run(m_clearState) || !run(m_clearLog))
        return false;
    if (item.state) {
        const MemoryState& s = *item.state;
        QSqlQuery& q = m_putState;
        q.bindValue(0, wordNumber);
        q.bindValue(1, static_cast<int>(s.phase));
        q.bindValue(2, s.step);
        q.bindValue(3, s.stability);
        q.bindValue(4, s.difficulty);
        q.bindValue(5, static_cast<qlonglong>(s.lastReview));
        q.bindValue(6, static_cast<qlonglong>(s.due));
        q.bindValue(7, s.reps);
        q.bindValue(8, s.lapses);
        if (!run(q))
            return false;
    }
    for (const RecordLogRow& row : item.log) {
        QSqlQuery& q = m_putLog;
        q.bindValue(0, wordNumber);
        q.bindValue(1, row.game);
        q.bindValue(2, static_cast<int>(row.rating));
        q.bindValue(3, static_cast<qlonglong>(row.reviewedAt));
        q.bindValue(4, static_cast<int>(row.after.phase));
        q.bindValue(5, row.after.step);
        q.bindValue(6, row.after.stability);
        q.bindValue(7, row.after.difficulty);
        q.bindValue(8, static_cast<qlonglong>(row.after.due));
        if (!run(q))
            return false;
    }
    // A word counts toward m_recordsImported only if it brought a state or at least one log row.
    if (item.state || !item.log.isEmpty())
        ++m_recordsImported;
    return true;
}

// While the writer runs, this returns false after a short sleep. Once the writer is done it
// returns true, having called fail if the writer reported an error.
bool WordSetImport::picturesWritten(int budgetMs)
{
    if (!m_pictureFuture.isFinished()) {
        QThread::msleep(static_cast<unsigned long>(std::min(budgetMs, 10)));
        return false;
    }
    if (!m_pictureWrites->error.isEmpty())
        fail(m_pictureWrites->error);
    return true;
}

// The commit writes and syncs the whole import at once, longer than a slice,
// so it runs on a worker thread on the program's connection (SQLite
// serializes any other use of it meanwhile) while the window stays live.
void WordSetImport::startCommit()
{
    // No prepared statement of this import stays open on the connection while it commits, and none
    // is used after.
    releaseStatements();
    m_commitStarted = true;
    QSqlDatabase db = dbConnection();
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = nullptr;
    // The handle is taken only when the driver names its type as sqlite3*.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        connection = *static_cast<sqlite3* const*>(handle.constData());
    // sqlite3_threadsafe() returns 1 only in serialized mode, the mode in which one connection may
    // be used from two threads.
    if (!connection || sqlite3_threadsafe() != 1) {
        // No way to hand it over: committed here.
        QPromise<QSqlError> promise;
        // A future that already holds the result lets the Commit phase poll both paths alike.
        m_committing = promise.future();
        promise.start();
        promise.addResult(db.commit() ? QSqlError() : db.lastError());
        promise.finish();
        return;
    }
    m_committing = QtConcurrent::run([connection, pause = m_beforeCommit]() -> QSqlError {
        // m_beforeCommit, when set, runs on the worker just before COMMIT.
        if (pause)
            pause();
        char* message = nullptr;
        const int rc = sqlite3_exec(connection, "COMMIT", nullptr, nullptr, &message);
        QSqlError error;
        if (rc != SQLITE_OK)
            error = QSqlError(QCoreApplication::translate("WordSetImport",
                    "Unable to commit transaction"), QString::fromUtf8(message ? message : ""),
                              QSqlError::TransactionError, QString::number(rc));
        // sqlite3_free accepts a null message, so this runs on success too.
        sqlite3_free(message);
        return error;
    });
}

// Takes the commit's result. An error goes to fail, which rolls back. Success marks the job done
// and its progress full.
bool WordSetImport::commit()
{
    const QSqlError error = m_committing.result();
    if (error.isValid()) {
        fail(databaseErrorText({databaseError(error)}, importCaller));
        return false;
    }
    m_inTransaction = false;
    restoreCacheSize();
    // The replaced words' old pictures go only now that no row names them.
    for (const QString& old : std::as_const(m_oldPictures)) {
        // A picture that a row still names is kept, for example one shared with another word.
        QSqlQuery still = prepareQuery(QStringLiteral("SELECT 1 FROM Words WHERE pict = ?"));
        still.addBindValue(old);
        if (still.exec() && !still.next())
            deletePictureFile(old);
    }
    m_phase = Phase::Done;
    m_finished = true;
    m_succeeded = true;
    m_done = m_total;
    return true;
}

void WordSetImport::releaseStatements()
{
    for (QSqlQuery* q : {&m_insert, &m_update, &m_clearState, &m_clearLog, &m_putState, &m_putLog})
        *q = QSqlQuery();
}

// Returns the notebook to its state before the import: rolls back an open transaction, restores
// the cache size and removes the pictures this import created. The writer is cancelled and awaited
// first, so its written list is final when read.
void WordSetImport::undo()
{
    releaseStatements();
    if (m_inTransaction) {
        dbConnection().rollback();
        m_inTransaction = false;
    }
    restoreCacheSize();
    if (m_pictureWrites) {
        m_pictureWrites->cancel.store(true);
        m_pictureFuture.waitForFinished();
        for (const QString& name : std::as_const(m_pictureWrites->written))
            deletePictureFile(name);
        m_pictureWrites->written.clear();
    }
}

void WordSetImport::restoreCacheSize()
{
    // Zero means nothing to restore. Resetting it to zero makes later calls from commit, undo or
    // fail do nothing.
    if (m_cacheSize == 0)
        return;
    QSqlQuery cache(dbConnection());
    cache.exec(QStringLiteral("PRAGMA cache_size = %1").arg(m_cacheSize));
    m_cacheSize = 0;
}

// Every failure path ends here: undo runs first, then the message is kept for outcomeText.
void WordSetImport::fail(const QString& message)
{
    undo();
    m_error = message;
    m_finished = true;
    m_phase = Phase::Done;
}

// Before the commit starts, cancelling undoes everything. After it starts, cancel blocks until the
// commit ends and takes its result, whether success or failure.
void WordSetImport::cancel()
{
    if (m_finished)
        return;
    if (m_commitStarted) {
        // Too late to go back: the import ends as the commit ends.
        m_committing.waitForFinished();
        commit();
        return;
    }
    undo();
    m_cancelled = true;
    m_finished = true;
    m_phase = Phase::Done;
}

// With 40 words added, 5 replaced and 3 skipped, the text reads "45 words were imported from f (5
// of them replaced words of the notebook)." followed by a line about the 3 skipped words. At most
// the first 10 notes follow, one per line.
QString WordSetImport::outcomeText(const QString& fileName) const
{
    if (m_cancelled)
        return QCoreApplication::translate("WordSetImport", "The import was cancelled. The notebook is as it was.");
    if (!m_succeeded)
        return QCoreApplication::translate("WordSetImport",
                "%1 could not be imported. The notebook is as it was.\n\n%2").arg(fileName, m_error);
    QString done = QCoreApplication::translate("WordSetImport", "%1 words were imported from %2")
                       .arg(QString::number(m_added + m_replaced), fileName);
    if (m_replaced > 0)
        done += QCoreApplication::translate("WordSetImport",
                " (%1 of them replaced words of the notebook)").arg(m_replaced);
    done += QLatin1Char('.');
    if (m_recordsImported > 0)
        done += QLatin1Char(' ')
            + QCoreApplication::translate("WordSets",
                    "%1 of them came with their learning records.").arg(m_recordsImported);
    if (m_skipped > 0)
        done += QLatin1Char('\n')
            + QCoreApplication::translate("WordSetImport",
                    "%1 words the notebook already had were skipped.").arg(m_skipped);
    for (const QString& note : m_notes.mid(0, 10))
        done += QLatin1Char('\n') + note;
    return done;
}
