#pragma once

#include <QObject>

class EditSession;
class PipWindow;
class QListWidget;
class SummaryTab;

// The Summary tab's side of the notebook: fills the topic drop-down, the
// word list and the hotlist, follows the learner's choices in them, and
// adds and deletes topics and words after asking.
class SummaryLists : public QObject
{
    Q_OBJECT
public:
    SummaryLists(PipWindow* window, SummaryTab* summary, EditSession& session);

    void loadWordList();
    void loadHotlistList();
    void clearWordSelection();
    // Fills the three lists afresh from the notebook, at the current topic.
    void refill();
    // Reloads what an edit changed, reselecting the edited word.
    void reloadAfterEdit();
    // Shows a word just stored as the selected word of the reloaded lists.
    void showStoredWord(int wordNumber);

    void addTopicPrompt();
    void deleteTopicPrompt();
    void deleteWordPrompt();
    // The hotlist button stored the current word's new flag: the hotlist
    // follows it.
    void hotlistFlagStored(bool onHotlist);

    static void selectListRow(QListWidget* list, int row);

private:
    void TopicsPopup_Click();
    void WordsList_Click();
    void HotList_Select();
    void showDetailOfCurrentWord();

    PipWindow* m_window;
    SummaryTab* m_summary;
    EditSession& m_session;
};
