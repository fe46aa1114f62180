// The word store on real notebook files: records, word and topic lists,
// saving, creating and deleting, the hotlist, game words, and what happens
// when the database refuses a write.
#include "app/core/MainProgram.h"
#include "store/LetterFold.h"
#include "store/AccessADO.h"
#include "store/GameWords.h"
#include "store/HotlistManager.h"
#include "store/OpenRow.h"
#include "store/PictureFolder.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "store/utility.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <sqlite3.h>

namespace {

QStringList titles(const QVector<WordStruct>& words)
{
    QStringList list;
    for (const WordStruct& w : words)
        list.append(w.title);
    return list;
}

int topicIndex(const QString& name)
{
    const auto& topics = mainProgram().topics;
    for (int i = 0; i < topics.size(); ++i) {
        if (topics[i].name() == name)
            return i;
    }
    return -1;
}

void selectTopic(const QString& name)
{
    loadTopics();
    mainProgram().currentTopic = topicIndex(name);
    loadTopicWords(name);
}

// Puts a small picture file into the image folder.
void makePicture(const TestProgramFolder& folder, const QString& name)
{
    QImage image(10, 10, QImage::Format_RGB888);
    image.fill(Qt::red);
    QVERIFY(image.save(folder.imagePath() + QLatin1Char('/') + name, "BMP"));
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records();
    void valueConversions();
    void wrapText_data();
    void wrapText();
    void randomDraws();
    void foldToPlainLetters_data();
    void foldToPlainLetters();

    void topicsLoadWithCounts();
    void wordTitlesAndLookup();
    void emptyTopicHoldsOneEmptyRecord();
    void awkwardTextsRoundTrip_data();
    void awkwardTextsRoundTrip();
    void validWordName_data();
    void validWordName();
    void longTextsAreCutWhole();

    void saveEditedWordWritesRowAndRecord();
    void saveEditedWordPictures();
    void createAndDiscardNewWord();
    void wizardWordWhileNotebookCreatesOne();
    void leftoverPlaceholdersAreRemoved();
    void deleteWordWithMissingPicture();
    void deleteTopicIsOneChange();
    void deleteTopicRollsBackWhenLocked();

    void hotlist();
    void gameWordSources();
    void gameWordsFollowChanges();
    void gameWordsAreReadWhenDrawn();
    void gameWordListsCompareByWhatTheyRead();
    void keptReadsLetTheNotebookClose();

    void refusedWritesAreReported_data();
    void refusedWritesAreReported();

private:
    TestPrompts* m_prompts = nullptr;

private Q_SLOTS:
    void init() { m_prompts = new TestPrompts; }
    void cleanup()
    {
        delete m_prompts;
        m_prompts = nullptr;
    }
};

void TestStore::records()
{
    WordStruct fresh;
    WordStruct used;
    used.name = QStringLiteral("run");
    used.title = QStringLiteral("run (V)");
    used.speak = QStringLiteral("run");
    used.wordNumber = 7;
    used.HotList = 1;
    WordStruct copy;
    copy.copy(used);
    QCOMPARE(copy, used);
    QCOMPARE(copy.title, QStringLiteral("run (V)"));
    used.clear();
    QCOMPARE(used, fresh);

    TopicStruct topic;
    topic.setName(QStringLiteral("Food"));
    QCOMPARE(topic.title(), QString()); // the title follows the count only
    topic.setNumberOfWords(12);
    QCOMPARE(topic.title(), QStringLiteral("Food (12)"));
}

void TestStore::valueConversions()
{
    QCOMPARE(fieldText(QVariant()), QString());
    QCOMPARE(fieldText(QStringLiteral("  tea ")), QStringLiteral("tea"));
    QVERIFY(fieldValue(QString()).isNull());
    QCOMPARE(fieldValue(QStringLiteral(" tea  ")).toString(), QStringLiteral("tea"));
    QCOMPARE(toOneZero(-1), 1);
    QCOMPARE(toOneZero(0), 0);
}

void TestStore::foldToPlainLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("plain letters in capitals") << "Run away" << "RUN AWAY";
    QTest::newRow("acute") << "café" << "CAFE";
    QTest::newRow("diaeresis") << "naïve" << "NAIVE";
    QTest::newRow("cedilla, tilde, ring, circumflex") << "façade jalapeño Ångström crêpe" << "FACADE JALAPENO ANGSTROM CREPE";
    QTest::newRow("mark typed as its own character") << QStringLiteral("cafe\u0301") << "CAFE";
    QTest::newRow("sharp s") << "Straße" << "STRASSE";
    QTest::newRow("capital sharp s") << QStringLiteral("GRO\u1E9EE") << "GROSSE";
    QTest::newRow("ligatures") << "Æsop's œuvre" << "AESOP'S OEUVRE";
    QTest::newRow("slashed o, thorn, eth, stroke") << "smørrebrød þorn ðe Łódź" << "SMORREBROD THORN DE LODZ";
    QTest::newRow("dotless i") << "ılık" << "ILIK";
    // Not letters of A to Z and not to be made into them.
    QTest::newRow("digits and punctuation kept") << "4x4 don't-stop" << "4X4 DON'T-STOP";
    QTest::newRow("other scripts kept") << "чай 茶" << "чай 茶";
    QTest::newRow("empty") << "" << "";
}

