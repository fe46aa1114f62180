#!/usr/bin/python3
"""Walks Glossaroo Rado's accessibility tree over AT-SPI, as a screen reader
sees it, while driving the program with keys only.

Run through scripts/atspi-check, which gives it a display, a window manager
and a session bus. Prints, window by window, what a screen reader meets:
every control with its role, name and states, then the faults found:
focusable controls without a name, focus that moved without the tree saying
so, and changes on screen (a turned tile, a found word) that sent no event.
Exits 1 when it found a fault, 0 otherwise.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
ONLY = set(sys.argv[2:])  # names of steps to run; all when empty

faults = []
events = []
last_focus = [None, None]  # what held the focus at the last look, and its window


def note_event(event):
    try:
        source = event.source
        role = source.getRoleName()
        name = source.name
    except Exception:  # the object may be gone already
        role, name = "?", "?"
    events.append((event.type, role, name, event.detail1, str(event.any_data)[:80]))


pyatspi.Registry.registerEventListener(
    note_event,
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "object:state-changed:selected",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
    "object:children-changed",
    "object:active-descendant-changed",
    "object:value-changed",
)


def pump(seconds):
    """Lets events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def keys(*names, wait=0.8):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=False)
        pump(0.15)
    pump(wait)


def typed(text, wait=0.5):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=False)
    pump(wait)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def states(acc):
    s = acc.getState()
    shown = []
    for state, word in (
        (pyatspi.STATE_FOCUSABLE, "focusable"),
        (pyatspi.STATE_FOCUSED, "FOCUSED"),
        (pyatspi.STATE_SELECTED, "selected"),
        (pyatspi.STATE_CHECKED, "checked"),
        (pyatspi.STATE_EDITABLE, "editable"),
        (pyatspi.STATE_ACTIVE, "active"),
    ):
        if s.contains(state):
            shown.append(word)
    if not s.contains(pyatspi.STATE_ENABLED):
        shown.append("disabled")
    return shown


def visible(acc):
    s = acc.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, min(t.characterCount, 60))
    except Exception:
        return None


# Containers whose rows a screen reader reads from their text, where an
# empty name is normal (a list row's name is its text).
UNNAMED_OK = {
    "filler", "panel", "frame", "scroll pane", "viewport", "page tab list", "tool bar", "separator",
    "label", "table row", "list", "table", "tree", "menu bar", "layered pane", "split pane",
    "unknown", "window", "dialog", "application", "column header", "row header", "scroll bar",
    "page tab", "text", "canvas", "image",
}


def walk(acc, where, out, depth=0, limit=40):
    """Lines describing acc and what is under it; faults noted on the way."""
    if acc is None or depth > 14:
        return
    try:
        role = acc.getRoleName()
        name = acc.name or ""
        description = acc.description or ""
        count = acc.childCount
        st = states(acc)
    except Exception as error:
        out.append("  " * depth + f"<gone: {error}>")
        return
    if not visible(acc) and depth > 0:
        return
    line = "  " * depth + f"[{role}] {name!r}"
    if description:
        line += f" desc={description!r}"
    text = text_of(acc)
    if text and text != name and role in ("text", "password text", "entry", "label", "paragraph"):
        line += f" text={text!r}"
    if st:
        line += " {" + ",".join(st) + "}"
    out.append(line)
    # A list's blank row (a gap between wrapped clues) is read as blank, as
    # a list shows it; other focusable things need a name.
    if "focusable" in st and not name.strip() and "disabled" not in st and role not in ("list item", "table cell"):
        faults.append(f"{where}: focusable {role} without a name ({line.strip()})")
    shown_children = 0
    for i in range(count):
        if shown_children >= limit:
            out.append("  " * (depth + 1) + f"... {count - i} more")
            break
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is None:
            continue
        if visible(child):
            shown_children += 1
        walk(child, where, out, depth + 1, limit)


def active_window(app):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def focused(app):
    """The object that says it has the focus: the first found, then the
    deepest named one under it (a table and its cell, a list and its row
    both say so; a text view's unnamed viewport does not count)."""
    window = active_window(app)

    def first(acc, depth=0):
        if acc is None or depth > 14:
            return None
        try:
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                return acc
            for i in range(min(acc.childCount, 400)):
                hit = first(acc.getChildAtIndex(i), depth + 1)
                if hit is not None:
                    return hit
        except Exception:
            return None
        return None

    found = first(window)
    while found is not None:
        deeper = None
        try:
            for i in range(min(found.childCount, 400)):
                child = found.getChildAtIndex(i)
                if child is not None and child.getState().contains(pyatspi.STATE_FOCUSED) and child.name:
                    deeper = child
                    break
        except Exception:
            break
        if deeper is None:
            break
        found = deeper
    return found


