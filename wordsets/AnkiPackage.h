#pragma once

#include "wordsets/WordSet.h"

// Anki packages (.apkg): a zip holding an SQLite collection
// (collection.anki2 or .anki21, or in newer packages collection.anki21b
// compressed with zstd) and the media files under numbers, named by the
// "media" entry (JSON in older packages, a zstd-compressed list in newer
// ones). The notes become table rows, one column per field of their note
// type, so the learner maps them like a text file; a note's deck is its
// topic. Pictures shown in fields (<img src=...>) come along as media.

WordTable readAnkiPackage(const QString& path);