void TestStore::foldToPlainLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(::foldToPlainLetters(text), folded);
}

void TestStore::wrapText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("wrapped");
    QTest::newRow("three letters") << "a b c" << 4 << " a b\n c";
    QTest::newRow("two blanks stay") << "a  b" << 10 << " a  b";
    QTest::newRow("line breaks removed") << "a\r\nb" << 10 << " ab";
    QTest::newRow("long first piece") << "abcdefgh ij" << 4 << "\n abcdefgh\n ij";
}

void TestStore::wrapText()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, wrapped);
    QCOMPARE(::wrapText(text, length), wrapped);
}

void TestStore::randomDraws()
{
    QSet<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int r = randomBetween(0, 3);
        QVERIFY(r >= 0 && r <= 3);
        seen.insert(r);
        QCOMPARE(randomBetween(5, 5), 5);
    }
    QCOMPARE(seen.size(), 4);

    const QVector<int> drawn = shufflePositions({}, 6, 9);
    QCOMPARE(drawn.size(), 6);
    QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 6);
    for (int d : drawn)
        QVERIFY(d >= 0 && d <= 9);
    QVector<int> shuffled = shufflePositions({4, 8, 15, 16}, 4, 0);
    std::sort(shuffled.begin(), shuffled.end());
    QCOMPARE(shuffled, (QVector<int>{4, 8, 15, 16}));
}

void TestStore::topicsLoadWithCounts()
{
    TestProgramFolder folder;
    QVERIFY(folder.isValid());
    loadTopics();
    const MainProgram& mp = mainProgram();
    QVERIFY(mp.haveTopics);
    QStringList shown;
    for (const TopicStruct& t : mp.topics)
        shown.append(t.title());
    QCOMPARE(shown, (QStringList{"Children's Games (2)", "Drink (2)", "Empty Topic (0)", "Food (6)"}));

    QVERIFY(topicExists(QStringLiteral("children's games"))); // any capitals
    QVERIFY(!topicExists(QStringLiteral("Sport")));
    QVERIFY(addTopic(QStringLiteral(" O'Brien's; DROP TABLE Words -- ")));
    loadTopics();
    QVERIFY(topicExists(QStringLiteral("O'Brien's; DROP TABLE Words --")));
    // Stored trimmed: the untrimmed name is not found exactly.
    QCOMPARE(findTopicIndex(QStringLiteral(" O'Brien's; DROP TABLE Words -- ")), mp.topics.size() - 1);
    QCOMPARE(countTopicWords(QStringLiteral("Children's Games")), 2);
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"10"});
}

void TestStore::wordTitlesAndLookup()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Food"));
    QCOMPARE(titles(mainProgram().words),
             (QStringList{"apple", "bread", "cook", "ice cream", "Tea (N)", "tea (V)"}));
    QCOMPARE(findWordIndex(3), 2);
    QCOMPARE(findWordIndex(999), 5); // not found: the last index
    const WordStruct& apple = mainProgram().words[0];
    QCOMPARE(apple.note, QStringLiteral("my favourite"));
    QCOMPARE(apple.picture, QStringLiteral("apple1.bmp"));
    QCOMPARE(apple.HotList, 1);
}

