// Saves pictures of the notebook window in each of its states, the Detail
// tab locked and editing with a picture, and every confirmation it asks:
// notebook_screenshots <folder>. Works on a copy of the notebook in the
// program folder (GLOSSAROO_HOME), so nothing the learner has is changed.
// Message boxes are built as the real ones are, saved, and answered at once.

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "notebook/DetailTab.h"
#include "notebook/PipWindow.h"
#include "notebook/SummaryTab.h"
#include "store/AccessADO.h"
#include "store/TopicManager.h"
#include "tests/support/Screenshots.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QQueue>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>

namespace {

// Folder that receives every picture. main sets it once, from the first argument or else the
// current directory, before anything is saved.
QString outFolder;
// Counts pictures that could not be written. main returns 1 when this is not zero, so one bad save
// fails the whole run.
int failures = 0;

void save(QWidget* widget, const QString& name)
{
    // Pending events are handled first, so the layout and painting queued by the step just taken
    // appear in the grab.
    QApplication::processEvents();
    const QString path = outFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = widget->grab().save(path);
    failures += saved ? 0 : 1;
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
}

// Shows each prompt as the real dialog, saves it and gives the next answer.
class ShotPrompts : public Prompts
{
public:
    // Picture names, taken from the front by each prompt in turn. When the list is empty a fixed
    // default name is used, so later unscripted prompts overwrite one file.
    QList<QString> names;
    // Answers, used in order. An empty list makes message return Ok.
    QList<PromptAnswer> answers;
    // Texts for input prompts. An empty list makes input return nullopt, as a cancelled dialog
    // would.
    QList<QString> inputs;

    PromptAnswer message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        // Indexed by the integer value of PromptIcon, so this order has to follow that enum's
        // values; index 2, for example, gives Warning.
        const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                           QMessageBox::Critical, QMessageBox::Question};
        box.setIcon(icons[int(icon)]);
        // Indexed the same way by PromptButtons; index 2, for example, gives Yes and No.
        const QMessageBox::StandardButtons sets[] = {
            QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
        box.setStandardButtons(sets[int(buttons)]);
        // The box is shown but never run modally, so save can grab it at once. It is destroyed
        // when message returns.
        box.show();
        save(&box, names.isEmpty() ? QStringLiteral("notebook-message") : names.takeFirst());
        return answers.isEmpty() ? PromptAnswer::Ok : answers.takeFirst();
    }
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& label,
                                 const QString& text) override
    {
        QInputDialog box(parent);
        box.setWindowTitle(title);
        box.setLabelText(label);
        // The scripted text goes into the field, so the picture shows the answer that is about to
        // be returned.
        box.setTextValue(inputs.isEmpty() ? text : inputs.first());
        box.show();
        save(&box, names.isEmpty() ? QStringLiteral("notebook-input") : names.takeFirst());
        if (inputs.isEmpty())
            return std::nullopt;
        return inputs.takeFirst();
    }
    // File and colour choosers show nothing and return empty, like a cancelled chooser.
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    std::optional<QColor> chooseColor(QWidget*, const QString&, const QColor&) override { return std::nullopt; }
};

void chooseTopic(PipWindow& window, const QString& name)
{
    QComboBox* topics = window.summary()->TopicsPopup;
    // findText returns -1 when no entry starts with the name. std::max turns that into 0, so the
    // first topic is chosen instead.
    topics->setCurrentIndex(std::max(0, topics->findText(name, Qt::MatchStartsWith)));
}

void selectWord(PipWindow& window, int row)
{
    window.summary()->WordsList->setCurrentRow(row);
}

