#pragma once

#include "wordsets/WordSet.h"

// KDE's vocabulary document, kvtml 2 (Parley, KWordQuiz), through Qt's XML
// streams. On import lessons become topics (entries outside every lesson go
// to a topic named after the file), the English translation (or the first)
// is the word and the other translations its meaning, word types map to
// noun, verb, adjective or other, the IPA pronunciation becomes the
// pronunciation, the comment the note, and images beside the file the
// pictures. Export writes English and the meaning as two translations, one
// lesson per topic, and the pictures into a folder beside the file.

WordSet readKvtmlFile(const QString& path);
WordSet parseKvtml(const QByteArray& xml, const QString& fileName, const QString& folder);

bool writeKvtmlFile(const QString& path, const WordSet& set, QString* error);