void TestStore::emptyTopicHoldsOneEmptyRecord()
{
    TestProgramFolder folder;
    QVERIFY(!loadTopicWords(QStringLiteral("Empty Topic")));
    QCOMPARE(mainProgram().words.size(), 1);
    QCOMPARE(mainProgram().words[0], WordStruct());
    QVERIFY(!openWordForEdit(-1)); // no placeholder yet
}

void TestStore::awkwardTextsRoundTrip_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    QTest::newRow("quotes") << "Children's \"Games\"" << "O'Brien" << "it's \"quoted\"";
    QTest::newRow("sql punctuation") << "a; DROP TABLE Topics; --" << "50% off_" << "'; DELETE FROM Words; --";
    QTest::newRow("like wildcards") << "%" << "_" << "%_%";
    QTest::newRow("accents") << "Zürich" << "café" << "naïve";
    QTest::newRow("emoji") << "Fun 🎉" << "smile 😀" << "👍🏽";
    QTest::newRow("very long") << QString(200, QLatin1Char('t')) << QString(50, QLatin1Char('n'))
                               << QString(10000, QLatin1Char('x'));
}

void TestStore::awkwardTextsRoundTrip()
{
    QFETCH(QString, topic);
    QFETCH(QString, name);
    QFETCH(QString, note);
    TestProgramFolder folder;
    QVERIFY(addTopic(topic));
    loadTopics();
    QVERIFY(topicExists(topic));
    mainProgram().currentTopic = topicIndex(topic);
    QVERIFY(mainProgram().currentTopic >= 0);

    WordStruct word;
    word.name = ::validWordName(name);
    word.topic = topic;
    word.WordType = QStringLiteral("NOUN");
    word.meaning = note;
    word.note = note;
    QVERIFY(addWizardWord(word));

    countWordsPerTopic();
    QCOMPARE(mainProgram().topics[topicIndex(topic)].numberOfWords(), 1);
    QVERIFY(loadTopicWords(topic));
    QCOMPARE(mainProgram().words.size(), 1);
    QCOMPARE(mainProgram().words[0].name, name);
    QCOMPARE(mainProgram().words[0].note, note);
    QCOMPARE(mainProgram().words[0].meaning, note);
    // Nothing else was touched.
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"11"});
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Topics")), QStringList{"5"});

    QVERIFY(deleteTopic(topicIndex(topic)));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"10"});
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Topics")), QStringList{"4"});
    QVERIFY(m_prompts->messages().isEmpty());
}

void TestStore::validWordName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("placeholder any case") << "  NewWord " << "";
    QTest::newRow("blank") << "   " << "";
    QTest::newRow("two words") << "new word" << "new word";
    QTest::newRow("sixty characters") << QString(60, QLatin1Char('a')) << QString(50, QLatin1Char('a'));
    QTest::newRow("emoji across the cut") << QString(49, QLatin1Char('a')) + QStringLiteral("😀b")
                                          << QString(49, QLatin1Char('a'));
}

void TestStore::validWordName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(::validWordName(typed), stored);
}

void TestStore::longTextsAreCutWhole()
{
    // A meaning is cut at 255, never in the middle of an emoji.
    const QString before = QString(254, QLatin1Char('m'));
    QCOMPARE(tidyDetailText(QStringLiteral("  ") + before + QStringLiteral("🎉 and more")), before);
    QCOMPARE(tidyDetailText(before + QStringLiteral("x🎉")), before + QStringLiteral("x"));
    QCOMPARE(tidyDetailText(QString(300, QLatin1Char('m'))), QString(255, QLatin1Char('m')));
}

