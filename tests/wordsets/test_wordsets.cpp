// Word sets in and out of the notebook: the Glossaroo Word Set round trip,
// the choice for words already there, cancelling, text files, kvtml, Anki
// packages, the notebook's limits, and every kind of bad file, each made
// here as a small fixture.
#include "app/core/MainProgram.h"
#include "review/ReviewRecord.h"
#include "store/NotebookBackup.h"
#include "store/PictureFolder.h"
#include "store/ReviewClock.h"
#include "tests/support/MarkingTranslator.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"
#include "tests/wordsets/WordSetFixtures.h"
#include "wordsets/AnkiPackage.h"
#include "wordsets/DelimitedText.h"
#include "wordsets/IflFormat.h"
#include "wordsets/KvtmlFormat.h"
#include "wordsets/SafeZip.h"
#include "wordsets/WordSetFiles.h"
#include "wordsets/WordSetImport.h"
#include "wordsets/dialogs/WordSetExportDialog.h"
#include "wordsets/dialogs/WordSetImportDialog.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSemaphore>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace WordSetFixtures;

namespace {

// Every column of every word, ordered by number; rows() returns one string per row, fields joined
// by '|' and NULL shown as <null>, as the expected lists below show. Tests take this list before
// and after an import and compare the two to show that nothing changed.
const QString allWords = QStringLiteral(
    "SELECT wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote "
    "FROM Words ORDER BY wordnumber");
// Sorted by name, so two notebooks that hold the same topics compare equal whatever order they
// were added in.
const QString allTopics = QStringLiteral("SELECT topicName FROM Topics ORDER BY topicName");
// The learning record, every value written out in full.
const QString allStates = QStringLiteral(
    "SELECT wordnumber, phase, step, printf('%.17g', stability), printf('%.17g', difficulty), lastReview, due, reps, "
    "lapses FROM ReviewState ORDER BY wordnumber");
// Ordered by word and then by id, so several ratings of one word keep the order they were made in.
// The doubles pass through printf('%.17g') so the exported and re-imported values are compared
// digit for digit rather than rounded.
const QString allLog = QStringLiteral(
    "SELECT wordnumber, game, rating, reviewedAt, phase, step, printf('%.17g', stability), printf('%.17g', difficulty), "
    "due FROM ReviewLog ORDER BY wordnumber, id");

// Installs a review clock for as long as it lives.
class ClockInstalled
{
public:
    // Only the clock's address is kept, so the clock must outlive this object; in the tests it is
    // declared just before it.
    explicit ClockInstalled(const ReviewClock& clock) { setReviewClock(&clock); }
    // Clears the clock again, so no later test sees a pointer to a clock that has gone out of
    // scope.
    ~ClockInstalled() { setReviewClock(nullptr); }
};

// Opens the archive, reads manifest.json and returns its formatVersion. QJsonValue::toInt gives 0
// when the key is missing or not a number, so a manifest without a version reads as 0 here.
int manifestVersion(const QString& path)
{
    ZipReader zip(path, QFileInfo(path).fileName());
    return QJsonDocument::fromJson(zip.read(QStringLiteral("manifest.json"))).object().value(QStringLiteral("formatVersion")).toInt();
}

// A set of one topic whose words each bring a picture of their own.
WordSet setWithPictures(int words)
{
    // Built in code rather than read from a file, so the cancel and failure tests can choose how
    // many pictures the import has to write.
    WordSet set;
    set.sourceFile = QStringLiteral("set.ifl");
    set.topics = {QStringLiteral("Pictured")};
    for (int i = 0; i < words; ++i) {
        WordSetWord w;
        w.word.name = QStringLiteral("pictured%1").arg(i);
        w.word.topic = QStringLiteral("Pictured");
        w.word.picture = QStringLiteral("p%1.bmp").arg(i);
        // The hue i % 360 stays inside QColor's hue range for any count, and gives each of the
        // first 360 pictures a colour, and so bytes, of its own.
        set.pictures.insert(w.word.picture, picture("BMP", 12, 12, QColor::fromHsv(i % 360, 200, 200)));
        set.words.append(w);
    }
    // Fitting first and preparing the pictures second, in the order importFile uses, so the set
    // reaches WordSetImport as the dialogs would hand it over.
    fitToNotebook(set);
    preparePictures(set);
    return set;
}

// QVERIFY inside a void helper only returns from the helper: the failure is recorded, but the
// calling test carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The number of bytes written is not checked; a short write shows up later when the file is
    // read.
    file.write(bytes);
}

// A file that cannot be opened and an empty file both give an empty array, so callers cannot tell
// the two apart.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The image folder's files with their bytes.
QMap<QString, QByteArray> pictureFiles(const TestProgramFolder& folder)
{
    // A QMap keeps the names sorted, so two folders with the same files compare equal. QDir::Files
    // alone leaves out subfolders and hidden files.
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder.imagePath()).entryList(QDir::Files))
        files.insert(name, readFile(folder.imagePath() + QLatin1Char('/') + name));
    return files;
}

// Reads, fits, checks the pictures of and imports a file as the dialogs do;
// "" on success, else the message the learner would see.
QString importFile(const QString& path, ExistingWords existing = ExistingWords::Skip,
                   const QVector<WordField>& mapping = {})
{
    // readWordSetSource and the reading steps throw WordSetError for a bad file; a failure during
    // the import itself is reported through succeeded() and error() instead. Both paths end in the
    // same returned message.
    try {
        WordSetSource source = readWordSetSource(path);
        // A table needs a field for each column: the given mapping, or one guessed from the table
        // when none is given. The file's name without its last suffix, e.g. "limits" for
        // limits.csv, is passed along with it.
        WordSet set = source.isTable ? wordSetFromTable(source.table,
                                                        mapping.isEmpty() ? guessMapping(source.table) : mapping,
                                                        QFileInfo(path).completeBaseName(), false)
                                     : source.set;
        fitToNotebook(set);
        preparePictures(set);
        WordSetImport import(set, existing);
        // The returned bool is not used here; succeeded() and error() are read afterwards instead.
        runWordSetJob(import);
        return import.succeeded() ? QString() : import.error();
    } catch (const WordSetError& error) {
        return error.message();
    }
}

// Reads and fits like importFile but stops there: pictures are not prepared, nothing is imported,
// and a WordSetError is not caught, so a bad file throws straight into the calling test.
WordSet readSet(const QString& path, const QVector<WordField>& mapping = {})
{
    WordSetSource source = readWordSetSource(path);
    WordSet set = source.isTable ? wordSetFromTable(source.table,
                                                    mapping.isEmpty() ? guessMapping(source.table) : mapping,
                                                    QFileInfo(path).completeBaseName(), false)
                                 : source.set;
    fitToNotebook(set);
    return set;
}

} // namespace

// QtTest makes one instance and runs each private slot on it in turn, so m_files is shared by
// every test; each test writes files under names of its own.
class TestWordSets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The slots run in the order they are declared. A slot ending in _data fills a table for the
    // slot of the same name, which then runs once per row.
    void iflRoundTripGivesIdenticalRowsAndPictures();
    void learningRecordsTravelWithTheWords();
    void recordsFollowTheChoiceForExistingWords_data();
    void recordsFollowTheChoiceForExistingWords();
    void exportDialogOffersRecordsForWordSetsOnly();
    void cancelWhileSavingReportsTheTruth_data();
    void cancelWhileSavingReportsTheTruth();
    void pictureWriteFailureLeavesNotebookAsItWas();
    void existingWordsAreSkippedReplacedOrKept_data();
    void existingWordsAreSkippedReplacedOrKept();
    void cancelLeavesNotebookAsItWas();
    void namesAndTextsAreFittedToTheNotebook();
    void csvFieldsFollowTheQuotingRules_data();
    void csvFieldsFollowTheQuotingRules();
    void textExportReadsBack();
    void kvtmlImportGivesTheExpectedWords();
    void kvtmlExportReadsBack();
    void ankiPackagesImportTheirNotes_data();
    void ankiPackagesImportTheirNotes();
    void badFilesAreRefusedNamingTheEntry_data();
    void badFilesAreRefusedNamingTheEntry();
    void zipBombStopsAtTheCap();
    void newerFormatIsRefusedWithUpdateAdvice();
    void previewDialogMapsColumnsAndCounts();
    void titleLineNamesTheColumns_data();
    void titleLineNamesTheColumns();
    void progressDialogCancelLeavesNotebookAsItWas();
    void pictureNamesStayInsideTheImageFolder();
    void wholeImportFromTheFileChoice();
    void translatedWindowsWriteAndReadFilesInEnglish();

