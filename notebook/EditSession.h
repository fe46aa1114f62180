#pragma once

#include "notebook/WindowState.h"
#include "store/WordStruct.h"

// How the Detail tab's fields differ from the stored word.
struct WordChanges
{
    bool any = false;        // some field differs
    bool listsStale = false; // name, type, topic or hotlist flag: the Summary lists show it
    bool topicMoved = false; // the word goes to another topic
    int hotlistChange = 0;   // +1 put on the hotlist, -1 taken off, 0 unchanged

    bool operator==(const WordChanges&) const = default;
};

// Compares the fields as shown (with the topic row chosen in the Detail tab)
// with the stored word (in the topic row the Summary tab shows). Texts are
// compared exactly, letter case included; the stored type in any capitals.
WordChanges compareWord(const WordStruct& stored, int storedTopic, const WordStruct& shown, int shownTopic);

// The word being edited in the notebook, free of any window: whether it is
// locked, open for editing or a new word, what the last check found changed,
// the hotlist change the edit would make, what the Summary tab must reload
// afterwards and the window state. The notebook window asks it what to show
// and tells it what the learner did.
class EditSession
{
public:
    enum class Mode { Locked, Editing, Creating };

    Mode mode() const { return m_mode; }
    bool unlocked() const { return m_mode != Mode::Locked; }
    bool creating() const { return m_mode == Mode::Creating; }

    // Opens the stored word for editing; hotlistFlag is its stored flag.
    void unlock(int hotlistFlag);
    // Opens a new word, which starts off the hotlist.
    void startNewWord();
    // The new word is stored: from now on it is edited as any other word.
    void newWordStored() { if (creating()) m_mode = Mode::Editing; }
    // Ends the edit. The Summary tab's reload marks are kept for a save.
    void lock();
    // Ends the edit throwing the changes away: nothing is left to reload.
    void discard();

    // Whether the hotlist button is pressed during the edit.
    bool hotlistPressed() const { return m_hotlistPressed; }
    void setHotlistPressed(bool pressed) { m_hotlistPressed = pressed; }

    // Compares the shown fields with the stored word and remembers what the
    // Summary tab must reload. While a new word is being made the answer is
    // always "changed". Returns the changes found.
    WordChanges check(const WordStruct& stored, int storedTopic, const WordStruct& shown, int shownTopic);
    // The hotlist change (+1, -1 or 0) counted in the hotlist while the edit
    // lasts, so that the hotlist limit sees it. Returns how much the count
    // must move now to show the new change instead of the one counted before.
    int countPendingHotlistChange(int change);
    int pendingHotlistChange() const { return m_pendingHotlist; }
    // The pending change is now part of the stored word.
    void pendingHotlistStored() { m_pendingHotlist = 0; }

    // The Summary tab must reload its word and hotlist lists, and its topic
    // list too when the word moved, reselecting editedWordNumber.
    bool wordListStale() const { return m_wordListStale; }
    bool topicComboStale() const { return m_topicComboStale; }
    int editedWordNumber() const { return m_editedWordNumber; }
    void wordListReloaded() { m_wordListStale = false; }
    void topicComboRefilled() { m_topicComboStale = false; }

    WindowState windowState() const { return m_state; }
    void setWindowState(WindowState state);

private:
    Mode m_mode = Mode::Locked;
    bool m_hotlistPressed = false;
    int m_pendingHotlist = 0;
    bool m_wordListStale = false;
    bool m_topicComboStale = false;
    int m_editedWordNumber = 0;
    WindowState m_state = WindowState::WordShown;
};