void TestStore::saveEditedWordWritesRowAndRecord()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Food"));
    MainProgram& mp = mainProgram();
    mp.currentWord = 1; // bread
    QVERIFY(openWordForEdit(mp.currentWord));

    WordStruct fields = mp.words[1];
    fields.name = QStringLiteral("brown bread");
    fields.meaning = QStringLiteral("  ") + QString(300, QLatin1Char('m'));
    fields.example = QString();
    fields.WordType = QString(); // no type selected
    fields.topic = QStringLiteral("Drink");
    fields.HotList = 1;
    QVERIFY(saveEditedWord(fields, QString(), QImage()));

    QCOMPARE(folder.rows(QStringLiteral("SELECT name, topic, length(meaning), example IS NULL, WordType, hotlist "
                                        "FROM Words WHERE wordnumber = 2")),
             QStringList{"brown bread|Drink|255|1||1"});
    QCOMPARE(mp.words[1].meaning, QString(255, QLatin1Char('m')));
    QCOMPARE(mp.words[1].wordNumber, 2);
    QVERIFY(m_prompts->messages().isEmpty());
}

void TestStore::saveEditedWordPictures()
{
    TestProgramFolder folder;
    makePicture(folder, QStringLiteral("apple1.bmp"));
    selectTopic(QStringLiteral("Food"));
    MainProgram& mp = mainProgram();

    // A new picture for "cook" (number 3), named after the word and number.
    mp.currentWord = 2;
    QVERIFY(openWordForEdit(2));
    QImage chosen(400, 200, QImage::Format_RGB32);
    chosen.fill(Qt::blue);
    const QImage shown = fitPicture(chosen, wordPictureLimit);
    QCOMPARE(shown.size(), QSize(165, 83));
    QVERIFY(saveEditedWord(mp.words[2], QStringLiteral("/somewhere/chosen.jpg"), shown));
    QCOMPARE(QImage(folder.imagePath() + QStringLiteral("/cook3.bmp")).size(), QSize(165, 83));
    QCOMPARE(folder.rows(QStringLiteral("SELECT pict FROM Words WHERE wordnumber = 3")), QStringList{"cook3.bmp"});
    QCOMPARE(mp.words[2].picture, QStringLiteral("cook3.bmp"));

    // Renamed and saved again with the picture unchanged: the row keeps naming the file.
    WordStruct renamed = mp.words[2];
    renamed.name = QStringLiteral("bake");
    QVERIFY(openWordForEdit(2));
    QVERIFY(saveEditedWord(renamed, QStringLiteral("cook3.bmp"), QImage()));
    QVERIFY(QFile::exists(folder.imagePath() + QStringLiteral("/cook3.bmp")));
    QCOMPARE(folder.rows(QStringLiteral("SELECT pict FROM Words WHERE wordnumber = 3")), QStringList{"cook3.bmp"});

    // Removed and saved: the file goes, the row is emptied.
    mp.currentWord = 0;
    QVERIFY(openWordForEdit(0));
    QVERIFY(saveEditedWord(mp.words[0], QString(), QImage()));
    QVERIFY(!QFile::exists(folder.imagePath() + QStringLiteral("/apple1.bmp")));
    QCOMPARE(folder.rows(QStringLiteral("SELECT pict IS NULL FROM Words WHERE wordnumber = 1")), QStringList{"1"});

    // A name that would reach outside the image folder stays inside it.
    WordStruct sneaky;
    sneaky.name = QStringLiteral("../../evil");
    sneaky.wordNumber = 9;
    QCOMPARE(pictureFileName(sneaky), QStringLiteral(".._.._evil9.bmp"));
    QCOMPARE(picturePath(QStringLiteral("../escape.bmp")), QString());
    QVERIFY(!deletePictureFile(QStringLiteral("../GlossarooWords.glw")));
    QVERIFY(QFile::exists(folder.dbPath()));
}

void TestStore::createAndDiscardNewWord()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    MainProgram& mp = mainProgram();
    QVERIFY(createNewWordRow());
    QCOMPARE(mp.newWord.name, QString());
    QCOMPARE(mp.newWord.topic, QStringLiteral("Drink"));
    QVERIFY(mp.newWord.wordNumber > 10);
    QCOMPARE(folder.rows(QStringLiteral("SELECT topic FROM Words WHERE name = 'newword'")), QStringList{"Drink"});

    // Saved: the placeholder becomes the word, keeping its number.
    mp.words.append(mp.newWord);
    mp.currentWord = static_cast<int>(mp.words.size()) - 1;
    WordStruct fields = mp.newWord;
    fields.name = QStringLiteral("juice");
    fields.WordType = QStringLiteral("NOUN");
    QVERIFY(saveEditedWord(fields, QString(), QImage()));
    QCOMPARE(folder.rows(QStringLiteral("SELECT wordnumber FROM Words WHERE name = 'juice'")),
             QStringList{QString::number(mp.newWord.wordNumber)});

    // Another one, discarded: no placeholder is left.
    QVERIFY(createNewWordRow());
    QVERIFY(discardPlaceholder());
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE name = 'newword'")), QStringList{"0"});
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"11"});
}