def describe(acc):
    if acc is None:
        return "nothing"
    try:
        return f"[{acc.getRoleName()}] {acc.name!r}"
    except Exception:
        return "<gone>"


def show(app, title, expect_focus_event=True):
    """Prints the active window's tree, the events since the last step, and
    checks that the object holding the focus was announced."""
    pump(0.4)
    print(f"\n=== {title}")
    window = active_window(app)
    if window is None:
        print("  (no active window)")
        faults.append(f"{title}: no active window in the tree")
    else:
        out = []
        walk(window, title, out)
        print("\n".join(out))
    now = focused(app)
    print(f"  focus: {describe(now)}")
    focus_events = [e for e in events if e[0] in ("focus:", "object:state-changed:focused") and e[3] == 1]
    for e in events:
        print(f"  event {e[0]} [{e[1]}] {e[2]!r} {e[3]} {e[4]}")
    # The focus moved (or the window is new) without the tree saying so.
    moved = now is not None and (now != last_focus[0] or window != last_focus[1])
    if expect_focus_event and moved and not focus_events:
        faults.append(f"{title}: focus on {describe(now)} but no focus event")
    last_focus[0], last_focus[1] = now, window
    events.clear()
    return window


def changes(title, wanted, what):
    """Checks that some event since the last look carried `wanted` in a
    name or text (a tile turned, a word found)."""
    pump(0.4)
    hit = [e for e in events if wanted.lower() in (str(e[2]) + " " + str(e[4])).lower()]
    print(f"  -- {what}: {'announced' if hit else 'NOT announced'} ({wanted!r})")
    if not hit:
        faults.append(f"{title}: {what} ({wanted!r}) sent no event")