private:
    // Removed with everything in it when the test object is destroyed, after the last slot.
    QTemporaryDir m_files;
};

void TestWordSets::iflRoundTripGivesIdenticalRowsAndPictures()
{
    // The export happens inside the braces below, so the small.sql folder ends before the empty
    // notebook is set up. The helpers called here take no folder, so this is what separates the
    // source notebook from the target one.
    const QString file = m_files.filePath(QStringLiteral("all.ifl"));
    QStringList rows, topics;
    QMap<QString, QByteArray> pictures;
    {
        TestProgramFolder folder(QStringLiteral("small.sql"));
        QVERIFY(folder.isValid());
        // A 40×30 picture for apple, which small.sql's apple refers to as apple1.bmp.
        QVERIFY(writePictureFile(QImage(QSize(40, 30), QImage::Format_RGB32), QStringLiteral("apple1.bmp")));
        // Word 10 gets a picture and a note with a line break, so the round trip must also carry a
        // newline inside a field.
        QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET pict = 'colonel10.bmp', wordnote = 'line one\nline two' "
                                           "WHERE wordnumber = 10")));
        // A second picture, so two files travel in the set; pictureCount below expects exactly 2.
        QImage picture(165, 90, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(writePictureFile(picture, QStringLiteral("colonel10.bmp")));
        rows = folder.rows(allWords);
        topics = folder.rows(allTopics);
        pictures = pictureFiles(folder);
        // An empty topic list exports every topic: 10 words, the whole of small.sql, as the count
        // of Words in the third block of the records test also shows.
        WordSetExport exporter(file, WordSetFormat::Ifl, {});
        QVERIFY2(runWordSetJob(exporter), qPrintable(exporter.error()));
        QCOMPARE(exporter.wordCount(), 10);
        QCOMPARE(exporter.pictureCount(), 2);
    }
    TestProgramFolder empty(QStringLiteral("notebook-empty.sql"));
    QVERIFY(empty.isValid());
    // An empty message means success; the rows, topics and picture bytes must then equal those
    // taken from small.sql.
    QCOMPARE(importFile(file), QString());
    QCOMPARE(empty.rows(allWords), rows);
    QCOMPARE(empty.rows(allTopics), topics);
    QCOMPARE(pictureFiles(empty), pictures);
    // The backup was made before the words went in: it holds none.
    const QList<BackupInfo> backups = listBackups();
    // One backup in all after an export and an import; its word count shows it was taken before
    // the words went in.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first().reason, QStringLiteral("before-import"));
    QCOMPARE(backups.first().wordCount, 0);
}

// Several weeks of games on four words, exported with the records and
// imported into an empty notebook: the same states and the same ratings,
// every value exact. Without the box ticked the file is a version 1 set.
void TestWordSets::learningRecordsTravelWithTheWords()
{
    // Three files from one notebook: everything with records, everything without, and only the
    // Drink topic with records.
    const QString withRecords = m_files.filePath(QStringLiteral("records.ifl"));
    const QString withoutRecords = m_files.filePath(QStringLiteral("norecords.ifl"));
    const QString drinkOnly = m_files.filePath(QStringLiteral("drink.ifl"));
    QStringList states, log;
    {
        TestProgramFolder folder(QStringLiteral("small.sql"));
        // A fixed clock, so the review times and due times are the same on every run and can be
        // compared after the import.
        FixedReviewClock clock(1765000000);
        ClockInstalled installed(clock);
        // Each play is rated and then the clock moves on by secondsLater, so the next rating comes
        // that much later. Eight plays on words 1, 3, 9 and 10 give eight log rows and four
        // states.
        const struct
        {
            int word;
            Rating rating;
            GameKind game;
            int secondsLater;
        } plays[] = {
            {1, Rating::Good, GameKind::FillBlank, 700},   {3, Rating::Again, GameKind::PicBlank, 60},
            {1, Rating::Good, GameKind::Memory, 86400},    {9, Rating::Easy, GameKind::VoziZavev, 3600},
            {3, Rating::Hard, GameKind::FillBlank, 86400 * 3}, {1, Rating::Again, GameKind::PicBlank, 86400 * 9},
            {10, Rating::Good, GameKind::Memory, 5},       {1, Rating::Good, GameKind::FillBlank, 86400},
        };
        for (const auto& play : plays) {
            // recordRating acts on the notebook of the folder made just above.
            QVERIFY(recordRating(play.word, play.rating, play.game));
            clock.advance(play.secondsLater);
        }
        states = folder.rows(allStates);
        log = folder.rows(allLog);
        // One state per word played (1, 3, 9, 10) and one log row per play.
        QCOMPARE(states.size(), 4);
        QCOMPARE(log.size(), 8);

        // The fourth argument asks for the learning records; the manifest check below shows that
        // it turns the file into version 2.
        WordSetExport exporter(withRecords, WordSetFormat::Ifl, {}, true);
        QVERIFY2(runWordSetJob(exporter), qPrintable(exporter.error()));
        QCOMPARE(exporter.recordCount(), 4);
        WordSetExport plain(withoutRecords, WordSetFormat::Ifl, {});
        QVERIFY(runWordSetJob(plain));
        // Drink holds words 9 and 10 (colonel is word 10), so its two records are those of these
        // two words.
        WordSetExport drink(drinkOnly, WordSetFormat::Ifl, {QStringLiteral("Drink")}, true);
        QVERIFY(runWordSetJob(drink));
        QCOMPARE(drink.recordCount(), 2);
    }
    QCOMPARE(manifestVersion(withRecords), 2);
    QCOMPARE(manifestVersion(withoutRecords), 1);
    {
        TestProgramFolder empty(QStringLiteral("notebook-empty.sql"));
        QCOMPARE(importFile(withRecords), QString());
        // Equal rows, word numbers included: imported into an empty notebook, the words keep their
        // numbers and the records stay attached to them.
        QCOMPARE(empty.rows(allStates), states);
        QCOMPARE(empty.rows(allLog), log);
    }
    {
        TestProgramFolder empty(QStringLiteral("notebook-empty.sql"));
        QCOMPARE(importFile(drinkOnly), QString());
        // The pattern takes rows whose first field, the word number, is exactly 9 or 10; the '|'
        // keeps a row for word 1 out of the match.
        QCOMPARE(empty.rows(allStates), states.filter(QRegularExpression(QStringLiteral("^(9|10)\\|"))));
        QCOMPARE(empty.rows(allLog), log.filter(QRegularExpression(QStringLiteral("^(9|10)\\|"))));
    }
    {
        TestProgramFolder empty(QStringLiteral("notebook-empty.sql"));
        QCOMPARE(importFile(withoutRecords), QString());
        // The version 1 file still brings all ten words, but no state and no log.
        QCOMPARE(empty.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"10"});
        QCOMPARE(empty.rows(allStates), QStringList());
        QCOMPARE(empty.rows(allLog), QStringList());
    }
}