// Returns the index of the first word in mainProgram().words with a non-empty picture, or 0 if
// none has one. main uses it as a WordsList row.
int rowWithPicture()
{
    const QVector<WordStruct>& words = mainProgram().words;
    for (int i = 0; i < words.size(); ++i) {
        if (!words[i].picture.isEmpty())
            return i;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyScreenshotLook();
    // argv[1] is decoded with the local 8-bit encoding, and mkpath creates the folder with any
    // missing parents.
    outFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outFolder);

    // Work on a copy of the notebook and its pictures.
    QTemporaryDir scratch;
    const QString source = programFolder();
    QDir().mkpath(scratch.filePath(QStringLiteral("Db/img")));
    QFile::copy(source + QStringLiteral("/Db/GlossarooWords.glw"), scratch.filePath(QStringLiteral("Db/GlossarooWords.glw")));
    const QStringList pictures = QDir(source + QStringLiteral("/Db/img")).entryList(QDir::Files);
    for (const QString& picture : pictures)
        QFile::copy(source + QStringLiteral("/Db/img/") + picture, scratch.filePath(QStringLiteral("Db/img/") + picture));
    // The program folder is switched only after the copy is complete, so DataOpen opens the copied
    // notebook. The image folder path keeps a trailing slash.
    setProgramFolder(scratch.path());
    mainProgram().imageFolder = scratch.filePath(QStringLiteral("Db/img")) + QLatin1Char('/');
    // If the copy cannot be opened, no picture is taken and the run exits with 1.
    if (!DataOpen())
        return 1;
    ShotPrompts shots;
    // All prompts now go to shots. The pointer is cleared at the end, before shots goes out of
    // scope.
    setPrompts(&shots);
    MainProgram& mp = mainProgram();
    // These settings are set before loadTopics and before the window is built, so the window reads
    // them from the start.
    mp.allowDeleteWordsTopics = 1;
    mp.allowAddRemoveHotlist = 1;
    mp.hotlistMax = 30;
    mp.defaultGame = QStringLiteral("Memory");
    loadTopics();

    PipWindow window;
    window.show();
    // On timeout the run carries on, and the pictures show whatever was drawn.
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("The notebook window was not shown within 5 s; the pictures show it as it was");
    save(&window, QStringLiteral("notebook-state2-summary"));

    chooseTopic(window, QStringLiteral("Food"));
    selectWord(window, rowWithPicture());
    save(&window, QStringLiteral("notebook-word-selected"));
    // Index 1 is the Detail tab. Triggering the lock button then unlocks the record for editing.
    window.tabs()->setCurrentIndex(1);
    save(&window, QStringLiteral("notebook-detail-locked-picture"));
    window.button(QStringLiteral("recordLockButton"))->trigger();
    save(&window, QStringLiteral("notebook-state0-editing-picture"));
    window.detail()->WordNote->setPlainText(QStringLiteral("a changed note"));
    // Each prompt the next action raises is scripted just before the action: the picture name it
    // saves under and the answer it returns.
    shots.names = {QStringLiteral("notebook-confirm-cancel-changes")};
    shots.answers = {PromptAnswer::No};
    window.button(QStringLiteral("cancelButton"))->trigger();
    shots.names = {QStringLiteral("notebook-confirm-save-changes")};
    shots.answers = {PromptAnswer::No};
    window.confirmLeaveEdit();
    save(&window, QStringLiteral("notebook-state1-locked"));

    window.tabs()->setCurrentIndex(0);
    window.button(QStringLiteral("addWordButton"))->trigger();
    save(&window, QStringLiteral("notebook-new-word"));
    // No answer is scripted for checking the empty new word, so its message gets the default Ok.
    shots.names = {QStringLiteral("notebook-cannot-save")};
    window.button(QStringLiteral("checkButton"))->trigger();
    // Yes is given for discarding the new word.
    shots.answers = {PromptAnswer::Yes};
    shots.names = {QStringLiteral("notebook-confirm-discard-new")};
    window.button(QStringLiteral("cancelButton"))->trigger();

    selectWord(window, 0);
    shots.names = {QStringLiteral("notebook-confirm-delete-word")};
    // No is answered to both deletions, so the word and the topic stay for the steps that follow.
    shots.answers = {PromptAnswer::No};
    window.button(QStringLiteral("deleteWordButton"))->trigger();
    shots.names = {QStringLiteral("notebook-confirm-delete-topic")};
    shots.answers = {PromptAnswer::No};
    window.button(QStringLiteral("deleteTopicButton"))->trigger();

    shots.names = {QStringLiteral("notebook-add-topic")};
    // The add-topic input returns "A new topic", which leaves an empty topic for the next picture.
    shots.inputs = {QStringLiteral("A new topic")};
    window.button(QStringLiteral("addTopicButton"))->trigger();
    save(&window, QStringLiteral("notebook-state3-empty-topic"));

    // Deleting every topic leaves the notebook empty.
    while (mp.haveTopics) {
        // Every pass answers Yes and saves to the same scratch picture. That picture is removed
        // after the loop, so only the final state is kept.
        shots.names = {QStringLiteral("notebook-delete-topic-scratch")};
        shots.answers = {PromptAnswer::Yes};
        window.button(QStringLiteral("deleteTopicButton"))->trigger();
    }
    QFile::remove(outFolder + QStringLiteral("/notebook-delete-topic-scratch.png"));
    save(&window, QStringLiteral("notebook-state4-no-topics"));

    // At 640 by 480, with a Food topic added again, the last picture shows the notebook at a small
    // size. Its input picture is discarded.
    window.resize(640, 480);
    shots.inputs = {QStringLiteral("Food")};
    shots.names = {QStringLiteral("notebook-add-topic-scratch")};
    window.button(QStringLiteral("addTopicButton"))->trigger();
    QFile::remove(outFolder + QStringLiteral("/notebook-add-topic-scratch.png"));
    save(&window, QStringLiteral("notebook-small-window"));
    setPrompts(nullptr);
    // The exit code is 0 only if every picture was saved.
    return failures == 0 ? 0 : 1;
}
