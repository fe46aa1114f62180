// Saves pictures of the word-set windows worth looking at after a change:
// the import preview of a text file (column mapping over the first lines)
// and of a word set (topics, new and present words), the progress window
// half-way through an import, and the export choices:
// wordsets_screenshots <folder>. Runs offscreen on a temporary program folder
// made from the small test notebook; nothing is imported.

#include "tests/support/Screenshots.h"
#include "tests/support/TestProgramFolder.h"
#include "tests/support/TestPrompts.h"
#include "tests/wordsets/WordSetFixtures.h"
#include "wordsets/WordSetFiles.h"
#include "wordsets/WordSetImport.h"
#include "wordsets/dialogs/WordSetExportDialog.h"
#include "wordsets/dialogs/WordSetImportDialog.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char** argv)
{
    prepareScreenshotRun(GLOSSAROO_TEST_FIXTURES, GLOSSAROO_TEST_RESOURCES);
    QApplication app(argc, argv);
    applyScreenshotLook();
    const QString out = screenshotFolder(argc, argv);
    TestProgramFolder folder(QStringLiteral("small.sql"));
    TestPrompts prompts;
    QTemporaryDir files;
    bool ok = folder.isValid();

    const QString csv = files.filePath(QStringLiteral("Kitchen words.csv"));
    QFile text(csv);
    text.open(QIODevice::WriteOnly);
    text.write("\xEF\xBB\xBF" "Front,Back,Example\r\n"
               "bread,a food made from flour and water,We buy fresh bread.\r\n"
               "\"kettle\",\"a pot for boiling water, with a lid\",The kettle is on.\r\n"
               "spoon,<b>a tool</b> for eating soup,Pass me a spoon.\r\n"
               "fork,a tool with points,\"He said \"\"use a fork\"\"\"\r\n"
               "plate,a flat dish,The plate is hot.\r\n"
               "cup,a small bowl with a handle,A cup of tea.\r\n");
    text.close();
    {
        WordSetImportDialog dialog(readWordSetSource(csv), QStringLiteral("Kitchen words.csv"));
        dialog.preview(); // the counts, made on a worker, are in
        dialog.show();
        QTest::qWait(50);
        ok = saveScreenshot(&dialog, out, QStringLiteral("wordsets-01-import-text-columns")) && ok;
    }

    const QString ifl = files.filePath(QStringLiteral("Class words.ifl"));
    WordSetFixtures::writeIfl(ifl, R"({"topics": [
        {"name": "Food", "words": [{"name": "apple", "meaning": "a fruit"}, {"name": "pear", "meaning": "a fruit"},
                                   {"name": "bread"}, {"name": "plum"}]},
        {"name": "Weather", "words": [{"name": "rain"}, {"name": "snow"}, {"name": "newword"}, {"name": "  "}]}]})");
    {
        WordSetImportDialog dialog(readWordSetSource(ifl), QStringLiteral("Class words.ifl"));
        dialog.preview(); // the counts, made on a worker, are in
        dialog.show();
        QTest::qWait(50);
        ok = saveScreenshot(&dialog, out, QStringLiteral("wordsets-02-import-word-set-preview")) && ok;
    }

    {
        WordSet set;
        set.topics = {QStringLiteral("Many")};
        for (int i = 0; i < 4000; ++i) {
            WordSetWord w;
            w.word.name = QStringLiteral("word%1").arg(i);
            w.word.topic = QStringLiteral("Many");
            set.words.append(w);
        }
        WordSetImport import(set, ExistingWords::Skip);
        while (import.step(5) && import.done() < 1700) {
        }
        // Made half-way, it shows where the import stands.
        WordSetProgressDialog dialog(import, QStringLiteral("Import Words"));
        dialog.show();
        QTest::qWait(50);
        ok = saveScreenshot(&dialog, out, QStringLiteral("wordsets-03-import-progress")) && ok;
        import.cancel();
    }

    {
        WordSetExportDialog dialog;
        dialog.setTopicChecked(QStringLiteral("Empty Topic"), false);
        dialog.setFilePath(QStringLiteral("/home/learner/Food and drink.ifl"));
        dialog.show();
        QTest::qWait(50);
        ok = saveScreenshot(&dialog, out, QStringLiteral("wordsets-04-export-choices")) && ok;
    }
    return ok ? 0 : 1;
}