void TestStore::wizardWordWhileNotebookCreatesOne()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    MainProgram& mp = mainProgram();
    QVERIFY(createNewWordRow());
    const QString notebookRow = QString::number(mp.newWord.wordNumber);

    // The wizard stores a word while the notebook's new word is still open.
    WordStruct word;
    word.name = QStringLiteral("lemonade");
    word.topic = QStringLiteral("Drink");
    word.WordType = QStringLiteral("NOUN");
    QVERIFY(addWizardWord(word));
    QCOMPARE(folder.rows(QStringLiteral("SELECT name FROM Words WHERE wordnumber = ") + notebookRow),
             QStringList{"newword"});
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE name = 'newword'")), QStringList{"1"});

    // The notebook then saves its own word into its own row.
    mp.words.append(mp.newWord);
    mp.currentWord = static_cast<int>(mp.words.size()) - 1;
    WordStruct fields = mp.newWord;
    fields.name = QStringLiteral("juice");
    QVERIFY(openWordForEdit(mp.currentWord));
    QVERIFY(saveEditedWord(fields, QString(), QImage()));
    QCOMPARE(folder.rows(QStringLiteral("SELECT name FROM Words WHERE topic = 'Drink' ORDER BY name")),
             (QStringList{"colonel", "juice", "lemonade", "tea"}));
    QVERIFY(m_prompts->messages().isEmpty());
}

void TestStore::leftoverPlaceholdersAreRemoved()
{
    TestProgramFolder folder;
    QVERIFY(folder.exec(QStringLiteral("INSERT INTO Words (name, topic) VALUES ('newword', 'Food'), "
                                       "('NEWWORD', 'Drink')")));
    QCOMPARE(removeLeftoverPlaceholders(), 2);
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words")), QStringList{"10"});
}

void TestStore::deleteWordWithMissingPicture()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Food"));
    mainProgram().currentWord = 0; // apple, whose apple1.bmp is not there
    QVERIFY(deleteCurrentWord());
    QCOMPARE(m_prompts->messages().size(), 1);
    QVERIFY(m_prompts->messages().first().startsWith(QStringLiteral("A serious error has been encountered:")));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE wordnumber = 1")), QStringList{"0"});
}

void TestStore::deleteTopicIsOneChange()
{
    TestProgramFolder folder;
    makePicture(folder, QStringLiteral("apple1.bmp"));
    selectTopic(QStringLiteral("Food"));
    QVERIFY(deleteTopic(mainProgram().currentTopic));
    QVERIFY(!QFile::exists(folder.imagePath() + QStringLiteral("/apple1.bmp")));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE topic = 'Food'")), QStringList{"0"});
    QCOMPARE(folder.rows(QStringLiteral("SELECT topicName FROM Topics ORDER BY topicName")),
             (QStringList{"Children's Games", "Drink", "Empty Topic"}));
    QVERIFY(m_prompts->messages().isEmpty());

    // The last topics go: the list reads as empty.
    for (const QString& name : {QStringLiteral("Children's Games"), QStringLiteral("Drink"),
                                QStringLiteral("Empty Topic")}) {
        loadTopics();
        QVERIFY(deleteTopic(topicIndex(name)));
    }
    loadTopics();
    QVERIFY(!mainProgram().haveTopics);
}

void TestStore::deleteTopicRollsBackWhenLocked()
{
    TestProgramFolder folder;
    makePicture(folder, QStringLiteral("apple1.bmp"));
    selectTopic(QStringLiteral("Food"));

    // Another program holds the write lock for the whole attempt.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(folder.dbPath()).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(!deleteTopic(mainProgram().currentTopic));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    QCOMPARE(m_prompts->messages().size(), 1);
    QVERIFY(m_prompts->messages().first().endsWith(QStringLiteral("Called From: TopicManager.deleteTopic")));
    QCOMPARE(folder.rows(QStringLiteral("SELECT COUNT(*) FROM Words WHERE topic = 'Food'")), QStringList{"6"});
    QVERIFY(QFile::exists(folder.imagePath() + QStringLiteral("/apple1.bmp")));
}

