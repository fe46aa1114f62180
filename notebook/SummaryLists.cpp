/*
 * Keeps the Summary tab's topic drop-down, word list and hotlist in step with the shared
 * mainProgram state and the window state. The selection handlers copy the chosen row into
 * currentTopic or currentWord and mirror a word between the two lists, switching topic when a
 * hotlist word belongs to another one. The load functions fill the lists from the store. The
 * reload and prompt functions call them in a fixed order after an edit, a stored word, or an added
 * or deleted topic or word, and then clear or reselect rows with selectListRow.
 */
#include "notebook/SummaryLists.h"

#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Prompts.h"
#include "notebook/EditSession.h"
#include "notebook/PipWindow.h"
#include "notebook/SummaryTab.h"
#include "notebook/TopicCombo.h"
#include "store/HotlistManager.h"
#include "store/TopicManager.h"
#include "store/WordManager.h"
#include "store/utility.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int maxTopicNameLength = 50;

} // namespace

SummaryLists::SummaryLists(PipWindow* window, SummaryTab* summary, EditSession& session)
    : QObject(window)
    , m_window(window)
    , m_summary(summary)
    , m_session(session)
{
    connect(summary->TopicsPopup, &QComboBox::currentIndexChanged, this, &SummaryLists::TopicsPopup_Click);
    connect(summary->WordsList, &QListWidget::itemSelectionChanged, this, &SummaryLists::WordsList_Click);
    connect(summary->HotList, &QListWidget::itemSelectionChanged, this, &SummaryLists::HotList_Select);
    // A double-click (or Enter) has already selected the word by its press.
    for (QListWidget* list : {summary->WordsList, summary->HotList}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &SummaryLists::showDetailOfCurrentWord);
        connect(list, &QListWidget::itemActivated, this, &SummaryLists::showDetailOfCurrentWord);
    }
}

void SummaryLists::selectListRow(QListWidget* list, int row)
{
    // A row outside the list, such as -1, clears the selection instead of selecting anything.
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        return;
    }
    // ClearAndSelect leaves only this row selected; when the selection changes, the list's
    // selection signal runs the matching handler.
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row));
}

void SummaryLists::loadWordList()
{
    MainProgram& mp = mainProgram();
    // Words load only when the current topic lies inside the topic list and loading its words
    // succeeds; mp.words then supplies the titles.
    const bool hasWords = mp.haveTopics && mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size()
        && loadTopicWords(mp.topics[mp.currentTopic].name());
    QStringList titles;
    if (hasWords) {
        for (const WordStruct& word : mp.words)
            titles.append(word.title);
    }
    SummaryTab::fillList(m_summary->WordsList, titles);
    // A loaded topic starts with no word selected; otherwise the current word is dropped and the
    // window shows the empty-topic state.
    if (hasWords) {
        clearWordSelection();
    } else {
        mp.currentWord = -1;
        m_window->setPipWindowState(WindowState::EmptyTopic);
    }
}

void SummaryLists::loadHotlistList()
{
    MainProgram& mp = mainProgram();
    // Zeroed first so a failed load leaves the count at 0; afterwards the count is taken from the
    // filled list.
    mp.hotlistCount = 0;
    QStringList titles;
    if (loadHotlist()) {
        for (const HotlistStruct& entry : mp.hotlist)
            titles.append(entry.title);
    }
    SummaryTab::fillList(m_summary->HotList, titles);
    mp.hotlistCount = m_summary->HotList->count();
}

void SummaryLists::clearWordSelection()
{
    m_summary->WordsList->clearSelection();
    mainProgram().currentWord = -1;
    m_window->setPipWindowState(WindowState::NoWordSelected);
}

void SummaryLists::refill()
{
    MainProgram& mp = mainProgram();
    // The combo is refilled at the current topic, then the hotlist, then the words, whose load
    // sets the window state.
    fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
    loadHotlistList();
    loadWordList();
}

void SummaryLists::reloadAfterEdit()
{
    MainProgram& mp = mainProgram();
    // The combo is refilled only while the session marks it stale, and the mark is cleared right
    // after.
    if (m_session.topicComboStale()) {
        fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
        m_session.topicComboRefilled();
    }
    loadWordList();
    loadHotlistList();
    // Reselects the edited word in the fresh list, then tells the session that the word list has
    // been reloaded.
    selectListRow(m_summary->WordsList, findWordIndex(m_session.editedWordNumber()));
    m_session.wordListReloaded();
}