// The notebook has records for apple and bread; the set brings its own for
// apple and the new pear, and says bread was never practised. Each row:
// name, number, the meaning is the set's (1/0), the state's due time, the
// log's game:rating pairs.
void TestWordSets::recordsFollowTheChoiceForExistingWords_data()
{
    // The choice is stored as an int and turned back into ExistingWords in the test.
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("formatVersion");
    QTest::addColumn<QStringList>("words");
    // %1 is filled with 1 or 0: whether the meaning came from the set. Ratings are stored as
    // numbers: the set's "good" shows as 3 and "again" as 1 in the rows below.
    const QString ownApple = QStringLiteral("apple|1|%1|2000|Memory:3");
    const QString ownBread = QStringLiteral("bread|2|%1|3000|VoziZavev:4");
    // Skip keeps apple and bread with their own meanings and records; only pear is added, with its
    // record.
    QTest::newRow("skip") << int(ExistingWords::Skip) << 2
                          << QStringList{ownApple.arg(0), ownBread.arg(0), "pear|13|1|4600|PicBlank:1"};
    // Replace gives apple the set's meaning and record. The set has no record for bread, so
    // bread's own is removed and its state and log show "-".
    QTest::newRow("replace") << int(ExistingWords::Replace) << 2
                             << QStringList{"apple|1|1|900000|FillBlank:3", "bread|2|1|-|-", "pear|13|1|4600|PicBlank:1"};
    // Keep both leaves the old words as they were and adds copies numbered 11 and 12 with the
    // set's records; pear is 13 in every row.
    QTest::newRow("keep both") << int(ExistingWords::KeepBoth) << 2
                               << QStringList{ownApple.arg(0), ownBread.arg(0), "apple|11|1|900000|FillBlank:3",
                                              "bread|12|1|-|-", "pear|13|1|4600|PicBlank:1"};
    // A version 1 set carries no records: a replaced word keeps its own.
    QTest::newRow("replace from a version 1 set") << int(ExistingWords::Replace) << 1
                                                  << QStringList{ownApple.arg(1), ownBread.arg(1), "pear|13|1|-|-"};
}

void TestWordSets::recordsFollowTheChoiceForExistingWords()
{
    QFETCH(int, choice);
    QFETCH(int, formatVersion);
    QFETCH(QStringList, words);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // The notebook's own states: word 1 due at 2000, word 2 due at 3000, in allStates' column
    // order.
    QVERIFY(folder.exec(QStringLiteral(
        "INSERT INTO ReviewState VALUES (1, 2, 0, 5.0, 5.0, 1000, 2000, 3, 0), (2, 2, 0, 6.0, 5.0, 1000, 3000, 2, 0)")));
    QVERIFY(folder.exec(QStringLiteral(
        "INSERT INTO ReviewLog (wordnumber, game, rating, reviewedAt, phase, step, stability, difficulty, due) VALUES "
        "(1, 'Memory', 3, 1000, 2, 0, 5.0, 5.0, 2000), (2, 'VoziZavev', 4, 1000, 2, 0, 6.0, 5.0, 3000)")));
    const QString file = m_files.filePath(QStringLiteral("choice.ifl"));
    // The same text for every row; only the manifest's version changes. With version 1 the records
    // in words.json are not imported, as the last data row shows for pear.
    QVERIFY(writeIfl(file, R"({"topics": [{"name": "Food", "words": [
        {"number": 1, "name": "apple", "meaning": "from the set", "record": {
            "state": {"phase": "review", "step": 0, "stability": 10.5, "difficulty": 4.25, "lastReview": 5000,
                      "due": 900000, "reps": 7, "lapses": 1},
            "log": [{"game": "FillBlank", "rating": "good", "reviewedAt": 5000, "phase": "review", "step": 0,
                     "stability": 10.5, "difficulty": 4.25, "due": 900000}]}},
        {"number": 2, "name": "bread", "meaning": "from the set"},
        {"number": 3, "name": "pear", "meaning": "from the set", "record": {
            "state": {"phase": "learning", "step": 1, "stability": 0.2, "difficulty": 7, "lastReview": 4000,
                      "due": 4600, "reps": 1, "lapses": 0},
            "log": [{"game": "PicBlank", "rating": "again", "reviewedAt": 4000, "phase": "learning", "step": 1,
                     "stability": 0.2, "difficulty": 7, "due": 4600}]}}]}]})",
                     formatVersion));
    QCOMPARE(importFile(file, ExistingWords(choice)), QString());
    // "w.meaning = 'from the set'" gives 1 or 0, group_concat joins a word's log as game:rating,
    // and IFNULL shows a missing state or log as '-'.
    QCOMPARE(folder.rows(QStringLiteral(
                 "SELECT w.name, w.wordnumber, w.meaning = 'from the set', IFNULL(s.due, '-'), "
                 "IFNULL((SELECT group_concat(l.game || ':' || l.rating) FROM ReviewLog l WHERE l.wordnumber = w.wordnumber), '-') "
                 "FROM Words w LEFT JOIN ReviewState s ON s.wordnumber = w.wordnumber "
                 "WHERE w.name IN ('apple', 'bread', 'pear') ORDER BY w.wordnumber")),
             words);
    // No record is left behind without its word.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM ReviewLog WHERE wordnumber NOT IN (SELECT wordnumber FROM Words)")),
             QStringList{"0"});
}

void TestWordSets::exportDialogOffersRecordsForWordSetsOnly()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    WordSetExportDialog dialog;
    // Looked up by object name; the test fails here rather than crashing if the box is renamed.
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("recordsCheck"));
    QVERIFY(box);
    // remove('&') takes out the mnemonic marker, so only the visible text is compared.
    QCOMPARE(box->text().remove(QLatin1Char('&')), QStringLiteral("Include learning records")); // as shown, its Alt letter aside
    QVERIFY(!box->isChecked());
    QVERIFY(box->isEnabled());
    QVERIFY(!dialog.includeRecords());
    box->setChecked(true);
    QVERIFY(dialog.includeRecords());
    // A text format cannot carry records: the box is disabled and includeRecords() is false even
    // though the box is still ticked.
    dialog.setFormat(WordSetFormat::Tsv);
    QVERIFY(!box->isEnabled());
    QVERIFY(!dialog.includeRecords());
    // The tick was kept while the box was disabled, so going back to a word set offers the records
    // again.
    dialog.setFormat(WordSetFormat::Ifl);
    QVERIFY(dialog.includeRecords());
}

// Cancel pressed while the import saves: before the commit the notebook is
// as it was and the learner is told so; once the commit has begun the words
// are in and the learner is told that. Either way the message matches the
// notebook.
void TestWordSets::cancelWhileSavingReportsTheTruth_data()
{
    QTest::addColumn<bool>("duringCommit");
    QTest::newRow("while the pictures are saved") << false;
    QTest::newRow("while the words are committed") << true;
}

