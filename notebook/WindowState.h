#pragma once

// What the notebook window is showing, which decides the usable controls.
// The numbers are the ones the window has always used for its states.
enum class WindowState {
    Editing = 0,        // a word is open for editing in the Detail tab
    WordShown = 1,      // a word is shown locked in the Detail tab
    NoWordSelected = 2, // the current topic has words, none selected
    EmptyTopic = 3,     // the current topic has no words
    NoTopics = 4,       // there are no topics at all
};