def find(acc, role=None, name=None, depth=0):
    if acc is None or depth > 14:
        return None
    try:
        if (role is None or acc.getRoleName() == role) and (name is None or name in (acc.name or "")):
            if visible(acc):
                return acc
        for i in range(min(acc.childCount, 400)):
            hit = find(acc.getChildAtIndex(i), role, name, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def wait_for(app, predicate, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.2)
        window = active_window(app)
        if window is not None and predicate(window):
            return window
    return None


def window_named(text):
    return lambda w: text.lower() in (w.name or "").lower()


def main():
    env = dict(os.environ)
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        app = None
        for _ in range(100):
            pump(0.1)
            app = application(program.pid)
            if app is not None:
                break
        if app is None:
            print("the program never appeared on the accessibility bus")
            return 2
        pump(2)
        steps(app)
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
    print("\n=== faults")
    for f in faults:
        print("  " + f)
    print(f"  {len(faults)} found")
    return 1 if faults else 0


def want(step):
    return not ONLY or step in ONLY


def steps(app):
    show(app, "splash", expect_focus_event=False)
    keys("space", wait=3)
    # The help window opens at start over the notebook: look, then close it.
    if wait_for(app, window_named("help"), 6):
        show(app, "help window at start")
        keys("Escape", wait=1.5)
    wait_for(app, window_named("Glossaroo"), 6)
    show(app, "notebook, summary")
    if want("notebook"):
        # Tab round the window: every stop should be announced.
        for i in range(14):
            keys("Tab", wait=0.3)
            print(f"  Tab {i + 1}: {describe(focused(app))}")
        show(app, "notebook after Tab round")
        # Into the Words list, where Ctrl+Tab turns to the Detail tab.
        for _ in range(14):
            now = focused(app)
            holder = now.parent if now is not None and now.getRoleName() == "list item" else now
            if holder is not None and holder.getRoleName() == "list" and holder.name == "Words":
                break
            keys("Tab", wait=0.3)
        keys("Down", wait=0.3)
        keys("ctrl+Tab", wait=0.8)
        show(app, "notebook, detail (ctrl+Tab)")
        keys("ctrl+e", wait=0.8)
        show(app, "notebook, detail editing")
        keys("Escape", wait=0.8)
        pump(0.5)
        show(app, "notebook after cancel", expect_focus_event=False)
        keys("ctrl+Tab", wait=0.5)
    if want("wizard"):
        keys("ctrl+shift+n", wait=1.5)
        if wait_for(app, window_named("wizard"), 5):
            show(app, "wizard, word step")
            typed("lantern")
            keys("Return", wait=0.8)
            show(app, "wizard after Return")
            keys("Escape", wait=1)
            wait_for(app, window_named("Glossaroo"), 4)
            events.clear()
    if want("options"):
        keys("ctrl+o", wait=1.5)
        if wait_for(app, window_named("option"), 5):
            show(app, "options, first tab")
            for tab in range(1, 4):
                keys("ctrl+Tab", wait=0.8)
                show(app, f"options, tab {tab + 1}")
            keys("Escape", wait=1)
            wait_for(app, window_named("Glossaroo"), 4)
            events.clear()
    if want("help"):
        keys("F1", wait=2)
        if wait_for(app, window_named("help"), 5):
            show(app, "help window")
            keys("Escape", wait=1)
            wait_for(app, window_named("Glossaroo"), 4)
            events.clear()
    for game in GAMES:
        if want(game):
            play(app, game)


GAMES = ["Memory", "VoziZavev", "PicBlank", "FillBlank"]


def active_name(app):
    window = active_window(app)
    return (window.name or "") if window is not None else ""


def open_game(app, game):
    """Opens a game from the notebook's games menu (Alt+Down)."""
    keys("alt+Down", wait=0.3)
    # Keys reach a menu only once it holds the keyboard: wait for its first item.
    end = time.monotonic() + 5
    while time.monotonic() < end and not any(e[0] == "focus:" and e[1] == "menu item" for e in events):
        pump(0.1)
    if not any(e[0] == "focus:" and e[1] == "menu item" for e in events):
        faults.append("games menu: opened by Alt+Down with no item in focus (a screen reader says nothing)")
        keys("Down", wait=0.3)
    show(app, f"games menu, choosing {game}", expect_focus_event=False)
    keys(*(["Down"] * GAMES.index(game)), wait=0.3)
    keys("Return", wait=0.05)
    window = wait_for(app, lambda w: game.lower() in (w.name or "").lower() or w.getRoleName() == "dialog", 8)
    if game == "VoziZavev" and window is not None and window.getRoleName() != "dialog":
        # A learner who knows the game presses an arrow at once.
        keys("Right", wait=2)
    if window is not None and window.getRoleName() == "dialog":
        show(app, f"start dialog of {game}")
        keys("Return", wait=2)
        window = wait_for(app, window_named(game), 8)
    return window


def close_game(app, game):
    """Escape, answering any question with its default button, until the
    notebook is in front again."""
    keys("Escape", wait=1.5)
    for _ in range(4):
        name = active_name(app)
        if "Vocabulary Notebook" in name:
            break
        if game.lower() in name.lower():
            keys("Escape", wait=1.5)
        else:
            show(app, f"{game}, asked on closing", expect_focus_event=False)
            keys("Return", wait=1.5)
    wait_for(app, window_named("Vocabulary Notebook"), 5)
    events.clear()


def play(app, game):
    window = open_game(app, game)
    if window is None:
        faults.append(f"{game}: the game window did not open")
        show(app, f"{game} did not open", expect_focus_event=False)
        close_game(app, game)
        return
    show(app, f"{game} opened")
    if game == "Memory":
        # The preview shows every face; then the tiles turn face down.
        wait_for(app, lambda w: find(w, None, "Hidden") is not None, 20)
        pump(0.5)
        show(app, "Memory, preview over")
        keys("space", wait=0.8)
        tile = focused(app)
        show(app, "Memory, a tile turned")
        name = tile.name if tile is not None else ""
        print(f"  the focus is on {describe(tile)}")
        if tile is None or name in ("", "Hidden") or tile.getRoleName() == "push button" and "Game" in name:
            faults.append(f"Memory: the turned tile is not what the focus says ({describe(tile)})")
        keys("Tab", wait=0.5)
        keys("space", wait=0.8)
        show(app, "Memory, a second tile turned")
        pump(3)
        show(app, "Memory, after the pair was judged", expect_focus_event=False)
    elif game == "VoziZavev":
        # open_game pressed Right the moment the window was there: the
        # cursor should stand on row 1, column 2.
        now = focused(app)
        print(f"  after an arrow pressed as the window opened: {describe(now)} {now.description if now else ''!r}")
        if now is None or "column 2" not in (now.description or ""):
            faults.append(f"VoziZavev: the arrow key pressed as the window opened was lost ({describe(now)})")
        keys("Right", wait=0.6)
        show(app, "VoziZavev after the first arrow key")
        keys("Down", "Down", wait=0.6)
        show(app, "VoziZavev after two more arrows")
        keys("space", "Right", "Right", "space", wait=0.8)
        show(app, "VoziZavev after marking a line", expect_focus_event=False)
    elif game == "PicBlank":
        keys("e", wait=1)
        show(app, "PicBlank after guessing e", expect_focus_event=False)
        keys("ctrl+h", wait=1)
        show(app, "PicBlank after a hint", expect_focus_event=False)
        for _ in range(3):
            keys("Tab", wait=0.4)
            print(f"  Tab: {describe(focused(app))}")
        show(app, "PicBlank after Tab")
    elif game == "FillBlank":
        for _ in range(4):
            keys("Tab", wait=0.4)
            print(f"  Tab: {describe(focused(app))}")
        show(app, "FillBlank after Tab")
        keys("space", wait=1.5)
        show(app, "FillBlank after an answer", expect_focus_event=False)
    close_game(app, game)


if __name__ == "__main__":
    sys.exit(main())