void TestWordSets::cancelWhileSavingReportsTheTruth()
{
    QFETCH(bool, duringCommit);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QStringList before = folder.rows(allWords);
    // 40 pictures, so there is picture work to interrupt before the commit.
    WordSetImport import(setWithPictures(40), ExistingWords::Skip);
    // The work waits at the chosen point until the test has seen it get there.
    QSemaphore arrived, goOn;
    // arrived tells the test the work has reached the chosen point; the wait on goOn gives up
    // after 10 seconds, so a failing test cannot hang for ever.
    auto hold = [&arrived, &goOn] {
        arrived.release();
        goOn.tryAcquire(1, 10000);
    };
    if (duringCommit) {
        import.setBeforeCommit(hold);
    } else {
        // Shared and atomic because the writer is a copied lambda called for each picture:
        // exchange(false) returns true only on the first call, so the work holds at the first
        // picture and no other.
        auto first = std::make_shared<std::atomic<bool>>(true);
        import.setPictureWriter([hold, first](const QString& path, const QByteArray& bytes, bool* created, QString* error) {
            if (first->exchange(false))
                hold();
            return writeNewPictureFile(path, bytes, created, error);
        });
    }
    WordSetProgressDialog dialog(import, QStringLiteral("Import Words"));
    // Runs once the dialog's event loop has started. QTRY_VERIFY keeps the loop turning until the
    // work has arrived; goOn is released before the click, so the work is already moving when
    // Cancel comes.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(arrived.available() > 0);
        // The work goes on, and the learner presses Cancel at that moment.
        goOn.release();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    const bool imported = dialog.run();
    // run() reports an import only when the cancel came after the commit had begun.
    QCOMPARE(imported, duringCommit);
    QCOMPARE(import.cancelled(), !duringCommit);
    const QString message = import.outcomeText(QStringLiteral("set.ifl"));
    const int words = folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")).first().toInt();
    if (duringCommit) {
        QCOMPARE(message, QStringLiteral("40 words were imported from set.ifl."));
        // allWords has one row per word, so before.size() is the old word count; all 40 words were
        // added.
        QCOMPARE(words, before.size() + 40);
        QCOMPARE(pictureFiles(folder).size(), 40);
    } else {
        QCOMPARE(message, QStringLiteral("The import was cancelled. The notebook is as it was."));
        QCOMPARE(folder.rows(allWords), before);
        QCOMPARE(pictureFiles(folder).size(), 0);
    }
}

// The disk fills up while the worker writes the fifth picture: the learner
// is told which picture could not be written and why, and the notebook and
// its picture folder are as they were.
void TestWordSets::pictureWriteFailureLeavesNotebookAsItWas()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QStringList before = folder.rows(allWords);
    const QStringList topicsBefore = folder.rows(allTopics);
    // 30 pictures, so the failure on the fifth comes with work still to do.
    WordSetImport import(setWithPictures(30), ExistingWords::Skip);
    // Counted in a shared atomic, because the writer lambda is copied and may be called from the
    // worker.
    auto writes = std::make_shared<std::atomic<int>>(0);
    auto failedPath = std::make_shared<QString>();
    import.setPictureWriter([writes, failedPath](const QString& path, const QByteArray& bytes, bool* created, QString* error) {
        // Calls 1 to 4 write normally; every call from the fifth on fails.
        if (++*writes < 5)
            return writeNewPictureFile(path, bytes, created, error);
        QFile file(path);
        *created = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        file.write(bytes.left(10));
        *failedPath = path;
        *error = QStringLiteral("No space left on device");
        return false;
    });
    // The job fails, and this is not a cancel: the message must name the picture and the error
    // text.
    QVERIFY(!runWordSetJob(import));
    QVERIFY(!import.cancelled());
    QVERIFY(!failedPath->isEmpty());
    QCOMPARE(import.outcomeText(QStringLiteral("set.ifl")),
             QStringLiteral("set.ifl could not be imported. The notebook is as it was.\n\nThe picture %1 could not be "
                            "written: No space left on device").arg(*failedPath));
    QCOMPARE(folder.rows(allWords), before);
    QCOMPARE(folder.rows(allTopics), topicsBefore);
    // Neither the four written pictures nor the partial fifth one are left behind.
    QCOMPARE(pictureFiles(folder).size(), 0);
}

void TestWordSets::existingWordsAreSkippedReplacedOrKept_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("apples");
    QTest::addColumn<bool>("oldPictureKept");
    // Skip leaves apple 1 and its picture apple1.bmp untouched.
    QTest::newRow("skip") << int(ExistingWords::Skip) << QStringList{"1|a round fruit with red or green skin|apple1.bmp"} << true;
    // Replace gives word 1 the set's meaning and a new picture named apple1-2.bmp, and apple1.bmp
    // is removed.
    QTest::newRow("replace") << int(ExistingWords::Replace) << QStringList{"1|a new meaning|apple1-2.bmp"} << false;
    // Keep both adds apple as word 11 with its own picture apple11.bmp and leaves apple1.bmp.
    QTest::newRow("keep both") << int(ExistingWords::KeepBoth)
                               << QStringList{"1|a round fruit with red or green skin|apple1.bmp", "11|a new meaning|apple11.bmp"}
                               << true;
}

void TestWordSets::existingWordsAreSkippedReplacedOrKept()
{
    QFETCH(int, choice);
    QFETCH(QStringList, apples);
    QFETCH(bool, oldPictureKept);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    QVERIFY(writePictureFile(QImage(QSize(20, 20), QImage::Format_RGB32), QStringLiteral("apple1.bmp")));
    const QString file = m_files.filePath(QStringLiteral("apples.ifl"));
    // The set's topic is "food" in lower case; pear ends up in the notebook's "Food" and the
    // preview calls the topic not new.
    QVERIFY(writeIfl(file, R"({"topics": [{"name": "food", "words": [
        {"number": 1, "name": "apple", "meaning": "a new meaning", "picture": "pictures/a.png"},
        {"number": 2, "name": "pear", "meaning": "a sweet fruit"}]}]})",
                     1, {{QStringLiteral("pictures/a.png"), picture("PNG", 10, 10, Qt::green)}}));
    // The preview is built from the set as read and fitted, before anything is written.
    const WordSet set = readSet(file);
    const ImportPreview preview = previewImport(set);
    // Two words in the set: apple is already in the notebook, pear is not.
    QCOMPARE(preview.words, 2);
    QCOMPARE(preview.present, 1);
    QCOMPARE(preview.newWords, 1);
    QCOMPARE(preview.topics.size(), 1);
    QVERIFY(!preview.topics[0].isNew);

    QCOMPARE(importFile(file, ExistingWords(choice)), QString());
    QCOMPARE(folder.rows(QStringLiteral("SELECT wordnumber, meaning, pict FROM Words WHERE name = 'apple' ORDER BY wordnumber")),
             apples);
    QCOMPARE(folder.rows(QStringLiteral("SELECT topic FROM Words WHERE name = 'pear'")), QStringList{"Food"});
    QCOMPARE(QFile::exists(folder.imagePath() + QStringLiteral("/apple1.bmp")), oldPictureKept);
    // The count of topics is the same for every choice: "food" matched "Food", so no topic was
    // added.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Topics")), QStringList{"4"});
}

void TestWordSets::cancelLeavesNotebookAsItWas()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QStringList before = folder.rows(allWords);
    const QStringList topicsBefore = folder.rows(allTopics);
    WordSet set;
    set.sourceFile = QStringLiteral("many.ifl");
    set.topics = {QStringLiteral("Many")};
    // One set of bytes shared by all pictures; every tenth word gets one, 300 pictures in all.
    const QByteArray bmp = picture("BMP", 12, 12, Qt::red);
    for (int i = 0; i < 3000; ++i) {
        WordSetWord w;
        w.word.name = QStringLiteral("word%1").arg(i);
        w.word.topic = QStringLiteral("Many");
        if (i % 10 == 0) {
            w.word.picture = QStringLiteral("p%1.bmp").arg(i);
            set.pictures.insert(w.word.picture, bmp);
        }
        set.words.append(w);
    }
    fitToNotebook(set);
    preparePictures(set);
    WordSetImport import(set, ExistingWords::Skip);
    int steps = 0;
    // step(1) drives the job by hand in this thread; the loop stops at 1500 done, or earlier if
    // step returns false.
    while (import.step(1) && import.done() < 1500)
        ++steps;
    QVERIFY(import.done() > 0);
    // Pictures exist on disk at this point, so the cancel must remove files as well as words.
    QTRY_VERIFY(!pictureFiles(folder).isEmpty()); // some pictures were written
    import.cancel();
    QVERIFY(import.cancelled());
    QCOMPARE(folder.rows(allWords), before);
    QCOMPARE(folder.rows(allTopics), topicsBefore);
    QVERIFY(pictureFiles(folder).isEmpty());
}

