/*
 * Drives the Detail tab through a word's lock, edit, save and discard cycle. The constructor
 * connects the tab's lock button, the save and picture toolbars and the say-as button to the
 * handlers below, which check the EditSession first. Unlocking opens the word's shared row, gives
 * the session the stored hotlist value and makes the fields editable. Saving compares the fields
 * with the stored word, writes through saveEditedWord, reloads the lists if the session reports
 * the topic box stale, then locks. A new word is appended to the program's word list as a
 * placeholder and removed again if it is discarded.
 */
#include "notebook/WordEditor.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "app/core/Speech.h"
#include "notebook/DetailTab.h"
#include "notebook/EditSession.h"
#include "notebook/PipWindow.h"
#include "notebook/TopicCombo.h"
#include "pictures/imageUtilities.h"
#include "review/ReviewRecord.h"
#include "store/OpenRow.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace {

QIcon icon(const QString& imageKey)
{
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(imageKey));
}

} // namespace

WordEditor::WordEditor(PipWindow* window, DetailTab* detail, EditSession& session)
    : QObject(window)
    , m_window(window)
    , m_detail(detail)
    , m_session(session)
{
    connect(detail->recordLockButton, &QAction::triggered, this, &WordEditor::recordLockToolBar_ButtonClick);
    connect(detail->saveEditToolbar, &QToolBar::actionTriggered, this, &WordEditor::saveEditToolbar_ButtonClick);
    connect(detail->pictureToolBar, &QToolBar::actionTriggered, this, &WordEditor::pictureToolBar_ButtonClick);
    connect(detail->sayAsButton, &QPushButton::clicked, this, &WordEditor::sayAsButton_Click);
}

void WordEditor::initDetailTab()
{
    showEditToolbars(false);
    setDetailEditable(false);
}

void WordEditor::showEditToolbars(bool visible)
{
    m_detail->saveEditToolbar->setVisible(visible);
    m_detail->pictureToolBar->setVisible(visible);
    m_detail->sayAsButton->setVisible(visible);
    if (visible)
        setPictureButtons();
}

void WordEditor::setPictureButtons()
{
    m_detail->addPictureButton->setEnabled(true);
    // Adding a picture is always possible. Deleting one is possible only while the picture tag is
    // non-empty.
    m_detail->deletePictureButton->setEnabled(!pictureTag(m_detail->wordPicture).isEmpty());
}

void WordEditor::setDetailEditable(bool editable)
{
    setFieldsEditable(editable);
    showEditToolbars(editable);
    // The window state, from which the toolbars are decided: editable gives Editing, a locked new
    // word gives NoWordSelected, and anything else gives WordShown.
    if (editable)
        m_window->setPipWindowState(WindowState::Editing);
    else if (m_session.creating())
        m_window->setPipWindowState(WindowState::NoWordSelected);
    else
        m_window->setPipWindowState(WindowState::WordShown);
}

void WordEditor::setFieldsEditable(bool editable)
{
    DetailTab* d = m_detail;
    const QPalette normal = QApplication::palette(d);
    // Editable fields take the palette's entry background (Base); locked ones take the window
    // colour, so they read as plain text.
    const QColor background = editable ? normal.color(QPalette::Base) : normal.color(QPalette::Window);
    // The pronunciation is locked with the rest, so nothing typed while the
    // word is locked can be lost.
    const QList<QWidget*> fields = {d->WordName, d->WordSpeak, d->WordMeaning, d->WordExample, d->WordUserExample,
                                    d->WordNote};
    for (QWidget* field : fields) {
        // The list mixes one-line and many-line fields, and setReadOnly belongs to each class, not
        // to QWidget, hence the casts.
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->setReadOnly(!editable);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
            text->setReadOnly(!editable);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, background);
        field->setPalette(palette);
    }
    setWordTypeOptionsEnabled(editable);
    d->DetailTopicsPopup->setEnabled(editable);
    d->WordName->setFrame(editable);
    // Only a new word being edited gets the focus on its name.
    if (m_session.creating() && editable)
        d->WordName->setFocus();
}

void WordEditor::setWordTypeOptionsEnabled(bool editable)
{
    for (QRadioButton* option : m_detail->WordType) {
        // The checked option is left alone, so the word's type stays readable while locked;
        // showWordType sets its enabled state.
        if (!option->isChecked())
            option->setEnabled(editable);
    }
}

void WordEditor::setLockButton(bool locked)
{
    // The button's checked state means unlocked, so it is the inverse of locked.
    m_detail->recordLockButton->setChecked(!locked);
    m_detail->recordLockButton->setIcon(icon(locked ? QStringLiteral("lockIcon") : QStringLiteral("unlockIcon")));
}

