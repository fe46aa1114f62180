#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the Add Word Wizard opens: where the learner left it, unless that
// would cover the notebook's toolbars (the learner needs them while the
// wizard is open); then beside the notebook, to its right or else to its
// left, and if neither side has room, just below the toolbars. The result
// always keeps the wizard on the screen.
//   remembered: the wizard's remembered top-left corner
//   wizard:     the wizard's size with its window frame
//   notebook:   the notebook window's frame, in screen coordinates
//   toolbars:   the notebook's toolbar area, in screen coordinates
//   screen:     the screen's available area
QPoint wizardPlace(QPoint remembered, QSize wizard, const QRect& notebook, const QRect& toolbars, const QRect& screen);