void TestStore::hotlist()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Food"));
    MainProgram& mp = mainProgram();
    QVERIFY(loadHotlist());
    mp.hotlistCount = static_cast<int>(mp.hotlist.size());
    QStringList shown;
    for (const HotlistStruct& h : mp.hotlist)
        shown.append(h.title);
    // "Tea" in Food and "tea" in Drink, both nouns, are told apart by their
    // topics.
    QCOMPARE(shown, (QStringList{"apple", "hide-and-seek", "Tea (N) - Food", "tea (N) - Drink"}));
    QVERIFY(hotlistWordInCurrentTopic(2));
    QVERIFY(!hotlistWordInCurrentTopic(3));
    QCOMPARE(hotlistWordTopic(3), QStringLiteral("Drink"));
    QCOMPARE(findHotlistIndex(9), 3);
    QCOMPARE(findHotlistIndex(2), -1);

    mp.limitHotlist = 0;
    mp.hotlistMax = 1;
    QVERIFY(!hotlistIsFull());
    mp.limitHotlist = 1;
    mp.hotlistMax = 4;
    QVERIFY(hotlistIsFull());
    mp.hotlistMax = 5;
    QVERIFY(!hotlistIsFull());

    QVERIFY(updateHotlistFlag(1, 1)); // bread goes on the hotlist
    QCOMPARE(mp.words[1].HotList, 1);
    QCOMPARE(mp.hotlistCount, 5);
    QCOMPARE(folder.rows(QStringLiteral("SELECT hotlist FROM Words WHERE wordnumber = 2")), QStringList{"1"});

    // An empty hotlist: no index is found even while old entries linger.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET hotlist = 0")));
    QVERIFY(!loadHotlist());
    mp.hotlistCount = 0;
    QCOMPARE(findHotlistIndex(9), -1);

    // A word whose row has gone: nothing changes.
    QVERIFY(folder.exec(QStringLiteral("DELETE FROM Words WHERE wordnumber = 3")));
    QVERIFY(!updateHotlistFlag(2, 1));
}

void TestStore::gameWordSources()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    // The games draw at random, so a source is a set of words, in no order.
    const auto names = [](const GameWordList& words) {
        QStringList list;
        for (const WordStruct& w : words)
            list.append(w.name);
        list.sort();
        return list;
    };
    auto words = loadGameWords(0);
    QVERIFY(words);
    QCOMPARE(names(*words), (QStringList{"Tea", "apple", "hide-and-seek", "tea"}));
    words = loadGameWords(1);
    QVERIFY(words);
    QCOMPARE(names(*words), (QStringList{"colonel", "tea"}));
    const auto colonel = std::find_if(words->cbegin(), words->cend(), [](const WordStruct& w) { return w.name == "colonel"; });
    QCOMPARE(colonel->speak, QStringLiteral("kernel"));
    QVERIFY(colonel->note.isEmpty());
    words = loadGameWords(2);
    QVERIFY(words);
    QCOMPARE(words->size(), 10);
    QVERIFY(names(*words).contains(QStringLiteral("apple")));

    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET hotlist = 0")));
    words = loadGameWords(0);
    QVERIFY(words);
    QVERIFY(words->isEmpty());
}