void WordEditor::showWordType(const QString& typeText)
{
    const int index = m_detail->optionIndex(typeText);
    // A word without a known type shows none selected rather than the type
    // of the word shown before it.
    m_detail->selectOption(index);
    // Only the shown type's option stays enabled. Any index outside 0..typeCount-1 disables them
    // all.
    for (int i = 0; i < DetailTab::typeCount; ++i)
        m_detail->WordType[i]->setEnabled(i == index);
}

void WordEditor::showWordInDetail(const WordStruct& word)
{
    DetailTab* d = m_detail;
    d->practiceLabel->setText(wordPracticeText(readWordPractice(word.wordNumber)));
    d->WordName->setText(word.name);
    d->WordMeaning->setPlainText(word.meaning);
    d->WordSpeak->setText(word.speak);
    showWordType(word.WordType);
    // The box is refilled and set to the current topic every time, so a topic picked during an
    // abandoned edit does not stay shown.
    fillTopicCombo(d->DetailTopicsPopup, mainProgram().currentTopic);
    d->WordExample->setPlainText(word.example);
    d->WordUserExample->setPlainText(word.userExample);
    setPictureTag(d->wordPicture, word.picture);
    showWordPicture(d->wordPicture, d->pictureHolder, word.picture, m_window);
    d->WordNote->setPlainText(word.note);
}

WordStruct WordEditor::readDetailFields() const
{
    const MainProgram& mp = mainProgram();
    const DetailTab* d = m_detail;
    WordStruct word;
    word.name = d->WordName->text();
    word.speak = d->WordSpeak->text();
    const int topic = d->DetailTopicsPopup->currentIndex();
    // The box lists the topics in mp.topics order, so its index maps straight onto the list. No
    // selection (-1) or an out-of-range index gives an empty topic name.
    word.topic = topic >= 0 && topic < mp.topics.size() ? mp.topics[topic].name() : QString();
    // The hotlist value comes from the session's pressed state, not from the stored word.
    word.HotList = m_session.hotlistPressed() ? 1 : 0;
    word.WordType = d->selectedOptionTag();
    word.meaning = d->WordMeaning->toPlainText();
    word.example = d->WordExample->toPlainText();
    word.userExample = d->WordUserExample->toPlainText();
    word.picture = pictureTag(d->wordPicture);
    word.note = d->WordNote->toPlainText();
    return word;
}

void WordEditor::movePendingHotlistChange(int change)
{
    // Counted once however often the edit is checked.
    mainProgram().hotlistCount += m_session.countPendingHotlistChange(change);
}

bool WordEditor::wordHasChanged()
{
    MainProgram& mp = mainProgram();
    // With no current word, nothing is compared and no hotlist change is counted.
    if (!mainProgram().haveCurrentWord())
        return false;
    // check compares the stored word and topic with the fields and the box's index. It also
    // reports the hotlist change, which is counted at once.
    const WordChanges changes = m_session.check(mp.words[mp.currentWord], mp.currentTopic, readDetailFields(),
                                                m_detail->DetailTopicsPopup->currentIndex());
    movePendingHotlistChange(changes.hotlistChange);
    return changes.any;
}

void WordEditor::hotlistToggled(bool pressed)
{
    m_session.setHotlistPressed(pressed);
}

