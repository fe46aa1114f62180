#pragma once

#include "notebook/WindowState.h"

class EditSession;

// What the notebook needs to know, besides the edit session, to decide its
// toolbar buttons.
struct ToolbarFacts
{
    bool allowDelete = false;  // the learner allows deleting words and topics
    bool allowHotlist = false; // the learner allows changing the hotlist
    bool hotlistFull = false;  // the hotlist limit is reached
    bool haveWord = false;     // a word of the list is the current word
    bool storedHotlist = false; // the current word is on the hotlist (stored)
};

// Every toolbar button and tab of the notebook window: usable or not, and
// the hotlist button's pressed state.
struct ToolbarState
{
    bool hotlist = false;
    bool hotlistPressed = false;
    bool hotlistFull = false; // off only because the hotlist limit is reached
    bool wizard = false;
    bool options = false;
    bool help = true;
    bool addTopic = false;
    bool deleteTopic = false;
    bool addWord = false;
    bool deleteWord = false;
    bool game = false;
    bool summaryTab = false;
    bool detailTab = false;

    bool operator==(const ToolbarState&) const = default;
};

// The buttons for the window state of the session:
// - editing: only the hotlist toggle (while it can take the word) and help;
// - a word shown or a topic browsed: everything, the delete buttons as the
//   learner allows (an empty topic's delete button kept), the hotlist
//   toggle for a current word when the hotlist can take it or it is on it;
// - an empty topic: no hotlist or game, its delete button always;
// - no topics: only options, help and adding a topic.
ToolbarState toolbarFor(const EditSession& session, const ToolbarFacts& facts);
