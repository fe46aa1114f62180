#pragma once

// Screen readers announce a window by its role and title. Qt reports a
// top-level window made from a plain QWidget (the help window, the splash, the
// wizard, the game windows) as a "filler", a piece of layout, so a screen
// reader entering it says nothing of a window. Installed once at start, this
// makes each such window a window, named by its title.
void installWindowAccessible();