void TestWordSets::namesAndTextsAreFittedToTheNotebook()
{
    TestProgramFolder folder(QStringLiteral("notebook-empty.sql"));
    // Lengths beyond what the notebook keeps: a 60-letter name and a 70-letter topic become 50, a
    // 300-letter meaning becomes 255, as the last expected row shows.
    const QString longName = QString(60, QLatin1Char('n'));
    const QString longTopic = QString(70, QLatin1Char('t'));
    const QString longMeaning = QString(300, QLatin1Char('m'));
    const QString file = m_files.filePath(QStringLiteral("limits.csv"));
    writeFile(file, QStringLiteral("Word,Topic,Meaning\n"
                                   "  ,Blank,nothing\n"
                                   " NewWord ,Reserved,placeholder\n"
                                   "new word,Fine,two words\n"
                                   "%1,%2,%3\n")
                        .arg(longName, longTopic, longMeaning)
                        .toUtf8());
    const WordSet set = readSet(file);
    QCOMPARE(set.leftOut.size(), 2);
    QVERIFY(set.leftOut[0].startsWith(QStringLiteral("line 2: the word has no name")));
    QVERIFY(set.leftOut[1].contains(QStringLiteral("line 3: \"NewWord\" cannot be a word's name")));
    QCOMPARE(importFile(file), QString());
    QCOMPARE(folder.rows(QStringLiteral("SELECT name, topic, length(meaning) FROM Words ORDER BY wordnumber")),
             (QStringList{"new word|Fine|9", QString(50, QLatin1Char('n')) + QLatin1Char('|') + QString(50, QLatin1Char('t')) + "|255"}));
}

void TestWordSets::csvFieldsFollowTheQuotingRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("firstRow");
    // The leading mark is not part of the first field, and the CRLF line end leaves no stray
    // character in the last one.
    QTest::newRow("utf-8 with mark, CRLF") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9,a place for coffee\r\n") << "a.csv"
                                           << QStringList{"café", "a place for coffee"};
    // Commas and a line break inside quotes stay in the field, and a doubled quote becomes one
    // quote.
    QTest::newRow("quotes, commas, line break, doubled quote")
        << QByteArray("\"tea, hot\",\"she said \"\"yes\"\"\nand left\"\n") << "a.csv"
        << QStringList{"tea, hot", "she said \"yes\"\nand left"};
    // A .txt file split on tabs into three fields.
    QTest::newRow("tabs") << QByteArray("run\tto move fast\tI run.\n") << "a.txt" << QStringList{"run", "to move fast", "I run."};
    QTest::newRow("semicolons") << QByteArray("Haus;house\n") << "a.csv" << QStringList{"Haus", "house"};
    // The byte 0xE9 alone is not valid UTF-8; it is read as é.
    QTest::newRow("latin-1 only") << QByteArray("caf\xE9,coffee\n") << "a.csv" << QStringList{"café", "coffee"};
    // The length 10 is given because the text holds NUL bytes; without it the QByteArray would
    // stop at the first NUL.
    QTest::newRow("utf-16 with mark") << QByteArray("\xFF\xFE" "a\0\t\0b\0\n\0", 10) << "a.txt" << QStringList{"a", "b"};
    // The lines starting with # are not rows; they name the tab as separator, so "x,y" stays one
    // field.
    QTest::newRow("anki header lines") << QByteArray("#separator:tab\n#html:true\n#columns:Front\tBack\nx,y\tz\n") << "a.txt"
                                       << QStringList{"x,y", "z"};
}

void TestWordSets::csvFieldsFollowTheQuotingRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QStringList, firstRow);
    const QString path = m_files.filePath(fileName);
    writeFile(path, bytes);
    // Only the reader is tested here, with no import, so no notebook is needed.
    const WordTable table = readDelimitedFile(path);
    QVERIFY(!table.rows.isEmpty());
    QCOMPARE(table.rows.first(), firstRow);
}

void TestWordSets::textExportReadsBack()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // A comma and quotes in word 9's meaning, so the CSV writer has to quote the field and double
    // the quotes.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET meaning = 'a hot drink, \"strong\"' WHERE wordnumber = 9")));
    // The same checks for both text formats, exporting only Drink.
    for (const auto& [format, name] : {std::pair{WordSetFormat::Csv, "words.csv"}, std::pair{WordSetFormat::Tsv, "words.tsv"}}) {
        const QString path = m_files.filePath(QLatin1String(name));
        WordSetExport exporter(path, format, {QStringLiteral("Drink")});
        QVERIFY(runWordSetJob(exporter));
        const WordSet set = readSet(path);
        QCOMPARE(set.words.size(), 2);
        // colonel, word 10, comes first in the file read back; the second word is word 9 with the
        // changed meaning.
        QCOMPARE(set.words[0].word.name, QStringLiteral("colonel"));
        QCOMPARE(set.words[0].word.speak, QStringLiteral("kernel"));
        QCOMPARE(set.words[1].word.meaning, QStringLiteral("a hot drink, \"strong\""));
        // The hot-list mark, topic and word type read back from the columns as well.
        QCOMPARE(set.words[1].word.HotList, 1);
        QCOMPARE(set.words[1].word.topic, QStringLiteral("Drink"));
        QCOMPARE(set.words[1].word.WordType, QStringLiteral("NOUN"));
    }
}

void TestWordSets::kvtmlImportGivesTheExpectedWords()
{
    TestProgramFolder folder(QStringLiteral("notebook-empty.sql"));
    // A folder of its own, so the kvtml file's folder, its pics folder and the picture one level
    // above are the only files around.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("set/pics"));
    writeFile(dir.filePath(QStringLiteral("set/pics/dog.png")), picture("PNG", 300, 150, Qt::darkGreen));
    // Lies outside the kvtml file's folder; the document refers to it, and it is left out with a
    // note naming ../outside.png.
    writeFile(dir.filePath(QStringLiteral("outside.png")), picture("PNG", 10, 10, Qt::black));
    const QString path = dir.filePath(QStringLiteral("set/animals.kvtml"));
    writeFile(path, kvtmlDocument());
    const WordSet set = readSet(path);
    // Entries outside every lesson go to a topic named after the file, here
    // the same as a lesson.
    QCOMPARE(set.topics, (QStringList{"Animals", "Actions"}));
    QCOMPARE(set.leftOut.size(), 1); // the picture outside the file's folder
    QVERIFY(set.leftOut[0].contains(QStringLiteral("../outside.png")));
    // The words go in in the document's order; the fields the document does not give are NULL.
    QCOMPARE(importFile(path), QString());
    QCOMPARE(folder.rows(QStringLiteral("SELECT topic, name, speak, WordType, meaning, example, wordnote, pict "
                                        "FROM Words ORDER BY wordnumber")),
             (QStringList{"Animals|dog|dɒɡ|NOUN|Hund|The dog barks.|man's best friend|dog1.bmp",
                          "Actions|run|<null>|VERB|laufen|<null>|<null>|<null>",
                          "Animals|cat|<null>|NOUN|Katze|<null>|<null>|<null>",
                          "Animals|quick|<null>|<null>|schnell|<null>|<null>|<null>"}));
    // The picture is stored as the notebook stores one: a bitmap fitted to 165.
    const QImage stored(folder.imagePath() + QStringLiteral("/dog1.bmp"));
    // The 300×150 picture fitted to a width of 165: 150 × 165 / 300 = 82.5, stored as 83.
    QCOMPARE(stored.size(), QSize(165, 83));
}

