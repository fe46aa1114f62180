#include "notebook/ToolbarRules.h"

#include "notebook/EditSession.h"

ToolbarState toolbarFor(const EditSession& session, const ToolbarFacts& facts)
{
    ToolbarState shown;
    const WindowState state = session.windowState();
    const bool editing = state == WindowState::Editing;
    const bool browsing = state == WindowState::WordShown || state == WindowState::NoWordSelected;
    const bool wordShown = editing || (browsing && facts.haveWord);

    // A word on the hotlist (stored or pressed) can always leave it, and be
    // put back during an edit; another word, and a new one, only while
    // there is room.
    const bool stored = wordShown && !session.creating() && facts.storedHotlist;
    shown.hotlistPressed = session.unlocked() ? session.hotlistPressed() : stored;
    const bool onHotlist = shown.hotlistPressed || stored;
    shown.hotlist = facts.allowHotlist && wordShown && (onHotlist || !facts.hotlistFull);
    shown.hotlistFull = facts.allowHotlist && wordShown && !onHotlist && facts.hotlistFull;

    const bool haveTopic = !editing && state != WindowState::NoTopics;
    shown.options = !editing;
    shown.addTopic = !editing;
    shown.wizard = haveTopic;
    shown.addWord = haveTopic;
    shown.game = browsing;
    // An empty topic can always be deleted: nothing is lost with it. A topic
    // with words only when deleting is allowed, whichever topic was looked at
    // before.
    shown.deleteTopic = state == WindowState::EmptyTopic || (browsing && facts.allowDelete);
    shown.deleteWord = browsing && facts.allowDelete && facts.haveWord;

    shown.summaryTab = haveTopic;
    shown.detailTab = wordShown;
    return shown;
}