bool WordEditor::saveWord()
{
    MainProgram& mp = mainProgram();
    if (!mainProgram().haveCurrentWord())
        return false;
    DetailTab* d = m_detail;
    // An empty result rejects the name, as the message says for a blank name or 'newword'.
    const QString name = validWordName(d->WordName->text());
    if (name.isEmpty()) {
        prompts().message(m_window, tr("Cannot Save!"),
                          tr("You cannot save a blank word,\nor one that is named 'newword' !!!"),
                          PromptIcon::Critical, PromptButtons::Ok);
        // Restores the name from before the edit (the placeholder's for a new word, else the
        // stored one) and selects it so the learner can retype.
        d->WordName->setText(m_session.creating() ? mp.newWord.name : mp.words[mp.currentWord].name);
        d->WordName->setFocus();
        d->WordName->selectAll();
        return false;
    }
    // The validated form is written back, so the change check and the save read it.
    d->WordName->setText(name);

    // An unchanged word skips the storage but still takes the topic reload and the lock below,
    // which is why saveWord returns true for it.
    if (wordHasChanged()) {
        // The shared row may have been moved by another window since the
        // word was unlocked; the save must land on this word's row.
        const int number = mp.words[mp.currentWord].wordNumber;
        if (!sharedRecordset().hasRow() || sharedRecordset().wordNumber() != number)
            openWordForEdit(mp.currentWord);
        // A save that did not reach the notebook keeps the word open, so
        // that nothing typed is lost and the learner can try again or cancel.
        if (!saveEditedWord(readDetailFields(), pictureTag(d->wordPicture), shownPicture(d->wordPicture)))
            return false;
        const WordStruct& saved = mp.words[mp.currentWord];
        // The fields show what was stored (trimmed and cut texts), and the
        // picture is now the stored file.
        d->WordMeaning->setPlainText(saved.meaning);
        d->WordExample->setPlainText(saved.example);
        d->WordUserExample->setPlainText(saved.userExample);
        setPictureTag(d->wordPicture, saved.picture);
        m_window->setDetailTabCaption(saved.name);
        m_session.pendingHotlistStored();
        if (m_session.creating())
            newWordSaved();
    }
    // When the session reports the topic box stale, the current topic follows the box. That
    // topic's words and the counts are reloaded, and the current word is found again by number,
    // since its index in the reloaded list may differ.
    if (m_session.topicComboStale()) {
        mp.currentTopic = d->DetailTopicsPopup->currentIndex();
        loadTopicWords(mp.topics[mp.currentTopic].name());
        countWordsPerTopic();
        fillTopicCombo(d->DetailTopicsPopup, mp.currentTopic);
        mp.currentWord = findWordIndex(m_session.editedWordNumber());
    }
    // The session is locked before setDetailEditable(false), so the window state is chosen from
    // the session as it is after the edit.
    m_session.lock();
    setDetailEditable(false);
    setLockButton(true);
    return true;
}

void WordEditor::newWordSaved()
{
    MainProgram& mp = mainProgram();
    // The box's topic becomes the current topic before the counts and titles are refreshed, so the
    // window shows the stored word under its own topic.
    mp.currentTopic = m_detail->DetailTopicsPopup->currentIndex();
    countWordsPerTopic();
    fillTopicCombo(m_detail->DetailTopicsPopup, mp.currentTopic);
    m_session.newWordStored();
    m_window->showStoredWord(m_session.editedWordNumber());
}

void WordEditor::lockDetail()
{
    // Unlike setDetailEditable(false), this sets no window state; discardNewWord, which follows
    // it, sets its own.
    setFieldsEditable(false);
    showEditToolbars(false);
    setLockButton(true);
}

void WordEditor::leaveEditWithoutSaving()
{
    MainProgram& mp = mainProgram();
    // Leaving without saving counts a hotlist change of 0.
    movePendingHotlistChange(0);
    // Read before discard, so the branch follows the kind of edit being left.
    const bool wasCreating = m_session.creating();
    m_session.discard();
    if (wasCreating) {
        lockDetail();
        discardNewWord();
        return;
    }
    setDetailEditable(false);
    setLockButton(true);
    // Reloading the stored word throws away whatever was typed.
    showWordInDetail(mp.words[mp.currentWord]);
}

void WordEditor::cancelEdit()
{
    // An unchanged word leaves without a question.
    if (!wordHasChanged()) {
        leaveEditWithoutSaving();
        return;
    }
    const PromptAnswer answer =
        prompts().message(m_window, tr("Cancel Changes?"),
                          tr("You have made changes to this word.\nDo you want to cancel all changes?"),
                          PromptIcon::Warning, PromptButtons::YesNo);
    // On No the edit goes on, and the lock button is pressed again because the click that led here
    // released it.
    if (answer == PromptAnswer::Yes)
        leaveEditWithoutSaving();
    else
        setLockButton(false);
}

bool WordEditor::confirmLeaveEdit()
{
    // Not editing: nothing to confirm, and the learner may leave.
    if (!m_session.unlocked())
        return false;
    if (!wordHasChanged()) {
        leaveEditWithoutSaving();
        return false;
    }
    const PromptAnswer answer =
        prompts().message(m_window, tr("Cancel Changes?"),
                          tr("You have made changes to this word.\nDo you want to Save changes?"),
                          PromptIcon::Warning, PromptButtons::YesNoCancel);
    // Yes stays in the edit only when the save fails. Cancel, at the end, stays and presses the
    // lock button again.
    if (answer == PromptAnswer::Yes)
        return !saveWord();
    if (answer == PromptAnswer::No) {
        leaveEditWithoutSaving();
        return false;
    }
    setLockButton(false);
    return true;
}

