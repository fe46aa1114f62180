/*
 * Compares a stored word with the fields shown and keeps the edit state of the word in the
 * notebook. compareWord only classifies differences; EditSession::check calls it and turns those
 * findings into reload marks that stay set until the Summary tab reports them done or discard
 * clears them.
 */
#include "notebook/EditSession.h"

WordChanges compareWord(const WordStruct& stored, int storedTopic, const WordStruct& shown, int shownTopic)
{
    WordChanges changes;
    changes.topicMoved = shownTopic != storedTopic;
    // Off the hotlist before and on it now gives +1; on before and off now gives -1.
    changes.hotlistChange = stored.HotList == shown.HotList ? 0 : (shown.HotList ? 1 : -1);
    // Only the stored type is upper-cased, so a stored "verb" and a shown "VERB" count as equal.
    changes.listsStale = changes.topicMoved || stored.name != shown.name
        || stored.WordType.toUpper() != shown.WordType || changes.hotlistChange != 0;
    changes.any = changes.listsStale || stored.speak != shown.speak || stored.meaning != shown.meaning
        || stored.example != shown.example || stored.userExample != shown.userExample
        || stored.picture != shown.picture || stored.note != shown.note;
    return changes;
}

void EditSession::unlock(int hotlistFlag)
{
    m_mode = Mode::Editing;
    m_hotlistPressed = hotlistFlag != 0;
}

void EditSession::startNewWord()
{
    m_mode = Mode::Creating;
    m_hotlistPressed = false;
}

void EditSession::lock()
{
    m_mode = Mode::Locked;
    m_pendingHotlist = 0;
}

void EditSession::discard()
{
    lock();
    m_wordListStale = false;
    m_topicComboStale = false;
}

WordChanges EditSession::check(const WordStruct& stored, int storedTopic, const WordStruct& shown, int shownTopic)
{
    WordChanges changes = compareWord(stored, storedTopic, shown, shownTopic);
    // check only ever sets the reload marks, so changes found in earlier checks of the same edit
    // are not lost by a later check that finds none.
    if (changes.listsStale) {
        m_editedWordNumber = stored.wordNumber;
        m_wordListStale = true;
    }
    if (changes.topicMoved)
        m_topicComboStale = true;
    // A new word counts as changed even when every field is still empty, so it is always offered
    // for saving.
    if (creating()) {
        m_wordListStale = true;
        changes.any = true;
    }
    return changes;
}

// With +1 already counted, a new change of 0 returns 0 - 1 = -1, taking the earlier count back
// out; the same change twice returns 0.
int EditSession::countPendingHotlistChange(int change)
{
    const int move = change - m_pendingHotlist;
    m_pendingHotlist = change;
    return move;
}

void EditSession::setWindowState(WindowState state)
{
    m_state = state;
}
