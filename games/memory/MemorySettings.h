#pragma once

#include "games/memory/MemoryRules.h"

#include <QColor>

// The Memory game's own settings, section MemoryDefaults of the settings
// file. Read once when the window is first activated.
struct MemorySettings
{
    QColor hiddenTileFace = Qt::black;
    QColor revealedTileFace = Qt::white;
    QColor badMatchTileFace = Qt::red;
    QColor correctMatchTileFace = Qt::blue;
    QColor tileHighlight = Qt::yellow;
    QColor text = Qt::black;
    bool boldText = false;
    MatchType matchType = MatchType::Words;

    // Reads every key (writing its default where it is missing). A value that
    // is not a number keeps the default.
    static MemorySettings load();
};