void WordEditor::discardNewWord()
{
    MainProgram& mp = mainProgram();
    // If dropping the placeholder fails, the current word's row is opened and the drop is tried
    // once more.
    if (!discardPlaceholder() && openWordForEdit(mp.currentWord))
        discardPlaceholder();
    // Removes the appended placeholder: from any list of two or more words, or from a single entry
    // with an empty name. For example, 3 words plus the placeholder leaves 3.
    if (mp.words.size() > 1 || (!mp.words.isEmpty() && mp.words.last().name.isEmpty()))
        mp.words.removeLast();
    // The list is never left empty. A single unnamed word stands for an empty topic, which the
    // check below relies on.
    if (mp.words.isEmpty())
        mp.words = {WordStruct()};
    m_session.lock();
    m_window->clearWordSelection();
    // An empty topic stays in its own state after the discarded word.
    if (mp.words.size() == 1 && mp.words[0].name.isEmpty())
        m_window->setPipWindowState(WindowState::EmptyTopic);
    m_window->showTab(PipWindow::summaryTab);
}

void WordEditor::startNewWord()
{
    MainProgram& mp = mainProgram();
    // Nothing happens without topics or while an edit is already open.
    if (!mp.haveTopics || m_session.unlocked())
        return;
    if (!createNewWordRow())
        return;
    // Most new words are nouns; the wizard starts there too.
    mp.newWord.WordType = QStringLiteral("NOUN");
    m_window->setDetailTabCaption(tr("New Word"));
    showWordInDetail(mp.newWord);
    setLockButton(false);
    // The session starts the new word before setDetailEditable(true), so setFieldsEditable sees
    // creating() and puts the focus on the name.
    m_session.startNewWord();
    m_window->showTab(PipWindow::detailTab);
    setDetailEditable(true);
    // The placeholder goes last and becomes the current word, so later code indexing
    // mp.words[mp.currentWord] reaches it.
    mp.words.append(mp.newWord);
    mp.currentWord = static_cast<int>(mp.words.size()) - 1;
}

void WordEditor::recordLockToolBar_ButtonClick(bool pressed)
{
    MainProgram& mp = mainProgram();
    // With no current word, the button springs back to locked.
    if (!mainProgram().haveCurrentWord()) {
        setLockButton(true);
        return;
    }
    // The row is opened both to unlock and to cancel. A failure means the word cannot be found,
    // which is handled below.
    if (openWordForEdit(mp.currentWord)) {
        if (pressed) {
            m_detail->recordLockButton->setIcon(icon(QStringLiteral("unlockIcon")));
            // The session starts from the stored hotlist value as the button's pressed state.
            m_session.unlock(mp.words[mp.currentWord].HotList);
            setDetailEditable(true);
        } else {
            // The cancel decides for itself whether the edit ends.
            cancelEdit();
        }
        return;
    }
    const bool wasEditing = m_session.unlocked();
    const bool wasCreating = m_session.creating();
    setLockButton(true);
    showMessage(tr("the word you are trying to edit cannot be found!"), PromptIcon::None,
                PromptButtons::Ok, m_window);
    // Not editing: nothing was open, so nothing needs undoing.
    if (!wasEditing)
        return;
    // The row went away during the edit: there is nothing left to save.
    movePendingHotlistChange(0);
    if (wasCreating) {
        lockDetail();
        discardNewWord();
        return;
    }
    m_session.lock();
    setDetailEditable(false);
    mp.notebookNeedsRefresh = true;
}

void WordEditor::saveEditToolbar_ButtonClick(QAction* pressed)
{
    // Save and cancel are ignored while the word is locked.
    if (!m_session.unlocked())
        return;
    if (pressed == m_detail->checkButton)
        saveWord();
    else if (pressed == m_detail->cancelButton)
        cancelEdit();
}

void WordEditor::pictureToolBar_ButtonClick(QAction* pressed)
{
    // Picture buttons are ignored while the word is locked.
    if (!m_session.unlocked())
        return;
    if (pressed == m_detail->addPictureButton)
        addWordPicture(m_detail->wordPicture, m_detail->pictureHolder, m_window);
    else if (pressed == m_detail->deletePictureButton)
        removeWordPicture(m_detail->wordPicture);
    // Rechecked after any action, so delete follows whether a picture remains.
    setPictureButtons();
}

void WordEditor::sayAsButton_Click()
{
    // Lets the learner hear the spelling typed for the voice.
    const QString says = m_detail->WordSpeak->text().trimmed();
    // An empty pronunciation falls back to the word's name.
    speak(says.isEmpty() ? m_detail->WordName->text().trimmed() : says);
    // The focus goes back to the pronunciation, so the learner can adjust it and listen again.
    m_detail->WordSpeak->setFocus();
}
