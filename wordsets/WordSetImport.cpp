#include "wordsets/WordSetImport.h"

#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/PictureFolder.h"
#include "store/WordManager.h"
#include "store/utility.h"
#include "wordsets/ImportBackup.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString key(const QString& topic, const QString& name)
{
    return topic.toLower() + QLatin1Char('\n') + name.toLower();
}

const QString importCaller = QStringLiteral("WordSetImport");

} // namespace

void fitToNotebook(WordSet& set)
{
    QVector<WordSetWord> kept;
    kept.reserve(set.words.size());
    QStringList topics;
    auto topicName = [](const QString& t) { return leftWhole(t.trimmed(), maxWordNameLength); };
    for (WordSetWord& item : set.words) {
        WordStruct& w = item.word;
        const QString name = validWordName(w.name);
        if (name.isEmpty()) {
            set.leftOut.append(w.name.trimmed().isEmpty()
                                   ? QStringLiteral("%1: the word has no name; it was left out.").arg(item.where)
                                   : QStringLiteral("%1: \"%2\" cannot be a word's name; it was left out.")
                                         .arg(item.where, w.name.trimmed()));
            continue;
        }
        w.name = name;
        w.topic = topicName(w.topic);
        if (w.topic.isEmpty()) {
            set.leftOut.append(QStringLiteral("%1: the word \"%2\" has no topic; it was left out.").arg(item.where, name));
            continue;
        }
        w.speak = w.speak.trimmed();
        w.WordType = normalWordType(w.WordType);
        w.meaning = tidyDetailText(w.meaning);
        w.example = tidyDetailText(w.example);
        w.userExample = tidyDetailText(w.userExample);
        w.note = w.note.trimmed();
        w.HotList = w.HotList ? 1 : 0;
        if (!topics.contains(w.topic, Qt::CaseInsensitive))
            topics.append(w.topic);
        kept.append(item);
    }
    // One spelling per topic: the first the file uses.
    QHash<QString, QString> spelling;
    for (const QString& t : set.topics) {
        const QString name = topicName(t);
        if (!name.isEmpty() && !spelling.contains(name.toLower()))
            spelling.insert(name.toLower(), name);
    }
    for (const QString& t : std::as_const(topics)) {
        if (!spelling.contains(t.toLower()))
            spelling.insert(t.toLower(), t);
    }
    for (WordSetWord& item : kept)
        item.word.topic = spelling.value(item.word.topic.toLower());
    // Topics keep the file's order; a topic the file lists without words
    // comes along empty, as it was where the set was made.
    QStringList ordered;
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

ImportPreview previewImport(const WordSet& set)
{
    ImportPreview preview;
    QSet<QString> topicsPresent;
    QSet<QString> wordsPresent;
    QSqlQuery topics = prepareQuery(QStringLiteral("SELECT topicName FROM Topics"));
    if (topics.exec()) {
        while (topics.next())
            topicsPresent.insert(fieldText(topics.value(0)).toLower());
    }
    QSqlQuery words = prepareQuery(QStringLiteral("SELECT topic, name FROM Words"));
    if (words.exec()) {
        while (words.next())
            wordsPresent.insert(key(fieldText(words.value(0)), fieldText(words.value(1))));
    }
    QHash<QString, int> index;
    for (const QString& t : set.topics) {
        ImportPreview::Topic topic;
        topic.name = t;
        topic.isNew = !topicsPresent.contains(t.toLower());
        index.insert(t.toLower(), static_cast<int>(preview.topics.size()));
        preview.topics.append(topic);
    }
    QSet<QString> pictures;
    for (const WordSetWord& item : set.words) {
        const int i = index.value(item.word.topic.toLower(), -1);
        if (i < 0)
            continue;
        ImportPreview::Topic& topic = preview.topics[i];
        ++topic.words;
        ++preview.words;
        if (wordsPresent.contains(key(item.word.topic, item.word.name))) {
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

WordSetImport::WordSetImport(WordSet set, ExistingWords existing) : m_set(std::move(set)), m_existing(existing)
{
    m_total = static_cast<int>(m_set.words.size());
    m_stage = QStringLiteral("Backing up the notebook...");
    m_backup = QtConcurrent::run([] {
        QString error;
        const QString path = backupNotebookBeforeImport(&error);
        return path.isEmpty() ? QStringLiteral("\n") + error : path;
    });
}

WordSetImport::~WordSetImport()
{
    if (!m_finished)
        cancel();
    m_backup.waitForFinished();
}

bool WordSetImport::step(int budgetMs)
{
    if (m_finished)
        return false;
    QElapsedTimer timer;
    timer.start();
    switch (m_phase) {
    case Phase::Backup: {
        if (!m_backup.isFinished()) {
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
        m_stage = QStringLiteral("Importing words...");
        m_phase = Phase::Words;
        return true;
    case Phase::Words:
        while (m_next < m_set.words.size()) {
            if (!importWord(m_set.words[m_next]))
                return false;
            ++m_next;
            m_done = m_next;
            if ((m_next & 31) == 0 && timer.elapsed() >= budgetMs)
                return true;
        }
        m_phase = Phase::Sync;
        m_stage = QStringLiteral("Saving...");
        return true;
    case Phase::Sync:
        // Apart from the commit, so the window gets its turn between the two.
        if (!syncPictures())
            return false;
        m_phase = Phase::Commit;
        return true;
    case Phase::Commit:
        commit();
        return false;
    case Phase::Done:
        return false;
    }
    return false;
}

bool WordSetImport::begin()
{
    QSqlDatabase db = dbConnection();
    if (!db.transaction()) {
        fail(databaseErrorText({databaseError(db.lastError())}, importCaller));
        return false;
    }
    m_inTransaction = true;

    // The words already there, and the numbers ever handed out.
    QSqlQuery words = prepareQuery(QStringLiteral("SELECT topic, name, wordnumber, pict FROM Words ORDER BY wordnumber"));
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
    QSqlQuery sequence = prepareQuery(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Words'"));
    if (sequence.exec() && sequence.next())
        used = std::max(used, sequence.value(0).toInt());
    QSqlQuery hot = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM Words WHERE hotlist = 1"));
    if (hot.exec() && hot.next())
        hotlist = hot.value(0).toInt();
    const MainProgram& mp = mainProgram();
    if (mp.limitHotlist != 0 && mp.hotlistMax > 0)
        m_hotlistRoom = std::max(0, mp.hotlistMax - hotlist);

    // A word keeps the number it had when that number was never used here
    // (so a set exported and imported into a new notebook comes back with
    // the same numbers and picture names); the others get fresh numbers.
    m_numbers.resize(m_set.words.size());
    QSet<int> kept;
    for (int i = 0; i < m_set.words.size(); ++i) {
        const int n = m_set.words[i].word.wordNumber;
        if (n > used && !kept.contains(n)) {
            kept.insert(n);
            m_numbers[i] = n;
        }
    }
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
    return true;
}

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

QString WordSetImport::writePicture(const WordStruct& word, const QString& setName)
{
    const QByteArray bytes = m_set.pictureFiles.value(setName);
    if (bytes.isEmpty())
        return QString();
    // Named as the notebook names a new picture; a file already there (left
    // by an earlier word) is never written over.
    QString name = pictureFileName(word);
    for (int n = 2; QFileInfo::exists(picturePath(name)) || m_writtenPictures.contains(name); ++n) {
        WordStruct other = word;
        name = pictureFileName(other);
        name.insert(name.size() - 4, QStringLiteral("-%1").arg(n));
    }
    const QString path = picturePath(name);
    if (path.isEmpty()) {
        fail(QStringLiteral("The picture name %1 is not allowed.").arg(name));
        return QString();
    }
    // Written without a sync each: one sync of the folder's file system
    // before the rows are committed makes them all durable at once.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(QStringLiteral("The picture %1 could not be written: %2").arg(path, file.errorString()));
        return QString();
    }
    m_writtenPictures.append(name);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        fail(QStringLiteral("The picture %1 could not be written: %2").arg(path, file.errorString()));
        return QString();
    }
    return name;
}

bool WordSetImport::importWord(const WordSetWord& item)
{
    WordStruct w = item.word;
    w.topic = m_topicNames.value(w.topic.toLower(), w.topic);
    const auto found = m_present.constFind(key(w.topic, w.name));
    const bool present = found != m_present.constEnd();
    if (present && m_existing == ExistingWords::Skip) {
        ++m_skipped;
        return true;
    }
    const bool replace = present && m_existing == ExistingWords::Replace;
    w.wordNumber = replace ? found->number : m_numbers[m_next];
    if (w.HotList && m_hotlistRoom >= 0) {
        if (m_hotlistRoom == 0) {
            w.HotList = 0;
            m_notes.append(QStringLiteral("%1: \"%2\" was not put on the hotlist, which is full.").arg(item.where, w.name));
        } else {
            --m_hotlistRoom;
        }
    }
    QString pict;
    if (!w.picture.isEmpty()) {
        pict = writePicture(w, w.picture);
        if (m_finished)
            return false;
    }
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
        if (!found->pict.isEmpty() && found->pict != pict)
            m_oldPictures.append(found->pict);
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
    ++m_added;
    return true;
}

bool WordSetImport::syncPictures()
{
    if (!m_writtenPictures.isEmpty()) {
        const int folder = ::open(QFile::encodeName(imageFolderPath()).constData(), O_RDONLY | O_DIRECTORY);
        const bool synced = folder >= 0 && ::syncfs(folder) == 0;
        if (folder >= 0)
            ::close(folder);
        if (!synced) {
            fail(QStringLiteral("The pictures could not be saved to disk: %1").arg(QString::fromLocal8Bit(strerror(errno))));
            return false;
        }
    }
    return true;
}

bool WordSetImport::commit()
{
    m_insert = QSqlQuery();
    m_update = QSqlQuery();
    QSqlDatabase db = dbConnection();
    if (!db.commit()) {
        fail(databaseErrorText({databaseError(db.lastError())}, importCaller));
        return false;
    }
    m_inTransaction = false;
    // The replaced words' old pictures go only now that no row names them.
    for (const QString& old : std::as_const(m_oldPictures)) {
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

void WordSetImport::undo()
{
    m_insert = QSqlQuery();
    m_update = QSqlQuery();
    if (m_inTransaction) {
        dbConnection().rollback();
        m_inTransaction = false;
    }
    for (const QString& name : std::as_const(m_writtenPictures))
        deletePictureFile(name);
    m_writtenPictures.clear();
}

void WordSetImport::fail(const QString& message)
{
    undo();
    m_error = message;
    m_finished = true;
    m_phase = Phase::Done;
}

void WordSetImport::cancel()
{
    if (m_finished)
        return;
    undo();
    m_cancelled = true;
    m_finished = true;
    m_phase = Phase::Done;
}