// A game coming back to its words gets the list it had while the notebook
// is unchanged, and a fresh one after any change: by this program, by
// another program, or another notebook opened.
void TestStore::gameWordsFollowChanges()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    const auto first = loadGameWords(2);
    QVERIFY(first);
    const auto again = loadGameWords(2);
    QVERIFY(again && again->isSharedWith(*first));
    QCOMPARE(loadGameWords(1)->size(), 2); // another source is read anew

    // This program puts a word of the topic on the hotlist, or takes it off.
    const auto hotlist = loadGameWords(0);
    QVERIFY(hotlist);
    QVERIFY(!mainProgram().words.isEmpty());
    const bool wasOn = mainProgram().words[0].HotList == 1;
    QVERIFY(updateHotlistFlag(0, wasOn ? 0 : 1));
    QCOMPARE(loadGameWords(0)->size(), hotlist->size() + (wasOn ? -1 : 1));

    // Another program renames a word.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET name = 'cocoa' WHERE name = 'colonel'")));
    const auto topic = loadGameWords(1);
    QVERIFY(topic);
    QVERIFY(std::any_of(topic->cbegin(), topic->cend(), [](const WordStruct& w) { return w.name == "cocoa"; }));

    // The same notebook opened again is read again.
    const auto before = loadGameWords(2);
    QVERIFY(DataOpen());
    const auto after = loadGameWords(2);
    QVERIFY(after && !after->isSharedWith(*before));
    QCOMPARE(*after, *before);
}

// A game's list holds word numbers in notebook order; a word's row is read
// when the game draws it and kept, one it passes over is read and not kept.
void TestStore::gameWordsAreReadWhenDrawn()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    const auto words = loadGameWords(allTopicsSource);
    QVERIFY(words);
    QCOMPARE(words->heldRecords(), 0);
    QCOMPARE(words->size(), 10);
    for (int i = 0; i < words->size(); ++i)
        QCOMPARE(words->wordNumber(i), i + 1);

    QCOMPARE(words->peek(9).name, QStringLiteral("colonel"));
    QCOMPARE(words->heldRecords(), 0);
    const WordStruct& drawn = words->at(8);
    QCOMPARE(words->heldRecords(), 1);
    QCOMPARE(drawn.name, QStringLiteral("tea"));
    QCOMPARE(drawn.speak, QStringLiteral("tee"));
    QCOMPARE(drawn.topic, QStringLiteral("Drink"));
    QCOMPARE(drawn.example, QStringLiteral("Tea is ready."));
    QCOMPARE(drawn.HotList, 1);
    QCOMPARE(words->at(0).picture, QStringLiteral("apple1.bmp"));
    QVERIFY(words->at(0).note.isEmpty()); // the learner's note is no game's business
    // A game coming back to the unchanged notebook finds the rows it read.
    QCOMPARE(&loadGameWords(allTopicsSource)->at(8), &drawn);

    // Another program renames the drawn word and deletes one not drawn yet:
    // the game keeps the word as it played it, and the deleted one reads as
    // an empty record with its number (no game can play it).
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET name = 'chai' WHERE wordnumber = 9")));
    QVERIFY(folder.exec(QStringLiteral("DELETE FROM Words WHERE wordnumber = 3")));
    QCOMPARE(words->at(8).name, QStringLiteral("tea"));
    QCOMPARE(words->at(2).wordNumber, 3);
    QVERIFY(words->at(2).name.isEmpty());
    QVERIFY(words->value(10).name.isEmpty());
    QCOMPARE(loadGameWords(allTopicsSource)->size(), 9);
}

// A game asks whether its words changed; only what it could have shown
// counts: the word numbers and the rows either list has read.
void TestStore::gameWordListsCompareByWhatTheyRead()
{
    TestProgramFolder folder;
    const GameWordList played = GameWordList::fromNumbers({1, 2, 9});
    QCOMPARE(played.at(0).name, QStringLiteral("apple"));
    QVERIFY(played == GameWordList::fromNumbers({1, 2, 9}));
    QVERIFY(!(played == GameWordList::fromNumbers({1, 2})));
    QVERIFY(!(played == GameWordList::fromNumbers({1, 9, 2})));

    // A row neither list has read may change: neither has shown it.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET meaning = 'flat bread' WHERE wordnumber = 2")));
    QVERIFY(played == GameWordList::fromNumbers({1, 2, 9}));
    // A row the game has shown may not.
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET meaning = 'a fruit' WHERE wordnumber = 1")));
    QVERIFY(!(played == GameWordList::fromNumbers({1, 2, 9})));
    // Nor one the other list has read.
    const GameWordList fresh = GameWordList::fromNumbers({1, 2, 9});
    QCOMPARE(fresh.at(1).meaning, QStringLiteral("flat bread"));
    const GameWordList older = GameWordList::fromNumbers({1, 2, 9});
    QVERIFY(folder.exec(QStringLiteral("UPDATE Words SET meaning = 'a loaf' WHERE wordnumber = 2")));
    QVERIFY(!(older == fresh));

    // Words held in memory compare field by field.
    WordStruct apple = GameWordList::fromNumbers({1}).at(0);
    QVERIFY(GameWordList({apple}) == GameWordList({apple}));
    QVERIFY(GameWordList({apple}) == GameWordList::fromNumbers({1}));
    apple.example = QStringLiteral("An apple a day.");
    QVERIFY(!(GameWordList({apple}) == GameWordList::fromNumbers({1})));
}

