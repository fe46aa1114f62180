#pragma once

#include <QString>

// Fields written by other tools often hold HTML (Anki's notes, spreadsheet
// exports from web pages). The notebook keeps plain text.

// True when the text looks like it holds markup or character entities.
bool looksLikeHtml(const QString& text);
// The text as a reader sees it: tags gone, entities decoded, line breaks
// (<br>, paragraphs) as blanks, Anki's [sound:...] references removed,
// blanks collapsed. Plain text comes back trimmed, its line breaks kept.
QString plainTextFromHtml(const QString& text);
// The src of the first <img> in the text, or "".
QString firstImageSource(const QString& text);