void TestWordSets::kvtmlExportReadsBack()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // A 20×10 picture for apple, so the exported file has a picture whose bytes can be compared.
    QVERIFY(writePictureFile(QImage(QSize(20, 10), QImage::Format_RGB32), QStringLiteral("apple1.bmp")));
    const QString path = m_files.filePath(QStringLiteral("food.kvtml"));
    WordSetExport exporter(path, WordSetFormat::Kvtml, {QStringLiteral("Food")});
    QVERIFY(runWordSetJob(exporter));
    const WordSet set = readSet(path);
    QCOMPARE(set.topics, QStringList{"Food"});
    QCOMPARE(set.words.size(), 6);
    const WordStruct& apple = set.words[0].word;
    QCOMPARE(apple.name, QStringLiteral("apple"));
    QCOMPARE(apple.meaning, QStringLiteral("a round fruit with red or green skin"));
    QCOMPARE(apple.WordType, QStringLiteral("NOUN"));
    QCOMPARE(apple.note, QStringLiteral("my favourite"));
    QVERIFY(!apple.picture.isEmpty());
    // The picture in the kvtml set has exactly the bytes of the stored bitmap.
    QCOMPARE(set.pictures.value(apple.picture), readFile(folder.imagePath() + QStringLiteral("/apple1.bmp")));
    // The third word of Food is cook; the verb type survives the kvtml round trip.
    QCOMPARE(set.words[2].word.WordType, QStringLiteral("VERB")); // cook
}

void TestWordSets::ankiPackagesImportTheirNotes_data()
{
    QTest::addColumn<bool>("newer");
    QTest::newRow("collection.anki2, media as JSON") << false;
    QTest::newRow("collection.anki21b, zstd, unicase") << true;
}

void TestWordSets::ankiPackagesImportTheirNotes()
{
    QFETCH(bool, newer);
    TestProgramFolder folder(QStringLiteral("notebook-empty.sql"));
    const QString path = m_files.filePath(newer ? QStringLiteral("new.apkg") : QStringLiteral("old.apkg"));
    QVERIFY(writeAnkiPackage(path, newer));
    // The note type's fields become the column titles, one row per note.
    const WordTable table = readAnkiPackage(path);
    QCOMPARE(table.headers, (QStringList{"Front", "Back"}));
    QCOMPARE(table.rows.size(), 2);
    QCOMPARE(importFile(path), QString());
    // The deck gives the topic. The markup in the dog's fields is gone from what is stored, and
    // only cat has a picture.
    QCOMPARE(folder.rows(QStringLiteral("SELECT topic, name, meaning, pict FROM Words ORDER BY wordnumber")),
             (QStringList{"Animals|cat|a small animal that says miaow|cat1.bmp", "Animals|dog|a friend & puppy|<null>"}));
    // cat.png is stored as cat1.bmp at 30×20.
    QCOMPARE(QImage(folder.imagePath() + QStringLiteral("/cat1.bmp")).size(), QSize(30, 20));
}

void TestWordSets::badFilesAreRefusedNamingTheEntry_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes"); // empty: made in the test
    QTest::addColumn<QString>("message");

    // Not a zip at all: refused before any entry is read.
    QTest::newRow("foreign file") << "notes.ifl" << QByteArray("just some text, not a zip") << "notes.ifl is not a file this program can read";
    QTest::newRow("truncated") << "cut.ifl" << QByteArray() << "cut.ifl is not a file this program can read";
    // writeIfl writes two entries of its own before the extras, so the extra ../x is entry 3;
    // writeZip writes only what it is given, so /tmp/x in abs.apkg is entry 1.
    QTest::newRow("parent path") << "up.ifl" << QByteArray() << "up.ifl, entry 3 (../x): a file name leading outside the word set is refused.";
    QTest::newRow("absolute path") << "abs.apkg" << QByteArray() << "abs.apkg, entry 1 (/tmp/x): a file name leading outside";
    QTest::newRow("picture that is not one") << "pic.ifl" << QByteArray()
                                             << "pic.ifl, topic \"T\", word 1: the picture fake.bmp is not a picture";
    // 10 × 1024 × 1024 = 10485760 characters in one field of words.json.
    QTest::newRow("10 MB field in a word set") << "big.ifl" << QByteArray()
                                               << "big.ifl, topic \"T\", word 2: \"meaning\" is 10485760 characters long";
    // The log's second entry has the rating "great", which is what the message points at.
    QTest::newRow("damaged learning record") << "rec.ifl" << QByteArray()
                                             << "rec.ifl, topic \"T\", word 1: the learning record is damaged (rating 2 of its "
                                                "log: \"rating\" is not one of the names this program knows).";
    QTest::newRow("10 MB field in a text file") << "big.csv" << QByteArray()
                                                << "big.csv, line 3: a field is 65537 characters long";
    QTest::newRow("unclosed quote") << "quote.csv" << QByteArray("a,b\n\"c,d\ne,f\n") << "quote.csv, line 2: a quoted field is not closed.";
    QTest::newRow("mixed encodings") << "mixed.csv" << QByteArray("caf\xC3\xA9,coffee\nna\xEFve,simple\n")
                                     << "mixed.csv, line 2: this line is not UTF-8 text, but line 1 is.";
    QTest::newRow("binary text file") << "bin.tsv" << QByteArray("a\tb\nc\0d\n", 8) << "bin.tsv, line 2: the file holds binary data";
    QTest::newRow("apkg without a collection") << "empty.apkg" << QByteArray() << "empty.apkg is not an Anki package";
    QTest::newRow("kvtml that is not one") << "x.kvtml" << QByteArray("<html><body/></html>") << "x.kvtml, line 1: it is not a kvtml document.";
    // A known file extension is needed; these bytes are not read as a zip.
    QTest::newRow("unknown kind") << "x.docx" << QByteArray("PK") << "x.docx is not a kind of file this program imports";
}

void TestWordSets::badFilesAreRefusedNamingTheEntry()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // Taken before the import, to show after it that the words and picture files did not change.
    const QStringList before = folder.rows(allWords);
    const auto picturesBefore = pictureFiles(folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    const QByteArray oneWord = R"({"topics": [{"name": "T", "words": [{"name": "w"}]}]})";
    // Rows with bytes are written as they are; the rest are built below by file name.
    if (!bytes.isEmpty()) {
        writeFile(path, bytes);
    } else if (fileName == QLatin1String("cut.ifl")) {
        // A valid set with a 100×100 picture, then cut to its first half, so the archive ends
        // partway through.
        QVERIFY(writeIfl(path, oneWord, 1, {{QStringLiteral("pictures/p.bmp"), picture("BMP", 100, 100, Qt::red)}}));
        const QByteArray whole = readFile(path);
        writeFile(path, whole.left(whole.size() / 2));
    } else if (fileName == QLatin1String("up.ifl")) {
        QVERIFY(writeIfl(path, oneWord, 1, {{QStringLiteral("../x"), QByteArray("escaped")}}));
    } else if (fileName == QLatin1String("abs.apkg")) {
        QVERIFY(writeZip(path, {{QStringLiteral("/tmp/x"), QByteArray("escaped")}}));
    } else if (fileName == QLatin1String("pic.ifl")) {
        QVERIFY(writeIfl(path, R"({"topics": [{"name": "T", "words": [{"name": "w", "picture": "pictures/fake.bmp"}]}]})", 1,
                         {{QStringLiteral("pictures/fake.bmp"), QByteArray("BM this is not a bitmap")}}));
    } else if (fileName == QLatin1String("big.ifl")) {
        const QByteArray big(10 * 1024 * 1024, 'x');
        QVERIFY(writeIfl(path, R"({"topics": [{"name": "T", "words": [{"name": "w"}, {"name": "v", "meaning": ")" + big + "\"}]}]}"));
    } else if (fileName == QLatin1String("rec.ifl")) {
        QVERIFY(writeIfl(path, R"({"topics": [{"name": "T", "words": [{"name": "w", "record": {"log": [
            {"game": "Memory", "rating": "good", "reviewedAt": 1, "phase": "review", "step": 0, "stability": 1, "difficulty": 5, "due": 2},
            {"game": "Memory", "rating": "great", "reviewedAt": 3, "phase": "review", "step": 0, "stability": 1, "difficulty": 5, "due": 4}
            ]}}]}]})", 2));
    } else if (fileName == QLatin1String("big.csv")) {
        // A text file whose third line has a 10 MB field; only the start of the message is
        // compared.
        writeFile(path, "Word,Meaning\nw,short\nv," + QByteArray(10 * 1024 * 1024, 'x') + "\n");
    } else if (fileName == QLatin1String("empty.apkg")) {
        QVERIFY(writeZip(path, {{QStringLiteral("readme.txt"), QByteArray("hello")}}));
    }
    // Every message is compared only at its start, since some go on after the part given.
    const QString error = importFile(path);
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QCOMPARE(folder.rows(allWords), before);
    QCOMPARE(pictureFiles(folder), picturesBefore);
    // None of the refused names may have been written: not next to the file, not in the folder's
    // Db directory, and not at /tmp/x. A /tmp/x already there only passes if it does not hold the
    // test's bytes.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x"))));
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/Db/x")));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/x")) || readFile(QStringLiteral("/tmp/x")) != "escaped");
}

