/*
 * Builds a MemorySettings from the settings store: each stored colour number goes through
 * colourFromSetting, and the match type goes through matchTypeFromSetting, so an unknown match
 * number plays as Words.
 */
#include "games/memory/MemorySettings.h"

#include "app/core/Settings.h"

namespace {

QColor readColour(const Setting& s)
{
    return colourFromSetting(readNumber(s));
}

} // namespace

MemorySettings MemorySettings::load()
{
    MemorySettings s;
    s.hiddenTileFace = readColour(setting::hiddenTileFace);
    s.revealedTileFace = readColour(setting::revealedTileFace);
    s.badMatchTileFace = readColour(setting::badMatchTileFace);
    s.correctMatchTileFace = readColour(setting::correctMatchTileFace);
    s.tileHighlight = readColour(setting::tileHighlight);
    s.text = readColour(setting::tileText);
    s.boldText = readFlag(setting::boldText);
    s.matchType = matchTypeFromSetting(readNumber(setting::matchType));
    return s;
}