// The game word reads keep their statements prepared; closing the notebook
// lets go of them first, so the connection really closes (SQLite refuses to
// close one with a statement still prepared, and the file would stay open
// with its log beside it).
void TestStore::keptReadsLetTheNotebookClose()
{
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Drink"));
    for (const int source : {hotlistSource, topicSource, allTopicsSource}) {
        const auto words = loadGameWords(source);
        QVERIFY(words && !words->isEmpty());
        QVERIFY(!words->at(0).name.isEmpty());
    }
    sharedRecordset().close();
    QVERIFY(QFile::exists(folder.dbPath() + QStringLiteral("-wal")));
    closeDatabase();
    QVERIFY(!QFile::exists(folder.dbPath() + QStringLiteral("-wal")));
    // Opened again, the reads are prepared on the new connection.
    QVERIFY(DataOpen());
    QCOMPARE(GameWordList::fromNumbers({10}).at(0).name, QStringLiteral("colonel"));
}

void TestStore::refusedWritesAreReported_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("disk full") << true;
    QTest::newRow("locked by another program") << false;
}

void TestStore::refusedWritesAreReported()
{
    QFETCH(bool, diskFull);
    TestProgramFolder folder;
    selectTopic(QStringLiteral("Food"));
    MainProgram& mp = mainProgram();
    mp.currentWord = 1;
    QVERIFY(openWordForEdit(1));

    sqlite3* other = nullptr;
    if (diskFull) {
        // The notebook may not grow by a single page.
        QSqlQuery pages(dbConnection());
        QVERIFY(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
        const int count = pages.value(0).toInt();
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(count)));
    } else {
        QCOMPARE(sqlite3_open(QFile::encodeName(folder.dbPath()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    const WordStruct before = mp.words[1];
    WordStruct fields = before;
    fields.name = QStringLiteral("rye bread");
    fields.note = QString(20000, QLatin1Char('n')); // needs new pages
    QImage picture(50, 50, QImage::Format_RGB888);
    picture.fill(Qt::green);
    const bool saved = saveEditedWord(fields, QStringLiteral("/tmp/new.png"), picture);

    if (other) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    QVERIFY(!saved);
    QCOMPARE(m_prompts->messages().size(), 1);
    const QString message = m_prompts->messages().first();
    // Each says what went wrong; "corrupt or missing" is for a damaged notebook.
    QVERIFY2(message.contains(diskFull ? QStringLiteral("The disk that holds your Glossaroo Word Database is full")
                                       : QStringLiteral("Your Glossaroo Word Database is in use by another program")),
             qPrintable(message));
    QVERIFY(!message.contains(QStringLiteral("corrupt or missing")));
    QVERIFY(message.endsWith(QStringLiteral("Called From: WordManager.saveEditedWord")));
    // Nothing half-written: row, record and picture folder as they were.
    QCOMPARE(folder.rows(QStringLiteral("SELECT name, wordnote IS NULL FROM Words WHERE wordnumber = 2")),
             QStringList{"bread|1"});
    QCOMPARE(mp.words[1], before);
    QCOMPARE(QDir(folder.imagePath()).entryList(QDir::Files), QStringList());

    // The program goes on: the next save works once the way is clear.
    if (diskFull) {
        QSqlQuery pages(dbConnection());
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
    }
    QVERIFY(openWordForEdit(1));
    QVERIFY(saveEditedWord(fields, QString(), QImage()));
    QCOMPARE(folder.rows(QStringLiteral("SELECT name FROM Words WHERE wordnumber = 2")), QStringList{"rye bread"});
}

QTEST_MAIN(TestStore)
#include "test_store.moc"