void SummaryLists::showStoredWord(int wordNumber)
{
    MainProgram& mp = mainProgram();
    fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
    loadWordList();
    loadHotlistList();
    selectListRow(m_summary->WordsList, findWordIndex(wordNumber));
    // The selection's handler may already have set currentWord; setting it here gives the same
    // index whether or not that handler ran.
    mp.currentWord = findWordIndex(wordNumber);
}

void SummaryLists::TopicsPopup_Click()
{
    MainProgram& mp = mainProgram();
    const int chosen = m_summary->TopicsPopup->currentIndex();
    // An invalid index, or the topic that is already current, changes nothing, so moving the combo
    // after currentTopic was updated does not reload the words twice.
    if (chosen < 0 || chosen == mp.currentTopic)
        return;
    mp.currentTopic = chosen;
    loadWordList();
    m_summary->HotList->clearSelection();
    mp.currentWord = -1;
    // A topic counts as having words unless its list is empty or holds a single nameless entry.
    const bool hasWords = !mp.words.isEmpty() && (!mp.words[0].name.isEmpty() || mp.words.size() > 1);
    m_window->setPipWindowState(hasWords ? WindowState::NoWordSelected : WindowState::EmptyTopic);
}

void SummaryLists::WordsList_Click()
{
    MainProgram& mp = mainProgram();
    // currentWord follows the selected row; if haveCurrentWord then reports no word, the handler
    // stops there.
    mp.currentWord = SummaryTab::selectedRow(m_summary->WordsList);
    if (!mainProgram().haveCurrentWord())
        return;
    const WordStruct word = mp.words[mp.currentWord];
    // The same word is selected in the hotlist, or the hotlist selection is cleared when
    // findHotlistIndex gives a row outside it.
    selectListRow(m_summary->HotList, findHotlistIndex(word.wordNumber));
    m_window->setDetailTabCaption(word.name);
    m_window->updateToolbars();
}

void SummaryLists::HotList_Select()
{
    MainProgram& mp = mainProgram();
    const int row = SummaryTab::selectedRow(m_summary->HotList);
    // Rows outside mp.hotlist, including no selection at all, are ignored.
    if (row < 0 || row >= mp.hotlist.size())
        return;
    const int wordNumber = mp.hotlist[row].wordNumber;
    if (!hotlistWordInCurrentTopic(row)) {
        // currentTopic is set before the combo moves, so TopicsPopup_Click sees no change and
        // returns.
        mp.currentTopic = findTopicIndex(hotlistWordTopic(row));
        m_summary->TopicsPopup->setCurrentIndex(mp.currentTopic);
        loadWordList();
        // Reloading the words cleared the hotlist row in the window state.
        const QSignalBlocker quiet(m_summary->HotList);
        // The blocker keeps this reselection from running HotList_Select again.
        selectListRow(m_summary->HotList, row);
    }
    // Selecting the word runs WordsList_Click; currentWord is then read back from the word list.
    selectListRow(m_summary->WordsList, findWordIndex(wordNumber));
    mp.currentWord = SummaryTab::selectedRow(m_summary->WordsList);
    if (mainProgram().haveCurrentWord())
        m_window->setDetailTabCaption(mp.words[mp.currentWord].name);
    m_window->updateToolbars();
}

void SummaryLists::showDetailOfCurrentWord()
{
    // The detail tab opens only when there is a current word.
    if (mainProgram().haveCurrentWord())
        m_window->showTab(PipWindow::detailTab);
}

void SummaryLists::hotlistFlagStored(bool onHotlist)
{
    loadHotlistList();
    if (onHotlist) {
        const MainProgram& mp = mainProgram();
        // Needs a valid currentWord, whose word number locates the new hotlist row.
        selectListRow(m_summary->HotList, findHotlistIndex(mp.words[mp.currentWord].wordNumber));
    } else {
        m_summary->HotList->clearSelection();
        // After a word leaves the hotlist, focus stays on the word list.
        m_summary->WordsList->setFocus();
    }
}