void TestWordSets::zipBombStopsAtTheCap()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QStringList before = folder.rows(allWords);
    // 300 MB of nothing packs into a few hundred kilobytes.
    const QString path = m_files.filePath(QStringLiteral("bomb.ifl"));
    // 300 × 1024 × 1024 = 314572800 bytes of zeros, the number that appears in the message.
    QVERIFY(writeIfl(path, R"({"topics": []})", 1, {{QStringLiteral("pictures/zero.bmp"), QByteArray(300 * 1024 * 1024, '\0')}}));
    QVERIFY(QFileInfo(path).size() < 2 * 1024 * 1024);
    const QString error = importFile(path);
    QVERIFY2(error.startsWith(QStringLiteral("bomb.ifl, entry 3 (pictures/zero.bmp) would expand to 314572800 bytes")),
             qPrintable(error));
    QCOMPARE(folder.rows(allWords), before);

    // The bytes are counted as they inflate, whatever the archive declares:
    // reading past the total cap stops.
    const QString small = m_files.filePath(QStringLiteral("inflate.zip"));
    QVERIFY(writeZip(small, {{QStringLiteral("data"), QByteArray(4 * 1024 * 1024, 'z')}}));
    // A reader with tight limits of its own. The 4 MB entry reads once in full; the count carries
    // over between reads, so reading it a second time stops with a WordSetError.
    ZipReader zip(small, QStringLiteral("inflate.zip"), ZipLimits{8 * 1024 * 1024, 6 * 1024 * 1024, 10});
    QCOMPARE(zip.read(QStringLiteral("data")).size(), 4 * 1024 * 1024);
    QVERIFY_THROWS_EXCEPTION(WordSetError, zip.read(QStringLiteral("data")));
}

void TestWordSets::newerFormatIsRefusedWithUpdateAdvice()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QString path = m_files.filePath(QStringLiteral("future.ifl"));
    // Version 3 is newer than the 2 this program reads; the message names both numbers.
    QVERIFY(writeIfl(path, R"({"topics": []})", 3));
    QCOMPARE(importFile(path), QStringLiteral("future.ifl was written in word set format 3 by a newer Glossaroo Rado; this "
                                              "program reads format 2 and older. Please update Glossaroo Rado to import it."));
    const QString noVersion = m_files.filePath(QStringLiteral("odd.ifl"));
    // A manifest with no formatVersion at all, which gets a message of its own rather than the
    // update advice.
    QVERIFY(writeZip(noVersion, {{QStringLiteral("manifest.json"), QByteArray(R"({"format": "Glossaroo Word Set"})")}}));
    QCOMPARE(importFile(noVersion), QStringLiteral("odd.ifl: the manifest gives no format version this program understands."));
}

void TestWordSets::previewDialogMapsColumnsAndCounts()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QString path = m_files.filePath(QStringLiteral("sheet.csv"));
    // No title line: the first line is a word, and bread is already in small.sql.
    writeFile(path, "bread,Food,a food\npear,Fruit,a fruit\nfig,Fruit,a small fruit\n");
    WordSetSource source = readWordSetSource(path);
    // The dialog reads the source as it is given; nothing is imported here.
    WordSetImportDialog dialog(source, QStringLiteral("sheet.csv"));
    // Guessed by position: word, meaning, example.
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("fieldBox1"))->currentText(), QStringLiteral("Meaning"));
    // With no topic column, all three words go to a topic named after the file, "sheet".
    QCOMPARE(dialog.preview().topics.size(), 1);
    QCOMPARE(dialog.preview().topics[0].name, QStringLiteral("sheet"));
    // The second column now gives the topic and the third the meaning: Food and Fruit, with bread
    // present and pear and fig new.
    dialog.setMapping(1, WordField::Topic);
    dialog.setMapping(2, WordField::Meaning);
    const ImportPreview preview = dialog.preview();
    QCOMPARE(preview.topics.size(), 2);
    QCOMPARE(preview.present, 1);
    QCOMPARE(preview.newWords, 2);
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("topicsTree"));
    // Item 1 is Fruit, marked as new, with its two words.
    QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Fruit (new topic)"));
    QCOMPARE(tree->topLevelItem(1)->text(1), QStringLiteral("2"));
    QCOMPARE(dialog.wordSet().words[2].word.meaning, QStringLiteral("a small fruit"));
    // With no column giving the word's name, the Import button is disabled.
    dialog.setMapping(0, WordField::Ignore);
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("importButton"))->isEnabled());
}

// The box "first line holds column titles" names the columns after that
// line and leaves it out of the words; unticked, the columns are numbered
// and the line is a word again. A line of known titles comes ticked.
void TestWordSets::titleLineNamesTheColumns_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("tickedAtFirst");
    QTest::addColumn<QStringList>("titles");
    // Titles the program does not know: the box starts unticked, but ticking it still names the
    // columns after them.
    QTest::newRow("unknown titles") << QByteArray("Spanish,Gloss\ncasa,house\nperro,dog\n") << false
                                    << QStringList{"Spanish", "Gloss"};
    QTest::newRow("known titles") << QByteArray("Word;Meaning\ncasa;house\nperro;dog\n") << true
                                  << QStringList{"Word", "Meaning"};
    // A blank first title is shown as "Column 1".
    QTest::newRow("a blank title") << QByteArray("\tGloss\ncasa\thouse\nperro\tdog\n") << false
                                   << QStringList{"Column 1", "Gloss"};
}

void TestWordSets::titleLineNamesTheColumns()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, tickedAtFirst);
    QFETCH(QStringList, titles);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    const QString path = m_files.filePath(QStringLiteral("lines.txt"));
    writeFile(path, text);
    WordSetImportDialog dialog(readWordSetSource(path), QStringLiteral("lines.txt"));
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("titlesCheck"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("mappingTable"));
    auto shownTitles = [&] {
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c)
            shown.append(table->horizontalHeaderItem(c)->text());
        return shown;
    };
    auto names = [&] {
        QStringList words;
        for (const WordSetWord& w : dialog.wordSet().words)
            words.append(w.word.name);
        return words;
    };
    QVERIFY(!box->isHidden());
    QCOMPARE(box->isChecked(), tickedAtFirst);
    // The first column gives the name, so wordSet() has names to compare.
    dialog.setMapping(0, WordField::Name);
    box->setChecked(true);
    QCOMPARE(shownTitles(), titles);
    // Row 1 of the table shows the file's first line and is hidden while it is a title line; row 2
    // shows casa, the first word.
    QVERIFY(table->isRowHidden(1));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("casa"));
    QCOMPARE(names(), (QStringList{"casa", "perro"}));
    QCOMPARE(dialog.preview().words, 2);
    box->setChecked(false);
    QCOMPARE(shownTitles(), (QStringList{"Column 1", "Column 2"}));
    QVERIFY(!table->isRowHidden(1));
    // A line starting with a tab has an empty first field, so unticked it gives no word; otherwise
    // its first title becomes a word.
    const QString first = text.startsWith('\t') ? QString() : titles.first();
    QCOMPARE(names(), first.isEmpty() ? (QStringList{"casa", "perro"}) : (QStringList{first, "casa", "perro"}));
}

