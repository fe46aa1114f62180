#include "games/memory/MemorySettings.h"

#include "app/core/iniFileAccess.h"

namespace {

const QString section = QStringLiteral("MemoryDefaults");

qint64 readNumber(const char* key, qint64 defaultValue)
{
    bool ok = false;
    const qint64 value = readSetting(section, QLatin1String(key), QString::number(defaultValue)).trimmed().toLongLong(&ok);
    return ok ? value : defaultValue;
}

QColor readColour(const char* key, qint64 defaultValue)
{
    return colourFromSetting(readNumber(key, defaultValue));
}

} // namespace

MemorySettings MemorySettings::load()
{
    MemorySettings s;
    s.hiddenTileFace = readColour("HiddenTileFace", 0);
    s.revealedTileFace = readColour("RevealedTileFace", 16777215);
    s.badMatchTileFace = readColour("BadMatchTileFace", 255);
    s.correctMatchTileFace = readColour("CorrectMatchTileFace", 16711680);
    s.tileHighlight = readColour("TileHighlight", 65535);
    s.text = readColour("Text", 0);
    s.boldText = readNumber("BoldText", 0) != 0;
    s.matchType = matchTypeFromSetting(static_cast<int>(readNumber("MatchType", 0)));
    return s;
}