void SummaryLists::addTopicPrompt()
{
    MainProgram& mp = mainProgram();
    const std::optional<QString> answer =
        prompts().input(m_window, applicationTitle, tr("Enter a new topic name:"), QString());
    // Blanks around a name are not part of it, and blanks alone are no name.
    const QString name = answer ? leftWhole(answer->trimmed(), maxTopicNameLength).trimmed() : QString();
    if (name.isEmpty())
        return;
    if (topicExists(name)) {
        // The learner wants that topic: it is shown, and the learner is
        // told why no new one appeared.
        const int existing = findTopicIndex(name);
        // If no index is found nothing changes, but the Summary tab is still shown.
        if (existing >= 0) {
            mp.currentTopic = existing;
            fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
            loadWordList();
            m_summary->HotList->clearSelection();
            showMessage(tr("The topic \"%1\" is already in your notebook; it is shown now.")
                            .arg(mp.topics[existing].name()),
                        PromptIcon::Information, PromptButtons::Ok, m_window);
        }
    } else if (addTopic(name)) {
        // The topics are reloaded so the new name can be found and its index made current;
        // topicsChanged records that the set of topics changed.
        loadTopics();
        mp.currentTopic = findTopicIndex(name);
        fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
        loadWordList();
        m_summary->HotList->clearSelection();
        mp.topicsChanged = true;
    }
    // Every non-empty name, whether added, found or refused by addTopic, ends on the Summary tab.
    m_window->showTab(PipWindow::summaryTab);
}

void SummaryLists::deleteTopicPrompt()
{
    MainProgram& mp = mainProgram();
    // With no topics, or a current topic outside the list, there is nothing to delete.
    if (!mp.haveTopics || mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        return;
    const QString name = mp.topics[mp.currentTopic].name();
    const int wordCount = countTopicWords(name);
    // With deleting switched off only an empty topic may go, however the
    // command was reached.
    if (!mp.allowDeleteWordsTopics && wordCount != 0)
        return;
    const QString text = tr("The Topic: \n\n         %1\n\ncontains %2 words.            \n\n"
                            "Are you sure you want to delete this topic?\n     (this operation cannot be undone!)         ")
                             .arg(name, QString::number(wordCount));
    if (prompts().message(m_window, tr("Delete Topic?"), text, PromptIcon::Warning, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    // A refused delete changes nothing; after a success the first topic becomes current and no
    // word is selected.
    if (!deleteTopic(mp.currentTopic))
        return;
    mp.currentTopic = 0;
    mp.currentWord = -1;
    m_session.wordListReloaded();
    m_window->showTab(PipWindow::summaryTab);
    // The topic list is reloaded before the combo is refilled at index 0.
    loadTopics();
    fillTopicCombo(m_summary->TopicsPopup, 0);
    if (mp.haveTopics) {
        loadWordList();
        loadHotlistList();
    } else {
        mp.hotlistCount = 0;
        SummaryTab::fillList(m_summary->HotList, {});
        SummaryTab::fillList(m_summary->WordsList, {});
        // With no topic left, both lists are emptied and mp.words holds one default word, the
        // nameless entry that TopicsPopup_Click treats as an empty topic.
        mp.words = {WordStruct()};
        m_window->setPipWindowState(WindowState::NoTopics);
    }
    mp.topicsChanged = true;
}

void SummaryLists::deleteWordPrompt()
{
    MainProgram& mp = mainProgram();
    // Nothing is deleted without a current word or while m_session.unlocked() is true.
    if (!mainProgram().haveCurrentWord() || m_session.unlocked())
        return;
    // The word is copied first, because the deletion and the reload change mp.words.
    const WordStruct word = mp.words[mp.currentWord];
    const QString text =
        tr("Delete the word: \n\n   %1\n\nfrom the topic %2?\n(this operation cannot be undone!)         ")
            .arg(word.name, word.topic);
    if (prompts().message(m_window, tr("Delete Word?"), text, PromptIcon::Warning, PromptButtons::YesNo)
        != PromptAnswer::Yes)
        return;
    if (!deleteCurrentWord())
        return;
    // The detail tab was showing the deleted word, so the view goes back to the Summary tab.
    if (m_window->tabs()->currentIndex() == PipWindow::detailTab)
        m_window->showTab(PipWindow::summaryTab);
    // Per-topic counts are recomputed before the combo is refilled, and the hotlist reloads only
    // if the deleted word was on it.
    countWordsPerTopic();
    if (word.HotList)
        loadHotlistList();
    fillTopicCombo(m_summary->TopicsPopup, mp.currentTopic);
    loadWordList();
    mp.notebookNeedsRefresh = true;
}