void TestWordSets::progressDialogCancelLeavesNotebookAsItWas()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    TestPrompts prompts;
    const QStringList before = folder.rows(allWords);
    WordSet set;
    set.topics = {QStringLiteral("Big")};
    // 20000 words without pictures, so the cancel can land before the work is finished.
    for (int i = 0; i < 20000; ++i) {
        WordSetWord w;
        w.word.name = QStringLiteral("w%1").arg(i);
        w.word.topic = QStringLiteral("Big");
        set.words.append(w);
    }
    WordSetImport import(set, ExistingWords::Skip);
    WordSetProgressDialog dialog(import, QStringLiteral("Import Words"));
    // The timer runs once the dialog's loop has started; the click comes as soon as some words are
    // done.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(import.done() > 0);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    QVERIFY(!dialog.run());
    QVERIFY(import.cancelled());
    QCOMPARE(folder.rows(allWords), before);
    // The topic Big, added by the import, must be gone as well.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Topics WHERE topicName = 'Big'")), QStringList{"0"});
}

void TestWordSets::pictureNamesStayInsideTheImageFolder()
{
    TestProgramFolder folder(QStringLiteral("notebook-empty.sql"));
    const QString path = m_files.filePath(QStringLiteral("names.ifl"));
    // Names with path separators and characters that are not allowed in file names. Both words use
    // the same picture entry, so two picture files are made from one entry.
    QVERIFY(writeIfl(path, R"({"topics": [{"name": "T", "words": [
        {"number": 7, "name": "../../up", "picture": "pictures/p.png"},
        {"number": 8, "name": "a\\b:c*?", "picture": "pictures/p.png"}]}]})",
                     1, {{QStringLiteral("pictures/p.png"), picture("PNG", 8, 8, Qt::cyan)}}));
    QCOMPARE(importFile(path), QString());
    QCOMPARE(folder.rows(QStringLiteral("SELECT name, pict FROM Words ORDER BY wordnumber")),
             (QStringList{"../../up|.._.._up7.bmp", "a\\b:c*?|a_b_c__8.bmp"}));
    // QDir::Hidden is added because .._.._up7.bmp starts with a dot.
    QCOMPARE(QDir(folder.imagePath()).entryList(QDir::Files | QDir::Hidden), (QStringList{".._.._up7.bmp", "a_b_c__8.bmp"}));
    // Nothing was written in the folder above the image folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The learner's way: the file choice, the preview's Import button, the
// progress windows, and the closing message; a bad file gets its message.
void TestWordSets::wholeImportFromTheFileChoice()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    TestPrompts prompts;
    const QString path = m_files.filePath(QStringLiteral("class.tsv"));
    writeFile(path, "Word\tMeaning\tTopic\nbread\tnew bread\tFood\nkite\ta toy that flies\tToys\n");
    // TestPrompts answers the next file choice with this path, instead of a window the learner
    // would use.
    prompts.fileAnswers.enqueue(path);
    bool pressed = false;
    // A std::function so the lambda can call itself again: until the preview window is visible it
    // checks again every 10 ms, then presses Import once.
    std::function<void()> pressImport = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<WordSetImportDialog*>(w); preview && preview->isVisible()) {
                QCOMPARE(preview->preview().present, 1);
                QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("importButton")), Qt::LeftButton);
                pressed = true;
                return;
            }
        }
        QTimer::singleShot(10, pressImport);
    };
    QTimer::singleShot(0, pressImport);
    // importWordSet runs the whole path; it returns once the preview has been answered and the
    // import is over.
    QVERIFY(importWordSet());
    QVERIFY(pressed);
    QCOMPARE(mainProgram().importFileName, path);
    QCOMPARE(prompts.records.first().title, QStringLiteral("Choose a Glossaroo Word ( IFL ) file to Import..."));
    // bread is already in the notebook and Skip is the choice, so only kite is imported and one
    // word is reported as skipped.
    QCOMPARE(prompts.messages().last(),
             QStringLiteral("1 words were imported from class.tsv.\n1 words the notebook already had were skipped."));
    // bread keeps its old meaning; kite goes in with the new topic Toys.
    QCOMPARE(folder.rows(QStringLiteral("SELECT topic, meaning FROM Words WHERE name IN ('bread', 'kite') ORDER BY name")),
             (QStringList{"Food|a food made from flour and water", "Toys|a toy that flies"}));
    QVERIFY(mainProgram().topicsChanged);

    const QString bad = m_files.filePath(QStringLiteral("broken.apkg"));
    // A short file that is not a readable package.
    writeFile(bad, "PK\x03\x04 not really");
    prompts.fileAnswers.enqueue(bad);
    QVERIFY(!importWordSet());
    QVERIFY2(prompts.messages().last().startsWith(QStringLiteral("broken.apkg is not a file this program can read")),
             qPrintable(prompts.messages().last()));
}

// With the interface in another language the learner picks each column's
// field by their translated names, while exported files keep English
// column titles and the format name, so they read back anywhere.
void TestWordSets::translatedWindowsWriteAndReadFilesInEnglish()
{
    TestProgramFolder folder(QStringLiteral("small.sql"));
    // The translator wraps each translated text in <...>, so translated text can be told from the
    // English.
    MarkingTranslator translator;
    const QString csv = m_files.filePath(QStringLiteral("translated.csv"));
    WordSetExport csvExport(csv, WordSetFormat::Csv, {QStringLiteral("Drink")});
    QVERIFY(runWordSetJob(csvExport));
    // The column titles in the file stay English even with the translator active.
    QVERIFY(readFile(csv).contains("Word,Topic,Pronunciation,Word type,Meaning"));

    WordSetSource source = readWordSetSource(csv);
    WordSetImportDialog dialog(source, QStringLiteral("translated.csv"));
    // The fifth column, Meaning; its box shows the translated name and is still matched to the
    // English title.
    auto* meaningBox = dialog.findChild<QComboBox*>(QStringLiteral("fieldBox4"));
    QVERIFY(meaningBox);
    QCOMPARE(meaningBox->currentText(), QStringLiteral("<Meaning>"));
    QCOMPARE(dialog.wordSet().words.size(), 2);
    // The Pronunciation column was matched too: colonel's pronunciation is read back.
    QCOMPARE(dialog.wordSet().words[0].word.speak, QStringLiteral("kernel"));

    const QString ifl = m_files.filePath(QStringLiteral("translated.ifl"));
    WordSetExport iflExport(ifl, WordSetFormat::Ifl, {QStringLiteral("Drink")});
    QVERIFY(runWordSetJob(iflExport));
    const WordSet set = readSet(ifl);
    QCOMPARE(set.words.size(), 2);
    // Read back through the word set format, the word type is still the English NOUN.
    QCOMPARE(set.words[1].word.WordType, QStringLiteral("NOUN"));
}

// Creates the application object and runs the slots. The moc file has to be included because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWordSets)
#include "test_wordsets.moc"
